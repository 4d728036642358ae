#pragma once

#include <string_view>

#include "ui/managers/CardPortrait.h"

namespace pebblor {

class Text;
struct ChestRewardData;

// The picture and the amount of one reward from a chest.
class ChestRewardView {
 public:
  ChestRewardView() = default;
  ChestRewardView(const Node& go, std::string_view rewardIcon, std::string_view amount);

  // A number of card pieces is written as `piecesFormat` has it.
  void SetData(const ChestRewardData& reward, std::string_view piecesFormat = "{0}") const;

 private:
  CardPortrait m_portrait;
  Image* m_imgRewardIcon = nullptr;
  Text* m_txtReward = nullptr;
};

}  // namespace pebblor
