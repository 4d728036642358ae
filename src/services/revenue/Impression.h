#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/outside/AdMediation.h"
#include "platform/outside/EventParams.h"

// What all who report paid advert impressions have in common.
namespace pebblor::Impression {

inline constexpr const char* kCurrency = "USD";

// Hears the impressions of every format. A listener that throws is logged as `failure`, and the others still hear the
// impression. Both texts must outlive the connection.
Connection Subscribe(std::string_view tag, std::string_view failure, std::function<void(const AdInfo&)> listener);

EventParams Parameters(const AdInfo& info);
// Empty when unknown or unreadable.
std::string CountryCode();
// Whether the installation is 0 to 31 days old.
bool WithinRevenueLifetime();

}  // namespace pebblor::Impression
