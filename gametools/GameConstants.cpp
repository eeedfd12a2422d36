/*
 * Keeps one process-wide set of support links, which Configure overlays and the accessors read.
 */
#include "gametools/GameConstants.h"

#include <utility>

namespace Client::GameConstants {

namespace {

SupportLinksConfig& Links() {
    static SupportLinksConfig links;
    return links;
}

// An empty value means "not given", so a partial configuration keeps the links already in place.
void KeepUnlessEmpty(std::string& target, std::string value) {
    if (!value.empty())
        target = std::move(value);
}

}  // namespace

void Configure(SupportLinksConfig config) {
    SupportLinksConfig& links = Links();
    KeepUnlessEmpty(links.PrivacyUrl, std::move(config.PrivacyUrl));
    KeepUnlessEmpty(links.TermsUrl, std::move(config.TermsUrl));
    KeepUnlessEmpty(links.SupportMail, std::move(config.SupportMail));
}

// Refers to the stored string itself, so a later Configure also changes what a held reference
// shows.
const std::string& PrivacyUrl() {
    return Links().PrivacyUrl;
}
const std::string& TermsUrl() {
    return Links().TermsUrl;
}
const std::string& SupportMail() {
    return Links().SupportMail;
}

}  // namespace Client::GameConstants
