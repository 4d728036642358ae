#pragma once

namespace pebblor {

class AreaInfo;
class Image;
class Node;
class Text;

// The tier bar of an upgrade window: how far the area is from its next tier, and the button that raises it.
class AreaLvView {
 public:
  explicit AreaLvView(const Node& bar);

  void Refresh(const AreaInfo& area) const;

 private:
  Text* m_txtAreaLv;
  Node* m_areaSliderTr;
  Image* m_imgAreaFill;
  Text* m_txtAreaFill;
  Node* m_btnAreaUpgrade;
  Node* m_areaMaxTr;
};

}  // namespace pebblor
