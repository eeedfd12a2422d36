#pragma once

#include <string>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "ui/localization/testing/ShippedTexts.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Game::testing {

using Orvanta::Localizations::testing::ShippedTexts;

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
