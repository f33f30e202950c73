#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/sprites/SpriteEntity.h"
#include "engine/widgets/TextEntity.h"
#include "src/Screens/Level/Task.h"

inline constexpr const char* kPanelFont = "data/Font/items.fnt";

/// The panel's list of things to find, in two blocks of two columns. Tasks beyond the fourth column are off the screen.
class TaskLines {
public:
    /// Makes the lines anew, as children of the background. The first call with any tasks settles which tasks are
    /// listed, and in what order.
    void FillTaskList(const std::deque<CTask>& tasks, QuorFramework::CEntity* background);
    /// Counts the line down, and strikes it through at 0. An object counts until it has reached the panel.
    void UpdateTaskLine(const CTask& task);
    void SetTaskLinesShown(bool shown);
    /// On the screen.
    std::optional<hgeVector> GetTaskTextPos(const std::string& singularKey) const;

private:
    static constexpr size_t kColumns = 4;

    struct Line {
        Orvane::Handle<const CTask> task;
        float width = 0;  ///< Of the text that it began with.
        Orvane::Handle<Orvane::CTextEntity> text;
        Orvane::Handle<QuorFramework::CSpriteEntity> strike;
    };

    void ChooseOrder(const std::deque<CTask>& tasks);
    bool IsPaired() const;
    float GetColumnWidth(size_t column, size_t rows) const;
    std::array<float, kColumns> PlaceColumns(size_t rows) const;
    void MakeText(Line& line, QuorFramework::CEntity& background) const;
    static void SetTaskLineText(Line& line);
    static void MarkTaskLineDone(Line& line);

    std::vector<Line> m_lines;
    bool m_shown = true;
};
