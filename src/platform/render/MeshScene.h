#pragma once

#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/View.h"

namespace pebblor {

class Camera;
class Material;
class MeshRenderer;

// One chunk of a mesh, placed in the world for drawing.
struct DrawItem {
  const Mesh::Chunk* chunk;
  const Material* material;
  Mat4 model;
  // The height of its middle.
  float level;
  bool seen;
  bool casts;
  bool translucent;
};

// The active mesh renderers, culled and split into those that stand still, which are merged once, and those that are
// gathered anew for each picture. Nothing is marked as static: it is found out by watching, and a renderer that was
// merged and then changed has to keep still for longer the next time.
class MeshScene {
 public:
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  // It no longer looks as it did.
  void Disturb(MeshRenderer& renderer);

  // Once a picture. True when the still items, and with them the area that they cover, are new.
  bool Gather(const Camera& camera);
  // Adds a mesh to this picture only.
  void AddPassing(const Mesh& mesh, const Mat4& model);

  std::span<const DrawItem> Still() const { return m_still; }
  std::span<const DrawItem> Moving() const { return m_moving; }
  // The view with a margin, so that the camera can move a little before the still items are gathered again.
  const View& Area() const { return m_area; }
  int TrianglesInView() const;

 private:
  enum class State { Moving, StillElsewhere, Merged };

  struct Entry {
    MeshRenderer* renderer;
    Mat4 model{0};
    Color color;
    int stillFor = 0;
    State state = State::Moving;
    bool partlyTranslucent = false;
  };

  void Disturb(Entry& entry);
  void Watch(Entry& entry);
  static bool HasSettled(const Entry& entry);
  void GatherStill();

  std::vector<Entry> m_entries;
  std::vector<DrawItem> m_still;
  std::vector<DrawItem> m_moving;
  View m_view;
  View m_area;
  int m_sinceMerge = 0;
  bool m_stale = true;
};

}  // namespace pebblor
