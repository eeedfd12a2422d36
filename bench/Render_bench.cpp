#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "bench/Allocations.h"
#include "engine/loop/App.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Counts the program's allocations, so that the benchmark can report those of a steady frame.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// The standard library's temporary buffers (a stable sort or partition) take memory through this form; it
// must come from the same allocator as the deletes below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
long CountedAllocations() {
    return gAllocations.load(std::memory_order_relaxed);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// A board-like screen: 500 graphics on one canvas, 200 of them one-letter text cells over cell sprites, the
// rest panels and keys.
struct BusyScreen {
    engine::App app;
    std::unique_ptr<engine::render::RenderTarget> target;
    std::unique_ptr<engine::render::UiRenderer> renderer;

    BusyScreen() {
        engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
        engine::ui::Display::SetSize({1080, 1920});
        target = engine::render::RenderTarget::Offscreen(1080, 1920);
        renderer = std::make_unique<engine::render::UiRenderer>(*target);
        engine::ui::RectTransform& canvas = engine::ui::CreateUiObject("Canvas");
        canvas.GetGameObject().AddComponent<engine::ui::Canvas>();
        auto cell = engine::render::SpriteLibrary::Load("cell");
        auto key = engine::render::SpriteLibrary::Load("key");
        for (int i = 0; i < 300; ++i) {
            engine::ui::RectTransform& rect = engine::ui::CreateUiObject("Cell", &canvas);
            rect.SetLayout({0, 0}, {0, 0}, {0, 0},
                           {static_cast<float>(i % 15) * 70.0f, static_cast<float>(i / 15) * 90.0f},
                           {64, 80});
            auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
            image.SetSprite(i < 200 ? cell : key);
            image.SetType(engine::ui::ImageType::Sliced);
            if (i < 200) {
                engine::ui::RectTransform& label = engine::ui::CreateUiObject("Letter", &rect);
                label.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                auto& text = label.GetGameObject().AddComponent<engine::ui::Text>();
                text.SetText(std::string(1, static_cast<char>('A' + i % 26)));
                text.SetFontSize(44);
                text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
                text.SetColor({0.1f, 0.1f, 0.2f, 1});
            }
        }
        app.Step(1.0f / 60.0f);
        renderer->DrawFrame();
    }
};

// The CPU work of a frame's draw lists, once the screen has been drawn: no allocation and no new glyph
// textures are expected.
void BuildDrawListsOfABusyScreen(benchmark::State& state) {
    BusyScreen screen;
    int pages = screen.renderer->Glyphs().PageCount();
    int textures = screen.renderer->Textures().TexturesMade() + screen.renderer->Parts().PartsMade();
    int glyphs = screen.renderer->Glyphs().GlyphsRendered();
    long allocations = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        screen.renderer->BuildDrawLists();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(gAllocations.load() - allocations) / static_cast<double>(std::max(1L, frames));
    state.counters["new_glyphs"] = screen.renderer->Glyphs().GlyphsRendered() - glyphs;
    state.counters["new_textures"] =
        (screen.renderer->Glyphs().PageCount() - pages) +
        (screen.renderer->Textures().TexturesMade() + screen.renderer->Parts().PartsMade() - textures);
    state.counters["batches"] = screen.renderer->BatchCount();
}
BENCHMARK(BuildDrawListsOfABusyScreen)->Unit(benchmark::kMicrosecond);

// The same screen drawn by SDL's software renderer into a 1080 x 1920 surface.
void SoftwareFrameOfABusyScreen(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        screen.renderer->DrawFrame();
        benchmark::DoNotOptimize(screen.target->Renderer());
    }
}
BENCHMARK(SoftwareFrameOfABusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
