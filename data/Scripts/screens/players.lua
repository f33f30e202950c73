-- Players: the list of players (choose, make, delete), and the making of a new player, who then
-- chooses the normal or the expert mode.

Players = {}

local kCentreX = 512
local kMaxNameLength = 16
local kModeKey = "ChosedPlayMode"
local kNormalMode = "Normal"
local kExpertMode = "Expert"

local function SetMode(mode)
    local player = GM:GetCurrPlayer()
    if player then
        player.m_gameState:SetState(kModeKey, mode)
        GM:SavePlayers()
    end
end

-- The second step of a new player: the mode decides how long the hint takes to recharge.
local function ChooseMode(onDone)
    local screen = UI.Screen("PlayMode", UI.kLayerNotice)
    UI.Blocker(screen)
    UI.Picture(screen, "data/Interface/dialog_small.png", kCentreX, 374, 0)
    UI.Heading(screen, "MODE_TITLE", kCentreX, 300)
    UI.TextBox(screen, "MODE_NORMAL_TEXT", 420, 392, 176, 72, {z = 2})
    UI.TextBox(screen, "MODE_EXPERT_TEXT", 604, 392, 176, 72, {z = 2})
    local function Choose(mode)
        SetMode(mode)
        UI.Close(screen)
        onDone()
    end
    UI.Button(screen, "small", "ModeNormal", "MODE_NORMAL", 420, 470, function() Choose(kNormalMode) end)
    UI.Button(screen, "small", "ModeExpert", "MODE_EXPERT", 604, 470, function() Choose(kExpertMode) end)
    UI.Open(screen)
end

local function Trimmed(text)
    return (string.gsub(text, "^%s*(.-)%s*$", "%1"))
end

-- Asks for a name, makes the player current, then asks for the mode. onDone runs once a player is made.
function Players.New(onDone)
    local screen = UI.Screen("NewPlayer", UI.kLayerNotice)
    UI.Blocker(screen)
    UI.Picture(screen, "data/Interface/dialog_small.png", kCentreX, 374, 0)
    UI.Heading(screen, "NEW_PLAYER_TITLE", kCentreX, 300)
    UI.Picture(screen, "data/Interface/text_field.png", kCentreX, 380, 1)
    local field = CreateTextField()
    field:AttachTo(screen)
    field:SetZ(2)
    field:SetXY(kCentreX - 150, 350)
    field:SetRect(kCentreX - 150, 350, 300, 60)
    field:SetAttribute(UI.kFonts.name, "Font name")
    field:SetMaxLength(kMaxNameLength)
    field:SetEditable(true)

    local function Accept()
        local name = Trimmed(field:GetText())
        if name == "" then
            -- Spaces are not seen, and would count toward the length.
            field:SetText("")
            Dialogs.Notice("NOTICE_TITLE", GetString("NOTICE_NAME_BLANK"))
            return
        end
        if not GM:AddPlayer(name) then
            Dialogs.Notice("NOTICE_TITLE", Dialogs.Format("NOTICE_NAME_TAKEN", name))
            return
        end
        GM:SetCurrPlayer(name, true)
        GM:SavePlayers()
        UI.Close(screen)
        ChooseMode(onDone)
    end
    UI.OnClick(field, Accept)
    UI.Button(screen, "small", "NewPlayerOK", "BUTTON_OK", 420, 470, Accept)
    local cancel = UI.Button(screen, "small", "NewPlayerCancel", "BUTTON_CANCEL", 604, 470, function()
        UI.Close(screen)
    end)
    cancel:SetKeyEquivalent(UI.kKeyEscape)
    UI.Open(screen)
end

-- The list of players. onClose runs when it is closed, whatever was chosen.
function Players.Show(onClose)
    local screen = CreatePlayersScreen()
    screen:SetName("Players")
    screen:SetLayer(UI.kLayerDialog)
    screen:SetOpacity(0)
    screen:ScreenShow()
    UI.Blocker(screen)
    UI.Picture(screen, "data/Interface/dialog_large.png", kCentreX, 374, -2)
    UI.Picture(screen, "data/Interface/list_well.png", kCentreX, 376, -1)
    UI.Text(screen, "PLAYERS_TITLE", kCentreX, 150, {font = "heading", color = UI.kGold, z = 2})

    local up, down
    local function UpdateScrolling()
        up:SetVisible(screen:ScrollUpEnabled())
        down:SetVisible(screen:ScrollDownEnabled())
    end
    up = UI.Button(screen, "scrollUp", "ScrollUp", nil, 764, 214, function()
        if screen:ScrollUpEnabled() then screen:ScrollUp() end
        UpdateScrolling()
    end)
    down = UI.Button(screen, "scrollDown", "ScrollDown", nil, 764, 540, function()
        if screen:ScrollDownEnabled() then screen:ScrollDown() end
        UpdateScrolling()
    end)
    UpdateScrolling()

    local function Reload()
        screen:ReloadData()
        UpdateScrolling()
    end
    local function Close()
        screen:PerformOK()
        GM:SavePlayers()
        UI.Close(screen)
        onClose()
    end
    UI.Button(screen, "small", "PlayersNew", "PLAYERS_NEW", 340, 612, function()
        Players.New(Reload)
    end)
    UI.Button(screen, "small", "PlayersDelete", "PLAYERS_DELETE", kCentreX, 612, function()
        local name = screen:GetSelectedPlayer()
        if name == "" or not GM:GetPlayer(name) then
            return
        end
        Dialogs.Confirm("PLAYERS_DELETE_TITLE", Dialogs.Format("PLAYERS_DELETE_QUESTION", name), function()
            GM:DeletePlayer(name)
            GM:SavePlayers()
            Reload()
        end)
    end)
    local ok = UI.Button(screen, "small", "PlayersOK", "BUTTON_OK", 684, 612, Close)
    ok:SetKeyEquivalent(UI.kKeyEnter)
    UI.Open(screen)
end
