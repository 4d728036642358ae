/*
 * Switches between a sign that sells an ornament and the ornament itself. SetData has to come
 * before Refresh or a tap, since both use the info it stores.
 */
#include "scene/transport/mining/MiningFactoryBuildingView.h"

#include "framework/AcNumMgr.h"
#include "model/Screens.h"
#include "model/areas/mining/MiningFactoryBuildingInfo.h"
#include "platform/core/Node.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pebblor {
namespace {

// The ornament's full local scale.
constexpr float kModelScale = 5;
constexpr float kPopTime = 0.5f;

}  // namespace

MiningFactoryBuildingView::MiningFactoryBuildingView(Node& sign) : m_uiTr(sign) {
  // The listener holds this object's address, so the object has to stay where it was made.
  sign.Get<Button>("Canvas/Image/Btn").onClick.AddListener([this] { OnBtnClick(); });
}

void MiningFactoryBuildingView::SetData(MiningFactoryBuildingInfo& info, Node& model) {
  m_buildingInfo = &info;
  m_modelTr = &model;
}

void MiningFactoryBuildingView::Refresh() const {
  const bool bought = m_buildingInfo->IsUnlock();
  m_uiTr.SetActive(!bought);
  if (!bought) {
    m_uiTr.Get("Canvas/Image/Btn/bg_gray").SetActive(!m_buildingInfo->CanLvUp());
    m_uiTr.Get<Text>("Canvas/Image/Text_money").SetText(AcNumMgr::ACNum(m_buildingInfo->GetCost()));
  } else if (!m_modelTr->ActiveSelf()) {
    m_modelTr->SetLocalScale(0);
    m_modelTr->SetActive(true);
    Tween::Scale(*m_modelTr, kModelScale, kPopTime);
  }
}

void MiningFactoryBuildingView::OnBtnClick() {
  if (m_buildingInfo->CanLvUp()) {
    m_buildingInfo->LvUp();
  } else {
    Screens::Instance().ShowTip("Not much diamonds");
  }
}

}  // namespace pebblor
