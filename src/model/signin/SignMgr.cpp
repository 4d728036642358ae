/*
 * Works out which day of the sign-in track can be claimed and hands out its reward. Two saved
 * values carry the progress: the number of days claimed and the date of the last claim.
 * RefreshList derives the state of each day from them, and TrySign relies on those states, so the
 * list has to be refreshed after midnight before a new day can be claimed.
 */
#include "model/signin/SignMgr.h"

#include <algorithm>

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/chests/ChestMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/shop/ShopTypes.h"
#include "platform/core/Clock.h"

namespace pebblor {
namespace {

constexpr std::string_view LAST_SIGNED_TIME = "LastSignedTime";
constexpr std::string_view kSignDayKey = EnumName(TaskType::SignInDay);
// Only midnights are saved.
constexpr std::string_view kDatePattern = R"(M/d/yyyy 12:00:00 A\M)";

DateTime Today() { return DateOf(Clock::LocalNow()); }

bool IsNewDay() {
  if (!LocalSave::HasKey(LAST_SIGNED_TIME)) return true;
  const auto lastSigned = ParseDate(LocalSave::GetString(LAST_SIGNED_TIME), kDatePattern);
  // A strict comparison of dates: a clock set back gives no new day until it passes the saved
  // date.
  if (lastSigned) return *lastSigned < Today();
  Log::Warning("The saved value {} is not a date", LAST_SIGNED_TIME);
  return true;
}

void Grant(const RefSign& day, int times) {
  const double amount = static_cast<double>(day.rewardNum) * times;
  if (day.rewardType == RewardType::Coin) CurrencyMgr::Instance().AddCoin(amount);
  if (day.rewardType == RewardType::Diamond) CurrencyMgr::Instance().AddDiamond(amount);
  if (day.rewardType == RewardType::Chest) {
    // A chest's rewardNum is its rarity, so doubling repeats the call instead of scaling the
    // number.
    for (int i = 0; i < times; ++i) ChestMgr::Instance().AddChest(static_cast<ChestRarity>(day.rewardNum));
  }
}

}  // namespace

void SignMgr::Init() {
  for (const RefSign& row : RefSign::Rows()) m_signInfoList.push_back({&row});
  RefreshList();
}

const SignInfo* SignMgr::GetSignInfo(int day) const {
  const auto found = std::ranges::find(m_signInfoList, day, [](const SignInfo& info) { return info.refSign->day; });
  return found == m_signInfoList.end() ? nullptr : &*found;
}

void SignMgr::RefreshList() {
  const int signedDays = SignDay();
  const bool isNewDay = IsNewDay();
  for (SignInfo& info : m_signInfoList) {
    if (info.refSign->day <= signedDays) {
      info.signState = SignState::Signed;
    } else {
      // With 3 days signed, day 4 is CanSign if today's claim is still open and SignLock if not;
      // day 5 is SignLock either way.
      info.signState = isNewDay && info.refSign->day == signedDays + 1 ? SignState::CanSign : SignState::SignLock;
    }
  }
}

bool SignMgr::HasCanSign() {
  RefreshList();
  return std::ranges::count(m_signInfoList, SignState::CanSign, &SignInfo::signState) > 0;
}

int SignMgr::SignDay() const { return LoadCount(std::string(kSignDayKey)); }

void SignMgr::TrySign(int day, bool isAD) {
  const SignInfo* info = GetSignInfo(day);
  if (!info) return Log::Error("signInfo is null:{}", day);
  if (info->signState != SignState::CanSign) return;

  LocalSave::SetInt(kSignDayKey, SignDay() + 1);
  Send::SendMsg(SendType::TaskValueChange, TaskType::SignInDay);
  // Has to precede RefreshList: with the old date IsNewDay would still be true and the next day
  // would open at once.
  LocalSave::SetString(LAST_SIGNED_TIME, FormatDate(Today(), kDatePattern));
  RefreshList();
  Grant(*info->refSign, isAD ? 2 : 1);
  Send::SendMsg(SendType::SignDayChange, SignDay());
}

void SignMgr::OpenWindow() {
  if (HasCanSign()) Screens::Instance().OpenSignWindow();
}

}  // namespace pebblor
