/*
 * Lays out the tasks as lines of text in columns and keeps their counts up to date. The first fill
 * with tasks sorts them and measures their starting widths; every fill then makes the texts anew
 * from that stored order. Later updates rewrite a text in place and never move a line, so the
 * columns stand still while the counts fall. The lines refer to the caller's own tasks through
 * handles, and do not copy them.
 */
#include "src/Screens/Level/TaskLines.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/resources/Localization.h"
#include "engine/scene/EntityManager.h"

using namespace Orvane;
using namespace QuorFramework;

namespace {

constexpr float kTextScale = 0.9f;
constexpr float kTextZ = 1;
constexpr float kStrikeZ = 2;
constexpr unsigned kDoneAlpha = 0xAA;

// In the background's space.
constexpr std::array<float, 2> kBlockLefts{-300, 10};
constexpr float kBlockWidth = 295;
constexpr float kFirstRow = -10;
constexpr float kRowHeight = 20;
constexpr float kColumnBottom = 40;
constexpr Point kOffScreen{-500, -680};
constexpr size_t kUsualRows = 3;

unsigned CountOf(const CTask& task) {
    return task.GetNumberOfObjects() + task.GetNumberOfObjectsInFlight();
}

std::string TextOf(const CTask& task) {
    const CLocalization& texts = CLocalization::Instance();
    const unsigned count = CountOf(task);
    // Counts of 0 and 1 give the singular text without a number; 3 gives "3 " and the plural text.
    return count < 2 ? texts.GetString(task.GetTextSingular())
                     : std::to_string(count) + " " + texts.GetString(task.GetTextPlural());
}

/// The count changes as objects are found, and with it the width, so the order is settled on the texts alone: a
/// level started again lists its tasks as before.
float OrderingWidthOf(const CTask& task, const hgeFont& font) {
    const CLocalization& texts = CLocalization::Instance();
    const float singular = font.GetStringWidth(texts.GetString(task.GetTextSingular()));
    return task.GetTextPlural().empty()
               ? singular
               : std::max(singular, font.GetStringWidth(texts.GetString(task.GetTextPlural())));
}

/// The bottom lies at a fixed place on the screen, so a background that its parents move has more rows or fewer.
size_t RowsOn(const CEntity& background) {
    // If the parents lift the background by 10, the bottom is 50 in its space: (50 + 10) / 20 = 3,
    // and 1 for the first row makes 4. The result is at least 1, which FillTaskList needs because
    // it divides by it.
    const float bottom = background.GetY() + kColumnBottom - background.GetScrY();
    return std::max(Platform::ToInt((bottom - kFirstRow) / kRowHeight), 0) + size_t{1};
}

}  // namespace

void TaskLines::FillTaskList(const std::deque<CTask>& tasks, CEntity* background) {
    for (Line& line : m_lines) {
        if (line.text) {
            line.text->Destroy();
        }
        line.text = nullptr;
        line.strike = nullptr;
    }
    if (m_lines.empty()) {
        ChooseOrder(tasks);
    }
    // Without a background the old texts are gone and the order is settled, but no new texts are
    // made. Other methods must therefore expect lines without a text.
    if (!background) {
        return;
    }

    const size_t rows = RowsOn(*background);
    const auto columnLefts = PlaceColumns(rows);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const size_t column = std::min(i / rows, kColumns);
        const Point top = column < kColumns ? Point{columnLefts[column], kFirstRow} : kOffScreen;
        MakeText(m_lines[i], *background);
        m_lines[i].text->SetXY(top.x, top.y + static_cast<float>(i - column * rows) * kRowHeight);
    }
}

/// Narrowest first, and tasks of one width in the level's order. Where there are enough tasks, each block pairs a
/// column of the widest with one of the narrowest.
void TaskLines::ChooseOrder(const std::deque<CTask>& tasks) {
    const FontPointer font = CResourceManager::Instance().GetFont(kPanelFont);
    std::vector<std::pair<float, const CTask*>> order;
    order.reserve(tasks.size());
    for (const CTask& task : tasks) {
        order.emplace_back(OrderingWidthOf(task, *font), &task);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [width, task] : order) {
        // The width is that of the text with its count at this moment, in the scale in which it is
        // shown.
        m_lines.push_back({task, font->GetStringWidth(TextOf(*task)) * kTextScale, nullptr, nullptr});
    }
    if (!IsPaired()) {
        return;
    }
    // Each round brings the three widest that are left to the front of the block, widest first,
    // and leaves the three narrowest behind them. Twelve tasks numbered 0 to 11 by width end as 11
    // 10 9, 0 1 2, 8 7 6, 3 4 5. With more than twelve, those of middle width end up last.
    auto block = m_lines.begin();
    for (size_t i = 0; i < kBlockLefts.size(); ++i, block += 2 * kUsualRows) {
        std::rotate(block, m_lines.end() - kUsualRows, m_lines.end());
        std::reverse(block, block + kUsualRows);
    }
}

bool TaskLines::IsPaired() const {
    return m_lines.size() >= kColumns * kUsualRows;
}

float TaskLines::GetColumnWidth(size_t column, size_t rows) const {
    float width = 0;
    // A column past the last line has width 0.
    for (size_t i = column * rows; i < std::min((column + 1) * rows, m_lines.size()); ++i) {
        width = std::max(width, m_lines[i].width);
    }
    return width;
}

/// The second column of a block stands in the middle of what the first leaves.
std::array<float, TaskLines::kColumns> TaskLines::PlaceColumns(size_t rows) const {
    // The pairing is made in threes, so its widths are measured in threes too, however many rows
    // the background has.
    const auto widthOf = [&](size_t column) { return GetColumnWidth(column, IsPaired() ? kUsualRows : rows); };
    std::array<float, kColumns> lefts{kBlockLefts.front()};
    for (size_t column = 1; column < kColumns; ++column) {
        const float previousRight = lefts[column - 1] + widthOf(column - 1);
        const float spare = kBlockWidth - widthOf(column - 1) - widthOf(column);
        // With widths 150 and 95 the first block has 295 - 150 - 95 = 50 to spare. Its first
        // column ends at -300 + 150 = -150, so the second starts at -125 and has 25 free on either
        // side.
        lefts[column] = column % 2 == 0 ? kBlockLefts[column / 2] : previousRight + spare / 2;
        // Without the pairing, two wide columns may meet.
        if (!IsPaired()) {
            // Widths 200 and 155 leave -60 to spare, which would put the second column 30 inside
            // the first; it is pushed back to the first one's right edge.
            lefts[column] = std::max(lefts[column], previousRight);
        }
    }
    return lefts;
}

void TaskLines::MakeText(Line& line, CEntity& background) const {
    line.text = CreateTextEntityWOLocalization(kPanelFont, "");
    line.text->SetName(line.task->GetTextSingular());
    line.text->SetZ(kTextZ);
    line.text->SetTextAlignment(HGETEXT_LEFT);
    line.text->SetTextScale(kTextScale);
    line.text->AttachTo(&background);
    // Lines made while the list is hidden must start hidden, or a refill would bring them into
    // sight.
    if (!m_shown) {
        line.text->Hide();
    }
    SetTaskLineText(line);
    // A line made anew is struck through once nothing is left to find, even with objects in
    // flight; SetTaskLineText waits for those as well.
    if (line.task->GetNumberOfObjects() == 0) {
        MarkTaskLineDone(line);
    }
}

void TaskLines::UpdateTaskLine(const CTask& task) {
    for (Line& line : m_lines) {
        // Tasks are compared by address, so a copy of a listed task updates nothing.
        if (line.text && line.task == &task) {
            SetTaskLineText(line);
        }
    }
}

void TaskLines::SetTaskLineText(Line& line) {
    const CTask& task = *line.task.Get();
    // The text comes before the strike, whose length is taken from the text's width.
    line.text->SetText(TextOf(task));
    if (CountOf(task) == 0) {
        MarkTaskLineDone(line);
    }
    if (line.text->GetText().empty()) {
        Log::Instance().Warning("Task text is empty for " + task.GetTextSingular());
    }
}

void TaskLines::MarkTaskLineDone(Line& line) {
    // A line can be marked more than once, so an existing strike is kept and only fitted to the
    // text again.
    if (!line.strike) {
        line.strike = CreateManaged<CSpriteEntity>();
        line.strike->SetSprite("");
        line.strike->SetColor(Platform::kBlack);
        line.strike->SetZ(kStrikeZ);
        line.strike->AttachTo(line.text);
    }
    line.strike->SetScaleX(line.text->GetWidth() * kTextScale);
    line.text->SetColorValue(Platform::WithAlpha(line.text->GetColor(), kDoneAlpha));
}

void TaskLines::SetTaskLinesShown(bool shown) {
    m_shown = shown;
    for (const Line& line : m_lines) {
        if (line.text) {
            shown ? line.text->Show() : line.text->Hide();
        }
    }
}

std::optional<hgeVector> TaskLines::GetTaskTextPos(const std::string& singularKey) const {
    for (const Line& line : m_lines) {
        // A task beyond the fourth column has a text too, and gives its place off the screen.
        if (line.text && line.task && line.task->GetTextSingular() == singularKey) {
            return hgeVector(line.text->GetScrX(), line.text->GetScrY());
        }
    }
    return std::nullopt;
}
