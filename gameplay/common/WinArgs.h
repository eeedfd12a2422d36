#pragma once

#include <functional>
#include <memory>

#include "Levels.pb.h"
#include "engine/object/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/windows/BaseGameWindow.h"

namespace Client::GameLifecycle::Data {

// What the win state hands the win screen of a word level.
struct WinArgs {
    // Carried along for the screen's opener; may be empty.
    std::function<void()> OnShowed;
    // The solved level: its phrase, solution and clue words.
    com::orvanta::quintavo::ThemeLevel Level;
    // The level's game screen.
    engine::Ref<Orvanta::UI::BaseGameWindow> GameWindow;
    // The level's fact picture when one was loaded.
    std::shared_ptr<engine::ui::Texture> FactImageTexture;
    bool IsTutorial = false;
    // Some clue answer has nine characters or more, which takes the wide clue rows.
    bool IsNineOrMoreSymbolsInAnswer = false;
};

}  // namespace Client::GameLifecycle::Data
