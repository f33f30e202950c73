/*
 * Turns a resource script into textures, sprites, animations and fonts that are made on demand and
 * released by group. The constructor only declares the entries; the first Get, or Precache, runs
 * the Make that fits the slot, and the outcome stays there until a purge empties it. Sprites and
 * animations find their texture through GetTextureFor, among the script's textures or the image
 * files in m_images. Those textures are plain handles that have to be freed by hand, while the
 * other resources are shared pointers.
 */
#include "engine/platform/resources/hgeResourceManager.h"

using Platform::ResourceEntry;
using Platform::ResourceKind;

namespace {

// A resource of group 0 goes only with a request for all: asked for 3, this takes group 3 and not
// 0.
bool IsMeant(int group, int asked) {
    return asked == hgeResourceManager::kAllGroups || group == asked;
}

}  // namespace

hgeResourceManager::hgeResourceManager(const std::string& scriptName) {
    const std::optional<std::string> script = m_hge->Resource_Load(scriptName);
    if (!script) {
        return;
    }
    m_hasScript = true;
    for (const ResourceEntry& entry : Platform::ParseResourceScript(*script, scriptName)) {
        if (!Declare(entry)) {
            m_hge->System_Log(scriptName + ": " + entry.name + " is defined twice; the first counts");
        }
    }
}

hgeResourceManager::~hgeResourceManager() {
    Purge();
}

bool hgeResourceManager::Declare(const ResourceEntry& entry) {
    // insert leaves an earlier entry in place and reports false. Each kind has its own map, so a
    // texture and a sprite may share a name.
    const auto addTo = [&](auto& slots) { return slots.insert({entry.name, {entry, std::nullopt}}).second; };
    switch (entry.kind) {
        case ResourceKind::Texture:
            return addTo(m_textures);
        case ResourceKind::Sprite:
            return addTo(m_sprites);
        case ResourceKind::Animation:
            return addTo(m_animations);
        case ResourceKind::Font:
            return addTo(m_fonts);
    }
    return false;
}

template <class T>
T hgeResourceManager::Get(Slots<T>& slots, std::string_view name) {
    const auto found = slots.find(name);
    if (found == slots.end()) {
        return {};
    }
    Slot<T>& slot = found->second;
    if (!slot.made) {
        // emplace stores null first, so a Make that fails still leaves the slot made.
        Make(slot.entry, slot.made.emplace());
    }
    return *slot.made;
}

HTEXTURE hgeResourceManager::GetTexture(std::string_view name) {
    // An image file fetched this way counts for all groups, so only a full purge frees it.
    return GetTextureFor(name, kAllGroups);
}

std::shared_ptr<hgeSprite> hgeResourceManager::GetSprite(std::string_view name) {
    return Get(m_sprites, name);
}

std::shared_ptr<hgeAnimation> hgeResourceManager::GetAnimation(std::string_view name) {
    return Get(m_animations, name);
}

std::shared_ptr<hgeFont> hgeResourceManager::GetFont(std::string_view name) {
    return Get(m_fonts, name);
}

HTEXTURE hgeResourceManager::GetTextureFor(std::string_view name, int group) {
    if (m_textures.contains(name)) {
        // The texture goes by the group of its own entry, not by that of the asker.
        return Get(m_textures, name);
    }
    if (const auto found = m_images.find(name); found != m_images.end()) {
        Image& image = found->second;
        // Asked for by group 1 and then by 2, the image falls to group 0 and stays there, so a
        // purge of either leaves the other its texture.
        image.group = image.group == group ? group : kAllGroups;
        return image.texture;
    }
    const HTEXTURE texture = m_hge->Texture_Load(std::string(name));
    if (texture) {
        m_images.emplace(name, Image{texture, group});
    }
    return texture;
}

template <class Sprite, class... Timing>
std::shared_ptr<Sprite> hgeResourceManager::MakeSprite(const ResourceEntry& entry, Timing... timing) {
    const HTEXTURE texture = GetTextureFor(entry.texture, entry.group);
    if (!texture) {
        return nullptr;
    }
    const auto [x, y, width, height] =
        entry.rect.value_or(std::array<float, 4>{0, 0, static_cast<float>(m_hge->Texture_GetWidth(texture)),
                                                 static_cast<float>(m_hge->Texture_GetHeight(texture))});
    auto sprite = std::make_shared<Sprite>(texture, timing..., x, y, width, height);
    sprite->SetHotSpot(entry.hotSpotX, entry.hotSpotY);
    sprite->SetColor(entry.color);
    sprite->SetBlendMode(entry.blend);
    return sprite;
}

void hgeResourceManager::Make(const ResourceEntry& entry, HTEXTURE& texture) {
    texture = m_hge->Texture_Load(entry.fileName);
}

void hgeResourceManager::Make(const ResourceEntry& entry, std::shared_ptr<hgeSprite>& sprite) {
    sprite = MakeSprite<hgeSprite>(entry);
}

void hgeResourceManager::Make(const ResourceEntry& entry, std::shared_ptr<hgeAnimation>& animation) {
    animation = MakeSprite<hgeAnimation>(entry, entry.frames, entry.fps);
    if (animation) {
        animation->SetMode(entry.mode);
    }
}

void hgeResourceManager::Make(const ResourceEntry& entry, std::shared_ptr<hgeFont>& font) {
    font = std::make_shared<hgeFont>(entry.fileName);
    // Null makes Precache report the failure; an empty font would pass for a sound one.
    if (font->IsEmpty()) {
        font = nullptr;
        return;
    }
    font->SetColor(entry.color);
    font->SetBlendMode(entry.blend);
    font->SetScale(entry.scale);
    font->SetTracking(entry.tracking);
    font->SetSpacing(entry.spacing);
}

template <class T>
bool hgeResourceManager::Precache(Slots<T>& slots, int group) {
    bool complete = true;
    for (const auto& [name, slot] : slots) {
        // Get fills the slot in place and adds nothing to this map, so the loop may go on. A
        // failure does not stop the others.
        if (IsMeant(slot.entry.group, group) && !Get(slots, name)) {
            complete = false;
        }
    }
    return complete;
}

bool hgeResourceManager::Precache(int group) {
    bool complete = m_hasScript;
    // Uses &= rather than &&, so that each kind is made even after a failure.
    complete &= Precache(m_textures, group);
    complete &= Precache(m_sprites, group);
    complete &= Precache(m_animations, group);
    complete &= Precache(m_fonts, group);
    return complete;
}

void hgeResourceManager::PurgeTextures(int group) {
    for (auto& [name, slot] : m_textures) {
        if (slot.made && IsMeant(slot.entry.group, group)) {
            m_hge->Texture_Free(*slot.made);
            slot.made.reset();
        }
    }
    for (const auto& [name, image] : m_images) {
        if (IsMeant(image.group, group)) {
            m_hge->Texture_Free(image.texture);
        }
    }
    std::erase_if(m_images, [group](const auto& named) { return IsMeant(named.second.group, group); });
}

/// Those of other groups go too once their texture has gone, so that the next request makes them whole again.
template <class T>
void hgeResourceManager::PurgeSprites(Slots<T>& slots, int group) {
    for (auto& [name, slot] : slots) {
        const T sprite = slot.made.value_or(nullptr);
        // A width of 0 is taken as the sign that the texture has been freed. Failures are
        // forgotten here whatever their group, so the next request tries again.
        if (IsMeant(slot.entry.group, group) || !sprite || m_hge->Texture_GetWidth(sprite->GetTexture()) == 0) {
            slot.made.reset();
        }
    }
}

void hgeResourceManager::Purge(int group) {
    // Textures go first, because PurgeSprites knows the sprites left behind by their freed
    // texture. Fonts own their textures and need no such check.
    PurgeTextures(group);
    PurgeSprites(m_sprites, group);
    PurgeSprites(m_animations, group);
    for (auto& [name, slot] : m_fonts) {
        if (IsMeant(slot.entry.group, group)) {
            slot.made.reset();
        }
    }
}
