/*
 * Runs Lua source in a restricted state and turns the table or value it returns into Props. The
 * constructor leaves the sandbox's run function at the bottom of the stack, and each Run calls it
 * with a freshly compiled chunk. Files pull in kits through require, which comes back to
 * CompileKit once and then reuses the result. Failures in compiling, running or converting leave
 * Run as a ContentError that starts with the file's name.
 */
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <unordered_map>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "platform/content/PropsPool.h"
#include "platform/content/Resources.h"
#include "platform/core/Registry.h"

namespace pebblor {
namespace {

// Takes the function that compiles a kit; returns the one that runs a file. Every file starts from the same random
// seed, so scattered scenery is the same whatever was loaded before it.
constexpr std::string_view kSandbox = R"(
local compileKit = ...
local kits = {}
local function run(chunk)
  math.randomseed(1)
  local result = chunk()
  math.randomseed(1)
  return result
end
function require(name)
  if kits[name] == nil then kits[name] = run(compileKit(name)) end
  return kits[name]
end
load, loadfile, dofile, string.dump = nil
setmetatable(_G, { __index = function(_, name) error("unknown name '" .. tostring(name) .. "'", 2) end })
return run
)";

constexpr int kRunSlot = 1;
constexpr int kDeepestTable = 150;
// Bounds the list that a single stray key can make ConvertTable allocate.
constexpr lua_Integer kLongestList = 1 << 20;

// The leading @ marks the chunk name as a file name, so Lua's messages show it with the line. Mode
// "t" refuses precompiled chunks.
int Compile(lua_State* lua, std::string_view source, const std::string& file) {
  return luaL_loadbufferx(lua, source.data(), source.size(), ('@' + file).c_str(), "t");
}

// Leaves the compiled kit on the stack for the sandbox to run; the name "a.b" is read from
// lib/a/b.lua.
int CompileKit(lua_State* lua) {
  std::string name = luaL_checkstring(lua, 1);
  std::ranges::replace(name, '.', '/');
  const std::string file = "lib/" + name + ".lua";
  const auto source = Resources::ReadFile(file);
  if (!source) return luaL_error(lua, "there is no %s", file.c_str());
  return Compile(lua, *source, file) == LUA_OK ? 1 : lua_error(lua);
}

// Runs as the message handler, while the failing calls are still on the stack; afterwards there
// would be nothing left to trace.
int AddTraceback(lua_State* lua) {
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

// Turns the value on top of the stack into Props.
class Converter {
 public:
  explicit Converter(lua_State* lua) : m_lua(lua) {}

  Props Convert(int depth = 0) {
    switch (lua_type(m_lua, -1)) {
      case LUA_TNIL:
        return {};
      case LUA_TBOOLEAN:
        return m_pool.Bool(lua_toboolean(m_lua, -1));
      case LUA_TNUMBER:
        return m_pool.Number(lua_tonumber(m_lua, -1));
      case LUA_TSTRING:
        return m_pool.String(lua_tostring(m_lua, -1));
      case LUA_TTABLE: {
        // The reference survives the nested inserts, since unordered_map does not move its
        // elements. A table reached twice is converted once; one that holds itself is still nil
        // here and recurses until the depth limit.
        Props& known = m_tables[lua_topointer(m_lua, -1)];
        if (known.IsNil()) known = ConvertTable(depth);
        return known;
      }
      default:
        throw ContentError(std::string("a ") + luaL_typename(m_lua, -1) + " is not content");
    }
  }

 private:
  Props ConvertTable(int depth) {
    if (depth > kDeepestTable || !lua_checkstack(m_lua, 3)) throw ContentError("a table holds itself");
    std::vector<Props> items;
    std::vector<Props::Field> fields;
    items.reserve(lua_rawlen(m_lua, -1));
    for (lua_pushnil(m_lua); lua_next(m_lua, -2); lua_pop(m_lua, 1)) {
      // Checks the type before lua_tostring, which would change a number key in place and confuse
      // lua_next.
      if (lua_type(m_lua, -2) == LUA_TSTRING) {
        fields.emplace_back(lua_tostring(m_lua, -2), Convert(depth + 1));
        continue;
      }
      const lua_Integer position = lua_isinteger(m_lua, -2) ? lua_tointeger(m_lua, -2) : 0;
      if (position < 1 || position > kLongestList) throw ContentError("a key is neither a name nor a position");
      // lua_next promises no order and rawlen is only a hint, so the list grows on demand. A lone
      // key 3 gives three items, the first two nil.
      items.resize(std::max<std::size_t>(items.size(), position));
      items[position - 1] = Convert(depth + 1);
    }
    return m_pool.Table(std::move(items), std::move(fields));
  }

  lua_State* m_lua;
  PropsPool& m_pool = Registry::Get<PropsPool>();
  // Addresses identify tables only while the result keeps them alive on the stack, hence a new
  // Converter for each run.
  std::unordered_map<const void*, Props> m_tables;
};

}  // namespace

ContentReader::ContentReader() : m_lua(luaL_newstate()) {
  constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                     {LUA_TABLIBNAME, luaopen_table},
                                     {LUA_STRLIBNAME, luaopen_string},
                                     {LUA_MATHLIBNAME, luaopen_math}};
  for (const luaL_Reg& library : kLibraries) luaL_requiref(m_lua, library.name, library.func, 1);
  // Drops the library tables that luaL_requiref pushed, so that the function returned by the
  // sandbox lands in kRunSlot.
  lua_settop(m_lua, 0);
  Compile(m_lua, kSandbox, "sandbox");
  lua_pushcfunction(m_lua, CompileKit);
  lua_call(m_lua, 1, 1);
}

ContentReader::~ContentReader() { lua_close(m_lua); }

Props ContentReader::Run(std::string_view source, const std::string& file) {
  // Clears whatever a failed run left behind but keeps the run function.
  lua_settop(m_lua, kRunSlot);
  lua_pushcfunction(m_lua, AddTraceback);
  const int handler = lua_gettop(m_lua);
  lua_pushvalue(m_lua, kRunSlot);
  try {
    // The stack now holds run, the handler, a copy of run and then the chunk, so the call is
    // run(chunk). If either step fails, its message is on top.
    if (Compile(m_lua, source, file) != LUA_OK || lua_pcall(m_lua, 1, 1, handler) != LUA_OK) {
      throw ContentError(lua_tostring(m_lua, -1));
    }
    const Props result = Converter(m_lua).Convert();
    if (result.IsNil()) throw ContentError("it returns nothing");
    lua_settop(m_lua, kRunSlot);
    return result;
  } catch (const ContentError& error) {
    throw ContentError(file + ": " + error.what());
  }
}

}  // namespace pebblor
