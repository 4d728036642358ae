/*
 * Keeps the pit's layers in child order and narrows the current one as the rig digs. DigProgress
 * only draws a part of a step, while ReduceSand counts whole steps and moves on to the next layer
 * after 100. When the last layer is used up, the layers from index 1 on grow back and digging
 * continues there.
 */
#include "scene/production/autoarea/SandLayerProxy.h"

#include "platform/core/Node.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace pebblor {
namespace {

constexpr int kStepsPerLayer = 100;
// The drill keeps this far from a layer's ends.
constexpr float kOffsetX = 0.2f;
constexpr std::size_t kFirstRegrown = 1;
constexpr float kRegrowTime = 0.5f;
constexpr Vec3 kFlat{1, 0.01f, 1};

}  // namespace

void SandLayerProxy::OnCreate() {
  for (Node& layer : GetNode().Children()) {
    // The mesh is turned, so that its z lies along the world's x.
    const Node& sand = layer.Child(0);
    const Vec3 size = sand.Get<MeshRenderer>("").GetMesh().GetBounds().Size() * sand.WorldScale();
    const Vec3 centre = sand.Position();
    // A centre at x = 5 and a length of 4 put the start at 3; the last value is the top of the
    // sand.
    m_viewList.push_back({&layer, centre.x - size.z / 2, size.z, centre.y + size.y / 2});
  }
  ShowRemainingLayers();
}

float SandLayerProxy::GetSandLayerDigPos(float stepProgress) const {
  const SandLayerView& layer = m_viewList.at(m_layerID);
  // For start 3 and length 4, digging begins at 6.8, passes 5 halfway and ends at 3.2.
  return layer.startPosX + kOffsetX + ShareLeft(stepProgress) * (layer.length - 2 * kOffsetX);
}

void SandLayerProxy::DigProgress(float stepProgress) {
  Node& layer = *m_viewList.at(m_layerID).sandTr;
  layer.SetLocalScale({ShareLeft(stepProgress), layer.LocalScale().y, 1});
}

bool SandLayerProxy::ReduceSand() {
  if (++m_dugSteps < kStepsPerLayer) return true;
  m_dugSteps = 0;
  if (++m_layerID < m_viewList.size()) {
    ShowRemainingLayers();
  } else {
    // Needs at least two layers. The index is set before the regrowth ends, so the rig may head
    // for that layer at once.
    m_layerID = kFirstRegrown;
    m_coDelay = StartRoutine(Regrow());
  }
  return false;
}

void SandLayerProxy::Recycle() {
  m_coDelay.Stop();
  // m_layerID is kept, so the same layer is there again next time, at full size.
  m_dugSteps = 0;
  ShowRemainingLayers();
}

void SandLayerProxy::ShowRemainingLayers() {
  for (std::size_t i = 0; i < m_viewList.size(); ++i) {
    // A tween still running would overwrite the scale set below.
    m_viewList[i].tweener.Kill();
    m_viewList[i].sandTr->SetActive(i >= m_layerID);
    m_viewList[i].sandTr->SetLocalScale(1);
  }
}

float SandLayerProxy::ShareLeft(float stepProgress) const {
  // After 25 whole steps and half of another, 1 - 25.5 / 100 = 0.745 is left.
  return 1 - Progress(m_dugSteps + stepProgress, kStepsPerLayer);
}

Routine SandLayerProxy::Regrow() {
  for (SandLayerView& layer : m_viewList) {
    layer.sandTr->SetActive(false);
    layer.sandTr->SetLocalScale(kFlat);
  }
  // Three layers grow back as index 2, then 1. The unsigned index can end this loop only because
  // kFirstRegrown is above 0.
  for (std::size_t i = m_viewList.size() - 1; i >= kFirstRegrown; --i) {
    co_await Seconds{kRegrowTime};
    Node* layer = m_viewList[i].sandTr;
    layer->SetActive(true);
    // The rig may be at it already, so only the height is the tween's.
    m_viewList[i].tweener = Tween::Value(*layer, kFlat.y, 1, kRegrowTime, [layer](float height) {
      layer->SetLocalScale({layer->LocalScale().x, height, 1});
    });
  }
}

}  // namespace pebblor
