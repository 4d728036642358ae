#pragma once

namespace pebblor {

class Image;
class Node;
class Text;

// One of the goods in the shop.
class GroupItemView {
 public:
  GroupItemView(const GroupItemView&) = delete;
  virtual ~GroupItemView() = default;

  virtual void Refresh() = 0;

 protected:
  explicit GroupItemView(Node& go);

  // The buy button was tapped.
  virtual void OnClick() = 0;

  Node& m_go;
  Text& m_txtTitle;
  Image& m_imgIcon;
  Node& m_button;
  Text& m_txtCost;
};

}  // namespace pebblor
