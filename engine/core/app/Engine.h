#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/base/Geometry.h"
#include "engine/core/base/Trackable.h"
#include "engine/platform/HGE.h"
#include "engine/platform/files/Files.h"

class hgeResourceManager;

namespace QuorFramework {

class AudioManager;
class EntityManager;

/// Owns the 2D engine, the entities, the audio and the resource script, and runs a frame of them. There is one.
class CEngine : public virtual Orvane::Trackable {
public:
    /// What a subclass may change before Initialize.
    struct Settings {
        int icon = 0;
        std::string configFile = "app.ini";
        std::string logFile = "app.log";
        std::string resourceScript;
        std::string resourcePack;
        std::string packPassword;
        std::string title = "Fenwold Studio Application";
        std::string version;
        std::string userFolder;  ///< Ends with a separator.
        float framesPerSecond = 300;
        float screenWidth = 800;
        float screenHeight = 600;
        Platform::Color clearColor = Platform::kBlack;
    };

    CEngine();
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;
    ~CEngine() override;

    /// At the start of each frame, before anything reads its input.
    virtual void BeginFrame() {}
    virtual bool Update(float /*dt*/) { return false; }
    virtual bool Render() { return false; }
    virtual bool GfxRestore() { return false; }
    virtual bool FocusLost() { return false; }
    virtual bool FocusGain() { return false; }
    /// True lets the window close.
    virtual bool ExitRequest() { return true; }

    /// Fails without touching the user folder while another program holds it.
    bool Initialize();
    void Run();
    /// True when the program is to end.
    bool FrameFunc();
    bool RenderFunc();

    /// These three exist once Initialize has succeeded.
    HGE& GetHGE() const { return **m_hge; }
    EntityManager& GetEntityManager() const { return *m_entityManager; }
    AudioManager& GetAudioManager() const { return *m_audioManager; }
    /// Null when no resource script is named.
    hgeResourceManager* GetResourceScript() const { return m_resourceScript.get(); }

    const std::string& GetUserDataFolder() const { return m_settings.userFolder; }
    /// The per-user folder as Initialize found it, which the files below it are reached through for the whole run.
    /// Plain before Initialize.
    Platform::Folder GetUserFolder() const {
        return m_userFolder ? static_cast<const Platform::Folder&>(*m_userFolder) : Platform::Folder::Plain();
    }
    float GetScreenWidth() const { return m_settings.screenWidth; }
    float GetScreenHeight() const { return m_settings.screenHeight; }

    /// Where the mouse was at the start of the frame.
    Orvane::Point GetMouse() const { return m_mouse; }
    void StoreMouse(Orvane::Point position) { m_mouse = position; }

    void SetTimeScale(float scale) { m_timeScale = scale; }
    /// The name of the sprite that the engine draws at the mouse.
    const std::string& GetCursorSprite() const { return m_cursorSprite; }
    void SetCursorSprite(const std::string& name) { m_cursorSprite = name; }
    void SetDrawsCursor(bool draws) { m_drawsCursor = draws; }

    void RequestQuit() { m_quit = true; }
    bool IsQuitRequested() const { return m_quit; }

    /// Nested outlines, growing outwards, around a centre.
    void DrawRectFrame(float x, float y, float width, float height, int thickness, Platform::Color color) const;

protected:
    /// Ends everything in its one order. Dying entities call scripts, and those may call the application, so the
    /// destructor of every subclass begins with this; only the first call acts.
    void Shutdown();
    /// The step of the shutdown that follows the last script.
    virtual void ReleaseInterface() {}

    Settings m_settings;

private:
    /// Holds the user folder for the run, so that the files below it stay where they were when the game started. Two
    /// programs on one user folder would undo each other's saves, so the folder is locked too.
    bool HoldUserFolder();
    void OpenAudio();
    void InstallCallbacks();
    void OpenUserFiles();
    void ApplySettings();
    void ConfigureAudio();
    bool AttachResourcePack();
    void LoadResourceScript();
    void RenderCursorSprite();

    void EndScene();
    void EndAudio();
    void EndResources();
    void EndPlatform();
    void LetGoOfUserFolder();

    // First, so that the folder and its lock go last.
    std::optional<Platform::HeldFolder> m_userFolder;
    bool m_unlocked = false;
    std::optional<hgeRef> m_hge;
    std::unique_ptr<hgeResourceManager> m_resourceScript;
    std::unique_ptr<EntityManager> m_entityManager;
    std::unique_ptr<AudioManager> m_audioManager;
    std::string m_cursorSprite = "Cursor";
    Orvane::Point m_mouse;
    float m_timeScale = 1;
    bool m_drawsCursor = true;
    bool m_quit = false;
    bool m_shutDown = false;
};

/// Null while there is no engine.
CEngine* GetEngine();

/// Says in a message box that another copy of the game holds its files.
void ShowAlreadyRunning();
/// Says in a message box, in the words of the string table, that a folder for the game's files cannot be used.
void ShowFolderProblem(const std::string& folder, int error);

}  // namespace QuorFramework
