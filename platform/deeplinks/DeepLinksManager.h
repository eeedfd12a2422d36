#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/platform/AppLinks.h"

namespace Orvanta::DeepLinks {

using DeepLinkQuery = std::map<std::string, std::string>;

// A recognised link: its type and its query, split into names and values.
struct GrabbedDeeplink {
    std::string Type;
    std::optional<DeepLinkQuery> Query;

    bool operator==(const GrabbedDeeplink&) const = default;
};

// Recognises the links that open the game (a tapped notification's, or any other of the game's scheme),
// reports each to analytics ("push_open") and hands it to the game.
//
// A link is the notifications' Scheme (NotificationsManager) "://", compared without regard to letter case,
// then the type, then optionally "?" and "&"-joined key=value pairs; keys and values are percent-decoded, a
// piece without "=" is dropped and a later equal key wins. The link the App was started with is read again at
// every GrabDeeplink (it is not consumed) but reported once; each link that arrives while the game runs is
// reported and raised as ReceiveDynamicLink. Main thread only.
class DeepLinksManager : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    using ReceiveDynamicLinkDelegate = engine::Event<const std::string&, const std::optional<DeepLinkQuery>&>;

    ~DeepLinksManager() override;

    // Follows the engine's links that arrive while the game runs; Dispose stops.
    void Initialize() override;
    void Dispose() override;

    // The parsed link the App was started with; none when it has none or it is not the game's.
    virtual std::optional<GrabbedDeeplink> GrabDeeplink();
    // A link that arrived while the game runs: reported and raised when it is the game's.
    void OnReceiveDynamicLink(const std::string& link);
    // The same, for tests and tools.
    void SimulateLink(const std::string& link) { OnReceiveDynamicLink(link); }

    ReceiveDynamicLinkDelegate& ReceiveDynamicLink() { return _receiveDynamicLink; }

    // The type and query of one of the game's links; none for any other text.
    static std::optional<GrabbedDeeplink> TryParseDeeplink(std::string_view link);

  private:
    void SendAnalytics(const GrabbedDeeplink& link) const;

    ReceiveDynamicLinkDelegate _receiveDynamicLink;
    std::weak_ptr<engine::AppLinks> _links;
    engine::HandlerId _activatedHandler = 0;
    std::optional<std::string> _reportedStartLink;
};

}  // namespace Orvanta::DeepLinks
