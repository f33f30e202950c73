#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/Primitives.h"
#include "engine/platform/files/HeldFolder.h"

inline constexpr int HGE_VERSION = 0x180;

using hgeCallback = std::function<bool()>;

enum hgeBoolState : int {
    HGE_WINDOWED = 1,
    HGE_ZBUFFER = 2,
    HGE_TEXTUREFILTER = 3,
    HGE_USESOUND = 4,
    HGE_DONTSUSPEND = 5,
    HGE_HIDEMOUSE = 6,
    HGE_SHOWSPLASH = 7,
    HGE_TEXTURECLAMP = 51,
    HGE_FRAMESMOOTHING = 52,
};

enum hgeFuncState : int {
    HGE_FRAMEFUNC = 8,
    HGE_RENDERFUNC = 9,
    HGE_FOCUSLOSTFUNC = 10,
    HGE_FOCUSGAINFUNC = 11,
    HGE_GFXRESTOREFUNC = 12,
    HGE_EXITFUNC = 13,
    HGE_WINDOWMODECHANGEDFUNC = 14,
    HGE_WINDOWMODEQUERYFUNC = 53,
};

enum hgeIntState : int {
    HGE_SCREENWIDTH = 17,
    HGE_SCREENHEIGHT = 18,
    HGE_SCREENBPP = 19,
    HGE_FPS = 24,
    HGE_ICON = 26,  ///< The number of a built-in image.
};

enum hgeStringState : int {
    HGE_TITLE = 27,
    HGE_INIFILE = 28,
    HGE_LOGFILE = 29,
};

/// A cursor that the desktop draws. The numbered ones are images built into the program.
enum class hgeSystemCursor {
    None,
    Arrow,
    Hand,
    DoorDown = 102,
    DoorLeft = 104,
    DoorLeftDown = 105,
    DoorLeftUp = 106,
    Glass = 107,
    DoorRight = 108,
    DoorRightDown = 109,
    DoorRightUp = 110,
    DoorUp = 111,
};

/// The 2D engine: window, main loop, input, drawing and textures. There is one; hold it through an hgeRef.
class HGE {
public:
    virtual void Release() = 0;

    virtual bool System_Initiate() = 0;
    virtual void System_Shutdown() = 0;
    /// Runs frames until the frame function returns true or the window closes. May be entered again from a frame.
    virtual bool System_Start() = 0;
    virtual std::string System_GetErrorMessage() const = 0;
    /// Appends a line to the plain log, as it stands.
    virtual void System_Log(std::string_view line) = 0;
    virtual bool System_IsActive() const = 0;
    virtual void System_SetState(hgeBoolState state, bool value) = 0;
    virtual void System_SetState(hgeFuncState state, hgeCallback value) = 0;
    virtual void System_SetState(hgeIntState state, int value) = 0;
    virtual void System_SetState(hgeStringState state, const std::string& value) = 0;
    /// The folder that the names of HGE_INIFILE and HGE_LOGFILE that are set after it are inside; it must outlive
    /// them. Until then, and for a plain folder, they are paths, the ini file's matched as content.
    virtual void System_SetFolder(const Platform::Folder& folder) = 0;
    virtual bool System_GetState(hgeBoolState state) const = 0;
    virtual hgeCallback System_GetState(hgeFuncState state) const = 0;
    virtual int System_GetState(hgeIntState state) const = 0;
    virtual std::string System_GetState(hgeStringState state) const = 0;
    /// The cursor that shows while HGE_HIDEMOUSE is off. Takes effect at once.
    virtual void System_SetCursor(hgeSystemCursor cursor) = 0;
    virtual void System_Minimize() = 0;

    /// The bytes of a content file, from an attached pack or else from the folder. A failure is logged.
    virtual std::optional<std::string> Resource_Load(const std::string& name) = 0;
    /// Whether Resource_Load would find the file.
    virtual bool Resource_Exists(const std::string& name) = 0;
    virtual bool Resource_AttachPack(const std::string& name, const std::string& password) = 0;
    virtual void Resource_RemovePack(const std::string& name) = 0;
    virtual void Resource_RemoveAllPacks() = 0;
    virtual std::string Resource_MakePath(const std::string& name) const = 0;

    /// Reading is cheap enough for every frame; setting writes the file.
    virtual void Ini_SetInt(const char* section, const char* key, int value) = 0;
    virtual int Ini_GetInt(const char* section, const char* key, int fallback) = 0;
    virtual void Ini_SetFloat(const char* section, const char* key, float value) = 0;
    virtual float Ini_GetFloat(const char* section, const char* key, float fallback) = 0;
    virtual void Ini_SetString(const char* section, const char* key, const std::string& value) = 0;
    virtual std::string Ini_GetString(const char* section, const char* key, const std::string& fallback) = 0;

    /// 0 seeds from the clock.
    virtual void Random_Seed(int seed) = 0;
    /// Both ends are included, and may come in either order.
    virtual int Random_Int(int min, int max) = 0;
    virtual float Random_Float(float min, float max) = 0;

    virtual float Timer_GetTime() const = 0;
    virtual float Timer_GetDelta() const = 0;
    virtual int Timer_GetFPS() const = 0;

    virtual void Input_GetMousePos(float* x, float* y) const = 0;
    virtual void Input_SetMousePos(float x, float y) = 0;
    virtual int Input_GetMouseWheel() const = 0;
    virtual bool Input_IsMouseOver() const = 0;
    /// Whether the key went down in this frame. Any code may be asked for.
    virtual bool Input_KeyDown(int key) const = 0;
    virtual bool Input_KeyUp(int key) const = 0;
    virtual bool Input_GetKeyState(int key) const = 0;
    virtual int Input_GetKey() const = 0;
    virtual int Input_GetChar() const = 0;
    /// Takes the oldest event out of this frame's queue.
    virtual bool Input_GetEvent(hgeInputEvent* event) = 0;
    /// Takes this frame's key events out of its queue, and its keyboard from every reader: until the frame ends, the
    /// key state, the last key and the character read as if no key were held or pressed. The mouse's events and
    /// buttons stay.
    virtual std::vector<hgeInputEvent> Input_TakeKeyboard() = 0;

    virtual bool Gfx_BeginScene() = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(Platform::Color color) = 0;
    virtual void Gfx_RenderLine(float x1, float y1, float x2, float y2, Platform::Color color, float z) = 0;
    virtual void Gfx_RenderTriple(const hgeTriple& triple) = 0;
    virtual void Gfx_RenderQuad(const hgeQuad& quad) = 0;
    /// Room in the batch for one quad without a second texture, to be filled at once: its four vertices, in the order
    /// of hgeQuad. Null outside a scene.
    virtual hgeVertex* Gfx_QueueQuad(HTEXTURE texture, int blend) = 0;
    /// Null outside a scene.
    virtual hgeVertex* Gfx_StartBatch(hgePrimitive kind, HTEXTURE texture, HTEXTURE mask, int blend, int* maxCount) = 0;
    virtual void Gfx_FinishBatch(int count) = 0;
    /// A width of 0 means the whole screen.
    virtual void Gfx_SetClipping(int x = 0, int y = 0, int width = 0, int height = 0) = 0;
    /// Scales and turns about (x, y), then moves by (dx, dy). A horizontal scale of 0 resets the transform.
    virtual void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rotation = 0,
                                  float scaleX = 0, float scaleY = 0) = 0;

    virtual HTEXTURE Texture_Create(int width, int height) = 0;
    virtual HTEXTURE Texture_Load(const std::string& name) = 0;
    virtual HTEXTURE Texture_LoadFromMemory(std::string_view imageFile) = 0;
    virtual void Texture_Free(HTEXTURE texture) = 0;
    /// 0 for no texture.
    virtual int Texture_GetWidth(HTEXTURE texture) const = 0;
    virtual int Texture_GetHeight(HTEXTURE texture) const = 0;
    /// The region's first texel, with rows one texture width apart; a width of 0 means the whole texture.
    /// Null for a region that does not lie within the texture.
    virtual Platform::Color* Texture_Lock(HTEXTURE texture, bool readOnly = true, int left = 0, int top = 0,
                                          int width = 0, int height = 0) = 0;
    virtual void Texture_Unlock(HTEXTURE texture) = 0;

protected:
    virtual ~HGE() = default;
};

/// Counts one reference to the engine, which the first call creates. Null for any other version.
HGE* hgeCreate(int version);

/// Holds one reference to the engine: as a member, or as `hgeRef()->Timer_GetTime()` for the length of a call.
class hgeRef {
public:
    hgeRef() = default;
    hgeRef(const hgeRef& /*other*/) {}
    hgeRef& operator=(const hgeRef& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~hgeRef() { m_hge->Release(); }

    HGE* operator->() const { return m_hge; }
    HGE& operator*() const { return *m_hge; }

private:
    HGE* m_hge = hgeCreate(HGE_VERSION);
};
