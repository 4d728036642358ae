#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "framework/FrameworkComponents.h"
#include "support/EngineTest.h"

namespace pebblor {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest() { RegisterFrameworkComponents(); }

  // From here on the data is what WriteData has put there, and nothing else.
  void UseOwnData() {
    UseDataFolder(temp.Path() / "data");
    RegisterFrameworkComponents();
  }
  void WriteData(const std::filesystem::path& file, std::string_view text) const { temp.Write("data" / file, text); }

  bool Logged(std::string_view line) const { return std::ranges::find(log, line) != log.end(); }
};

}  // namespace pebblor
