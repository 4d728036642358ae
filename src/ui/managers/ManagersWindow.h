#pragma once

#include <vector>

#include "framework/windows/BaseWindow.h"
#include "ui/widgets/TutorialFinger.h"

namespace pebblor {

class ManagerCardInfo;
class ManagerPosInfo;
class QelUILoopList;
class QelUILoopListCellView;
class ScrollView;

// The list of manager cards, from which one position is filled.
class ManagersWindow : public BaseWindowWrapper<ManagersWindow> {
 public:
  static void OpenWindow(ManagerPosInfo& posInfo);

  // Puts the card on the window's position and closes. Null only empties the position.
  void SelectCard(const ManagerCardInfo* card);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void ScrollCallBack(QelUILoopListCellView& cell);
  Routine RefreshTutorialAfterLayout();
  void RefreshTutorial();
  // The cell of the card that the tutorial wants hired, or null.
  QelUILoopListCellView* TutorialCell() const;
  void OnGetMgrClick();

  ScrollView* m_scrollRect = nullptr;
  QelUILoopList* m_loopList = nullptr;
  std::vector<ManagerCardInfo*> m_infoList;
  ManagerPosInfo* m_posInfo = nullptr;
  TutorialFinger m_finger;
  RoutineHandle m_coDelay;
};

}  // namespace pebblor
