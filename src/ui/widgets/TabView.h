#pragma once

namespace pebblor {

class Image;
class Node;
class Text;

// The tab of one page of a window: light while its page shows, else dark.
class TabView {
 public:
  TabView() = default;
  explicit TabView(const Node& tab);

  Node& GetNode() const;
  void SetSelected(bool selected) const;

 private:
  Image* m_imgBtn = nullptr;
  Text* m_txtBtn = nullptr;
};

}  // namespace pebblor
