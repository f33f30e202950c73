/*
 * Registers the general script interface: particles, the game manager, geometry, the engine,
 * texts, audio, delayed calls and build switches. Each helper in the unnamed namespace covers one
 * area, and RegisterScriptAPI calls them in turn on one module. A function that suits scripts as
 * it is gets bound directly; elsewhere a lambda or a small function looks up the object that does
 * the work or fixes an argument, such as the volume. No state is kept here: it stays with the
 * engine, the game manager and its timer.
 */
#include "engine/core/app/Engine.h"
#include "engine/core/app/Mouse.h"
#include "engine/core/base/Text.h"
#include "engine/core/log/Log.h"
#include "engine/core/resources/Localization.h"
#include "engine/core/services/Paths.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/platform/graphics/hgeRect.h"
#include "engine/platform/graphics/hgeVector.h"
#include "engine/platform/resources/hgeParticleSystem.h"
#include "engine/platform/resources/hgeResourceManager.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/effectors/SplineKeys.h"
#include "engine/scene/sprites/Animation.h"
#include "engine/scene/sprites/SpriteEntity.h"
#include "src/Base/BuildSwitches.h"
#include "src/Base/GameManager/DelayedCalls.h"
#include "src/Base/GameManager/GameManager.h"
#include "src/Base/GameManager/ScriptFunctions.h"
#include "src/Base/bindings/Bindings.h"
#include "src/Base/bindings/ListBinding.h"

using namespace Orvane;
using namespace QuorFramework;

namespace {

using Text = const std::string&;

// Scripts give no volume when they load a track, so this one is passed for them.
constexpr float kFullVolume = 1;

AudioManager& Audio() {
    return GetEngine()->GetAudioManager();
}

// This is the game manager's timer, not the one that a screen owns, so clearing or pausing it
// leaves the screens' timers alone.
Timer& GlobalTimer() {
    return CGameManager::Instance().GetTimer();
}

// The prefix tells the rows written by scripts from the others in the log.
void LogFromScript(Text text) {
    Log::Instance().Info("Lua: " + text);
}

// A name that is already loaded is left alone, even if the file differs, so a script may ask for
// the same sound again and again.
void LoadSoundOnce(Text name, Text file) {
    if (!Audio().GetSoundTrack(name)) {
        Audio().LoadSound(name, file, kFullVolume);
    }
}

// Without a fade this ends in the same call as the script function TerminateMusic.
void StopMusic(Text name, bool fade) {
    if (fade) {
        Audio().StopMusic(name, true);
    } else {
        Audio().TerminateMusic(name);
    }
}

hgeVector GetMousePos() {
    const Point mouse = GetMousePosition();
    return {mouse.x, mouse.y};
}

/// The description itself, so that `system.info.fDirection = angle` takes effect.
std::shared_ptr<hgeParticleSystemInfo> GetInfo(const std::shared_ptr<hgeParticleSystem>& system) {
    // The result points at the description but shares the ownership of the system, so the system
    // lives for as long as a script holds its description.
    return {system, &system->info};
}

void BindParticles(Script::Module& module) {
    // Reading info gives the live description, while assigning to it copies a whole description
    // into the system.
    module.Class<hgeParticleSystem>("hgeParticleSystem")
        .Method("Fire", &hgeParticleSystem::Fire)
        .Method("Stop", &hgeParticleSystem::Stop)
        .Property("info", &GetInfo,
                  [](hgeParticleSystem& system, const hgeParticleSystemInfo& info) { system.info = info; });
    // Of the description's fields, only the direction is open to scripts.
    module.Class<hgeParticleSystemInfo>("hgeParticleSystemInfo")
        .Property("fDirection", &hgeParticleSystemInfo::fDirection);
}

void BindGameManager(Script::Module& module) {
    // With the screen controller as its base, the manager also offers scripts SetCurrentScreen and
    // GetCurrentScreen.
    module.Class<CGameManager, CScreenController>("CGameManager")
        .Method("GetPlayer", &CGameManager::GetPlayer)
        .Method("GetCurrPlayer", &CGameManager::GetCurrPlayer)
        .Method("SetCurrPlayer", &CGameManager::SetCurrPlayer)
        .Method("AddPlayer", &CGameManager::AddPlayer)
        .Method("DeletePlayer", &CGameManager::DeletePlayer)
        .Method("GetLastPlayer", &CGameManager::GetLastPlayer)
        .Method("GetProfilesCount", &CGameManager::GetProfilesCount)
        .Method("SavePlayers", &CGameManager::SavePlayers)
        .Method("GetMusicVolume", &CGameManager::GetMusicVolume)
        .Method("SetMusicVolume", &CGameManager::SetMusicVolume)
        .Method("GetSoundVolume", &CGameManager::GetSoundVolume)
        .Method("SetSoundVolume", &CGameManager::SetSoundVolume)
        .Method("SetFullScreen", &CGameManager::SetFullScreen)
        .Method("GetFullScreen", &CGameManager::GetFullScreen)
        .Method("GetShowCustomCursor", &CGameManager::GetShowCustomCursor)
        .Method("SetShowCustomCursor", &CGameManager::SetShowCustomCursor)
        .Method("IsDebugTasksMode", &CGameManager::IsDebugTasksMode)
        .Property("last_players_load_result_", &CGameManager::last_players_load_result_);
    // No constructor is registered, so scripts get the manager from here.
    module.Function("GetGameManager", &CGameManager::Instance);
}

void BindGeometry(Script::Module& module) {
    using enum Script::Operation;

    module.Class<hgeRect>("Rect")
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Property("x1", &hgeRect::x1)
        .Property("y1", &hgeRect::y1)
        .Property("x2", &hgeRect::x2)
        .Property("y2", &hgeRect::y2);
    // The minus operator has two versions: Form without parameters picks the negation, and Form
    // with a vector picks the subtraction.
    module.Class<hgeVector>("Vector")
        .Constructor<>()
        .Constructor<float, float>()
        .Method("Length", &hgeVector::Length)
        .Method("Rotate", &hgeVector::Rotate)
        .Method("Angle", &hgeVector::Angle)
        .Property("x", &hgeVector::x)
        .Property("y", &hgeVector::y)
        .Operator(Negate, Script::Form<>(&hgeVector::operator-))
        .Operator(Add, &hgeVector::operator+)
        .Operator(Subtract, Script::Form<const hgeVector&>(&hgeVector::operator-))
        .Operator(Multiply, &hgeVector::operator*)
        .Operator(Divide, &hgeVector::operator/)
        .Operator(Equal, &hgeVector::operator==);
    module.Function("fix_angle", [](float angle) { fix_angle(angle); })
        .Function("MakePositionKeysBySpline", &MakePositionKeysBySpline);
}

void BindEngine(Script::Module& module) {
    // Registered without methods of its own, so scripts can hold a sprite entity and use what
    // CEntity offers.
    module.Class<CSpriteEntity, CEntity>("SpriteEntity");
    module.Class<CEngine>("Engine")
        .Method("SetCursor", &CEngine::SetCursorSprite)
        .Method("GetCursor", &CEngine::GetCursorSprite);
    // The lambdas fetch the engine or the platform when a script calls them, not while the module
    // is being filled.
    module.Function("GetEngine", &GetEngine)
        .Function("Input_GetKeyState", [](int key) { return hgeRef()->Input_GetKeyState(key); })
        .Function("GetMousePos", &GetMousePos)
        .Function("ReleaseFocus", [](CEntity* entity) { GetEngine()->GetEntityManager().ReleaseFocus(entity); })
        .Function("SetFocusTo", [](CEntity* entity) { GetEngine()->GetEntityManager().SetFocusTo(entity); })
        .Function("GetAnimation", [](Text name) { return GetEngine()->GetResourceScript()->GetAnimation(name); })
        .Function("CreateAnimation", &CreateAnimation);
}

void BindTexts(Script::Module& module) {
    // Scripts see a list of strings under this name, with the index checks of BindList.
    BindList<std::string>(module, "vector_string");
    // LogFloat and LogInt turn their number into text and pass it to LogFromScript, so all three
    // log functions write the same prefix.
    module.Function("ExtractFilePath", &ExtractFilePath)
        .Function("ExtractFileName", &ExtractFileName)
        .Function("ExtractFileExtention", &ExtractFileExtention)
        .Function("GetString", [](Text key) { return CLocalization::Instance().GetString(key); })
        .Function("ExplodeString", &SplitString)
        .Function("LogFloat", [](float number) { LogFromScript(FloatToString(number)); })
        .Function("LogInt", [](int number) { LogFromScript(std::to_string(number)); })
        .Function("Log", &LogFromScript);
}

void BindAudio(Script::Module& module) {
    // PlaySound and PlaySoundCyclic make the same call and differ only in its flag. LoadSound goes
    // through the check for a loaded name, whereas LoadMusic passes each request straight on.
    module.Function("GetCurrentMusicTrackDuration", &GetCurrentMusicTrackDuration)
        .Function("GetCurrentMusicTrackName", [] { return Audio().GetCurrentMusicName(); })
        .Function("SetMusicFadeRate", &SetMusicFadeRate)
        .Function("LoadMusic", [](Text name, Text file) { Audio().LoadMusic(name, file, kFullVolume); })
        .Function("LoadSound", &LoadSoundOnce)
        .Function("TerminateMusic", [](Text name) { Audio().TerminateMusic(name); })
        .Function("StopMusic", &StopMusic)
        .Function("RestartMusic", &RestartMusic)
        .Function("PlayMusic", [](Text name, bool fade) { Audio().PlayMusic(name, fade); })
        .Function("StopSound", [](Text name) { Audio().StopSound(name); })
        .Function("PlaySoundCyclic", [](Text name) { Audio().PlaySound(name, true); })
        .Function("PlaySound", [](Text name) { Audio().PlaySound(name, false); });
}

void BindDelayedCalls(Script::Module& module) {
    // Clearing removes the actions but leaves the pause flag as it is, so a paused timer stays
    // paused until GTimerContinue.
    module.Function("GTimerClear", [] { GlobalTimer().Clear(); })
        .Function("GTimerPaused", [] { return GlobalTimer().IsPaused(); })
        .Function("GTimerContinue", [] { GlobalTimer().Continue(); })
        .Function("GTimerPause", [] { GlobalTimer().Pause(); })
        .Function("GTimerDoString", &DelayGlobalScriptDoString)
        .Function("TimerDoString", &DelayScriptDoString)
        .Function("Timer", &DelayScriptFunctionCall);
}

void BindBuildSwitches(Script::Module& module) {
    // Wrapped in functions, so that scripts can ask for the switches but not set them.
    module.Function("IsBuildForCustomerMode", [] { return kCustomerBuild; })
        .Function("IsSurveyBuild", [] { return kSurveyBuild; })
        .Function("IsDebugMode", [] { return kDebugMode; });
}

}  // namespace

// A new area needs its own helper and a call here. The timer, the player, the game state and the
// XML document are not covered, as they have binding functions of their own.
void RegisterScriptAPI(Script::Module& module) {
    BindParticles(module);
    BindGameManager(module);
    BindGeometry(module);
    BindEngine(module);
    BindTexts(module);
    BindAudio(module);
    BindDelayedCalls(module);
    BindBuildSwitches(module);
}
