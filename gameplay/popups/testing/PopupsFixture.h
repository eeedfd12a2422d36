#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Game::testing {

// One shipped text table ("lockit_<code>.bin" of the packaged streaming assets), read directly.
class ShippedTexts : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    explicit ShippedTexts(std::string_view code);
    std::string TranslateKey(std::string_view key, bool emptyIfNotFound) override;
    // The key's text; nothing when the table lacks it.
    const std::string* Find(std::string_view key) const;

  private:
    std::map<std::string, std::string, std::less<>> _texts;
};

// A window manager with the English texts of the game installed and the packaged resources as the root.
class PopupsFixture : public Orvanta::UI::testing::WindowsFixture {
  protected:
    PopupsFixture();

    // The Firebase events sent so far, each as its name followed by its parameters as "key=value".
    static std::vector<std::vector<std::string>> SentEvents();
    // The shown window stays on top: the manager's open of it has run its 0.3 s show.
    void ShowAndSettle(Orvanta::UI::BaseWindow& window);

    ShippedTexts english{"en"};
    Orvanta::Core::Tools::ScopedKeyTranslator scopedTexts{english};
};

}  // namespace Client::Game::testing
