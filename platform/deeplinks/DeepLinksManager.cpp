/*
 * Parses links of the game's scheme, reports them to analytics and passes them on. A link that
 * arrives while the game runs comes through the handler set by Initialize and is raised as an
 * event, while the start link is pulled by GrabDeeplink. Both ways share TryParseDeeplink and
 * _reportedStartLink, which keeps one link from being reported by both.
 */
#include "platform/deeplinks/DeepLinksManager.h"

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/net/UrlEscape.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/notifications/NotificationsManager.h"

namespace Orvanta::DeepLinks {
namespace {

// Only the letters A to Z are folded, whatever the locale; other characters must match exactly.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i]))
            return false;
    }
    return true;
}

}  // namespace

DeepLinksManager::~DeepLinksManager() {
    Dispose();
}

void DeepLinksManager::Initialize() {
    // Dropping the earlier handler first keeps a repeated Initialize from handling each link
    // twice.
    Dispose();
    std::shared_ptr<engine::AppLinks> links = engine::App::Current().GetPlatform().links;
    if (!links)
        return;
    _links = links;
    _activatedHandler =
        links->OnDeepLinkActivated().Add([this](const std::string& link) { OnReceiveDynamicLink(link); });
}

void DeepLinksManager::Dispose() {
    // The handler captures this, so it must be removed before the manager goes; the destructor
    // does so through here. The weak pointer covers links that ended first, when there is nothing
    // left to remove from.
    if (auto links = _links.lock(); links && _activatedHandler)
        links->OnDeepLinkActivated().Remove(_activatedHandler);
    _links.reset();
    _activatedHandler = 0;
}

std::optional<GrabbedDeeplink> DeepLinksManager::TryParseDeeplink(std::string_view link) {
    if (link.empty())
        return std::nullopt;
    std::size_t question = link.find('?');
    std::string_view head = link.substr(0, question);
    std::string_view tail =
        question == std::string_view::npos ? std::string_view() : link.substr(question + 1);
    if (head.empty()) {  // "?..." alone: the query is the only part
        head = tail;
        tail = {};
    }
    // The scheme is read at each call, so a change through SetScheme applies from the next link
    // on.
    const std::string prefix = Notifications::NotificationsManager::Scheme() + "://";
    if (!StartsWithIgnoringCase(head, prefix))
        return std::nullopt;

    // The type keeps its letter case, and the query is present even when it has no pairs, which
    // SendAnalytics relies on when it dereferences it.
    GrabbedDeeplink parsed{std::string(head.substr(prefix.size())), DeepLinkQuery{}};
    while (!tail.empty()) {
        std::size_t amp = tail.find('&');
        std::string_view piece = tail.substr(0, amp);
        tail = amp == std::string_view::npos ? std::string_view() : tail.substr(amp + 1);
        std::size_t equals = piece.find('=');
        if (piece.empty() || equals == std::string_view::npos)
            continue;
        std::string_view value = piece.substr(equals + 1);
        // Splitting comes before decoding, so escaped separators stay part of the text:
        // "k%26=v%3D" gives the name "k&" and the value "v=", while "c=3=4" gives "3".
        value = value.substr(0, value.find('='));  // text after a second "=" is dropped
        (*parsed.Query)[engine::net::UnescapeUrlPercent(piece.substr(0, equals))] =
            engine::net::UnescapeUrlPercent(value);
    }
    return parsed;
}

std::optional<GrabbedDeeplink> DeepLinksManager::GrabDeeplink() {
    const auto& links = engine::App::Current().GetPlatform().links;
    if (!links || links->AbsoluteUrl().empty())
        return std::nullopt;
    const std::string& url = links->AbsoluteUrl();
    auto parsed = TryParseDeeplink(url);
    if (!parsed) {
        engine::Log::Info("[DeepLinks] Not a link of the game: " + url);
        return std::nullopt;
    }
    // The start link comes back at every grab (after each reload for a new session), but it opened the game
    // once.
    engine::Log::Info("[DeepLinks] The game was opened with the link " + url + " of type " + parsed->Type);
    // Only the last reported text is remembered, so a different start link is reported in its
    // turn.
    if (_reportedStartLink != url) {
        _reportedStartLink = url;
        SendAnalytics(*parsed);
    }
    return parsed;
}

void DeepLinksManager::OnReceiveDynamicLink(const std::string& link) {
    auto parsed = TryParseDeeplink(link);
    if (!parsed) {
        engine::Log::Info("[DeepLinks] Not a link of the game: " + link);
        return;
    }
    engine::Log::Info("[DeepLinks] Received the link " + link + " of type " + parsed->Type);
    // A link that arrives while running becomes the start link too; it is reported here, not again on a grab.
    _reportedStartLink = link;
    // Analytics comes before the event, so the report is made before any subscriber acts on the
    // link.
    SendAnalytics(*parsed);
    _receiveDynamicLink.Invoke(parsed->Type, parsed->Query);
}

void DeepLinksManager::SendAnalytics(const GrabbedDeeplink& link) const {
    auto valueOf = [&link](const char* key) {
        auto found = link.Query->find(key);
        // A missing name is reported as empty text, so a link without a query still sends its
        // event.
        return found == link.Query->end() ? std::string() : found->second;
    };
    Analytics::AnalyticsManager::SendNotificationOpen(valueOf("key"), valueOf("notification_time"));
}

}  // namespace Orvanta::DeepLinks
