/*
 * Turns one SDL event per call into zero, one or two engine events, appended to the caller's
 * vector. Two pieces of state last between calls: whether the left mouse button is held, and which
 * number each touching finger has. A down event sets that state, moves and releases are matched
 * against it, and a release clears it, so one translator must see the events in the order SDL
 * delivers them.
 */
#include "engine/input/SdlEvents.h"

#include <SDL_touch.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Gives the number of a touch that is down. With create set, an unknown touch gets a number;
// without it the result is -1, and Translate then drops the event, such as a move whose down was
// not seen.
int SdlEventTranslator::FingerOf(SDL_FingerID finger, bool create) {
    if (auto found = _fingers.find(finger); found != _fingers.end())
        return found->second;
    if (!create)
        return -1;
    // The smallest number no finger down holds.
    int id = 1;
    // Numbers are reused: with 1 and 2 down and 1 lifted, the next touch is 1 again. Starting at 1
    // keeps touches apart from kMouseFinger.
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& entry) { return entry.second == id; }))
        ++id;
    _fingers.emplace(finger, id);
    return id;
}

void SdlEventTranslator::Translate(const SDL_Event& event, Vector2 drawableSize, float pixelsPerPoint,
                                   std::vector<InputEvent>& out) {
    // SDL counts y downwards from the top. With 2 pixels per point and a height of 1536, the point
    // (100, 50) becomes (200, 1436).
    auto fromPoints = [&](int x, int y) {
        return Vector2(static_cast<float>(x) * pixelsPerPoint, drawableSize.y - static_cast<float>(y) * pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID. Taking those too
            // would count one touch twice, as finger 0 and as its own number.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            _mouseDown = true;
            out.push_back(InputEvent::FingerDown(kMouseFinger, fromPoints(event.button.x, event.button.y)));
            return;
        case SDL_MOUSEMOTION:
            // Hovering without the button held is no finger movement.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown)
                return;
            out.push_back(InputEvent::FingerMove(kMouseFinger, fromPoints(event.motion.x, event.motion.y)));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown)
                return;
            _mouseDown = false;
            out.push_back(InputEvent::FingerUp(kMouseFinger, fromPoints(event.button.x, event.button.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions are fractions of the window, so they need no pixel density: (0.25,
            // 0.25) in an 800 by 1000 drawable is (200, 750).
            Vector2 position(event.tfinger.x * drawableSize.x, (1 - event.tfinger.y) * drawableSize.y);
            int id = FingerOf(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0)
                return;
            if (event.type == SDL_FINGERDOWN) {
                out.push_back(InputEvent::FingerDown(id, position));
            } else if (event.type == SDL_FINGERMOTION) {
                out.push_back(InputEvent::FingerMove(id, position));
            } else {
                out.push_back(InputEvent::FingerUp(id, position));
                // Frees the number for the next touch once its last event is out.
                _fingers.erase(event.tfinger.fingerId);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            std::optional<KeyCode> key = KeyOf(event.key.keysym.sym);
            if (!key || (event.type == SDL_KEYDOWN && event.key.repeat && *key == KeyCode::Escape))
                return;
            if (event.type == SDL_KEYUP) {
                out.push_back(InputEvent::KeyUp(*key));
                return;
            }
            // A held key gives one KeyDown, but its repeats still reach the text lines below, so
            // holding Backspace goes on deleting.
            if (!event.key.repeat)
                out.push_back(InputEvent::KeyDown(*key));
            if (*key == KeyCode::Backspace)
                out.push_back(InputEvent::Text("\b"));
            else if (*key == KeyCode::Return)
                out.push_back(InputEvent::Text("\n"));
            return;
        }
        case SDL_TEXTINPUT:
            out.push_back(InputEvent::Text(event.text.text));
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                return;
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(InputEvent::Scroll(fromPoints(event.wheel.mouseX, event.wheel.mouseY),
                                             {event.wheel.preciseX * flip, event.wheel.preciseY * flip}));
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
