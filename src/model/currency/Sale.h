#pragma once

namespace pebblor {

// Sells goods into the current world's wallet, with every income boost. Returns the gain that a vehicle's label starts
// from, which leaves out double income and OfflineMgr::Profit.
double Sell(float unitPrice, int count);

}  // namespace pebblor
