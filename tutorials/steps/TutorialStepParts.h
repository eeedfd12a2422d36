#pragma once

#include <string>
#include <string_view>

#include "engine/errors/Errors.h"
#include "screens/windows/TutorialWindow.h"
#include "tutorials/module/TutorialInputHandler.h"
#include "tutorials/module/TutorialObjectRegistry.h"
#include "tutorials/views/TutorShadowController.h"
#include "tutorials/views/TutorialBackgroundWithVoid.h"

// What the lesson's five steps share beyond the step base: the scene objects they look up, their help texts
// and their timings.
namespace Client::Scripts::Data::Tutorials::StepParts {

inline constexpr float kHighlightDuration = 0.175f;  // the cut-out and the hint shadow
inline constexpr float kFadeDuration = 1.0f / 6;     // help panels, finger, background
inline constexpr float kPauseAfterCleanup = 1;       // after steps 2, 3 and 4
inline constexpr const char* kHighlightOpen = "<color=#FFC600>";
inline constexpr const char* kHighlightClose = "</color>";

// The registered object's component of the type; an error naming the id and the step when there is none.
template <class T>
T& Require(const Orvanta::Tutorials::TutorialObjectRegistry* registry, const std::string& id,
           std::string_view step) {
    T* found = registry ? registry->Get<T>(id) : nullptr;
    if (!found)
        throw engine::InvalidOperationError("[" + std::string(step) + "] The tutorial window has no \"" + id +
                                            "\" object of the kind the step needs.");
    return *found;
}

// The window's parts of the lesson; an error naming the part when the window lacks it.
Client::Scripts::Tutorials::TutorialBackgroundWithVoid& Background(Windows::TutorialWindow& window);
Client::Scripts::Tutorials::TutorShadowController& HintShadow(Windows::TutorialWindow& window);
Orvanta::Tutorials::UI::CanvasElements::TutorialInputHandler& InputHandler(Windows::TutorialWindow& window);
Windows::TutorialWindow& Window(Windows::TutorialWindow* window);

// The word in the highlight colour, upper-cased by the rules of the game's language.
std::string Highlighted(const std::string& word);
// The key's translation with the highlighted text in its placeholder; empty when that yields nothing.
std::string FormatHelp(std::string_view key, const std::string& highlighted);

}  // namespace Client::Scripts::Data::Tutorials::StepParts
