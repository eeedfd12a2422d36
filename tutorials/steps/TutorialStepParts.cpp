/*
 * Gives the lesson's steps checked access to the tutorial window's parts and builds their
 * highlighted help texts. The window accessors all go through one null check, so an absent part
 * ends in an error that names it.
 */
#include "tutorials/steps/TutorialStepParts.h"

#include <stdexcept>

#include "core/tools/StringExtensions.h"

#include "engine/text/CaseMapping.h"
#include "engine/text/Format.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::Data::Tutorials::StepParts {

namespace {

// A failed dynamic_cast yields null, so a part of the wrong type is reported just like an absent
// one. The name completes the message, as in "The tutorial window has no hint shadow."
template <class T>
T& Part(T* part, const char* name) {
    if (!part)
        throw engine::InvalidOperationError(std::string("[TutorialStep] The tutorial window has no ") + name +
                                            ".");
    return *part;
}

}  // namespace

Windows::TutorialWindow& Window(Windows::TutorialWindow* window) {
    return Part(window, "window");
}

Client::Scripts::Tutorials::TutorialBackgroundWithVoid& Background(Windows::TutorialWindow& window) {
    return Part(
        dynamic_cast<Client::Scripts::Tutorials::TutorialBackgroundWithVoid*>(window.BackgroundWithVoid()),
        "background with a cut-out");
}

Client::Scripts::Tutorials::TutorShadowController& HintShadow(Windows::TutorialWindow& window) {
    // The shadow itself is checked before its controller is asked for.
    return Part(dynamic_cast<Client::Scripts::Tutorials::TutorShadow*>(window.HintShadow()), "hint shadow")
        .Controller();
}

Orvanta::Tutorials::UI::CanvasElements::TutorialInputHandler& InputHandler(Windows::TutorialWindow& window) {
    return Part(
        dynamic_cast<Orvanta::Tutorials::UI::CanvasElements::TutorialInputHandler*>(window.InputHandler()),
        "input handler");
}

std::string Highlighted(const std::string& word) {
    // Only the word is upper-cased, not the tags: in English "sun" becomes
    // "<color=#FFC600>SUN</color>".
    return kHighlightOpen +
           engine::ToUpper(word, Orvanta::Localizations::AppLocalization::GetCurrentLanguageString()) +
           kHighlightClose;
}

std::string FormatHelp(std::string_view key, const std::string& highlighted) {
    // A translation whose placeholders cannot be formatted gives an empty text and does not stop
    // the step.
    try {
        return engine::Format(Orvanta::Core::Tools::Extensions::Translate(key), highlighted);
    } catch (const engine::ArgumentError&) {
        return {};
    }
}

}  // namespace Client::Scripts::Data::Tutorials::StepParts
