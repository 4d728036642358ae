#pragma once

#include <boost/describe/enum.hpp>

#include "framework/bus/Send.h"

namespace pebblor {

// The links of the chain from the pit to a sale.
BOOST_DEFINE_ENUM_CLASS(ChainLink, Sand, Machine, Forklifts)

// What a player sees of the production chain, averaged over the last minute or so.
class ChainGauge {
 public:
  ChainGauge();

  // Takes a look; about once a second is enough.
  void Update();

  // The forklifts when bricks are lost to full stations, the sand when the machine stands empty, or else the machine.
  ChainLink Bottleneck() const;
  double BricksPerSecond() const { return m_bricksPerSecond; }

 private:
  double m_lastTime;
  int m_bricksSold = 0;
  double m_bricksPerSecond = 0;
  // Shares of the time.
  double m_full = 0;
  double m_starved = 0;
  Listeners m_listeners;
};

}  // namespace pebblor
