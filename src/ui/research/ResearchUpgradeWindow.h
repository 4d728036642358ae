#pragma once

#include "framework/IntervalTimer.h"
#include "framework/windows/BaseWindow.h"
#include "ui/research/ResearchTile.h"

namespace pebblor {

// One research, with what can be done about it: start it, shorten it or finish it now. A completed one is claimed.
class ResearchUpgradeWindow : public BaseWindowWrapper<ResearchUpgradeWindow> {
 public:
  static void OpenWindow(ResearchInfo& info);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnUpdate() override;

  void Refresh();
  void RefreshTime();
  void ClaimIfComplete() const;
  void OnResearchClick();
  void OnSkipClick() const;
  void OnReduceClick();

  ResearchTile m_tile;
  Text* m_txtContentTitle = nullptr;
  Text* m_txtDesc = nullptr;
  Image* m_imgFill = nullptr;
  Text* m_txtFill = nullptr;
  Node* m_timeTr = nullptr;
  Text* m_txtTime = nullptr;
  Node* m_btnSkip = nullptr;
  Text* m_txtSkipCost = nullptr;
  Node* m_btnReduce = nullptr;
  Node* m_btnFinished = nullptr;
  Node* m_btnResearch = nullptr;
  Text* m_txtResearchCost = nullptr;
  Node* m_lockHint = nullptr;
  ResearchInfo* m_info = nullptr;
  IntervalTimer m_checkTimer;
  // By Time::UnscaledNow.
  double m_ignoreTapsUntil = 0;
};

}  // namespace pebblor
