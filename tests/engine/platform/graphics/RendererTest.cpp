/*
 * Checks which calls the renderer makes on its graphics device, and in what order, without drawing
 * anything. RecordingDevice takes the place of a real device and notes its calls as short texts in
 * a Recording that the test owns. The fixture opens the renderer on such a device, begins a scene
 * and empties the list, so a test starts with a clean record. Primitives are queued and reach the
 * device later, so the place of a draw among the other calls shows what forced it out. The Blend
 * tests at the end use BlendState alone.
 */
#include "engine/platform/graphics/Renderer.h"

#include <gmock/gmock.h>

#include <climits>
#include <string>
#include <vector>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lives outside the device because the renderer owns the device. The calls add up, while state,
// view and uploaded keep only the latest value.
struct Recording {
    std::vector<std::string> calls;
    DrawState state;
    View view;
    PixelRect uploaded;
};

class RecordingDevice final : public GraphicsDevice {
public:
    explicit RecordingDevice(Recording& recording) : m_recording(recording) {}

    // AnImpossibleTextureIsLogged relies on this limit when it asks for a side of 2049.
    int MaxTextureSide() const override { return 2048; }
    DeviceTexture CreateTexture(const Image& /*image*/) override {
        Note("create");
        // Handles start at 1, because 0 stands for no texture.
        return ++m_lastTexture;
    }
    void UpdateTexture(DeviceTexture /*texture*/, const Image& /*image*/, const PixelRect& region) override {
        Note("update");
        m_recording.uploaded = region;
    }
    void DeleteTexture(DeviceTexture /*texture*/) override { Note("delete"); }
    void SetOptions(const DeviceOptions& /*options*/) override { Note("options"); }
    void SetView(const View& view) override {
        Note("view");
        m_recording.view = view;
    }
    void ClearWindow() override { Note("bars"); }
    void Clear(Color /*color*/) override { Note("clear"); }
    void Draw(const DrawState& state, std::span<const hgeVertex> vertices) override {
        // The kind of a primitive is also its number of vertices, so the text counts primitives:
        // 4000 vertices of quads read as "draw 1000".
        Note("draw " + std::to_string(vertices.size() / state.kind));
        m_recording.state = state;
    }
    void Finish() override { Note("finish"); }

private:
    void Note(const std::string& call) { m_recording.calls.push_back(call); }

    Recording& m_recording;
    DeviceTexture m_lastTexture = 0;
};

class RendererTest : public testing::Test {
protected:
    RendererTest() {
        m_renderer.Open(std::make_unique<RecordingDevice>(m_recording), 100, 80);
        m_renderer.BeginScene();
        // Opening and beginning a scene make calls of their own, which the tests don't want to
        // see.
        TakeCalls();
    }

    // Hands over the calls so far and leaves the list empty, so a second use in one test sees only
    // what came after the first.
    std::vector<std::string> TakeCalls() { return std::exchange(m_recording.calls, {}); }

    void DrawQuad(HTEXTURE texture = 0, int blend = BLEND_DEFAULT, HTEXTURE mask = 0) {
        m_renderer.RenderQuad({.v = {}, .tex = texture, .blend = blend, .tex2 = mask});
    }

    // Must stay above m_renderer: members are destroyed in reverse order, and the renderer's
    // device refers to this record.
    Recording m_recording;
    std::vector<std::string> m_log;
    Renderer m_renderer{[this](std::string_view line) { m_log.emplace_back(line); }};
};

TEST_F(RendererTest, LikePrimitivesShareABatchUntilItIsFull) {
    const HTEXTURE texture = m_renderer.CreateTexture(4, 4);
    for (int i = 0; i < 2001; ++i) {
        // Setting what is already set must not end the batch. If one of these three calls did, the
        // loop would give 2001 draws of one quad.
        m_renderer.SetClipping(0, 0, 0, 0);
        m_renderer.SetTransform(0, 0, 0, 0, 0, 0, 0);
        m_renderer.SetTextureClamp(false);
        DrawQuad(texture);
    }
    for (int i = 0; i < 1334; ++i) {
        m_renderer.RenderTriple({});
    }
    for (int i = 0; i < 2001; ++i) {
        m_renderer.RenderLine(0, 0, 1, 1, kWhite, 0);
    }
    m_renderer.EndScene();
    // A batch holds 4000 vertices: 1000 quads, 1333 triples (3999 vertices) or 2000 lines. Each
    // loop goes past a full batch, and the change of primitive draws the remainder.
    EXPECT_THAT(TakeCalls(), ElementsAre("create", "draw 1000", "draw 1000", "draw 1", "draw 1333", "draw 1",
                                         "draw 2000", "draw 1", "finish"));
}

// Each step changes one thing: texture, mask, blend mode, clamping, clipping, then a clear. The
// queued primitive has to go out first, with the state it was queued under.
TEST_F(RendererTest, AChangeOfStateDrawsWhatWasQueuedFirst) {
    const HTEXTURE texture = m_renderer.CreateTexture(4, 4);
    DrawQuad();
    DrawQuad(texture);
    DrawQuad(texture, BLEND_DEFAULT, texture);
    DrawQuad(texture, 0, texture);
    m_renderer.SetTextureClamp(true);
    DrawQuad(texture, 0, texture);
    m_renderer.SetClipping(1, 1, 5, 5);
    m_renderer.RenderLine(0, 0, 1, 1, kWhite, 0);
    m_renderer.Clear(kBlack);
    // "create" comes after the first draw although the texture was made before it: the device gets
    // a texture only when something is first drawn with it.
    EXPECT_THAT(TakeCalls(), ElementsAre("draw 1", "create", "draw 1", "draw 1", "draw 1", "options", "draw 1", "view",
                                         "draw 1", "clear"));
    // The line was drawn last and must not inherit the texture, the mask or the blend mode of the
    // quad before it.
    EXPECT_EQ(m_recording.state.texture, 0);
    EXPECT_EQ(m_recording.state.mask, 0);
    EXPECT_EQ(m_recording.state.blend.word, BLEND_DEFAULT);
}

TEST_F(RendererTest, AFilledQuadJoinsTheBatchAndASwappedDeviceDrawsFromThenOn) {
    const HTEXTURE texture = m_renderer.CreateTexture(4, 4);
    DrawQuad(texture);
    EXPECT_NE(m_renderer.QueueQuad(texture, BLEND_DEFAULT), nullptr);

    Recording other;
    std::unique_ptr<GraphicsDevice> first = m_renderer.SwapDevice(std::make_unique<RecordingDevice>(other));
    m_renderer.QueueQuad(texture, BLEND_DEFAULT);
    m_renderer.QueueQuad(0, BLEND_DEFAULT);
    m_renderer.EndScene();
    // The swap draws the queue on the old device. The new one is given the options and the view,
    // but no "create": the texture keeps its device handle.
    EXPECT_THAT(TakeCalls(), ElementsAre("create", "draw 2"));
    EXPECT_THAT(other.calls, ElementsAre("options", "view", "draw 1", "draw 1", "finish"));
    // Outside a scene there is no room to fill, so the caller gets null.
    EXPECT_EQ(m_renderer.QueueQuad(texture, BLEND_DEFAULT), nullptr);
    // Puts the first device back before the local record goes out of scope, since the second
    // device refers to it.
    m_renderer.SwapDevice(std::move(first));
}

// Different mask offsets don't split a batch. The third quad has another blend mode, so it forces
// out the first two and stays queued itself. Their draw carries the second quad's offset of 2,
// which appears negated in the transform.
TEST_F(RendererTest, ABatchTakesTheMaskTransformOfItsLastQuad) {
    const HTEXTURE mask = m_renderer.CreateTexture(4, 4);
    m_renderer.RenderQuad({.v = {}, .tex2 = mask, .maskOffsetX = 1});
    m_renderer.RenderQuad({.v = {}, .tex2 = mask, .maskOffsetX = 2});
    m_renderer.RenderQuad({.v = {}, .blend = 0, .tex2 = mask, .maskOffsetX = 3});
    EXPECT_THAT(TakeCalls(), ElementsAre("create", "draw 2"));
    EXPECT_EQ(m_recording.state.maskTransform.tx, -2);
}

TEST_F(RendererTest, AQuadWithoutAMaskAfterAMaskedOneLeavesTheMaskBehind) {
    const HTEXTURE texture = m_renderer.CreateTexture(4, 4);
    DrawQuad(texture, BLEND_DEFAULT, texture);
    DrawQuad(texture);
    m_renderer.EndScene();
    EXPECT_THAT(TakeCalls(), ElementsAre("create", "draw 1", "draw 1", "finish"));
    EXPECT_NE(m_recording.state.texture, 0);
    EXPECT_EQ(m_recording.state.mask, 0);
}

TEST_F(RendererTest, AHandFilledBatchIsBounded) {
    int maxCount = 0;
    DrawQuad();
    // The caller gets a buffer to fill and the number of primitives that fit. The quad queued
    // before is drawn first, as the buffer is shared.
    ASSERT_TRUE(m_renderer.StartBatch(HGEPRIM_TRIPLES, 0, 0, BLEND_DEFAULT, &maxCount));
    EXPECT_EQ(maxCount, 1333);
    // The count is cut to the 1333 that fit, so a wrong count can't read past the buffer.
    m_renderer.FinishBatch(INT_MAX);
    m_renderer.EndScene();
    EXPECT_THAT(TakeCalls(), ElementsAre("draw 1", "draw 1333", "finish"));
    EXPECT_FALSE(m_renderer.StartBatch(HGEPRIM_QUADS, 0, 0, BLEND_DEFAULT, &maxCount));
}

TEST_F(RendererTest, ClippingIsCutAtTheScreen) {
    // Pairs of what is asked for and what arrives. {-10, -20, 30, 30} ends at (20, 10), which
    // leaves {0, 0, 20, 10}. A rectangle wholly outside gives an empty clip, but a width of 0 asks
    // for the full 100 by 80 screen. The extreme values would overflow if x and width were added
    // as int.
    const std::pair<PixelRect, PixelRect> cases[] = {
        {{-10, -20, 30, 30}, {0, 0, 20, 10}}, {{90, 70, INT_MAX, INT_MAX}, {90, 70, 10, 10}},
        {{-50, 0, 30, 30}, {0, 0, 0, 30}},    {{INT_MIN, INT_MAX, INT_MIN, INT_MAX}, {0, 80, 0, 0}},
        {{5, 5, 0, 5}, {0, 0, 100, 80}},
    };
    for (const auto& [asked, cut] : cases) {
        m_renderer.SetClipping(asked.x, asked.y, asked.width, asked.height);
        EXPECT_EQ(m_recording.view.clip, cut) << asked.x;
    }
}

TEST_F(RendererTest, OnlyAWriteLockReachesTheDevice) {
    const HTEXTURE texture = m_renderer.CreateTexture(8, 4);
    DrawQuad(texture);
    TakeCalls();

    // A width and height of 0 lock the whole texture. The quad queued above stays queued, since
    // reading changes nothing that it needs.
    const Color* whole = m_renderer.LockTexture(texture, true, 0, 0, 0, 0);
    m_renderer.UnlockTexture(texture);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // The pointer leads to the first pixel of the region: one row of 8 pixels down and 2 across.
    // Rows stay 8 pixels apart, even for a region 6 wide.
    EXPECT_EQ(m_renderer.LockTexture(texture, false, 2, 1, 6, 3), whole + 8 + 2);
    m_renderer.UnlockTexture(texture);
    m_renderer.UnlockTexture(texture);
    // The queued quad must be drawn with the old pixels before the upload. The second unlock finds
    // no lock and does nothing.
    EXPECT_THAT(TakeCalls(), ElementsAre("draw 1", "update"));
    EXPECT_EQ(m_recording.uploaded, (PixelRect{2, 1, 6, 3}));

    // A region must start inside the texture and have no negative size. The last one would pass a
    // check that let x plus width overflow.
    for (const PixelRect& outside :
         {PixelRect{8, 0, 1, 1}, {0, 4, 1, 1}, {-1, 0, 1, 1}, {0, 4, 1, 0}, {4, 0, -1, 1}, {INT_MAX, 0, INT_MAX, 1}}) {
        EXPECT_FALSE(m_renderer.LockTexture(texture, true, outside.x, outside.y, outside.width, outside.height));
    }
}

TEST_F(RendererTest, AFreedTextureDrawsWhatWasQueuedAndNothingAfter) {
    const HTEXTURE freed = m_renderer.CreateTexture(4, 4);
    DrawQuad(freed);
    m_renderer.FreeTexture(freed);
    m_renderer.FreeTexture(freed);
    // A freed handle isn't given out at once to the next texture, so a stale handle can't draw the
    // wrong picture.
    EXPECT_NE(m_renderer.CreateTexture(4, 4), freed);
    // A quad with a freed texture or mask is dropped whole, not drawn without it. The texture made
    // above is never drawn with, so there is no second "create".
    DrawQuad(freed);
    DrawQuad(0, BLEND_DEFAULT, freed);
    m_renderer.EndScene();
    EXPECT_THAT(TakeCalls(), ElementsAre("create", "draw 1", "delete", "finish"));
    EXPECT_EQ(m_renderer.TextureWidth(freed), 0);
}

TEST_F(RendererTest, AnImpossibleTextureIsLogged) {
    for (const HTEXTURE texture : {m_renderer.CreateTexture(0, 4), m_renderer.CreateTexture(INT_MAX, INT_MAX),
                                   m_renderer.CreateTexture(2049, 1), m_renderer.LoadTexture("no image")}) {
        EXPECT_EQ(texture, 0);
    }
    // Each of the four failures returns 0 and logs one line.
    EXPECT_EQ(m_log, std::vector<std::string>(4, "Can't create texture"));
}

// After Close, each call must fail quietly or do nothing, so game code that still holds texture
// handles can go on calling.
TEST_F(RendererTest, NothingTouchesTheDeviceOnceItHasGone) {
    const HTEXTURE texture = m_renderer.CreateTexture(4, 4);
    DrawQuad(texture);
    m_renderer.Close();
    TakeCalls();

    EXPECT_FALSE(m_renderer.BeginScene());
    m_renderer.Clear(kBlack);
    m_renderer.SetClipping(1, 1, 5, 5);
    m_renderer.SetTextureFilter(false);
    DrawQuad(texture);
    m_renderer.FinishBatch(1);
    EXPECT_FALSE(m_renderer.EndScene());
    EXPECT_FALSE(m_renderer.LockTexture(texture, false, 0, 0, 0, 0));
    m_renderer.FreeTexture(texture);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST(Blend, TheLowestBitOfEachFactorWinsUnlessItIsTheDefaults) {
    BlendState blend;
    blend.Apply(0x8 | 0x40 | 0x1000 | 0x80000 | 0x400000);
    EXPECT_EQ(blend.source, BlendFactor::SourceColor);
    EXPECT_EQ(blend.destination, BlendFactor::DestinationColor);
    // Applied to the same state, so this also shows that the factors of the first word don't
    // linger.
    blend.Apply(0x8 | 0x100 | 0x2000);
    EXPECT_EQ(blend.source, BlendFactor::InverseDestinationColor);
    EXPECT_EQ(blend.destination, BlendFactor::InverseSourceAlpha);
}

// The result depends on the words applied before. The explicit word sets the factors One and Zero.
// The default word then changes the source to SourceAlpha, while Zero stays from the explicit word
// and addColor from the first.
TEST(Blend, APlainWordChangesOnlyWhatDiffersFromTheWordBefore) {
    BlendState blend;
    blend.Apply(BLEND_COLORADD | BLEND_ALPHABLEND);
    EXPECT_TRUE(blend.addColor);
    blend.Apply(kBlendExplicit | BLEND_ALPHABLEND | SourceBit(BlendFactor::One) | DestinationBit(BlendFactor::Zero));
    blend.Apply(BLEND_DEFAULT);
    EXPECT_EQ(blend.source, BlendFactor::SourceAlpha);
    EXPECT_EQ(blend.destination, BlendFactor::Zero);
    EXPECT_TRUE(blend.addColor);
}

}  // namespace
}  // namespace Platform
