#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/tools/KeyTranslation.h"
#include "engine/ui/Button.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Scripts::Game::testing {

// Translates the keys a test gives; any other key stays itself.
class TableTranslator : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool emptyIfNotFound) override;

    std::map<std::string, std::string, std::less<>> texts;
};

// A window manager over the repository's packaged resources, for the settings pop-ups' templates, with the
// test's own translations.
class PopupFixture : public Orvanta::UI::testing::WindowsFixture {
  protected:
    PopupFixture();

    TableTranslator translator;
    Orvanta::Core::Tools::ScopedKeyTranslator scopedTranslator{translator};

    // The button at a path below the window's root object; fails the test when there is none.
    static engine::ui::Button& ButtonAt(const engine::Component& window, std::string_view path);
};

}  // namespace Client::Scripts::Game::testing
