/*
 * Implements the engine as one reference-counted object that ties together the window, renderer,
 * input, loop, settings and log. hgeCreate hands out the shared instance and Release destroys it
 * with the last reference. States may be set before System_Initiate, which opens the window and
 * then the renderer from the collected settings; some of them are fixed from then on. System_Start
 * needs both an open window and a frame function. Failures go through PostError, which logs them
 * and keeps the latest.
 */
#include "engine/platform/HGE_Impl.h"

#include <malloc.h>

#include "engine/platform/files/Files.h"
#include "engine/platform/loop/SdlClock.h"
#include "engine/platform/window/SdlWindow.h"

namespace {

/// Pictures are large, and come and go with the scenes. Once one such block is freed, the C library would take the
/// next ones from its heap instead of mapping them, and there a freed block stays resident wherever it lies, so each
/// level's end would leave a different amount of memory behind. A fixed threshold keeps them mapped, and each goes
/// back whole when freed.
constexpr int kMappedBlock = 128 * 1024;

}  // namespace

HGE* hgeCreate(int version) {
    return version == HGE_VERSION ? HGE_Impl::Acquire() : nullptr;
}

// Makes the new engine the shared one, which later calls to Acquire will find.
HGE_Impl* HGE_Impl::Create(std::unique_ptr<Platform::Window> window, std::unique_ptr<Platform::Clock> clock) {
    s_instance = new HGE_Impl(std::move(window), std::move(clock));
    return s_instance;
}

HGE_Impl* HGE_Impl::Acquire() {
    if (!s_instance) {
        // The first caller's reference is not added here, so the count of a new engine must start
        // at one for Release to balance.
        return Create(std::make_unique<Platform::SdlWindow>(), std::make_unique<Platform::SdlClock>());
    }
    ++s_instance->m_references;
    return s_instance;
}

HGE_Impl::HGE_Impl(std::unique_ptr<Platform::Window> window, std::unique_ptr<Platform::Clock> clock)
    : m_window(std::move(window)), m_clock(std::move(clock)) {}

HGE_Impl::~HGE_Impl() {
    System_Shutdown();
    // Create may have put another engine in this one's place, and that one must stay reachable.
    // Otherwise the pointer is cleared, so that the next Acquire builds a new engine.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void HGE_Impl::Release() {
    if (--m_references == 0) {
        // No member may be touched after this.
        delete this;
    }
}

bool HGE_Impl::System_Initiate() {
    // A repeated call succeeds and leaves the running engine as it is.
    if (m_window->IsOpen()) {
        return true;
    }
    mallopt(M_MMAP_THRESHOLD, kMappedBlock);
    m_log.WriteHeader(m_settings.title);
    // The mode object is what System_SetState changes, so the settings take its present value just
    // before the window is opened from them.
    m_settings.windowed = m_mode.IsWindowed();
    if (std::string reason; !m_window->Open(m_settings, reason)) {
        // The detailed reason goes only to the log; the error that is kept is the general one.
        m_log.Write(reason);
        PostError("Can't create window");
        return false;
    }
    if (std::optional<std::string> error = m_renderer.Open(m_settings.width, m_settings.height)) {
        PostError(std::move(*error));
        // The window is open by now and has to be closed again, or the next System_Initiate would
        // take the engine for ready.
        System_Shutdown();
        return false;
    }
    m_log.Write("Init done.");
    PaintBlack();
    m_loop.Reset();
    return true;
}

// Does nothing without an open window, so the destructor can call it whether or not the engine was
// started or has been shut down before.
void HGE_Impl::System_Shutdown() {
    if (!m_window->IsOpen()) {
        return;
    }
    m_log.Write("\nFinishing..");
    // Keys and buttons held at this moment must not carry over if the engine is initiated again.
    m_input = {};
    // The renderer was opened after the window, and is closed before it.
    m_renderer.Close();
    m_window->Close();
    m_log.Write("The End.");
}

// False means that the loop never ran; once it has run, the result is true however it ended.
bool HGE_Impl::System_Start() {
    if (!m_window->IsOpen()) {
        PostError("System_Start: System_Initiate wasn't called");
        return false;
    }
    if (!m_callbacks.Get(HGE_FRAMEFUNC)) {
        PostError("System_Start: No frame function defined");
        return false;
    }
    m_loop.Run();
    return true;
}

void HGE_Impl::System_SetState(hgeBoolState state, bool value) {
    switch (state) {
        case HGE_WINDOWED:
            m_mode.SetWindowed(value);
            break;
        case HGE_ZBUFFER:
            // The depth buffer is one of the settings the window is opened with, so a later change
            // is ignored, and System_GetState goes on reporting the value in use.
            if (!m_window->IsOpen()) {
                m_settings.depthBuffer = value;
                m_renderer.SetZBuffer(value);
            }
            break;
        case HGE_TEXTUREFILTER:
            // Kept here as well as in the renderer, because System_GetState answers from this
            // copy.
            m_textureFilter = value;
            m_renderer.SetTextureFilter(value);
            break;
        case HGE_USESOUND:
            m_useSound = value;
            break;
        case HGE_DONTSUSPEND:
            m_loop.SetRunsWhileInactive(value);
            break;
        case HGE_HIDEMOUSE:
            m_cursor.SetHidden(value);
            break;
        // Accepted without effect, and read back as false.
        case HGE_SHOWSPLASH:
            break;
        case HGE_TEXTURECLAMP:
            m_textureClamp = value;
            m_renderer.SetTextureClamp(value);
            break;
        case HGE_FRAMESMOOTHING:
            m_timer.SetSmoothing(value);
            break;
    }
}

// The rate limit and the icon can change at any time. The screen's size and depth are silently
// ignored once the window is open, so that the settings keep matching it.
void HGE_Impl::System_SetState(hgeIntState state, int value) {
    const bool isOpen = m_window->IsOpen();
    if (state == HGE_FPS) {
        m_timer.SetRateLimit(value);
    } else if (state == HGE_ICON) {
        m_settings.icon = value;
        if (isOpen) {
            m_window->SetIcon(value);
        }
    } else if (state == HGE_SCREENWIDTH && !isOpen) {
        m_settings.width = value;
    } else if (state == HGE_SCREENHEIGHT && !isOpen) {
        m_settings.height = value;
    } else if (state == HGE_SCREENBPP && !isOpen) {
        m_bitsPerPixel = value;
    }
}

void HGE_Impl::System_SetState(hgeStringState state, const std::string& value) {
    switch (state) {
        case HGE_TITLE:
            // Stored even while no window is open, since System_Initiate opens the window with it
            // and writes it to the log's header.
            m_settings.title = value;
            if (m_window->IsOpen()) {
                m_window->SetTitle(value);
            }
            break;
        case HGE_INIFILE:
            m_ini.SetFile(m_folder, value);
            break;
        case HGE_LOGFILE:
            m_log.SetFile(m_folder, value);
            break;
    }
}

bool HGE_Impl::System_GetState(hgeBoolState state) const {
    switch (state) {
        case HGE_WINDOWED:
            return m_mode.IsWindowed();
        case HGE_ZBUFFER:
            return m_settings.depthBuffer;
        case HGE_TEXTUREFILTER:
            return m_textureFilter;
        case HGE_USESOUND:
            return m_useSound;
        case HGE_DONTSUSPEND:
            return m_loop.RunsWhileInactive();
        case HGE_HIDEMOUSE:
            return m_cursor.IsHidden();
        case HGE_TEXTURECLAMP:
            return m_textureClamp;
        default:
            return false;
    }
}

hgeCallback HGE_Impl::System_GetState(hgeFuncState state) const {
    // For these three a null result does not mean that no callback is set.
    const bool isWriteOnly =
        state == HGE_GFXRESTOREFUNC || state == HGE_WINDOWMODECHANGEDFUNC || state == HGE_WINDOWMODEQUERYFUNC;
    return isWriteOnly ? nullptr : m_callbacks.Get(state);
}

int HGE_Impl::System_GetState(hgeIntState state) const {
    switch (state) {
        case HGE_SCREENWIDTH:
            return m_settings.width;
        case HGE_SCREENHEIGHT:
            return m_settings.height;
        case HGE_SCREENBPP:
            return m_bitsPerPixel;
        case HGE_FPS:
            return m_timer.RateLimit();
        case HGE_ICON:
            return m_settings.icon;
    }
    // Reached only by a number cast to the enum that is none of its values.
    return 0;
}

std::string HGE_Impl::System_GetState(hgeStringState state) const {
    switch (state) {
        case HGE_TITLE:
            return m_settings.title;
        case HGE_INIFILE:
            return m_ini.File();
        case HGE_LOGFILE:
            return m_log.File();
    }
    return {};
}

void HGE_Impl::System_Minimize() {
    if (m_window->IsOpen()) {
        m_window->Minimize();
    }
}

std::optional<std::string> HGE_Impl::Resource_Load(const std::string& name) {
    std::optional<std::string> bytes = m_resources.Load(name);
    if (!bytes) {
        PostError("Can't load resource: " + name);
    }
    return bytes;
}

std::string HGE_Impl::Resource_MakePath(const std::string& name) const {
    return Platform::ContentPath(name);
}

// Numbers are stored as text, so each setter ends in Ini_SetString and shares its report of a
// failure.
void HGE_Impl::Ini_SetInt(const char* section, const char* key, int value) {
    Ini_SetString(section, key, std::to_string(value));
}

int HGE_Impl::Ini_GetInt(const char* section, const char* key, int fallback) {
    return Platform::ToInt(m_ini.GetNumber(section, key).value_or(fallback));
}

void HGE_Impl::Ini_SetFloat(const char* section, const char* key, float value) {
    // The text has six decimals: 0.1234567 is saved as 0.123457, and 0.0000001 reads back as 0.
    Ini_SetString(section, key, std::to_string(value));
}

float HGE_Impl::Ini_GetFloat(const char* section, const char* key, float fallback) {
    return static_cast<float>(m_ini.GetNumber(section, key).value_or(fallback));
}

void HGE_Impl::Ini_SetString(const char* section, const char* key, const std::string& value) {
    if (!m_ini.SetString(section, key, value)) {
        // The caller gets no result, so a failed save shows only in the log and the kept error.
        PostError(std::string("Can't save setting: ") + key);
    }
}

std::string HGE_Impl::Ini_GetString(const char* section, const char* key, const std::string& fallback) {
    return m_ini.GetString(section, key).value_or(fallback);
}

void HGE_Impl::Input_GetMousePos(float* x, float* y) const {
    *x = m_input.MouseX();
    *y = m_input.MouseY();
}

void HGE_Impl::Input_SetMousePos(float x, float y) {
    if (m_window->IsOpen()) {
        m_window->SetMousePosition(x, y);
    }
}

bool HGE_Impl::Gfx_BeginScene() {
    if (m_window->IsOpen()) {
        // Asked for anew in each scene, so a change in the window's size reaches the renderer with
        // the next one.
        const Platform::Viewport viewport = m_window->GetViewport();
        m_renderer.SetViewport(viewport.Picture(), viewport.windowWidth, viewport.windowHeight);
    }
    return m_renderer.BeginScene();
}

void HGE_Impl::Gfx_EndScene() {
    // Nothing is presented unless the renderer reports that it ended a scene.
    if (m_renderer.EndScene()) {
        m_window->Present();
    }
}

HTEXTURE HGE_Impl::Texture_Load(const std::string& name) {
    const std::optional<std::string> imageFile = Resource_Load(name);
    // Resource_Load has already posted the error for a missing file, so 0 is returned without
    // another.
    return imageFile ? m_renderer.LoadTexture(*imageFile) : 0;
}

void HGE_Impl::PaintBlack() {
    Gfx_BeginScene();
    Gfx_Clear(Platform::kBlack);
    Gfx_EndScene();
}

void HGE_Impl::PostError(std::string error) {
    // The log comes first, because the move leaves nothing dependable in the argument.
    m_log.Write(error);
    m_error = std::move(error);
}
