#pragma once

#include "framework/PointData.h"
#include "platform/motion/Tween.h"

namespace pebblor {

class Material;
class MeshRenderer;

// One brick, window or tile of something that is being built. A beam, whose name ends in "_L", grows along its z axis.
class BuildingModelPiece {
 public:
  explicit BuildingModelPiece(Node& tr);
  BuildingModelPiece(const BuildingModelPiece&) = delete;
  BuildingModelPiece& operator=(const BuildingModelPiece&) = delete;
  virtual ~BuildingModelPiece() { m_tweener.Kill(); }

  Node& Tr() const { return m_tr; }
  // The steps that a beam takes to reach its length; 0 for any other piece.
  int LengthCount() const { return m_lengthCount; }
  bool IsFullLength() const { return m_curLastLength <= 0; }
  // Where a brick for it lands: for a beam, just past the growing end.
  Vec3 GetCenterPos() const;

  // Hidden and in its place, with nothing left to happen to it.
  virtual void Reset();
  // With a delay it pops up after that many seconds. A beam never waits.
  virtual void Show(float delayTime);
  void AddLength();
  // If it is shown, it tumbles away from `center` down to that height, and hides.
  void Broken(Vec3 center);

 protected:
  virtual void Appear() { m_tr.SetActive(true); }
  virtual void BrokenFlyComplete() { Reset(); }

 private:
  int UnitsGrown() const { return m_lengthCount - m_curLastLength; }

  Node& m_tr;
  PointData m_defaultPoint;
  bool m_changeLength;
  int m_lengthCount = 0;
  int m_curLastLength = 0;
  // How far one step takes a beam's end.
  float m_perCountPosZ = 0;
  Tween m_tweener;
};

// A slab or kerb of a road, which can stand in outline before it is laid.
class RoadModelPiece : public BuildingModelPiece {
 public:
  explicit RoadModelPiece(Node& tr);

  void Reset() override;
  void Show(float delayTime) override;
  // Does nothing to a piece that is shown.
  void ReadyToBuild();

 private:
  void Appear() override;
  void BrokenFlyComplete() override;

  MeshRenderer* m_mr;
  const Material* m_defaultM;
  const Material* m_readyM;
  float m_defaultHeight;
  Tween m_rise;
};

}  // namespace pebblor
