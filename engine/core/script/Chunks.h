#pragma once

#include <lua.hpp>
#include <string_view>

/// Loading script code as text only. Lua's check of a precompiled chunk is not sound: a forged one reads and writes
/// any memory. Every load goes through `lua_load` with a reader that refuses one; these replace the loaders that
/// scripts have, so that nothing else loads code.
namespace Script::Chunks {

/// As `luaL_loadbuffer`.
int LoadText(lua_State* lua, std::string_view text, const char* chunkName);
/// As `luaL_loadfile`: a null path reads standard input.
int LoadFile(lua_State* lua, const char* path);

/// `loadstring`, `load`, `loadfile`, `dofile` and the loader of `require` that finds script files.
void ReplaceLoaders(lua_State* lua);

}  // namespace Script::Chunks
