/*
 * Shows a window of ten rows onto the game manager's players and remembers the selected one by
 * name and by index. The list box knows only its own rows, so indexes are converted with the top
 * row on the way in and out. Clicks are not handled as events: each update reads the selection
 * back from the list box, and the event only plays a sound.
 */
#include "src/Screens/PlayersScreen.h"

#include <algorithm>

#include "engine/core/app/Engine.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/scene/EntityManager.h"
#include "src/Base/GameManager/GameManager.h"

namespace {

constexpr int kRows = 10;
constexpr float kListX = 512;
constexpr float kListY = 380;
constexpr float kListWidth = 450;
constexpr float kListHeight = 380;
constexpr Platform::Color kSelectionColor = 0x96B4AD92;

int CountPlayers() {
    return CGameManager::Instance().GetProfilesCount();
}

}  // namespace

CPlayersScreen::CPlayersScreen(const std::string& name) : CScreenEx(name) {
    CreateList();
    ReloadData();
}

void CPlayersScreen::CreateList() {
    m_list = QuorFramework::CreateManaged<QuorFramework::CListboxEntity>("PL", this);
    m_list->SetXY(kListX, kListY);
    m_list->AttachTo(this);
    m_list->SetZ(1);
    m_list->SetSize(kListWidth, kListHeight);
    m_list->SetFont("IngameMenu");
    m_list->SetSelectionColor(kSelectionColor);
}

void CPlayersScreen::Update(float dt) {
    ApplySelection();
    CScreenEx::Update(dt);
}

void CPlayersScreen::OnListboxSelect(const std::string& /*listName*/, const std::string& /*text*/) {
    QuorFramework::GetEngine()->GetAudioManager().PlaySound("OnButtonPress", false);
}

void CPlayersScreen::ReloadData() {
    SelectCurrentPlayer();
    // Moves the window just far enough to hold the selection. With 15 players, top 0 and selection
    // 12, the top becomes 3.
    const int top = std::clamp(m_top, m_selectedIndex - (kRows - 1), m_selectedIndex);
    // Avoids empty rows at the end: with 15 players a top of 8 becomes 5. With fewer than ten it
    // is 0.
    FillList(top + kRows > CountPlayers() ? std::max(CountPlayers() - kRows, 0) : top);
}

void CPlayersScreen::SelectCurrentPlayer() {
    const CGameManager& manager = CGameManager::Instance();
    const auto& players = manager.GetPlayers();
    // Compares addresses, not names. If there is no current player in the list, the old selection
    // stays.
    const auto current = std::ranges::find(players, manager.GetCurrPlayer(), &std::unique_ptr<SPlayer>::get);
    if (current != players.end()) {
        m_selectedName = (*current)->name;
        m_selectedIndex = static_cast<int>(current - players.begin());
    }
}

void CPlayersScreen::PerformOK() const {
    CGameManager::Instance().SetCurrPlayer(m_selectedName, true);
}

bool CPlayersScreen::ScrollUpEnabled() const {
    return CountPlayers() > kRows && m_top > 0;
}

bool CPlayersScreen::ScrollDownEnabled() const {
    // With 15 players this holds up to top 4; at 5 the last row is in view.
    return m_top + kRows < CountPlayers();
}

void CPlayersScreen::ScrollBy(int rows) {
    // This has to come first, because the rows on show still count from the old top.
    ApplySelection();
    FillList(m_top + rows);
}

void CPlayersScreen::FillList(int top) {
    m_top = top;
    if (!m_list) {
        return;
    }
    m_list->Clear();
    // One more than a window's worth, which shows if the font is small enough.
    const auto& players = CGameManager::Instance().GetPlayers();
    // The limits keep a top outside the list from reading past either end, and with no players the
    // loop does not run. It relies on the profile count matching the size of the player list.
    const int last = std::min(std::max(top + kRows, 0), CountPlayers() - 1);
    for (int index = std::max(top, 0); index <= last; ++index) {
        m_list->AddItem(players[index]->name, 0);
    }
    m_list->SetSelectedIndex(m_selectedIndex - top);
}

void CPlayersScreen::ApplySelection() {
    if (const auto* item = m_list ? m_list->GetSelectedItem() : nullptr) {
        // With top 3, row 2 is player 5. With no item selected, the last index and name are kept.
        m_selectedIndex = m_top + m_list->GetSelectedIndex();
        m_selectedName = item->text;
    }
}
