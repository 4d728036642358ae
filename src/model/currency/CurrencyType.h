#pragma once

namespace pebblor {

enum class CurrencyType { Cash, Diamond };

}  // namespace pebblor
