#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

// How a motion spreads over its time. The Back kinds overshoot.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce)

// The share of the way covered at `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace pebblor
