/*
 * Keeps texts with their data, and draws and selects them in rows of equal height. SetFont decides
 * that height; Render places the rows by it, and OnLeftButton divides by it to get from the mouse
 * to an index. GetItem holds the bounds check on which selection, removal and drawing all rely.
 */
#include "engine/widgets/ListboxEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app/Engine.h"
#include "engine/platform/resources/hgeFont.h"
#include "engine/platform/resources/hgeResourceManager.h"
#include "engine/widgets/ControlPictures.h"

namespace QuorFramework {
namespace {

constexpr float kRowPadding = 15;
constexpr float kTextRise = 4;
/// Kept clear at each end of a row.
constexpr float kTextMargin = 15;

std::shared_ptr<hgeFont> FindFont(const std::string& name) {
    hgeResourceManager* resources = GetEngine()->GetResourceScript();
    return resources ? resources->GetFont(name) : nullptr;
}

/// A text too wide for the row is drawn smaller, about the middle of the line, so that it keeps within the list.
void RenderRow(hgeFont& font, const std::string& text, float centre, float top, float room) {
    // The next row uses the same font, so a fitted scale must not outlast this call.
    const hgeFont::Guard guard(font);
    const float scale = font.GetScale();
    // Measured at the font's scale already.
    const float textWidth = font.GetStringWidth(text, false);
    if (textWidth > room) {
        // At scale 1, a text 340 wide in a room of 170 gets scale 0.5. With a font height of 40,
        // the top then moves down by 10.
        const float fitted = scale * room / textWidth;
        top += font.GetHeight() * (scale - fitted) / 2;
        font.SetScale(fitted);
    }
    font.Render(centre, top, HGETEXT_CENTER, text);
}

}  // namespace

// The row height starts at the padding, so it is not zero even when the font is not found and
// OnLeftButton can divide by it.
CListboxEntity::CListboxEntity(const std::string& name, CListboxListener* listener)
    : m_listener(listener), m_itemHeight(kRowPadding) {
    SetName(name);
    CListboxEntity::SetFont("Main");
}

void CListboxEntity::SetFont(const std::string& name) {
    // Kept even if no such font is found now, as Render looks it up again each time. The row
    // height then stays as it was.
    m_fontName = name;
    if (const auto font = FindFont(name)) {
        // A font height of 40 gives rows of 35.
        m_itemHeight = font->GetHeight() / 2 + kRowPadding;
    }
}

void CListboxEntity::AddItem(const std::string& text, int data) {
    if (!text.empty()) {
        m_items.push_back({text, data});
    }
}

void CListboxEntity::RemoveItem(int index) {
    if (GetItem(index)) {
        m_items.erase(m_items.begin() + index);
        // If the kept index now lies past the end, GetSelectedItem gives null.
        m_selected = index == m_selected ? kNone : m_selected;
    }
}

void CListboxEntity::Clear() {
    m_items.clear();
    m_selected = kNone;
}

int CListboxEntity::FindItem(const std::string& text) const {
    return IndexOf(std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.text == text; }));
}

int CListboxEntity::FindItemByData(int data) const {
    return IndexOf(std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.data == data; }));
}

// Turns a failed search into kNone. Among equal items, the searches above stop at the first.
int CListboxEntity::IndexOf(std::vector<Item>::const_iterator item) const {
    return item == m_items.end() ? kNone : static_cast<int>(item - m_items.begin());
}

const CListboxEntity::Item* CListboxEntity::GetItem(int index) const {
    return index >= 0 && index < std::ssize(m_items) ? &m_items[index] : nullptr;
}

void CListboxEntity::SetSelectedIndex(int index) {
    if (GetItem(index)) {
        m_selected = index;
    }
}

// Selects on press and release alike, and before the listener is told, so that it can ask for the
// new selection. With rows of 35, a mouse 80 below the top edge gives row 2. Below the last item
// the selection stays.
void CListboxEntity::OnLeftButton(bool down) {
    // Downwards, so that a release above the top row names no row.
    SetSelectedIndex(Platform::ToInt(std::floor((GetEngine()->GetMouse().y - GetRect().y) / m_itemHeight)));
    if (down && m_listener) {
        // A copy, as the listener may rename the list.
        m_listener->OnListboxSelect(std::string(GetName()), "11111");
    }
}

void CListboxEntity::Render() {
    if (m_items.empty()) {
        return;
    }
    const auto font = FindFont(m_fontName);
    const float opacity = GetScrOpacity();
    const float width = GetRect().width;
    const float height = GetRect().height;
    const float centre = GetScrX();
    if (font) {
        font->SetColor(Platform::Faded(Platform::kWhite, opacity));
    }
    m_highlight.SetColor(Platform::Faded(m_selectionColor, opacity));

    // A row that would just touch the bottom edge is left out.
    for (int row = 0; GetItem(row) && static_cast<float>(row + 1) < height / m_itemHeight; ++row) {
        // With a height of 105 and rows of 35, only rows 0 and 1 get here, as 3 < 3 fails for row
        // 2.
        const float top = GetScrY() - height / 2 + static_cast<float>(row) * m_itemHeight;
        if (row == m_selected) {
            Orvane::StretchOver(&m_highlight, {centre - width / 2, top, width, m_itemHeight});
        }
        if (font) {
            RenderRow(*font, m_items[row].text, centre, top - kTextRise, width - 2 * kTextMargin);
        }
    }
    if (font) {
        // The colour was set outside the guard in RenderRow, so it is put to white here.
        font->SetColor(Platform::kWhite);
    }
}

}  // namespace QuorFramework
