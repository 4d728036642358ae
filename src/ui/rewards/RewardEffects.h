#pragma once

#include <string>
#include <string_view>

#include "model/currency/CurrencyType.h"
#include "platform/base/Signal.h"

namespace pebblor {

class Node;
class Text;

// What the windows that hand out rewards have in common.

// The gold icons that fly for an ordinary reward.
inline constexpr int kCoinIcons = 10;

// Sends that many icons flying to the wallet. It pays nothing.
void FlyToWallet(CurrencyType type, const Node& from, int icons);
void PlayCollectSound();
// Adds them to the wallet, with the sound and an icon for each.
void CollectDiamonds(int count, const Node& from);

// What an advert button does: it shows that placement's advert, and runs `reward` if it is watched to the end.
Action AfterAdvert(std::string placement, Action reward);

// The text in green.
std::string Highlighted(std::string_view text);
void SetFreeIncomeDesc(Text* label);

}  // namespace pebblor
