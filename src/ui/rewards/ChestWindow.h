#pragma once

#include <vector>

#include "framework/windows/BaseWindow.h"
#include "model/chests/ChestTypes.h"
#include "ui/managers/CardLevelBar.h"
#include "ui/rewards/ChestRewardView.h"
#include "ui/widgets/RowList.h"

namespace pebblor {

class Animator;
struct RefChest;

// Opens a chest: each tap reveals one reward, then all are shown together. The rewards were granted before the window
// opened (ChestInfo::GrantRewards), so closing it early or stopping the game loses nothing; a game stopped while it is
// open shows it again at the next start.
class ChestWindow : public BaseWindowWrapper<ChestWindow> {
 public:
  // A free manager chest asks for an interstitial advert when it closes, but not when it is shown again.
  static void OpenWindow(const RefChest& refChest, std::vector<ChestRewardData> rewards,
                         ChestShowing showing = ChestShowing::First);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void BuildSummary();
  void OnWindowClick();
  void Reveal(const ChestRewardData& reward);
  void OnRevealed(const ChestRewardData& reward);
  void ShowSummary();
  void RefreshTip() const;
  int RewardCount() const { return static_cast<int>(m_rewardList.size()); }

  Node* m_viewParent = nullptr;
  RowList m_rows;
  std::vector<ChestRewardView> m_viewList;
  Node* m_infoTr = nullptr;
  ChestRewardView m_infoView;
  Text* m_txtName = nullptr;
  Node* m_trLv = nullptr;
  Node* m_slider = nullptr;
  CardLevelBar m_level;
  Image* m_imgChest = nullptr;
  Image* m_imgOpenChest = nullptr;
  Node* m_tip = nullptr;
  Text* m_txtTip = nullptr;
  Animator* m_animChest = nullptr;
  Tween m_popIn;

  const RefChest* m_curRefChest = nullptr;
  bool m_advertAtClose = false;
  std::vector<ChestRewardData> m_rewardList;
  // Steps taken: one for each reward, then one for the summary.
  int m_showCount = 0;
  // A tap is accepted.
  bool m_canClose = false;
};

}  // namespace pebblor
