/*
 * Implements the engine's interface as one reference-counted object that owns a part for each job
 * and passes most calls straight to it. Input, timing and window state meet in the main loop,
 * which is built from the same window, callbacks, input queue and timer that the calls here use.
 * Settings, resources and drawing go to their own parts, and the warnings of the first and the
 * lines of the renderer end in the log that System_Log writes to. The order of the members
 * matters: a part is built after those it is given and destroyed before them.
 */
#pragma once

#include <memory>

#include "engine/platform/HGE.h"
#include "engine/platform/graphics/Renderer.h"
#include "engine/platform/log/PlainLog.h"
#include "engine/platform/loop/MainLoop.h"
#include "engine/platform/random/Random.h"
#include "engine/platform/resources/ResourceStore.h"
#include "engine/platform/settings/IniFile.h"

/// Puts the parts of the 2D engine together behind its interface.
class HGE_Impl final : public HGE {
public:
    /// Makes the object that hgeCreate hands out from now on, with one reference counted.
    static HGE_Impl* Create(std::unique_ptr<Platform::Window> window, std::unique_ptr<Platform::Clock> clock);
    /// Counts a reference to the engine, and makes it on the real window and clock if there is none.
    static HGE_Impl* Acquire();
    // Gives back one reference counted by Create or Acquire. The destructor is private, so code
    // outside the class cannot delete the engine through this type.
    void Release() override;

    /// One pass of the main loop. False when the loop would have ended.
    bool Step() { return m_loop.Step(); }
    // The reference points into this object, so it is good only as long as the engine lives.
    Platform::Renderer& GetRenderer() { return m_renderer; }

    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    // Returns a copy, so the text a caller holds does not change when a later error replaces
    // m_error.
    std::string System_GetErrorMessage() const override { return m_error; }
    void System_Log(std::string_view line) override { m_log.Write(line); }
    bool System_IsActive() const override { return m_loop.IsActive(); }
    // The type of the state picks the overload, and the value is converted to suit: with an
    // hgeBoolState, an int 2 arrives as true.
    void System_SetState(hgeBoolState state, bool value) override;
    void System_SetState(hgeFuncState state, hgeCallback value) override { m_callbacks.Set(state, std::move(value)); }
    void System_SetState(hgeIntState state, int value) override;
    void System_SetState(hgeStringState state, const std::string& value) override;
    void System_SetFolder(const Platform::Folder& folder) override { m_folder = folder; }
    // Apart from the state, the four getters differ in what they return, which C++ does not use to
    // choose an overload. So each kind of state needs an enum type of its own.
    bool System_GetState(hgeBoolState state) const override;
    hgeCallback System_GetState(hgeFuncState state) const override;
    int System_GetState(hgeIntState state) const override;
    std::string System_GetState(hgeStringState state) const override;
    void System_SetCursor(hgeSystemCursor cursor) override { m_cursor.SetImage(cursor); }
    void System_Minimize() override;

    // The optional lets a caller tell a resource that gave nothing from one that is there but
    // empty.
    std::optional<std::string> Resource_Load(const std::string& name) override;
    bool Resource_Exists(const std::string& name) override { return m_resources.Exists(name); }
    bool Resource_AttachPack(const std::string& name, const std::string& password) override {
        return m_resources.AttachPack(name, password);
    }
    void Resource_RemovePack(const std::string& name) override { m_resources.RemovePack(name); }
    void Resource_RemoveAllPacks() override { m_resources.RemoveAllPacks(); }
    std::string Resource_MakePath(const std::string& name) const override;

    void Ini_SetInt(const char* section, const char* key, int value) override;
    int Ini_GetInt(const char* section, const char* key, int fallback) override;
    void Ini_SetFloat(const char* section, const char* key, float value) override;
    float Ini_GetFloat(const char* section, const char* key, float fallback) override;
    void Ini_SetString(const char* section, const char* key, const std::string& value) override;
    std::string Ini_GetString(const char* section, const char* key, const std::string& fallback) override;

    // Random_Int and Random_Float both draw from the m_random that is seeded here.
    void Random_Seed(int seed) override { m_random.Seed(seed); }
    int Random_Int(int min, int max) override { return m_random.Int(min, max); }
    float Random_Float(float min, float max) override { return m_random.Float(min, max); }

    float Timer_GetTime() const override { return m_timer.Time(); }
    float Timer_GetDelta() const override { return m_timer.Delta(); }
    int Timer_GetFPS() const override { return m_timer.FramesPerSecond(); }

    void Input_GetMousePos(float* x, float* y) const override;
    void Input_SetMousePos(float x, float y) override;
    int Input_GetMouseWheel() const override { return m_input.Wheel(); }
    bool Input_IsMouseOver() const override { return m_loop.IsMouseOver(); }
    bool Input_KeyDown(int key) const override { return m_input.WentDown(key); }
    bool Input_KeyUp(int key) const override { return m_input.WentUp(key); }
    bool Input_GetKeyState(int key) const override { return m_input.IsHeld(key); }
    int Input_GetKey() const override { return m_input.LastKey(); }
    int Input_GetChar() const override { return m_input.LastCharacter(); }
    // The pointer is dereferenced at once, so it must not be null.
    bool Input_GetEvent(hgeInputEvent* event) override { return m_input.Take(*event); }
    std::vector<hgeInputEvent> Input_TakeKeyboard() override { return m_input.TakeKeyboard(); }

    bool Gfx_BeginScene() override;
    void Gfx_EndScene() override;
    void Gfx_Clear(Platform::Color color) override { m_renderer.Clear(color); }
    void Gfx_RenderLine(float x1, float y1, float x2, float y2, Platform::Color color, float z) override {
        m_renderer.RenderLine(x1, y1, x2, y2, color, z);
    }
    void Gfx_RenderTriple(const hgeTriple& triple) override { m_renderer.RenderTriple(triple); }
    void Gfx_RenderQuad(const hgeQuad& quad) override { m_renderer.RenderQuad(quad); }
    hgeVertex* Gfx_QueueQuad(HTEXTURE texture, int blend) override { return m_renderer.QueueQuad(texture, blend); }
    hgeVertex* Gfx_StartBatch(hgePrimitive kind, HTEXTURE texture, HTEXTURE mask, int blend, int* maxCount) override {
        return m_renderer.StartBatch(kind, texture, mask, blend, maxCount);
    }
    void Gfx_FinishBatch(int count) override { m_renderer.FinishBatch(count); }
    void Gfx_SetClipping(int x, int y, int width, int height) override { m_renderer.SetClipping(x, y, width, height); }
    void Gfx_SetTransform(float x, float y, float dx, float dy, float rotation, float scaleX, float scaleY) override {
        m_renderer.SetTransform(x, y, dx, dy, rotation, scaleX, scaleY);
    }

    HTEXTURE Texture_Create(int width, int height) override { return m_renderer.CreateTexture(width, height); }
    HTEXTURE Texture_Load(const std::string& name) override;
    // Takes the bytes of an image file, not a name as Texture_Load does.
    HTEXTURE Texture_LoadFromMemory(std::string_view imageFile) override { return m_renderer.LoadTexture(imageFile); }
    void Texture_Free(HTEXTURE texture) override { m_renderer.FreeTexture(texture); }
    int Texture_GetWidth(HTEXTURE texture) const override { return m_renderer.TextureWidth(texture); }
    int Texture_GetHeight(HTEXTURE texture) const override { return m_renderer.TextureHeight(texture); }
    Platform::Color* Texture_Lock(HTEXTURE texture, bool readOnly, int left, int top, int width, int height) override {
        return m_renderer.LockTexture(texture, readOnly, left, top, width, height);
    }
    void Texture_Unlock(HTEXTURE texture) override { m_renderer.UnlockTexture(texture); }

private:
    // Takes over both objects. Neither may be null, because the initialisers of m_timer, m_mode,
    // m_cursor and m_loop dereference them.
    HGE_Impl(std::unique_ptr<Platform::Window> window, std::unique_ptr<Platform::Clock> clock);
    ~HGE_Impl() override;

    void PaintBlack();
    /// Logs the error and keeps it.
    void PostError(std::string error);

    // Inline, so that the header itself defines the one pointer the whole program shares.
    static inline HGE_Impl* s_instance = nullptr;

    // Starts with the maker's own reference: Create followed by one Acquire makes 2.
    int m_references = 1;
    std::unique_ptr<Platform::Window> m_window;
    std::unique_ptr<Platform::Clock> m_clock;

    Platform::Folder m_folder = Platform::Folder::Plain();
    Platform::PlainLog m_log;
    // A warning "x" is logged as "-WARNING: x". The lambda keeps a pointer to this object, which
    // stays valid because the engine can be neither copied nor moved: the unique_ptr members rule
    // out the one and the declared destructor the other.
    Platform::IniFile m_ini{[this](std::string_view line) { m_log.Write("-WARNING: " + std::string(line)); }};
    Platform::ResourceStore m_resources;
    Platform::Random m_random;
    // Passes lines on without a prefix. As m_log is declared above, it outlives the renderer and
    // can still take a line while the renderer is being destroyed.
    Platform::Renderer m_renderer{[this](std::string_view line) { m_log.Write(line); }};

    Platform::Callbacks m_callbacks;
    Platform::InputQueue m_input;
    Platform::FrameTimer m_timer{*m_clock};
    Platform::WindowModeSwitch m_mode{*m_window, m_callbacks, m_input};
    Platform::SystemCursor m_cursor{*m_window};
    // Stands below the six parts it is given. Destruction runs backwards, so the loop goes before
    // the things it works on.
    Platform::MainLoop m_loop{*m_window, m_callbacks, m_input, m_timer, m_mode, m_cursor};

    Platform::WindowSettings m_settings;
    int m_bitsPerPixel = 32;
    bool m_textureFilter = true;
    bool m_textureClamp = false;
    bool m_useSound = true;
    // Empty at first; System_GetErrorMessage hands out what PostError has kept.
    std::string m_error;
};
