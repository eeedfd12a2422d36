#include "engine/input/SdlEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

SDL_Event Wheel(int x, int y, float preciseY, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = 0;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    event.wheel.preciseY = preciseY;
    event.wheel.direction = direction;
    return event;
}

// A wheel turn is a scroll where the pointer is, in drawable pixels from the lower left, by its notches; a
// flipped wheel (natural scrolling) is turned back, and a wheel the touch screen fakes is no wheel.
TEST(SdlEventsTest, AWheelTurnIsAScrollAtThePointer) {
    SdlEventTranslator translator;
    std::vector<InputEvent> events;
    translator.Translate(Wheel(100, 50, 1.5f), {864, 1536}, 2, events);
    translator.Translate(Wheel(10, 20, 1, SDL_MOUSEWHEEL_FLIPPED), {864, 1536}, 2, events);
    SDL_Event touch = Wheel(0, 0, 1);
    touch.wheel.which = SDL_TOUCH_MOUSEID;
    translator.Translate(touch, {864, 1536}, 2, events);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Scroll);
    EXPECT_EQ(events[0].position, Vector2(200, 1436));
    EXPECT_EQ(events[0].scrollDelta, Vector2(0, 1.5f));
    EXPECT_EQ(events[1].scrollDelta, Vector2(0, -1));
}

}  // namespace
}  // namespace engine
