/*
 * Sorts renderers into still ones, whose opaque chunks stay in a list between merges, and moving
 * ones, collected anew for each picture. Gather watches for changes, rebuilds the still list when
 * it must, and returns whether it did. It also sets the view and empties the moving list, so
 * AddPassing has to come after it. A renderer's slot is its index in m_entries, or -1 when it is
 * not in the scene.
 */
#include "platform/render/MeshScene.h"

#include <algorithm>
#include <array>

#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

namespace pebblor {
namespace {

// The pictures for which a renderer must keep still to be merged, by how often it has spoilt a merge.
constexpr std::array kPatience{3, 300, 3600};
// The fewest pictures between two merges that only take in newcomers.
constexpr int kMergeInterval = 20;
constexpr float kMargin = 0.3f;

enum class Take { Opaque, Translucent, All };

// Only references, for use within one call. Collect stores the addresses of the chunk and the
// material, so those must outlive the item lists.
struct Placed {
  const Mesh& mesh;
  const Mat4& model;
  const Material& material;
  bool casts;
};

Placed Place(MeshRenderer& renderer, const Mat4& model) {
  return {renderer.GetMesh(), model, renderer.CurMaterial(), renderer.CastsShadow()};
}

bool IsTranslucent(const Mesh::Chunk& chunk, const Material& material) {
  return chunk.translucent || material.GetColor().a < 1 || material.GetPattern() == Material::Pattern::Foam;
}

void Collect(const Placed& placed, const View& view, Take take, std::vector<DrawItem>& items) {
  const auto& [mesh, model, material, casts] = placed;
  // Rules out a cut mesh in one test. With a single chunk, the loop below would only repeat it.
  if (mesh.Chunks().size() > 1 && !view.Sees(mesh.GetBounds(), model) && !view.IsShadedBy(mesh.GetBounds(), model)) {
    return;
  }
  for (const Mesh::Chunk& chunk : mesh.Chunks()) {
    const bool translucent = IsTranslucent(chunk, material);
    // Take::All equals neither value, so it skips nothing.
    if (take == (translucent ? Take::Opaque : Take::Translucent)) continue;
    const bool seen = view.Sees(chunk.bounds, model);
    const bool shades = casts && !translucent && view.IsShadedBy(chunk.bounds, model);
    if (!seen && !shades) continue;
    items.push_back({&chunk, &material, model, (model * Vec4(chunk.bounds.Center(), 1)).y, seen, shades, translucent});
  }
}

}  // namespace

void MeshScene::Add(MeshRenderer& renderer) {
  renderer.m_slot = static_cast<int>(m_entries.size());
  m_entries.push_back({&renderer});
}

void MeshScene::Remove(MeshRenderer& renderer) {
  if (renderer.m_slot < 0) return;
  Entry& entry = m_entries[renderer.m_slot];
  // Comes first, while the entry is still this renderer's, so that a merged one marks the still
  // list stale.
  Disturb(entry);
  // The last entry fills the gap: removing slot 1 of 4 moves slot 3 to 1. If the renderer is
  // itself the last, its slot is rewritten here, so -1 must be set afterwards.
  entry = m_entries.back();
  entry.renderer->m_slot = renderer.m_slot;
  renderer.m_slot = -1;
  m_entries.pop_back();
}

void MeshScene::Disturb(MeshRenderer& renderer) {
  if (renderer.m_slot >= 0) Disturb(m_entries[renderer.m_slot]);
}

bool MeshScene::Gather(const Camera& camera) {
  m_view = View(camera, 0);
  bool newcomers = false;
  for (Entry& entry : m_entries) {
    Watch(entry);
    newcomers |= entry.state == State::Moving && HasSettled(entry);
  }
  m_sinceMerge = std::min(m_sinceMerge + 1, kMergeInterval);
  // A stale list or a view that has left the area merges at once; newcomers alone wait until 20
  // pictures have passed since the last merge.
  const bool merge = m_stale || !m_area.Fits(m_view, 3 * kMargin) || (newcomers && m_sinceMerge == kMergeInterval);
  if (merge) {
    m_area = View(camera, kMargin);
    GatherStill();
  }
  m_moving.clear();
  for (const Entry& entry : m_entries) {
    const bool moving = entry.state == State::Moving;
    // The still list holds opaque chunks only, so the translucent chunks of settled renderers are
    // collected here each time.
    if (!moving && !entry.partlyTranslucent) continue;
    Collect(Place(*entry.renderer, entry.model), m_view, moving ? Take::All : Take::Translucent, m_moving);
  }
  return merge;
}

void MeshScene::AddPassing(const Mesh& mesh, const Mat4& model) {
  Collect({mesh, model, Material::Plain(), true}, m_view, Take::All, m_moving);
}

int MeshScene::TrianglesInView() const {
  std::size_t count = 0;
  for (const auto* items : {&m_still, &m_moving}) {
    for (const DrawItem& item : *items) {
      // Still items were gathered for the wider area, so they are tested against the current view.
      if (m_view.Sees(item.chunk->bounds, item.model)) count += item.chunk->faces.size();
    }
  }
  return static_cast<int>(count);
}

void MeshScene::Disturb(Entry& entry) {
  // Only leaving a settled state costs patience: the wait goes from 3 to 300 to 3600 pictures and
  // stays there. Further changes while moving just restart the count.
  if (entry.state != State::Moving) {
    int& disturbances = entry.renderer->m_disturbances;
    disturbances = std::min<int>(disturbances + 1, kPatience.size() - 1);
  }
  m_stale |= entry.state == State::Merged;
  entry.state = State::Moving;
  entry.stillFor = 0;
}

void MeshScene::Watch(Entry& entry) {
  const Mat4& model = entry.renderer->GetNode().WorldMatrix();
  const Color color = entry.renderer->CurMaterial().GetColor();
  // Colour is compared too, since a material can be recoloured in place without a call to Disturb.
  if (model == entry.model && color == entry.color) {
    entry.stillFor = std::min(entry.stillFor + 1, kPatience.back());
  } else {
    Disturb(entry);
    entry.model = model;
    entry.color = color;
  }
}

bool MeshScene::HasSettled(const Entry& entry) { return entry.stillFor >= kPatience[entry.renderer->m_disturbances]; }

void MeshScene::GatherStill() {
  m_still.clear();
  for (Entry& entry : m_entries) {
    if (!HasSettled(entry)) continue;
    const Placed placed = Place(*entry.renderer, entry.model);
    const std::size_t before = m_still.size();
    Collect(placed, m_area, Take::Opaque, m_still);
    // StillElsewhere means settled with nothing opaque in the area, so a later change need not
    // make the still list stale.
    entry.state = m_still.size() > before ? State::Merged : State::StillElsewhere;
    entry.partlyTranslucent = std::ranges::any_of(
        placed.mesh.Chunks(), [&](const Mesh::Chunk& chunk) { return IsTranslucent(chunk, placed.material); });
  }
  m_sinceMerge = 0;
  m_stale = false;
}

}  // namespace pebblor
