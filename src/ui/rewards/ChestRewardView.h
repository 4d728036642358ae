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
  ChestRewardView(Node& go, std::string_view rewardIcon, std::string_view amount);

  Node& GetNode() const { return *m_go; }
  // A number of card pieces is written as `piecesFormat` has it.
  void SetData(const ChestRewardData& reward, std::string_view piecesFormat = "{0}") const;

 private:
  Node* m_go = nullptr;
  CardPortrait m_portrait;
  Image* m_imgRewardIcon = nullptr;
  Text* m_txtReward = nullptr;
};

}  // namespace pebblor
