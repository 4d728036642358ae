#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/core/Component.h"

namespace pebblor {

class Text;

BOOST_DEFINE_ENUM_CLASS(QelAdRewardType, None, FlyCoin, FlySpeedUp, IncomeBoost, Offline)

// A page of a QelAdRewardPanel.
struct QelAdRewardTypeData {
  QelAdRewardType type = QelAdRewardType::None;
  // English texts, translated when shown.
  std::string titleStr;
  std::string descStr;
  // A sprite of the atlas "UI"; empty keeps the picture.
  std::string spIcon;
  // The paths of what only this page shows.
  std::vector<std::string> showList;
};

// Lets one window offer several rewards, as pages that share a title, a description and a picture.
//
//   QelAdRewardPanel = { txtTitle = "path", txtDesc = "path", imgIcon = "path",
//                        dataList = { { type = "FlyCoin", titleStr = "", descStr = "", spIcon = "", showList = {} } } }
class QelAdRewardPanel : public Component {
 public:
  // Does nothing for a type without a page.
  void ShowType(QelAdRewardType type);
  // Null for a type without a page.
  const QelAdRewardTypeData* GetData(QelAdRewardType type) const;
  // Null when the template has none.
  Text* TxtDesc() const;

 private:
  void Load(const Props& props) override;
  void ShowObjects(const QelAdRewardTypeData& page, bool show);

  std::string m_titlePath;
  std::string m_descPath;
  std::string m_iconPath;
  std::vector<QelAdRewardTypeData> m_dataList;
};

}  // namespace pebblor
