#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/tools/KeyTranslation.h"

namespace Orvanta::Localizations::testing {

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

// Checks that every shipped table of an offered language holds each key with a non-empty text. A missing key
// is a fatal failure: wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test there.
void ExpectEveryShippedTableTranslates(std::initializer_list<std::string_view> keys);

}  // namespace Orvanta::Localizations::testing
