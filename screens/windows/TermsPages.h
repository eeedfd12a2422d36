#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Client::Windows {

// The addresses of the game's terms of use and privacy policy, a packaged setting ("TermsPagesConfig").
struct TermsPages {
    std::string TermsUrl = "https://quintavo.orvanta.com/terms.html";
    std::string PrivacyUrl = "https://quintavo.orvanta.com/privacy.html";

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"TermsUrl", &TermsPages::TermsUrl},
                          engine::json::Field{"PrivacyUrl", &TermsPages::PrivacyUrl}};
    }

    static constexpr const char* ASSET_NAME = "TermsPagesConfig";
    // The packaged setting, or the defaults above when the resources hold none.
    static TermsPages Load();
    // The address of a link id ("terms", "privacy"), when it is one and names a web page (http or https);
    // anything else is logged and refused, so a changed setting cannot hand the system another kind of
    // address to open.
    std::optional<std::string> PageFor(std::string_view linkId) const;
};

}  // namespace Client::Windows
