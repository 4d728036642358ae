#pragma once

#include <string_view>

namespace pebblor {

class Image;
class Node;
struct RefManagerCard;

// A manager's face in its frame, on a backing in the colour of its rarity.
struct CardPortrait {
  CardPortrait() = default;
  // The backing is the child "bg" of `root`, and the face is the child "Icon" of `frame`.
  CardPortrait(const Node& root, std::string_view frame);

  void Show(const RefManagerCard& card) const;
  // The same for a picture that is no manager: a sprite of the atlas "UI".
  void ShowPlain(std::string_view sprite) const;

  Image* imgBG = nullptr;
  Image* imgIconBG = nullptr;
  Image* imgIcon = nullptr;
};

}  // namespace pebblor
