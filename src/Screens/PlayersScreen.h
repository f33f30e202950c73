#pragma once

#include <string>

#include "engine/core/base/Handle.h"
#include "engine/widgets/ListboxEntity.h"
#include "engine/widgets/ListboxListener.h"
#include "src/Base/Screen/ScreenEx.h"

/// Shows the players in a list of ten rows, and keeps track of the selected one. The list follows the game manager's
/// only when it is reloaded or scrolled.
class CPlayersScreen : public CScreenEx, public QuorFramework::CListboxListener {
public:
    explicit CPlayersScreen(const std::string& name);

    void Update(float dt) override;
    void OnListboxSelect(const std::string& listName, const std::string& text) override;

    /// Selects the current player, and scrolls to that row.
    void ReloadData();
    const std::string& GetSelectedPlayer() const { return m_selectedName; }
    /// Makes the selected player current.
    void PerformOK() const;

    /// These two do not stop at the ends: scripts ask first.
    void ScrollUp() { ScrollBy(-1); }
    void ScrollDown() { ScrollBy(1); }
    bool ScrollUpEnabled() const;
    bool ScrollDownEnabled() const;

private:
    void CreateList();
    void SelectCurrentPlayer();
    void ScrollBy(int rows);
    void FillList(int top);
    void ApplySelection();

    Orvane::Handle<QuorFramework::CListboxEntity> m_list;
    std::string m_selectedName;
    /// Both count in the game manager's list.
    int m_top = 0;
    int m_selectedIndex = 0;
};
