#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/Screens/Level/LevelScreen.h"

/// The tools that the player has picked up, in slots on an arc about an anchor. Its script makes everything else.
class CInventory : public CGameScreen {
public:
    struct ToolInfo {
        ToolInfo(CGameObject* tool, CGameObject* icon) : m_tool(tool), m_icon(icon) {}

        Orvane::Handle<CGameObject> m_tool;
        Orvane::Handle<CGameObject> m_icon;  ///< If there is one, it shows in the slot in place of the tool.
    };

    explicit CInventory(CLevelScreen* level);

    void Update(float dt) override;
    void OnFocusGained() override {}
    void OnFocusLost() override { m_underMouse = nullptr; }
    void OnButtonPress(const std::string& name) override;
    void OnButtonPressed(const std::string& name) override { OnButtonPress(name); }
    void OnButtonMouseEnter(const std::string& name) override;
    void OnButtonMouseLeave(const std::string& /*name*/) override {}

    CGameObject* GetObjectUnderMouse() const { return m_underMouse; }

    /// The tool has no slot until it is moved to one.
    std::shared_ptr<ToolInfo> AddTool(const std::string& name, CGameObject& tool, CGameObject* icon);
    /// The tools behind it close up, and a move of its own ends. Its objects are the script's to destroy.
    void RemoveTool(const std::string& name);
    /// A name that is not held gets an empty record, which then counts as a tool.
    std::shared_ptr<ToolInfo> GetToolInfo(const std::string& name);
    /// Null for a name that is not held.
    CGameObject* FindTool(const std::string& name) const;
    /// Of a tool or its icon; empty for any other object.
    std::string GetToolName(const CGameObject* object) const;
    bool IsTool(const std::string& name) const { return m_tools.contains(name); }
    bool IsTool(const CGameObject* object) const { return FindByObject(object) != m_tools.end(); }
    /// True when the inventory is empty. Level scripts rely on this reading.
    bool HasTools() const { return m_tools.empty(); }
    unsigned GetNTools() const { return static_cast<unsigned>(m_tools.size()); }

    /// Each call adds twelve slots. Without an anchor a tool stays where it is.
    void SetToolsAnchor(CEntity& anchor);
    /// A move of the tool's that is under way ends where the tool is, and this one starts from there.
    void MoveToolToFreeSlot(const std::string& name, float seconds);
    bool IsToolMoving(const std::string& name) const { return m_moves.contains(name); }
    /// A tool is locked while it moves.
    bool IsToolLocked(const CGameObject* object) const { return m_locked.Contains(object); }
    void UnlockTools() { m_locked.Clear(); }

    void SetToolsVisible(bool visible, float seconds);
    bool IsToolsVisible() const { return m_toolsVisible; }

private:
    using Tools = std::map<std::string, std::shared_ptr<ToolInfo>>;

    /// A tool on its way into its slot.
    struct Move {
        std::shared_ptr<IAction> finish;
        std::vector<Orvane::Handle<CEntity>> flights;  ///< The effectors that carry the tool and its icon.
    };

    struct Slot {
        hgeVector position;  ///< In the anchor's space.
        std::string tool;    ///< Empty while the slot is free.
    };

    Tools::const_iterator FindByObject(const CGameObject* object) const;
    void TakeOver(CGameObject& object, CEntity* parent, bool visible);
    hgeVector TakeSlot(const std::string& name);
    void StartMove(const std::string& name, hgeVector target, float seconds);
    void OnToolMoveToInventoryFinish(const std::string& name);
    /// Stops the tool where it is.
    void EndMove(const std::string& name);

    Orvane::Handle<CLevelScreen> m_level;
    Tools m_tools;
    std::map<std::string, Move> m_moves;
    Orvane::HandleList<CGameObject> m_locked;
    Orvane::Handle<CEntity> m_anchor;
    std::vector<Slot> m_slots;
    Orvane::Handle<CGameObject> m_underMouse;
    bool m_toolsVisible = false;
};
