/*
 * Shortens amounts by dividing by 1000 until they fit and adding the unit for the number of
 * divisions.
 */
#include "framework/AcNumMgr.h"

#include <cmath>

#include "framework/tables/RefUnits.h"
#include "platform/base/Format.h"

namespace pebblor::AcNumMgr {

std::string ACNum(double number, bool decimal, int unitCount) {
  constexpr double kUnitStep = 1000;
  const double limit = std::pow(10.0, unitCount);
  if (number <= -limit) return "-" + ACNum(-number, decimal, unitCount);
  // Infinity has to leave here, since dividing it would never bring it below the limit.
  if (number < limit || !std::isfinite(number)) return FormatNumber(number, decimal ? "#0.0" : "#0");

  int steps = 0;
  // With a limit of 1000, 1234567 becomes 1.234567 after two steps and is written "1.23" with the
  // second unit.
  for (; number >= limit && number > 0; ++steps) number /= kUnitStep;
  // 999.999 would read "1000": the next unit reads "1".
  if (std::round(number * 100) / 100 >= limit) {
    number /= kUnitStep;
    ++steps;
  }
  return FormatNumber(number, "##.##") + GetUnit(steps);
}

std::string ACCount(double count) {
  constexpr int kWholeDigits = 6;
  // Larger counts use 3 digits: with 6, 1234567 would stop at 1234.57 of the first unit.
  return ACNum(count, false, std::abs(count) < std::pow(10.0, kWholeDigits) ? kWholeDigits : 3);
}

std::string GetUnit(int n) {
  if (n < 1 || n >= std::ssize(RefUnits::CacheMap())) return {};
  const RefUnits* unit = RefUnits::GetRef(n - 1);
  return unit ? unit->part : std::string();
}

}  // namespace pebblor::AcNumMgr
