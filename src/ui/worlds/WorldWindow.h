#pragma once

#include <vector>

#include "framework/windows/BaseWindow.h"
#include "ui/worlds/WorldView.h"

namespace pebblor {

// The list of worlds, to unlock one or travel to it.
class WorldWindow : public BaseWindowWrapper<WorldWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;

  void AddView(Node& row, WorldInfo& world);
  void RefreshButtons();
  void Unlock(WorldInfo& world);

  std::vector<WorldView> m_viewList;
};

}  // namespace pebblor
