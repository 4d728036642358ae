/*
 * Clears the notifications at Init, and at StartBattle starts a coroutine that schedules one
 * reminder for each of the coming days.
 */
#include "model/reminders/NoticeMgr.h"

#include <array>

#include "framework/CoDelegator.h"
#include "framework/LangKey.h"
#include "framework/tables/RefLanguage.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "services/notifications/NotificationsMgr.h"

namespace pebblor {
namespace {

constexpr std::array kNoticeList{
    LangKey("New World Unlocked! Login to check Please!"),
    LangKey("Collected enough gold, do you want to see?"),
    LangKey("Hey Boss! It's time to upgrade more machines."),
    LangKey("Let's discover more treasures!"),
};
constexpr int kNoticeDays = 5;
// Tomorrow's; each later day's is one more.
constexpr int kFirstNoticeID = 130002;
constexpr float kScheduleDelay = 2;

Routine ShowNotice() {
  // StartBattle does not wait for this; the clock below is read only after the pause.
  co_await Seconds{kScheduleDelay};
  for (int day = 1; day <= kNoticeDays; ++day) {
    // Drawn anew for each day, so the same text can come up on several days.
    const std::string text = RefLanguage::GetValue(kNoticeList[Random::Range(0, static_cast<int>(kNoticeList.size()))]);
    // Whole days are added to the present time. Day 1 gets ID 130002 and day 5 gets 130006, the
    // same IDs at every call.
    NotificationsMgr::SendNotification({}, text, Clock::LocalNow() + std::chrono::days(day), kFirstNoticeID + day - 1,
                                       std::nullopt, false, {}, "icon_1", "icon_0");
  }
}

}  // namespace

void NoticeMgr::Init() { NotificationsMgr::CleanNotification(); }

void NoticeMgr::StartBattle() { CoDelegator::Start(ShowNotice()); }

}  // namespace pebblor
