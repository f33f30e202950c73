#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "src/Screens/Level/GameScreen.h"

/// The panel's objects by the names that its script gives them. One that the script did not make is skipped, and
/// warned of once.
class PanelParts {
public:
    using Names = std::initializer_list<const char*>;

    explicit PanelParts(const CGameScreen& panel) : m_panel(panel) {}

    CGameObject* Find(const char* name);

    /// Calls `change(part)` for each that exists.
    template <class Change>
    void With(Names names, Change change) {
        for (const char* name : names) {
            if (CGameObject* part = Find(name)) {
                change(*part);
            }
        }
    }

    /// Hiding takes the part's children along; making it invisible does not.
    void Show(Names names) {
        With(names, [](CGameObject& part) { part.Show(); });
    }
    void Hide(Names names) {
        With(names, [](CGameObject& part) { part.Hide(); });
    }
    void SetVisible(Names names, bool visible) {
        With(names, [=](CGameObject& part) { part.SetVisible(visible); });
    }
    void Go(Names names) {
        With(names, [](CGameObject& part) { part.Go(); });
    }
    void Stop(Names names) {
        With(names, [](CGameObject& part) { part.Stop(); });
    }

    void SlideXBy(Names names, float distance);
    void SlideYBy(Names names, float distance);
    void SlideYTo(Names names, float y);
    void Fade(Names names, float from, float to);

private:
    const CGameScreen& m_panel;
    std::set<std::string, std::less<>> m_missed;
};
