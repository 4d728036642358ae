#pragma once

#include <string_view>

#include "platform/content/Props.h"

struct lua_State;

namespace pebblor {

// Runs content files in a Lua that can reach nothing but the kits in data/lib/.
class ContentReader {
 public:
  ContentReader();
  ContentReader(const ContentReader&) = delete;
  ~ContentReader();

  // What the text returns. Throws ContentError; its message names `file`.
  Props Run(std::string_view source, const std::string& file);

 private:
  lua_State* m_lua;
};

}  // namespace pebblor
