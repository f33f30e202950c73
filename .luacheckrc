-- Lua checks for the game's scripts: ./test runs luacheck on data/Scripts.
std = "lua51"
max_line_length = 120
-- Callbacks are methods whose object not every one of them needs.
self = false

-- What the program offers scripts: its classes, functions and the globals that it sets.
read_globals = {
    -- The game manager: scripts clear the report of a damaged players' file once they have shown it.
    GM = {fields = {last_players_load_result_ = {read_only = false}}, other_fields = true},
    "Animation", "AnimationEffector", "AnimEntity", "APP", "AutoRegAnimationEffector", "ButtonListener",
    "CAnimation", "CAutoRegisterEntity", "CButtonEntity", "CEntity", "CFlashEntity", "CGameManager", "CGameObject",
    "CGameScreen", "CGameState", "CGameStateRecord", "CheckBox", "CInventory", "CLevelScreen", "CMenuScreen",
    "CMouseHolder", "CNotification", "CNotificationCenter", "CompositionElement", "CompositionSequence", "Console",
    "CPanel", "CParticleSystemEntity", "CPlayField", "CreateAnimation", "CreateAnimationByTextureName",
    "CreateAnimationEffector", "CreateAnimationEntity", "CreateAutoRegisterEntity", "CreateButton",
    "CreateCheckBox", "CreateCompositionElement", "CreateCompositionSequence", "CreateCreditsScreen",
    "CreateFlashEntity", "CreateLoadScreen", "CreateLogoScreen", "CreateMenuScreen", "CreateMovieEntity",
    "CreateMovieScreen", "CreateMusicEntity", "CreateParticleSystemEntity", "CreatePlayersScreen",
    "CreateProgressBar", "CreateRegionEntity", "CreateScreen", "CreateSlider", "CreateSoundEntity", "CreateSprite",
    "CreateTextEntity", "CreateTextEntityWOLocalization", "CreateTextField", "CreateTextureEffector",
    "CreditsScreen", "CRegionEntity", "CRenderClipper", "CScreenEx", "CTask", "CTextEntity", "Engine",
    "ExplodeString", "ExtractFileExtention", "ExtractFileName", "ExtractFilePath", "fix_angle", "GameApp",
    "GetAnimation", "GetCurrentMusicTrackDuration", "GetCurrentMusicTrackName", "GetEngine", "GetGameApp",
    "GetGameManager", "GetMousePos", "GetStartHintTimer", "GetStartMiniGameTimer", "GetString",
    "GetTrackObjectUnderMouse", "GTimerClear", "GTimerContinue", "GTimerDoString", "GTimerPause",
    "GTimerPaused", "GUIControl", "hgeParticleSystem", "hgeParticleSystemInfo", "Input_GetKeyState",
    "IsBuildForCustomerMode", "IsDebugMode", "IsSurveyBuild", "load_level", "LoadMusic", "LoadScreen", "LoadSound",
    "Log", "LogFloat", "LogInt", "LogoScreen", "MakePositionKeysBySpline", "MouseHolder", "MovieEntity",
    "MovieScreen", "MusicEntity", "NotificationCenterImpl", "play_field", "PlayersScreen", "PlayMusic",
    "PlaySound", "PlaySoundCyclic", "ProgressBar", "QuestionListener", "QuorAnimationEffector", "Rect",
    "RefCounter", "ReleaseFocus", "RestartMusic", "SaveResourceIntoMyDocumetsFolder", "SCR_H", "SCR_W",
    "ScreenEntity", "ScreentController", "SetFocusTo", "SetMusicFadeRate", "SetSystemScreenSaver",
    "SetSystemWallpaper", "SetTrackObjectUnderMouse", "Slider", "SoundEntity", "SPlayer", "spr", "Sprite",
    "SpriteEntity", "StopMusic", "StopSound", "TerminateMusic", "Text", "TextureEffector", "Timer",
    "TimerDoString", "ToolInfo", "Vector", "vector_string", "XMLAttribute", "XMLDocument", "XMLElement",
}

-- What the scripts define: the callbacks that the program calls, and the tables that they share.
globals = {
    -- The program's callbacks.
    "AppFocusGain", "AppFocusLost", "DisplayMessage", "FullScreenChange", "GetAutocompletion", "PreloadSounds",
    "ProcessConsoleCommand", "RegisterConsoleCommands", "ScreenButtonMouseEnter", "ScreenButtonMouseLeave",
    "ScreenDidFinish", "StartApplication", "StartIngameMenu",
    -- The front end.
    "Credits", "Comics", "Dialogs", "Ending", "Flow", "IngameMenu", "Intro", "Loading", "MainMenu", "Options",
    "Players", "Sounds", "UI",
    -- The callbacks of a level's panel, inventory and hint.
    "GetAdditionalHintObjects", "GetHintZ", "InventoryOnButtonPress", "InventoryOnObjectMouseDown",
    "InventoryOnSceneLoad", "InventoryOnUpdate", "PanelOnModeChanged", "PanelOnObjectMouseDown",
    "PanelOnObjectMouseEnter", "PanelOnObjectMouseLeave", "PanelOnObjectMouseUp", "PanelOnSceneLoad", "PanelOnUpdate",
    -- The levels: their tables, the level functions named after the levels, and their timed calls.
    "Inventory", "Lens", "LensFinish", "LensRingReady", "Levels", "Panel", "Scene", "SceneFinishRunning", "loft",
    "workshop",
}
