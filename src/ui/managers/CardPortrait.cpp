/*
 * Paints a portrait's three images: the rarity sets the tint of the backing and the sprite of the
 * frame, and the card's row names the face.
 */
#include "ui/managers/CardPortrait.h"

#include "framework/Util.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/ui/Image.h"

namespace pebblor {
namespace {

constexpr std::string_view kFrameAtlas = "UI/charIconBg";

}  // namespace

CardPortrait::CardPortrait(const Node& root, std::string_view frame)
    : imgBG(&root.Get<Image>("bg")), imgIconBG(&root.Get<Image>(frame)), imgIcon(&root.Get(frame).Get<Image>("Icon")) {}

void CardPortrait::Show(const RefManagerCard& card) const {
  imgBG->SetColor(ManagerCardMgr::GetBGRarityColor(card.rarity));
  Util::SetSprite(imgIconBG, ManagerCardMgr::GetRarityBG(card.rarity), kFrameAtlas);
  Util::SetSprite(imgIcon, card.iconStr, "UI/charIcon/new");
}

// Sets the backing and frame as well as the face, so a portrait that last showed a rarer card
// keeps none of its look.
void CardPortrait::ShowPlain(std::string_view sprite) const {
  imgBG->SetColor(ManagerCardMgr::GetBGRarityColor(ManagerCardRarity::Common));
  Util::SetSprite(imgIconBG, "charBg01", kFrameAtlas);
  Util::SetSprite(imgIcon, sprite);
}

}  // namespace pebblor
