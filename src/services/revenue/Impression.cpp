/*
 * Gives those who report paid impressions a guarded subscription to the mediation's revenue
 * signal, a common set of event parameters, and checks of the country and the installation's age.
 */
#include "services/revenue/Impression.h"

#include <utility>

#include "services/common/QelLog.h"
#include "services/revenue/QelSDKTime.h"

namespace pebblor::Impression {
namespace {

constexpr int kLastRevenueDay = 31;

}  // namespace

Connection Subscribe(std::string_view tag, std::string_view failure, std::function<void(const AdInfo&)> listener) {
  return AdMediation::Current().revenuePaid.Connect([tag, failure, listener = std::move(listener)](const AdInfo& info) {
    Guarded(tag, failure, [&] { listener(info); });
  });
}

EventParams Parameters(const AdInfo& info) {
  return {{"ad_platform", AdMediation::Current().Name()},
          {"ad_source", info.networkName},
          {"ad_unit_name", info.adUnitId},
          {"ad_format", info.formatName},
          {"value", info.ReportedRevenue()},
          {"currency", kCurrency}};
}

std::string CountryCode() {
  // A failure gives the same empty text as an unknown country and is not logged, so callers need
  // no handler.
  try {
    return AdMediation::Current().CountryCode();
  } catch (const std::exception&) {
    return {};
  }
}

bool WithinRevenueLifetime() {
  // Both ends count: 0 and 31 pass, -1 and 32 do not.
  const int days = QelSDKTime::Instance().LivingDays();
  return days >= 0 && days <= kLastRevenueDay;
}

}  // namespace pebblor::Impression
