/*
 * Shows the sign-in days as tiles and claims the next one through SignMgr. Both buttons end in
 * Sign, directly or after an advert, and SignDayChange redraws the tiles.
 */
#include "ui/rewards/SignWindow.h"

#include "framework/SoundMgr.h"
#include "model/ads/QelAdMgr.h"
#include "model/signin/SignMgr.h"

namespace pebblor {

namespace {

constexpr float kCloseDelay = 0.5f;

}  // namespace

void SignWindow::InitCtrl() {
  for (Node& day : GetNode().Get("Root/bg/Content/Day01_6").Children()) m_signProxyList.emplace_back(day);
  // Added last, so that the tile at index i stands for day i + 1, which Sign relies on.
  m_signProxyList.emplace_back(GetNode().Get("Root/bg/Content/Day7"));
  CloseOnClick("Root/bg/Btn_closed");
  OnSilentClick("Root/bg/Btn_Sign", [this] { Sign(false); });
  OnSilentClick("Root/bg/Btn_ADS", [this] { WatchAdvert(); });
}

void SignWindow::InitMsg() { m_listeners.Add(SendType::SignDayChange, this, &SignWindow::Refresh); }

void SignWindow::Refresh() {
  const std::vector<SignInfo>& days = SignMgr::Instance().SignInfoList();
  for (std::size_t i = 0; i < m_signProxyList.size(); ++i)
    m_signProxyList[i].SetData(i < days.size() ? &days[i] : nullptr);
}

void SignWindow::WatchAdvert() {
  if (SignMgr::Instance().HasCanSign()) QelAdMgr::Instance().ShowRewardAD("DoubleSign", [this] { Sign(true); });
}

void SignWindow::Sign(bool isAD) {
  SignMgr& signs = SignMgr::Instance();
  // Checked again here, as the day may have been claimed while the advert ran or before CloseSoon
  // has closed the window.
  if (!signs.HasCanSign()) return;
  SoundMgr::Instance().PlaySound("cost");
  // Read before TrySign: with 2 days signed, day 3 is claimed and its tile is at index 2.
  const int signedDays = signs.SignDay();
  signs.TrySign(signedDays + 1, isAD);
  if (signedDays < std::ssize(m_signProxyList)) m_signProxyList[signedDays].PlayCollectEffect();
  StartRoutine(CloseSoon());
}

Routine SignWindow::CloseSoon() {
  co_await Seconds{kCloseDelay};
  CloseWindow();
}

}  // namespace pebblor
