#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "keyboard/view/KeyboardRow.h"
#include "keyboard/view/KeyboardView.h"
#include "screens/windows/TutorialWindow.h"
#include "screens/windows/WinWindow.h"
#include "tutorials/views/TutorialLetterButton.h"
#include "ui/windows/WindowsManager.h"

namespace Client::testing {

// The key the lesson makes touchable now, if any.
inline Client::UI::Tutorial::TutorialLetterButton* GuidedKey(Client::Windows::TutorialWindow& window) {
    for (const auto& row : window.KeyboardView()->KeyboardRowsForTutorial())
        for (const auto& key : row->LettersForTutorial())
            if (auto* tutorialKey = dynamic_cast<Client::UI::Tutorial::TutorialLetterButton*>(key.Get()))
                if (auto* image = tutorialKey->GetGameObject().GetComponent<engine::ui::Image>();
                    image && image->RaycastTarget() && tutorialKey->GetGameObject().ActiveInHierarchy())
                    return tutorialKey;
    return nullptr;
}

// Plays the tutorial level on the open tutorial window by tapping only what the lesson points at: the start
// button, each key the finger shows, the hint button when asked. `step` runs a frame and `tapAt` taps a world
// point at a player's pace. Ends once the win window is open, or after 1200 frames; returns the taps, e.g.
// "start L O W ...".
inline std::string PlayLesson(Orvanta::UI::WindowsManager& windows, const std::function<void()>& step,
                              const std::function<void(engine::Vector3)>& tapAt) {
    const auto tap = [&](const engine::Component& component) {
        const auto corners = engine::ui::RequireRectTransform(component).GetWorldCorners();
        tapAt((corners[0] + corners[2]) * 0.5f);
    };
    std::string taps;
    for (int frame = 0; frame < 1200 && taps.size() < 400 && !windows.IsOpened<Client::Windows::WinWindow>();
         ++frame) {
        step();
        auto* window = windows.GetCachedWindowByType<Client::Windows::TutorialWindow>();
        if (!window || !window->IsShowing())
            continue;
        if (auto* start = window->StartTutorialButton();
            start && start->GetGameObject().ActiveInHierarchy() && start->IsInteractable()) {
            tap(*start);
            taps += "start ";
        } else if (Client::UI::Tutorial::TutorialLetterButton* key = GuidedKey(*window)) {
            tapAt(key->GetPositionFrame());
            taps += std::string(1, static_cast<char>(key->Symbol())) + " ";
        } else if (auto* hint = window->BoosterButton();
                   hint && hint->IsInteractable() && hint->GetGameObject().ActiveInHierarchy()) {
            tap(*hint);
            taps += "hint ";
        }
    }
    return taps;
}

}  // namespace Client::testing
