/*
 * Runs the managers that hold the game's state: it lists their tables, starts them, ticks them and
 * saves them. Start-up passes through InitPlayer, InitWorlds and InitAdverts, where the order of
 * the template arguments is the order of the Init calls. After that Update drives the managers
 * that need a tick. The beat, a sale, a pause and a change of world all lead to SavePlay, which
 * writes what play keeps in memory.
 */
#include "model/Model.h"

#include <array>

#include "framework/GameStateMgr.h"
#include "framework/tables/RefLanguage.h"
#include "framework/tables/RefUnits.h"
#include "model/ads/NoAdsMgr.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/autoarea/RefAutoArea.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/machine/RefMachine.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/areas/mining/RefMiningFactory.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/areas/office/RefOffice.h"
#include "model/areas/sand/RefSand.h"
#include "model/areas/sand/SandMgr.h"
#include "model/boosts/ADUpMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/buildings/BuildingMgr.h"
#include "model/buildings/RefSite.h"
#include "model/chests/ChestMgr.h"
#include "model/chests/RefChest.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/managers/RefManagerCard.h"
#include "model/missions/MissionMgr.h"
#include "model/missions/RefMission.h"
#include "model/offline/OfflineMgr.h"
#include "model/offline/ShopManagerMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/playtime/TimeCountCtrl.h"
#include "model/rating/RateMgr.h"
#include "model/reminders/NoticeMgr.h"
#include "model/research/RefResearch.h"
#include "model/research/ResearchMgr.h"
#include "model/shop/RefShop.h"
#include "model/shop/ScoreMgr.h"
#include "model/shop/ShopMgr.h"
#include "model/shop/TaskMgr.h"
#include "model/signin/RefSign.h"
#include "model/signin/SignMgr.h"
#include "model/tutorial/TutorialMgr.h"

namespace pebblor::Model {
namespace {

// A constant with static storage, so the span that Tables returns stays valid after the call.
template <class... Rows>
constexpr std::array kTablesOf{RefDataMgr::TableOf<Rows>()...};

// The comma fold runs from left to right, so a manager may rely on those listed before it.
template <class... Managers>
void InitInOrder() {
  (Managers::Instance().Init(), ...);
}

// Every moment at which it is called is listed in Model.h.
void SavePlay() {
  OfflineMgr::Instance().NotePlay();
  MachineMgr::Instance().SaveData();
  AutoAreaMgr::Instance().SaveData();
  OrderMgr::Instance().SaveData();
  MiningFactoryMgr::Instance().SaveData();
}

}  // namespace

// RefShop is not in Tables, so this is the one place here that loads it.
void LoadBasicTables() { RefDataMgr::LoadGeneric<RefShop>(); }

std::span<const RefDataMgr::Table> Tables() {
  return kTablesOf<RefSign, RefLanguage, RefWorld, RefUnits, RefMachine, RefMachineLvCost, RefSand, RefSandLvCost,
                   RefOffice, RefOfficeLvCost, RefAutoArea, RefAutoAreaLvCost, RefMiningFactory, RefMiningFactoryLvCost,
                   RefManagerCard, RefManagerCardSkill, RefManagerCardLv, RefMission, RefChest, RefResearch,
                   RefShopManager, RefSite>;
}

void InitPlayer() { InitInOrder<CurrencyMgr, ScoreMgr, ShopMgr, TaskMgr, SignMgr>(); }

void InitWorlds() {
  InitInOrder<WorldMgr, ManagerCardMgr, ResearchMgr, SandMgr, OfficeMgr, MachineMgr, AutoAreaMgr, MiningFactoryMgr,
              ADUpMgr, DoubleRVMgr, OfflineMgr, BuildingMgr, OrderMgr, MissionMgr, ChestMgr, ShopManagerMgr,
              TutorialMgr, RateMgr>();
}

// QelAdMgr::Init may pay an owed gift through CurrencyMgr and asks TutorialMgr about the tutorial,
// so InitPlayer and InitWorlds have to come first.
void InitAdverts() { InitInOrder<NoAdsMgr, QelAdMgr, NoticeMgr, TimeCountCtrl>(); }

void Update() {
  // Outside Battle the managers in this block stand still and no beat is saved, while the advert
  // managers below go on ticking.
  if (GameStateMgr::Instance().CurState() == GameState::Battle) {
    MachineMgr::Instance().Update();
    MiningFactoryMgr::Instance().Update();
    ADUpMgr::Instance().m_Update();
    DoubleRVMgr::Instance().m_Update();
    OrderMgr::Instance().Update();
    ResearchMgr::Instance().m_Update();
    // Last in the block, so the beat saves the state as this tick has left it.
    if (OfflineMgr::Instance().Update()) SavePlay();
  }
  NoAdsMgr::Instance().m_Update();
  QelAdMgr::Instance().Update();
}

// The goods were counted out of a store that is written on a beat. Writing it with the wallet means that a kill before
// the next beat can't put them back to be sold again.
void SaveAtSale() { SavePlay(); }

void OnPause(bool paused) {
  OfflineMgr::Instance().OnPause(paused);
  // Leaving writes the state; coming back only informs OfflineMgr.
  if (paused) SavePlay();
}

// The scene may have handed the old world what its vehicles carried, and the loading screen has no beat.
void SaveAtWorldChange() { SavePlay(); }

}  // namespace pebblor::Model
