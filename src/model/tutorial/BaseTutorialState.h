#pragma once

#include <boost/describe/enum.hpp>

namespace pebblor {

// The steps of the first-run tutorial, in order. Their names are part of analytics events.
BOOST_DEFINE_ENUM_CLASS(BaseTutorialState, None, Welcome, WorkerGather, UpgradeGrape, WorkerDesc, LoadingTruck,
                        TruckTransport, TruckUnload, UpgradeMachine, Product, Forklift, UpgradeOffice)

}  // namespace pebblor
