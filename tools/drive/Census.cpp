/*
 * Counts what the running game holds at the moment of the call and gives it as one line of JSON,
 * so that readings can be compared.
 */
#include "drive/Census.h"

#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "framework/bus/Send.h"
#include "platform/core/Registry.h"
#include "platform/core/Routines.h"
#include "platform/core/Scene.h"
#include "platform/motion/Tween.h"

namespace pebblor {

Census Census::Take() {
  long pages = 0, residentPages = 0;
  // The second field is resident memory in pages; both stay 0 if the file cannot be read. 25,600
  // pages of 4096 bytes make 100 MB.
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return {.nodes = static_cast<int>(Scene::Root().Descendants().size()),
          .listeners = Send::ListenerCount(),
          .tweens = Tween::LiveCount(),
          .routines = static_cast<int>(Registry::Get<Routines>().Count()),
          .residentMB = static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) >> 20)};
}

std::string Census::Json() const {
  return fmt::format(R"({{"nodes": {}, "listeners": {}, "tweens": {}, "routines": {}, "resident_mb": {}}})", nodes,
                     listeners, tweens, routines, residentMB);
}

}  // namespace pebblor
