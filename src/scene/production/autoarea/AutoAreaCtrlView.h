#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "scene/AreaView.h"
#include "scene/production/autoarea/AutoAreaRig.h"

namespace pebblor {

class Animator;
class BoxSandProxy;
class PathProxy;
class SandPuff;
class Text;

// The auto area's model: for sale at first, then a rig that fills a store, from which lots ride a belt to the machine.
class AutoAreaCtrlView : public AreaView {
 public:
  void Init() override;
  void StartBattle() override;
  void Recycle() override;

  void Unlocked();
  void Upgraded();
  // It is not for sale during the tutorial.
  void CheckTutorial() const;

 private:
  // One lot of sand on the belt.
  struct AutoAreaProductView {
    Node* go = nullptr;
    // It emptied the store.
    bool isLast = false;
    float curTime = 0;
  };

  void OnUpdate() override;

  void Bind();
  // Init binds before anything else runs.
  AutoAreaRig& Rig() { return *m_rig; }              // NOLINT(bugprone-unchecked-optional-access): made by Bind
  const AutoAreaRig& Rig() const { return *m_rig; }  // NOLINT(bugprone-unchecked-optional-access): made by Bind
  void RefreshData();
  void ShowModel(bool firstUnlock);
  void SendLots();
  void ShowStore() const;
  void MoveLots();
  void Arrive(const AutoAreaProductView& lot);

  AutoAreaInfo* m_curAutoAreaInfo = nullptr;
  std::optional<AutoAreaRig> m_rig;
  SandLayerProxy* m_sandLayer = nullptr;
  Node* m_areaTr = nullptr;
  Node* m_lockTr = nullptr;
  Node* m_areaUI = nullptr;
  Node* m_sandParent = nullptr;
  Text* m_txtUnlockCost = nullptr;
  BoxSandProxy* m_totalBoxSand = nullptr;
  SandPuff* m_psProductSand = nullptr;
  PathProxy* m_path = nullptr;
  std::vector<Node*> m_rigModelLvList;
  std::vector<Animator*> m_animTrackList;

  // 0 until it is laid out.
  int m_areaLv = 0;
  // In the store, without the lots on the belt.
  float m_sandCount = 0;
  // Of the batch on the belt, the lots that reached the machine before its last one. The model's store holds them until
  // the machine is handed the whole batch, once, with its last lot.
  int m_arrivedSand = 0;
  float m_maxCount = 0;
  float m_productSandSpeed = 1;
  float m_curProductTime = 0;
  // The one nearest to the machine first.
  std::deque<AutoAreaProductView> m_productViews;
};

}  // namespace pebblor
