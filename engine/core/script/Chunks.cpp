/*
 * Compiles Lua source from strings, files and script functions while turning away precompiled
 * chunks. Each source has its own reader callback, and Load puts ReadTextOnly in front of it
 * before calling lua_load. LoadText and LoadFile hand back a Lua status with one value on the
 * stack, the compiled function or the message. The functions that scripts call are thin layers
 * over these: LoadResult turns a failure into nil and a message, while DoFile and LoadModule raise
 * it. ReplaceLoaders puts them in the globals and in package.loaders, so the base and package
 * libraries must be open by then.
 */
#include "engine/core/script/Chunks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace Script::Chunks {
namespace {

constexpr const char* kRefusal = "binary chunks are refused: scripts are loaded as text";
/// Of a chunk named by its text, as Lua's messages show it.
constexpr size_t kShownNameLength = 40;

/// Lua decides by the first byte of the first piece whether a chunk is precompiled, so this reader ends the chunk
/// there if it is.
struct TextOnly {
    lua_Reader read;
    void* data;
    bool started = false;
    bool refused = false;
};

// Only the first piece is tested, as `started` is set on the first call whatever that gives.
// Ending the chunk here makes Lua see empty source, so `refused` is what tells Load that the
// outcome does not count.
const char* ReadTextOnly(lua_State* lua, void* data, size_t* size) {
    auto& reader = *static_cast<TextOnly*>(data);
    const char* piece = reader.read(lua, reader.data, size);
    if (!std::exchange(reader.started, true) && piece && *size > 0 && piece[0] == LUA_SIGNATURE[0]) {
        reader.refused = true;
        *size = 0;
        return nullptr;
    }
    return piece;
}

// A name marked '@' or '=' is shown without the mark. Other names are cut at the first control
// character or at 40 characters: "x = 1\ny = 2" becomes [string "x = 1..."]. A binary chunk named
// by its own bytes starts with the escape character, so it shows as [string "..."].
std::string ShownName(const char* chunkName) {
    if (*chunkName == '@' || *chunkName == '=') {
        return chunkName + 1;
    }
    const std::string_view name(chunkName);
    const size_t printable = std::find_if(name.begin(), name.end(), [](char c) { return c < ' '; }) - name.begin();
    const size_t shown = std::min(printable, kShownNameLength);
    return "[string \"" + std::string(name.substr(0, shown)) + (shown < name.size() ? "...\"]" : "\"]");
}

int Load(lua_State* lua, lua_Reader read, void* data, const char* chunkName) {
    TextOnly reader{read, data};
    const int status = lua_load(lua, &ReadTextOnly, &reader, chunkName);
    if (!reader.refused) {
        return status;
    }
    // lua_load pushes one value whether it succeeds or fails, so one pop clears it and the message
    // takes its place.
    lua_pop(lua, 1);
    lua_pushfstring(lua, "%s: %s", ShownName(chunkName).c_str(), kRefusal);
    return LUA_ERRSYNTAX;
}

const char* ReadText(lua_State* /*lua*/, void* data, size_t* size) {
    auto& text = *static_cast<std::string_view*>(data);
    *size = text.size();
    // The exchange empties the view as it hands out the text, so the next call returns null and
    // ends the chunk. Empty text ends it at once.
    return text.empty() ? nullptr : std::exchange(text, {}).data();
}

struct FileReader {
    std::FILE* file;
    /// Stands for a first line that was skipped, so that line numbers stay right.
    bool extraLine = false;
    char buffer[LUAL_BUFFERSIZE];
};

const char* ReadFile(lua_State* /*lua*/, void* data, size_t* size) {
    auto& reader = *static_cast<FileReader*>(data);
    if (std::exchange(reader.extraLine, false)) {
        *size = 1;
        return "\n";
    }
    *size = std::feof(reader.file) ? 0 : std::fread(reader.buffer, 1, sizeof reader.buffer, reader.file);
    return *size > 0 ? reader.buffer : nullptr;
}

/// A first line that begins with '#' is not Lua, as on a script run as a program.
void SkipCommentLine(FileReader& reader) {
    int c = std::getc(reader.file);
    if (c == '#') {
        reader.extraLine = true;
        while ((c = std::getc(reader.file)) != EOF && c != '\n') {
        }
        if (c == '\n') {
            c = std::getc(reader.file);
        }
    }
    // Pushing back EOF does nothing, so an empty file needs no case of its own.
    std::ungetc(c, reader.file);
}

int FileError(lua_State* lua, const char* action, int nameIndex) {
    // Saved first, because the Lua calls that follow may change errno.
    const int error = errno;
    // The added 1 skips the '@' or '=' that starts the chunk name, leaving the plain path or
    // "stdin".
    lua_pushfstring(lua, "cannot %s %s: %s", action, lua_tostring(lua, nameIndex) + 1, std::strerror(error));
    lua_remove(lua, nameIndex);
    return LUA_ERRFILE;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Expects the function or the message on top. On failure nil goes below the message, so the script
// receives nil first.
int LoadResult(lua_State* lua, int status) {
    if (status == 0) {
        return 1;
    }
    lua_pushnil(lua);
    lua_insert(lua, -2);
    return 2;
}

int LoadString(lua_State* lua) {
    size_t length = 0;
    const char* text = luaL_checklstring(lua, 1, &length);
    // Without a name the text names itself, which is why ShownName has to shorten it.
    const char* chunkName = luaL_optstring(lua, 2, text);
    return LoadResult(lua, LoadText(lua, {text, length}, chunkName));
}

/// Keeps the piece in the third slot of `load`'s frame, so that it lives until the next one is read.
const char* ReadFromFunction(lua_State* lua, void* /*data*/, size_t* size) {
    // Runs inside lua_load, which catches errors raised here, so the script gets them as nil and a
    // message.
    luaL_checkstack(lua, 2, "too many nested functions");
    lua_pushvalue(lua, 1);
    lua_call(lua, 0, 1);
    if (lua_isnil(lua, -1)) {
        *size = 0;
        return nullptr;
    }
    if (!lua_isstring(lua, -1)) {
        luaL_error(lua, "reader function must return a string");
    }
    // Lets go of the previous piece, which Lua has used up by now. A number also passes the check
    // above, and lua_tolstring turns it into a string in this slot.
    lua_replace(lua, 3);
    return lua_tolstring(lua, 3, size);
}

int LoadFromFunction(lua_State* lua) {
    const char* chunkName = luaL_optstring(lua, 2, "=(load)");
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    // Fixes the frame at function, name and an empty third slot, whatever number of arguments
    // came.
    lua_settop(lua, 3);
    return LoadResult(lua, Load(lua, &ReadFromFunction, nullptr, chunkName));
}

int LoadFileOf(lua_State* lua) {
    return LoadResult(lua, LoadFile(lua, luaL_optstring(lua, 1, nullptr)));
}

int DoFile(lua_State* lua) {
    const char* path = luaL_optstring(lua, 1, nullptr);
    // LoadFile adds just the chunk and the call consumes it, so whatever lies above this mark is
    // results: with one argument and two results, 3 - 1 = 2.
    const int before = lua_gettop(lua);
    if (LoadFile(lua, path) != 0) {
        lua_error(lua);
    }
    lua_call(lua, 0, LUA_MULTRET);
    return lua_gettop(lua) - before;
}

bool IsReadable(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
    return file != nullptr;
}

std::string ReplaceAll(std::string_view text, char mark, const std::string& replacement) {
    std::string result;
    for (const char c : text) {
        result += c == mark ? replacement : std::string(1, c);
    }
    return result;
}

/// `require`'s own search of `package.path`, whose table is the first upvalue.
int LoadModule(lua_State* lua) {
    // For "ui.menu" and the path "?.lua;lib/?.lua" this tries ui/menu.lua, then lib/ui/menu.lua.
    // The first file that opens decides: if it does not compile, the search stops with an error.
    const std::string name = luaL_checkstring(lua, 1);
    lua_getfield(lua, lua_upvalueindex(1), "path");
    const char* path = lua_tostring(lua, -1);
    if (!path) {
        return luaL_error(lua, "'package.path' must be a string");
    }
    const std::string module = ReplaceAll(name, '.', "/");
    std::string tried;
    for (std::string_view rest = path; !rest.empty();) {
        const size_t end = std::min(rest.find(';'), rest.size());
        const std::string file = ReplaceAll(rest.substr(0, end), '?', module);
        // Also drops the separator. The last template has none, and the limit keeps the prefix
        // from exceeding what is left.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (file.empty()) {
            continue;
        }
        if (IsReadable(file)) {
            if (LoadFile(lua, file.c_str()) != 0) {
                return luaL_error(lua, "error loading module '%s' from file '%s':\n\t%s", name.c_str(), file.c_str(),
                                  lua_tostring(lua, -1));
            }
            return 1;
        }
        tried += "\n\tno file '" + file + "'";
    }
    // A loader that finds nothing returns text, which `require` adds to its "not found" error.
    lua_pushlstring(lua, tried.data(), tried.size());
    return 1;
}

}  // namespace

int LoadText(lua_State* lua, std::string_view text, const char* chunkName) {
    return Load(lua, &ReadText, &text, chunkName);
}

int LoadFile(lua_State* lua, const char* path) {
    // The name stays in this slot during the load, because Load uses Lua's pointer to it. Each way
    // out removes it, leaving one value.
    const int nameIndex = lua_gettop(lua) + 1;
    lua_pushstring(lua, path ? ("@" + std::string(path)).c_str() : "=stdin");
    auto reader = std::make_unique<FileReader>();
    // Stays null for standard input, so that stdin is not closed on return.
    const std::unique_ptr<std::FILE, FileCloser> opened(path ? std::fopen(path, "r") : nullptr);
    reader->file = path ? opened.get() : stdin;
    if (!reader->file) {
        return FileError(lua, "open", nameIndex);
    }
    SkipCommentLine(*reader);
    const int status = Load(lua, &ReadFile, reader.get(), lua_tostring(lua, nameIndex));
    // To the reader a failed read looks like the end of the file, so a cut-off script may have
    // compiled. Its result is dropped for the error.
    if (std::ferror(reader->file)) {
        lua_settop(lua, nameIndex);
        return FileError(lua, "read", nameIndex);
    }
    lua_remove(lua, nameIndex);
    return status;
}

void ReplaceLoaders(lua_State* lua) {
    lua_register(lua, "loadstring", &LoadString);
    lua_register(lua, "load", &LoadFromFunction);
    lua_register(lua, "loadfile", &LoadFileOf);
    lua_register(lua, "dofile", &DoFile);

    constexpr int kScriptLoader = 2;
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "loaders");
    // The package table becomes the loader's upvalue, so LoadModule sees the current `path` at
    // each search, even if the global `package` is replaced.
    lua_pushvalue(lua, -2);
    lua_pushcclosure(lua, &LoadModule, 1);
    lua_rawseti(lua, -2, kScriptLoader);
    lua_pop(lua, 2);
}

}  // namespace Script::Chunks
