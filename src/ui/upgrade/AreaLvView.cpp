/*
 * Draws an area's tier bar from the state of an AreaInfo. The constructor looks its controls up
 * once, and Refresh writes them all, so the view keeps no area state of its own.
 */
#include "ui/upgrade/AreaLvView.h"

#include "framework/Util.h"
#include "model/areas/AreaInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

AreaLvView::AreaLvView(const Node& bar)
    : m_txtAreaLv(&bar.Get<Text>("txtLv")),
      m_areaSliderTr(&bar.Get("Slider")),
      m_imgAreaFill(&bar.Get<Image>("Slider/imgFill")),
      m_txtAreaFill(&bar.Get<Text>("Slider/txtSlider")),
      m_btnAreaUpgrade(&bar.Get("btnUpgrade")),
      m_areaMaxTr(&bar.Get("Max")) {}

void AreaLvView::Refresh(const AreaInfo& area) const {
  const float progress = area.GetAreaLvProgress();
  // The top tier alone is not enough: at 60% progress within it the slider still shows, and "Max"
  // replaces it at 100%.
  const bool finished = area.IsAreaMax() && progress >= 1;
  Util::SetText(m_txtAreaLv, "Area Level : {0}", area.AreaLv());
  m_areaSliderTr->SetActive(!finished);
  m_areaMaxTr->SetActive(finished);
  m_imgAreaFill->SetFillAmount(progress);
  m_txtAreaFill->SetText(FormatNumber(progress, "0%"));
  m_btnAreaUpgrade->SetActive(area.CanUpgradeArea());
}

}  // namespace pebblor
