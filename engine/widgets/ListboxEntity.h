#pragma once

#include <string>
#include <vector>

#include "engine/core/base/Handle.h"
#include "engine/platform/graphics/hgeSprite.h"
#include "engine/widgets/GUIEntity.h"
#include "engine/widgets/ListboxListener.h"

namespace QuorFramework {

/// A column of texts, of which one may be selected. It does not scroll: its owner refills it.
class CListboxEntity : public CGUIEntity {
public:
    struct Item {
        std::string text;
        int data = 0;
    };

    static constexpr int kNone = -1;

    CListboxEntity(const std::string& name, CListboxListener* listener);

    void Render() override;
    void OnLeftButton(bool down) override;
    /// A font of the resource script, which also decides the height of a row.
    virtual void SetFont(const std::string& name);
    void SetSelectionColor(Platform::Color color) { m_selectionColor = color; }

    /// An empty text is ignored.
    void AddItem(const std::string& text, int data);
    /// The selected index does not follow an item that moves up.
    void RemoveItem(int index);
    void Clear();
    int FindItem(const std::string& text) const;
    int FindItemByData(int data) const;
    /// Null outside the list. Good until the list changes.
    const Item* GetItem(int index) const;

    int GetSelectedIndex() const { return m_selected; }
    /// An index outside the list is ignored.
    void SetSelectedIndex(int index);
    const Item* GetSelectedItem() const { return GetItem(m_selected); }

private:
    int IndexOf(std::vector<Item>::const_iterator item) const;

    Orvane::Handle<CListboxListener> m_listener;
    std::vector<Item> m_items;
    int m_selected = kNone;
    std::string m_fontName;
    float m_itemHeight;
    hgeSprite m_highlight{0, 0, 0, 1, 1};
    Platform::Color m_selectionColor = 0x64646464;
};

}  // namespace QuorFramework
