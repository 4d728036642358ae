#pragma once

#include <sys/resource.h>

namespace pebblor {

// While it lives, every write to a file of this process fails as on a full disk, also when the tests run as root.
class FullDisk {
 public:
  FullDisk();
  FullDisk(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit m_normal{};
  void (*m_handler)(int) = nullptr;
};

}  // namespace pebblor
