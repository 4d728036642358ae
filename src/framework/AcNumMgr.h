#pragma once

#include <string>

// Short text for large amounts, like "12.35M".
namespace pebblor::AcNumMgr {

// A number of up to `unitCount` digits is written whole, or with one decimal when `decimal` is set. A larger one is
// counted in thousands, millions and so on, with at most two decimals and the unit's suffix. A negative number is
// written as its size, after a minus sign.
std::string ACNum(double number, bool decimal = false, int unitCount = 3);

// A count, such as the diamonds or a mission's figure: whole up to six digits, and beyond them short, as money is.
std::string ACCount(double count);

// The suffix for 1000 to the power `n`; empty beyond the units table, whose last row is never used.
std::string GetUnit(int n);

}  // namespace pebblor::AcNumMgr
