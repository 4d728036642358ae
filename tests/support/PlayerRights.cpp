/*
 * Takes the two capabilities that let root pass over permission bits out of the thread's effective
 * set, and puts them back at the end. The permitted set stays as it is, which is what allows them
 * to be raised again.
 */
#include "support/PlayerRights.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pebblor {
namespace {

constexpr unsigned kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

// Capabilities are the thread's own, so the raw calls change only this thread's.
bool SetEffective(bool overriding) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  data[0].effective = overriding ? data[0].effective | kOverrides : data[0].effective & ~kOverrides;
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PlayerRights::PlayerRights() {
  // Without root nothing changes, and `m_laidDown` stays false, so the destructor raises nothing.
  if (geteuid() != 0) return;
  m_laidDown = SetEffective(false);
  EXPECT_TRUE(m_laidDown) << "root cannot lay down its power over permission bits";
}

PlayerRights::~PlayerRights() {
  if (m_laidDown) SetEffective(true);
}

}  // namespace pebblor
