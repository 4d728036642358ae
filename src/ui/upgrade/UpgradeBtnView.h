#pragma once

namespace pebblor {

class Image;
class Node;
class Text;

// The pages of an upgrade window.
enum class UpgradeBtnType { Upgrade, Manager };

// The tab of one page. Tabs show only while there are two pages to choose from.
class UpgradeBtnView {
 public:
  UpgradeBtnView(Node& tab, UpgradeBtnType btnType);

  void RefreshBtnState(UpgradeBtnType selected) const;

 private:
  Image* m_imgBtn;
  Text* m_txtBtn;
  UpgradeBtnType m_btnType;
};

}  // namespace pebblor
