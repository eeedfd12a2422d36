#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Orvanta::Core::DataManager {

// The settings of the content decryption: the pass phrase with which the content servers encrypt theme
// documents and the previous edition stored its theme files (16 printable ASCII characters). A deployment
// gives its own through a configuration asset of this record; the default stands when it gives none. The
// pass phrase is never shown or logged.
struct ContentCryptoConfig {
    static constexpr std::string_view DefaultThemePassphrase = "quintavo-themes!";

    std::string ThemePassphrase{DefaultThemePassphrase};

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"ThemePassphrase", &ContentCryptoConfig::ThemePassphrase}};
    }
};

}  // namespace Orvanta::Core::DataManager
