/*
 * Times one frame of two scenes: a still level of 300 rotated sprites and a crowd of 10,000 that
 * move. An engine benchmark builds its scene in Lua as the global `bench`, runs one untimed frame,
 * times its loop and then clears the scene, since one engine serves the whole run. The Bare
 * versions draw the same layout through BareQuads, so the formulas in the scripts and in C++ have
 * to stay alike. A third pair leaves OpenGL out and times the processor's work for the crowd.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/Harness.h"
#include "engine/core/script/LuaVM.h"
#include "engine/platform/HGE_Impl.h"
#include "engine/scene/EntityManager.h"

namespace Bench {
namespace {

// The scripts below repeat 300 and 10,000 as literals, so a count changed here has to change there
// too.
constexpr int kLevelSprites = 300;
constexpr float kLevelSpriteSide = 96;
constexpr int kSmallSprites = 10000;
constexpr float kSmallSpriteSide = 12;
constexpr float kFrameStep = 1.0F / 60;

/// Where sprite `index` of `count` stands in frame `frame`: spread over the screen, each on a small circle.
void Position(int index, int count, int frame, float& x, float& y) {
    // The phase grows by 0.05 a frame, so a circle takes about 126 frames, and the index sets
    // neighbours apart.
    const float phase = static_cast<float>(frame) * 0.05F + static_cast<float>(index);
    // The remainders scatter the centres without random numbers, so runs are alike: sprite 1 gets
    // 937 % 944 = 937 and x = 977, sprite 2 gets 1874 % 944 = 930 and x = 970, both give or take
    // 10. With x from 30 to 993 and y from 30 to 737, the centres stay on the 1024 by 768 screen.
    x = 40 + static_cast<float>(index * 937 % 944) + 10 * std::cos(phase);
    y = 40 + static_cast<float>(index * 613 % 688) + 10 * std::sin(phase) + 0 * static_cast<float>(count);
}

/// Bare's side of the crowd's frame: the quads, worked out.
void PlaceCrowd(std::vector<hgeVertex>& sprites, int frame) {
    // Counts from 1, as the Lua loop does, so that both sides get the same places; sprite 1 fills
    // corners 0 to 3, sprite 2 corners 4 to 7.
    for (int i = 1; i <= kSmallSprites; ++i) {
        float x = 0, y = 0;
        Position(i, kSmallSprites, frame, x, y);
        PlaceQuad(&sprites[4 * (i - 1)], x, y, kSmallSpriteSide, kSmallSpriteSide, 0);
    }
}

constexpr const char* kLevelScene = R"(
    bench = {CreateSprite()}
    bench[1]:SetSprite('bench/background.bmp')
    bench[1]:SetXY(512, 384)
    for i = 1, 300 do
        local sprite = CreateSprite()
        sprite:SetSprite('bench/sprite.bmp')
        sprite:SetXY(60 + (i * 937) % 904, 60 + (i * 613) % 648)
        sprite:SetAngle(i * 0.1)
        bench[#bench + 1] = sprite
    end
)";

/// The crowd: 10,000 values, each made by the expression `make` and moved every frame by `BenchMove`.
std::string CrowdScene(const std::string& make) {
    // `make` is pasted in as Lua source and runs once per value. `frame` goes up before it is
    // used, so the first move is frame 1, as in SmallSpritesBare.
    return R"(
    bench = {}
    for i = 1, 10000 do
        bench[i] = )" +
           make + R"(
    end
    frame = 0
    function BenchMove()
        frame = frame + 1
        local cos, sin = math.cos, math.sin
        for i = 1, 10000 do
            local phase = frame * 0.05 + i
            bench[i]:SetXY(40 + (i * 937) % 944 + 10 * cos(phase), 40 + (i * 613) % 688 + 10 * sin(phase))
        end
    end
)";
}

const std::string kSmallScene = R"(
    function MakeSmallSprite()
        local sprite = CreateSprite()
        sprite:SetSprite('bench/small.bmp')
        return sprite
    end
)" + CrowdScene("MakeSmallSprite()");

constexpr const char* kClearScene = R"(
    for _, sprite in ipairs(bench) do sprite:Destroy() end
    bench = nil
)";

void ClearScene(Engine& engine) {
    engine.Lua(kClearScene);
    // Destroyed sprites are swept in the manager's next update, so a frame runs before the next
    // benchmark starts.
    engine.Frame();
}

void LevelFrameEngine(benchmark::State& state) {
    Engine& engine = Engine::Instance();
    engine.Lua(kLevelScene);
    engine.Frame();
    for (auto _ : state) {
        engine.Frame();
    }
    ClearScene(engine);
}

void LevelFrameBare(benchmark::State& state) {
    // Called for its effect: the first call opens the window and the OpenGL context, which
    // BareQuads needs when it is built.
    Engine::Instance();
    BareQuads bare;
    std::vector<hgeVertex> background(4), sprites(4 * kLevelSprites);
    PlaceQuad(background.data(), 512, 384, 1024, 768, 0);
    for (int i = 1; i <= kLevelSprites; ++i) {
        PlaceQuad(&sprites[4 * (i - 1)], static_cast<float>(60 + i * 937 % 904), static_cast<float>(60 + i * 613 % 648),
                  kLevelSpriteSide, kLevelSpriteSide, static_cast<float>(i) * 0.1F);
    }
    const GLuint backgroundTexture = bare.Texture(1024, 768, 0xFF204060);
    const GLuint spriteTexture = bare.Texture(96, 96, 0xFF806040);
    for (auto _ : state) {
        // Groups are drawn in order, so the background has to come first. The quads stand still
        // and were placed once, ahead of the loop.
        bare.Frame({{backgroundTexture, &background}, {spriteTexture, &sprites}});
    }
}

void SmallSpritesEngine(benchmark::State& state) {
    Engine& engine = Engine::Instance();
    engine.Lua(kSmallScene);
    engine.Frame();
    for (auto _ : state) {
        Orvane::LuaVM::Instance().CallFunction("BenchMove");
        engine.Frame();
    }
    ClearScene(engine);
}

/// The least that any engine scripted in Lua can do for the crowd: the same script on hand-written points, whose
/// places are drawn as Bare draws its quads.
void SmallSpritesLeast(benchmark::State& state) {
    Engine& engine = Engine::Instance();
    // Has to come before the script, which calls the `NewBarePoint` that this registers.
    DefineBarePoint();
    engine.Lua(CrowdScene("NewBarePoint()"));
    lua_State* lua = Orvane::LuaVM::Instance().GetState();
    // Lua owns the points and doesn't move a userdata, so these addresses hold as long as `bench`
    // keeps the points alive, which is until the last line of this function.
    std::vector<const BarePoint*> points;
    lua_getglobal(lua, "bench");
    for (int i = 1; i <= kSmallSprites; ++i) {
        lua_rawgeti(lua, -1, i);
        points.push_back(static_cast<const BarePoint*>(lua_touserdata(lua, -1)));
        lua_pop(lua, 1);
    }
    lua_pop(lua, 1);

    BareQuads bare;
    std::vector<hgeVertex> sprites(4 * kSmallSprites);
    const GLuint texture = bare.Texture(12, 12, 0xFF806040);
    for (auto _ : state) {
        Orvane::LuaVM::Instance().CallFunction("BenchMove");
        for (size_t i = 0; i < points.size(); ++i) {
            PlaceQuad(&sprites[4 * i], static_cast<float>(points[i]->x), static_cast<float>(points[i]->y),
                      kSmallSpriteSide, kSmallSpriteSide, 0);
        }
        bare.Frame({{texture, &sprites}});
    }
    engine.Lua("bench = nil collectgarbage()");
}

void SmallSpritesBare(benchmark::State& state) {
    Engine::Instance();
    BareQuads bare;
    std::vector<hgeVertex> sprites(4 * kSmallSprites);
    const GLuint texture = bare.Texture(12, 12, 0xFF806040);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        PlaceCrowd(sprites, frame);
        bare.Frame({{texture, &sprites}});
    }
}

/// Takes the batches and draws nothing, so that what is timed is the program's own side of a frame, which a real GPU
/// does not change.
class NoDevice final : public Platform::GraphicsDevice {
public:
    int MaxTextureSide() const override { return kMaxTextureSide; }
    Platform::DeviceTexture CreateTexture(const Platform::Image& /*image*/) override { return ++m_lastTexture; }
    void UpdateTexture(Platform::DeviceTexture /*texture*/, const Platform::Image& /*image*/,
                       const Platform::PixelRect& /*region*/) override {}
    void DeleteTexture(Platform::DeviceTexture /*texture*/) override {}
    void SetOptions(const Platform::DeviceOptions& /*options*/) override {}
    void SetView(const Platform::View& /*view*/) override {}
    void ClearWindow() override {}
    void Clear(Platform::Color /*color*/) override {}
    void Draw(const Platform::DrawState& /*state*/, std::span<const hgeVertex> vertices) override {
        benchmark::DoNotOptimize(vertices.data());
    }
    void Finish() override {}

private:
    static constexpr int kMaxTextureSide = 16384;
    Platform::DeviceTexture m_lastTexture = 0;
};

/// The script call, the update and the queueing of the crowd's frame, with the batches going nowhere.
void SmallSpritesCpuEngine(benchmark::State& state) {
    Engine& engine = Engine::Instance();
    engine.Lua(kSmallScene);
    engine.Frame();
    // The cast holds only while the HGE behind Engine is an HGE_Impl.
    Platform::Renderer& renderer = static_cast<HGE_Impl&>(engine.Hge()).GetRenderer();
    std::unique_ptr<Platform::GraphicsDevice> device = renderer.SwapDevice(std::make_unique<NoDevice>());
    for (auto _ : state) {
        Orvane::LuaVM::Instance().CallFunction("BenchMove");
        engine.Entities().Update(kFrameStep);
        renderer.BeginScene();
        engine.Entities().Render();
        renderer.EndScene();
    }
    // The real device has to be back before ClearScene, which runs a whole frame; later benchmarks
    // draw with it as well.
    renderer.SwapDevice(std::move(device));
    state.SetItemsProcessed(state.iterations() * kSmallSprites);
    ClearScene(engine);
}

/// What Bare does on the processor for the same frame.
void SmallSpritesCpuBare(benchmark::State& state) {
    std::vector<hgeVertex> sprites(4 * kSmallSprites);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        PlaceCrowd(sprites, frame);
        // Without this the compiler could drop the placing, as nothing else reads the vertices.
        benchmark::DoNotOptimize(sprites.data());
    }
    state.SetItemsProcessed(state.iterations() * kSmallSprites);
}

}  // namespace

// UseRealTime adds `/real_time` to the name, and bench/Main.cpp looks results up by the whole of
// it, as in `LevelFrame/Engine/real_time`; a name changed here alone would lose its row in the
// table.
BENCHMARK(LevelFrameEngine)->Name("LevelFrame/Engine")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LevelFrameBare)->Name("LevelFrame/Bare")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SmallSpritesEngine)->Name("SmallSprites/Engine")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SmallSpritesLeast)->Name("SmallSprites/Least")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SmallSpritesBare)->Name("SmallSprites/Bare")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SmallSpritesCpuEngine)->Name("SmallSpritesCpu/Engine")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SmallSpritesCpuBare)->Name("SmallSpritesCpu/Bare")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace Bench
