/*
 * Turns the text of a resource script into entries. ParseResourceScript calls ReadEntry for each
 * one, which reads a kind, a name and a body in braces; ReadBody hands every key to ReadKey, and
 * the kKeys table says how its value fills the ResourceEntry. A malformed entry is logged and
 * dropped, but its body is still read through, so that the next entry starts in the right place.
 */
#include "engine/platform/resources/ResourceScript.h"

#include <algorithm>
#include <span>

#include "engine/platform/resources/TextReader.h"

namespace Platform {
namespace {

struct KindName {
    std::string_view name;
    ResourceKind kind;
};

constexpr KindName kKinds[] = {
    {"Texture", ResourceKind::Texture},
    {"Sprite", ResourceKind::Sprite},
    {"Animation", ResourceKind::Animation},
    {"Font", ResourceKind::Font},
};

/// A word that sets or clears bits of the value that the entry starts with.
struct Flag {
    std::string_view name;
    int sets = 0;
    int clears = 0;
};

constexpr Flag kBlendFlags[] = {
    {.name = "ALPHABLEND", .sets = BLEND_ALPHABLEND},
    {.name = "ALPHAADD", .clears = BLEND_ALPHABLEND},
    {.name = "COLORADD", .sets = BLEND_COLORADD},
};

constexpr Flag kModeFlags[] = {
    {.name = "FORWARD", .clears = HGEANIM_REV},     {.name = "REVERSE", .sets = HGEANIM_REV},
    {.name = "PINGPONG", .sets = HGEANIM_PINGPONG}, {.name = "LOOP", .sets = HGEANIM_LOOP},
    {.name = "NOLOOP", .clears = HGEANIM_LOOP},
};

bool ReadFlags(TextReader& reader, std::span<const Flag> flags, int& bits) {
    do {
        const auto flag = std::ranges::find(flags, reader.Word(), &Flag::name);
        if (flag == flags.end()) {
            return false;
        }
        // Words apply from left to right on top of the default, so a later one wins over an
        // earlier opposite. "REVERSE | NOLOOP" starts from HGEANIM_LOOP, adds HGEANIM_REV and then
        // clears the loop bit.
        bits = (bits | flag->sets) & ~flag->clears;
    } while (reader.Accept("|"));
    return true;
}

bool ReadBlend(TextReader& reader, ResourceEntry& entry) {
    return ReadFlags(reader, kBlendFlags, entry.blend);
}

bool ReadMode(TextReader& reader, ResourceEntry& entry) {
    return ReadFlags(reader, kModeFlags, entry.mode);
}

bool ReadRect(TextReader& reader, ResourceEntry& entry) {
    // emplace makes the rectangle present even if the reading then fails, which does no harm as
    // the entry is dropped.
    auto& [x, y, width, height] = entry.rect.emplace();
    return reader.ReadList(x, y, width, height) && width >= 0 && height >= 0;
}

bool ReadFrames(TextReader& reader, ResourceEntry& entry) {
    return reader.Read(entry.frames) && entry.frames > 0;
}

using Key = KeyOf<ResourceEntry>;

constexpr Key kKeys[] = {
    {"resgroup", Key::Fields<&ResourceEntry::group>},
    {"filename", Key::Fields<&ResourceEntry::fileName>},
    {"texture", Key::Fields<&ResourceEntry::texture>},
    {"rect", ReadRect},
    {"hotspot", Key::Fields<&ResourceEntry::hotSpotX, &ResourceEntry::hotSpotY>},
    {"color", Key::Fields<&ResourceEntry::color>},
    {"blendmode", ReadBlend},
    {"frames", ReadFrames},
    {"fps", Key::Fields<&ResourceEntry::fps>},
    {"mode", ReadMode},
    {"tracking", Key::Fields<&ResourceEntry::tracking>},
    {"scale", Key::Fields<&ResourceEntry::scale>},
    {"spacing", Key::Fields<&ResourceEntry::spacing>},
};

/// An unknown key is passed over; a bad value spoils the entry.
bool ReadKey(TextReader& reader, ResourceEntry& entry) {
    // For an unknown word this is the end of the table, so it must be compared with that before it
    // is used.
    const Key* key = std::ranges::find(kKeys, reader.Word(), &Key::name);
    const bool assigned = reader.Accept("=");
    const bool unknown = assigned && key == std::end(kKeys);
    if (assigned && key != std::end(kKeys) && key->read(reader, entry)) {
        return true;
    }
    reader.Complain(unknown ? "unknown key" : "malformed value");
    // Stopping ahead of a brace lets an entry written on one line still be closed after a bad key.
    reader.SkipLine("}");
    // An unknown key counts as good only if a "=" followed it; a word without one spoils the
    // entry.
    return unknown;
}

/// Reads up to and including the closing brace, also where the entry turns out to be malformed.
bool ReadBody(TextReader& reader, ResourceEntry& entry) {
    bool sound = true;
    while (reader.Next()) {
        if (reader.Accept("}")) {
            return sound;
        }
        // Uses &= so that the remaining keys are still read, and their problems logged, after a
        // bad one.
        sound &= ReadKey(reader, entry);
    }
    reader.Complain("the last entry is not closed");
    return false;
}

std::optional<ResourceEntry> ReadEntry(TextReader& reader) {
    ResourceEntry entry;
    const KindName* kind = std::ranges::find(kKinds, reader.Word(), &KindName::name);
    const bool named = kind != std::end(kKinds) && reader.Read(entry.name);
    if (!named) {
        reader.Complain("malformed entry");
        reader.SkipLine("{");
    }
    // Next may cross line ends, so the brace can stand on a line of its own.
    const bool opened = reader.Next() && reader.Accept("{");
    if (named && !opened) {
        reader.Complain("an entry has no body");
    }
    // The order matters: the body of an entry with a bad kind or name is read before the entry is
    // refused. Otherwise its keys would be taken for new entries.
    if (!opened || !ReadBody(reader, entry) || !named) {
        return std::nullopt;
    }
    entry.kind = kind->kind;
    return entry;
}

}  // namespace

std::vector<ResourceEntry> ParseResourceScript(std::string_view text, const std::string& fileName) {
    std::vector<ResourceEntry> entries;
    TextReader reader(text, fileName);
    while (reader.Next()) {
        if (std::optional<ResourceEntry> entry = ReadEntry(reader)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

}  // namespace Platform
