/*
 * Turns a research's state and its table row into what the player sees. ResearchTile finds its
 * children once, and Show redraws them from the info it is given without keeping it, so it has to
 * be called again when the state changes. The free functions write titles, descriptions and
 * remaining times for views that show the same research elsewhere.
 */
#include "ui/research/ResearchTile.h"

#include <cmath>

#include "framework/TimeText.h"
#include "framework/Util.h"
#include "model/research/ResearchGroup.h"
#include "model/worlds/VehicleWord.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WorldAtlas.h"

namespace pebblor {
namespace {

struct TileColors {
  Color face;
  Color lip;
};

// States other than Unlock and Lock share one pair of colours, so a research that can be started
// looks the same here as a running one; only the grey icon in Show tells them apart.
TileColors ColorsOf(ResearchState state) {
  if (state == ResearchState::Unlock) return {kResearchDoneColor, Color::Rgb(0x00B400)};
  if (state == ResearchState::Lock) return {kResearchLockColor, Color::Rgb(0x999999)};
  return {Color::Rgb(0xFFD500), Color::Rgb(0xFFA400)};
}

bool NamesVehicle(const RefResearch& row) {
  return row.researchType == ResearchType::PowerModification || row.researchType == ResearchType::TruckLoad;
}

}  // namespace

ResearchTile::ResearchTile(const Node& root)
    : m_imgBg(&root.Get<Image>("bg")),
      m_shadowBg(&root.Get<Shadow>("bg")),
      m_imgIcon(&root.Get<Image>("Icon")),
      m_txtTop(&root.Get<Text>("Icon/Top/Text")),
      m_txtButtom(&root.Get<Text>("Icon/Buttom/Text")) {}

void ResearchTile::Show(const ResearchInfo& info) const {
  const RefResearch& row = info.Ref();
  Util::SetSprite(m_imgIcon, row.iconStr, WorldAtlas(info.Group().WorldID()) + "/Study");
  // Depends on the order of ResearchState: the values before Researching are shown in grey.
  m_imgIcon->SetGrey(info.State() < ResearchState::Researching);
  SetResearchTitle(m_txtTop, info);
  Util::SetText(m_txtButtom, row.title2, row.profit);
  const TileColors colors = ColorsOf(info.State());
  m_imgBg->SetColor(colors.face);
  m_shadowBg->SetColor(colors.lip);
}

bool IsInResearch(const ResearchInfo& info) {
  return info.State() == ResearchState::Researching || info.State() == ResearchState::ResearchComplete;
}

std::string TimeLeftText(const ResearchInfo& info) {
  // The time left is the missing share of the whole: progress 0.75 of a needed time of 3600 leaves
  // 900.
  return HoursText((1.0 - info.GetTimeProgress()) * static_cast<double>(info.GetNeedTime()));
}

void SetResearchTitle(Text* label, const ResearchInfo& info) {
  const RefResearch& row = info.Ref();
  NamesVehicle(row) ? Util::SetText(label, row.title, CapitalVehicleWord()) : Util::SetText(label, row.title);
}

void SetResearchDesc(Text* label, const ResearchInfo& info) {
  const RefResearch& row = info.Ref();
  if (NamesVehicle(row)) {
    // The vehicle word goes in first, which moves the profit from argument {0} to {1}. The
    // description texts of these types have to be written for that order.
    Util::SetText(label, row.desc, CapitalVehicleWord(), row.profit);
  } else {
    Util::SetText(label, row.desc, row.profit);
  }
}

}  // namespace pebblor
