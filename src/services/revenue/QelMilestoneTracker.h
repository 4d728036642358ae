#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

// The services that hear of milestones, named as in the saved keys.
BOOST_DEFINE_ENUM_CLASS(MilestoneChannel, ATTR, SOCIAL, HUB, GAME)

// Reports play-time milestones of the installation's first days, once to each service. What a service could not take
// is saved until it can.
namespace QelMilestoneTracker {

void OnActiveMinutes(int totalActiveMinutes);
// For when the channel's service has become ready.
void FlushPending(MilestoneChannel channel);

}  // namespace QelMilestoneTracker
}  // namespace pebblor
