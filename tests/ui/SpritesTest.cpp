/*
 * Looks up the sprites whose names come from the data tables or from code and reports those that
 * cannot be loaded. The test starts the game in worlds 1, 2 and 3 in turn, because the area
 * records and the atlas for research and offers follow the current world, and then checks the
 * remaining names once. A failed lookup does not stop the run, so one run lists the missing names
 * together.
 */
#include "framework/LocalAssetMgr.h"
#include "model/areas/AreaMgr.h"
#include "model/areas/StatRow.h"
#include "model/chests/RefChest.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/missions/RefMission.h"
#include "model/offline/RefShopManager.h"
#include "model/research/RefResearch.h"
#include "model/shop/ShopMgr.h"
#include "model/worlds/RefWorld.h"
#include "play/GameTest.h"
#include "ui/offers/OfferLook.h"
#include "ui/upgrade/StatLook.h"
#include "ui/widgets/WorldAtlas.h"

namespace pebblor {
namespace {

// A template that names a missing sprite does not load. These are the sprites that are looked up during play.
class SpritesTest : public GameTest {
 protected:
  static void Expect(std::string_view name, std::string_view atlas = "UI") {
    EXPECT_TRUE(LocalAssetMgr::Load_UISprite(atlas, name)) << atlas << "/" << name;
  }

  static void ExpectThoseOfThisWorld() {
    for (const auto& type : kEnumerators<AreaType>) {
      // CurInfo belongs to the world being played, so the game must have been started in that
      // world before this is called.
      const AreaInfo& area = *BaseAreaMgr::Of(type.value).CurInfo();
      for (const auto& record : area.Records()) Expect(record->Row().iconStr, StatIconAtlas(area));
    }
    for (const RefResearch& row : RefResearch::Rows()) Expect(row.iconStr, WorldAtlas() + "/Study");
    for (const auto& type : kEnumerators<ADUpType>) {
      const OfferLook& look = OfferLook::Of(type.value);
      Expect(look.land.sprite, WorldAtlas());
      // The water look is required only in a water world, because WorldAtlas() goes by the current
      // world. The land look is required in each.
      if (WorldMgr::Instance().CurWorldType() == WorldType::Water) Expect(look.water.sprite, WorldAtlas());
    }
  }

  static void ExpectThoseOfOtherTables() {
    for (const RefWorld& row : RefWorld::Rows()) Expect(row.icon);
    for (const RefMission& row : RefMission::Rows()) Expect(row.iconStr);
    for (const RefShopManager& row : RefShopManager::Rows()) Expect(row.iconStr);
    for (const RefManagerCardSkill& row : RefManagerCardSkill::Rows()) Expect(row.iconStr, "UI/skillIcon");
    // No column holds this name. It is built from the item's id, so that 3 gives "time_warp_3".
    for (const RefShop& row : RefShop::Rows()) Expect(Format("time_warp_{0}", row.itemId));
    for (const RefChest& row : RefChest::Rows()) {
      Expect(row.iconStr);
      // A chest has two pictures, and the second is found only by this suffix.
      Expect(row.iconStr + "_open");
    }
    for (const RefManagerCard& row : RefManagerCard::Rows()) {
      Expect(row.iconStr, "UI/charIcon/new");
      Expect(row.iconStr + "_1", "Char");
      Expect(ManagerCardMgr::GetRarityBG(row.rarity), "UI/charIconBg");
    }
  }

  static void ExpectThoseOfTheCode() {
    for (const auto& type : kEnumerators<MissionType>) {
      // A type without such an icon gives an empty name, which is passed over.
      if (const std::string_view icon = MissionMgr::GetRandomMissionIcon(type.value); !icon.empty()) Expect(icon);
    }
    // The number is padded to four digits, so model 2 is "house_0002".
    for (int model = 2; model <= 9; ++model) Expect(Format("house_{0:0000}", model), "House");
    Expect("charBg01", "UI/charIconBg");
    // These names are written out by hand. One that is newly used in code is not checked until it
    // is added here.
    for (const char* name :
         {"Icon_gold", "Icon_Tip", "Icon_Check", "Icon_RemoveAD0", "ads06", "cardIcon", "coin_02", "coin_pile",
          "diamond_11", "diamond_13", "diamond_15", "fly_coin", "fly_speed_up", "money31"}) {
      Expect(name);
    }
  }
};

TEST_F(SpritesTest, EverySpriteThatATableOrTheCodeNamesExistsInEveryLook) {
  for (const int world : {1, 2, 3}) {
    StartPastTutorial({Format("World_{0}_Unlock 1", world), Format("CurWorldID {0}", world)});
    // If the game fell back to another world, the loop would check that world's sprites again and
    // still pass.
    ASSERT_EQ(WorldMgr::Instance().GetWorldModelID(), world);
    ExpectThoseOfThisWorld();
  }
  ExpectThoseOfOtherTables();
  ExpectThoseOfTheCode();
}

}  // namespace
}  // namespace pebblor
