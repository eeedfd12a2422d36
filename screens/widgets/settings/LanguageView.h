/*
 * Supplies a language row's text from the shared language-name provider, for the value passed in
 * and not for the one the row holds; selection itself is the base class's work.
 */
#pragma once

#include <string>

#include "model/SystemLanguageOrvanta.h"
#include "services/keyboard/SelectableElement.h"
#include "services/providers/LanguageName.h"

namespace Client::Settings {

// A language's row in the settings' level-language choice.
class LanguageView : public Scripts::Game::SelectableElement<Orvanta::Localizations::SystemLanguageOrvanta> {
  public:
    std::string GetTextValue(Orvanta::Localizations::SystemLanguageOrvanta value) const override {
        return DataManger::AppDataProvider::LanguageName(value);
    }
};

}  // namespace Client::Settings
