#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HGE.h"
#include "engine/platform/graphics/hgeAnimation.h"
#include "engine/platform/graphics/hgeSprite.h"
#include "engine/platform/resources/ResourceScript.h"
#include "engine/platform/resources/hgeFont.h"

/// The resources that a script describes, each made on first use and then shared. A name that the script does not
/// hold, or whose resource cannot be made, gives null.
class hgeResourceManager {
public:
    /// Stands for every group.
    static constexpr int kAllGroups = 0;

    explicit hgeResourceManager(const std::string& scriptName);
    hgeResourceManager(const hgeResourceManager&) = delete;
    hgeResourceManager& operator=(const hgeResourceManager&) = delete;
    ~hgeResourceManager();

    /// Makes every resource of the group. False when one of them failed, or there is no script.
    bool Precache(int group = kAllGroups);
    /// Lets the group's resources go. What was handed out stays valid, but draws nothing once its texture is freed.
    void Purge(int group = kAllGroups);

    /// The script's texture of that name, or else the image file. The manager owns it.
    HTEXTURE GetTexture(std::string_view name);
    std::shared_ptr<hgeSprite> GetSprite(std::string_view name);
    std::shared_ptr<hgeAnimation> GetAnimation(std::string_view name);
    std::shared_ptr<hgeFont> GetFont(std::string_view name);

private:
    template <class T>
    struct Slot {
        Platform::ResourceEntry entry;
        /// A failure is kept too, so that it is not tried and logged again in every frame.
        std::optional<T> made;
    };
    template <class T>
    using Slots = std::map<std::string, Slot<T>, std::less<>>;

    /// A texture that is asked for by its file's name.
    struct Image {
        HTEXTURE texture = 0;
        int group = kAllGroups;  ///< Of those who asked for it, as long as they agree.
    };

    bool Declare(const Platform::ResourceEntry& entry);
    template <class T>
    T Get(Slots<T>& slots, std::string_view name);
    template <class T>
    bool Precache(Slots<T>& slots, int group);
    template <class T>
    void PurgeSprites(Slots<T>& slots, int group);
    void PurgeTextures(int group);
    HTEXTURE GetTextureFor(std::string_view name, int group);

    template <class Sprite, class... Timing>
    std::shared_ptr<Sprite> MakeSprite(const Platform::ResourceEntry& entry, Timing... timing);
    void Make(const Platform::ResourceEntry& entry, HTEXTURE& texture);
    void Make(const Platform::ResourceEntry& entry, std::shared_ptr<hgeSprite>& sprite);
    void Make(const Platform::ResourceEntry& entry, std::shared_ptr<hgeAnimation>& animation);
    static void Make(const Platform::ResourceEntry& entry, std::shared_ptr<hgeFont>& font);

    hgeRef m_hge;
    bool m_hasScript = false;
    Slots<HTEXTURE> m_textures;
    Slots<std::shared_ptr<hgeSprite>> m_sprites;
    Slots<std::shared_ptr<hgeAnimation>> m_animations;
    Slots<std::shared_ptr<hgeFont>> m_fonts;
    std::map<std::string, Image, std::less<>> m_images;
};
