#pragma once

#include <deque>

#include "framework/bus/Send.h"
#include "model/managers/ManagerCardTypes.h"
#include "platform/core/Component.h"
#include "ui/managers/BuyPositionCell.h"
#include "ui/managers/ManagerPanelView.h"
#include "ui/widgets/RowList.h"

namespace pebblor {

// The positions of one area's own managers, as a page of its upgrade window, which runs these steps with its own. The
// page's template is `panel` of data/lib/ui/managers.lua.
class ManagerPanel : public Component {
 public:
  void Init(ManagerCardType type);
  void OnPreOpen();
  void InitMsg();
  void ClearMsg() { m_listeners.Clear(); }

 private:
  void Refresh();

  ManagerCardType m_type = ManagerCardType::All;
  RowList m_rows;
  std::deque<ManagerPanelView> m_viewList;
  BuyPositionCell m_extra;
  Listeners m_listeners;
};

}  // namespace pebblor
