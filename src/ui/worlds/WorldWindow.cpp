/*
 * InitCtrl makes a row and a WorldView for each world and wires the row's buttons. RefreshButtons
 * then updates all rows before opening, when gold changes and after an unlock.
 */
#include "ui/worlds/WorldWindow.h"

#include "framework/SoundMgr.h"
#include "model/worlds/RefWorld.h"
#include "model/worlds/WorldMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/widgets/RowList.h"

namespace pebblor {

namespace {

constexpr std::string_view kContentPath = "Root/bg/Scroll/Content";

}  // namespace

void WorldWindow::InitCtrl() {
  CloseOnClick("Root/bg/Btn_closed");
  const Node& content = GetNode().Get(kContentPath);
  RowList rows(content.Get("01"));
  for (WorldInfo& world : WorldMgr::Instance().WorldList()) AddView(rows.Add(), world);
  // The rows were added to the same parent, so this node has to move behind them to end the list.
  content.Get("03").SetAsLastSibling();
}

void WorldWindow::OnPreOpen() { RefreshButtons(); }

void WorldWindow::InitMsg() { m_listeners.Add(SendType::GoldChange, this, &WorldWindow::RefreshButtons); }

void WorldWindow::AddView(Node& row, WorldInfo& world) {
  const int worldID = world.Ref().index;
  // The click paths below find the row by this name, so it has to be set first and be unique:
  // world 2 is reached at Root/bg/Scroll/Content/World_2/.
  row.SetName(Format("World_{0}", worldID));
  m_viewList.emplace_back(row, world);
  const std::string path = Format("{0}/{1}/", kContentPath, row.Name());
  OnClick(path + "Btn_go", [worldID] { WorldMgr::Instance().ChangeWorld(worldID); });
  OnSilentClick(path + "Btn_money", [this, &world] { Unlock(world); });
}

void WorldWindow::RefreshButtons() {
  for (WorldView& view : m_viewList) view.RefreshButtons();
}

void WorldWindow::Unlock(WorldInfo& world) {
  // The button also shows, with its lock, while the world can't be unlocked, so a tap may well end
  // here.
  if (!world.CanUnlock()) return MsgTipWindow::ShowTip("Not much cash");
  SoundMgr::Instance().PlaySound("cost");
  world.Unlock();
  RefreshButtons();
}

}  // namespace pebblor
