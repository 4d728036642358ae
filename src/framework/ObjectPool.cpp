/*
 * Hands out scene nodes and takes them back through one queue per node name. Get draws from the
 * front of a queue or makes a node from its template, Recycle appends at the back, and PlayFx
 * joins the two with a delay.
 */
#include "framework/ObjectPool.h"

#include "framework/LocalAssetMgr.h"
#include "framework/TimeDelayCtrl.h"
#include "platform/content/Template.h"

namespace pebblor {

Node& ObjectPool::PoolTrans() {
  if (!m_poolTrans) m_poolTrans = &Node::Create("Pool");
  return *m_poolTrans;
}

Node& ObjectPool::Get(std::string_view folder, std::string_view name, Node* parent, bool resetPos) {
  if (!parent) parent = &PoolTrans();
  const std::string key = fmt::format("{}(Clone)", name);
  Node* object = TakeIdle(key);
  if (object) {
    object->SetParent(parent);
  } else {
    object = &LocalAssetMgr::Load_Template(folder.empty() ? std::string(name) : fmt::format("{}/{}", folder, name))
                  .Make(parent);
    // Recycle files a node under its current name, so this must equal the key looked up above:
    // "Coin" is found again only as "Coin(Clone)".
    object->SetName(key);
  }
  if (resetPos) {
    object->SetLocalPosition(Vec3(0));
    object->SetLocalRotation(kNoRotation);
  }
  // Comes last, so that the node is already parented and placed when it becomes active.
  object->SetActive(true);
  return *object;
}

void ObjectPool::Recycle(Node& object, bool resetParent) {
  m_poolDic[object.Name()].emplace_back(&object);
  if (resetParent) object.SetParent(&PoolTrans());
  object.SetActive(false);
}

void ObjectPool::PlayFx(std::string_view fxName, float time, Vec3 position, Vec3 scale) {
  Node& effect = Get("Particle", fxName, nullptr, false);
  effect.SetPosition(position);
  effect.SetLocalScale(scale);
  // The node is held by reference until the delay ends, so nothing else may recycle or destroy it
  // before then.
  TimeDelayCtrl::Instance().AddDelay(time, [this, &effect] { Recycle(effect); });
}

// Discards entries whose node has been destroyed until a live one turns up. Null means that the
// queue ran empty and Get must make a new node.
Node* ObjectPool::TakeIdle(const std::string& key) {
  for (auto& list = m_poolDic[key]; !list.empty();) {
    Node* idle = list.front().Get();
    list.pop_front();
    if (idle) return idle;
  }
  return nullptr;
}

}  // namespace pebblor
