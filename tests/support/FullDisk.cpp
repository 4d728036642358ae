#include "support/FullDisk.h"

#include <csignal>

namespace pebblor {

// A write past the limit fails with EFBIG, and raises a signal that would end the process.
FullDisk::FullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &m_normal);
  const rlimit full{0, m_normal.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &m_normal);
  std::signal(SIGXFSZ, m_handler);
}

}  // namespace pebblor
