/*
 * Draws one frame of the running App into an off-screen target and writes it to disk.
 */
#include "platform/tools/testing/SaveRender.h"

#include <filesystem>

#include "engine/loop/App.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"

namespace Orvanta::Tools::testing {

void SaveRender(int width, int height, const std::string& path) {
    auto target = engine::render::RenderTarget::Offscreen(width, height);
    engine::render::UiRenderer renderer(*target);
    // The frame runs before the drawing, so changes made since the previous frame can take effect
    // in the picture.
    engine::App::Current().Step(1.0f / 60);
    renderer.DrawFrame();
    // Does nothing when the folder already exists.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    target->SavePng(path);
}

}  // namespace Orvanta::Tools::testing
