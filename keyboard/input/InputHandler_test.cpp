/*
 * Plays a scripted finger through a handler resolved from a container and compares the whole
 * sequence of events, so an extra or missing one fails the test.
 */
#include "keyboard/input/InputHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/AppFixture.h"

namespace ClientMigration::Scripts {
namespace {

using InputHandlerTest = engine::testing::AppFixture;

TEST_F(InputHandlerTest, MovesAndRestsRaiseThePositionEveryFrameAndOnlyAnEndedTouchIsARelease) {
    // The test never calls Tick() itself: the handler is ticked as the frames are stepped.
    engine::di::ContainerBuilder builder;
    builder.RegisterSingleton<InputHandler>();
    auto container = builder.Build();
    auto handler = container->Resolve<InputHandler>();
    std::vector<std::string> events;
    handler->OnMove().Add([&](engine::Vector2 p) {
        events.push_back("move " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    });
    handler->OnPointerUp().Add([&] { events.push_back("up"); });

    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::SetSource(input);
    input->Press({10, 20}).MoveTo({15, 25}).Wait().Cancel();  // begun, moved, stationary, cancelled
    input->Wait().Press({40, 50}).Release();                  // nothing down, begun, ended
    // Seven scripted frames and one spare. Frames 2 and 3 each give "move 15,25", frame 7 gives
    // "up"; the begun, cancelled and empty frames add nothing.
    Steps(8);
    EXPECT_EQ(events, (std::vector<std::string>{"move 15,25", "move 15,25", "up"}));
}

}  // namespace
}  // namespace ClientMigration::Scripts
