#pragma once

#include <deque>
#include <span>
#include <vector>

#include "scene/LoadingStation.h"

namespace pebblor {

class Animator;
class MiningFactoryInfo;
class MiningFactoryStationInfo;
class Text;

// Shows the one of `steps` that the factory's mining speed has reached; they share its levels evenly.
void ShowSpeedStep(std::span<Node* const> steps, const MiningFactoryInfo& info);

// A gem line: ore rides its belt, turns into a gem half way and drops into its box, where loaders fetch it.
class MiningFactoryStationView : public LoadingStation {
 public:
  void Init(int index);
  void RefreshGround(int modelID) const;
  // `init` takes the count from the model.
  void RefreshData(MiningFactoryInfo& info, bool init);
  void Recycle();

  void ProductItem();
  // Returns how many there were to take.
  int ReduceItem(int count);
  Vec3 BoxPosition() const;

 private:
  struct MiningFactoryProductView {
    Node* go = nullptr;
    bool isProcessing = false;
    float curTime = 0;
  };

  void OnUpdate() override;
  void Ride(MiningFactoryProductView& product);
  Vec3 GetPoint(float progress) const;
  void AddToStation();
  void RefreshItemCount() const;

  int m_index = 0;
  MiningFactoryStationInfo* m_stationInfo = nullptr;
  Animator* m_animItem = nullptr;
  Text* m_txtCount = nullptr;
  std::vector<Node*> m_itemList;
  std::vector<Vec3> m_pathList;
  float m_totalDistance = 0;
  // The one nearest to the box first.
  std::deque<MiningFactoryProductView> m_productList;
};

}  // namespace pebblor
