/*
 * Reads the terms and privacy addresses from a packaged asset and decides which of them may be
 * opened. Load falls back to the defaults in the struct, and PageFor checks an address each time
 * it is asked for, so a bad setting is caught at use and not at loading.
 */
#include "screens/windows/TermsPages.h"

#include <memory>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/text/CaseMapping.h"

namespace Client::Windows {
namespace {

struct TermsPagesAsset : engine::DataAsset {
    TermsPages Pages;
};

// Kept in the App's local storage, so the asset type is registered once for each App.
struct Registration {
    bool done = false;
};

bool IsWebAddress(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"})
        if (url.size() > scheme.size() && engine::ToLowerInvariant(url.substr(0, scheme.size())) == scheme)
            return true;
    return false;
}

}  // namespace

TermsPages TermsPages::Load() {
    auto& registration = engine::App::Current().Local<Registration>();
    if (!registration.done) {
        engine::Resources::RegisterAssetType<TermsPagesAsset>(ASSET_NAME, [](std::string_view text) {
            auto asset = std::make_shared<TermsPagesAsset>();
            asset->Pages = engine::json::FromJson<TermsPages>(text);
            return asset;
        });
        registration.done = true;
    }
    try {
        // A null asset falls through to the defaults, just as the caught error does.
        if (auto asset = engine::Resources::Load<TermsPagesAsset>(ASSET_NAME))
            return asset->Pages;
    } catch (const engine::InvalidOperationError&) {
        // No packaged resources in this run: the built-in addresses.
    }
    return {};
}

std::optional<std::string> TermsPages::PageFor(std::string_view linkId) const {
    const std::string* url = linkId == "terms" ? &TermsUrl : linkId == "privacy" ? &PrivacyUrl : nullptr;
    // An unknown id gives an empty result without a log entry; only a known id with a bad address
    // is logged.
    if (!url)
        return std::nullopt;
    if (!IsWebAddress(*url)) {
        engine::Log::Error("[TermsWindow] The " + std::string(linkId) + " page is not a web address: \"" +
                           *url + "\"");
        return std::nullopt;
    }
    return *url;
}

}  // namespace Client::Windows
