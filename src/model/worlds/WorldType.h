/*
 * Tells land worlds from water worlds, with names available through Boost.Describe.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(WorldType, Land, Water)

}  // namespace pebblor
