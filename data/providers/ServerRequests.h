#pragma once

#include <memory>

#include "data/providers/ServerProvider.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::DataManager::Provider::detail {

// How a server request runs; the awaitable and the callback forms differ only in these.
struct RequestStyle {
    // Real seconds between two polls of a running request; 0 polls every frame.
    double pollSeconds;
    // Whether the control's form fields and headers are sent; without them every request is a plain GET.
    bool sendsFormAndHeaders;
};

inline constexpr RequestStyle kAwaitableStyle{0.0, true};
inline constexpr RequestStyle kCallbackStyle{0.1, false};

// One request as its parameters describe it: the path type decides the address, and an all-hosts request
// tries the service's hosts one after another, stopping at the first success (which moves that host to the
// front and raises OnSuccessHost) or when the control is cancelled. Faults for an unknown service, an empty
// host list of a current-host request, a host that is not an absolute address and an unknown path type.
engine::Task<ServerProvider::ServerRequestResult> SendRequest(ServerRequestParams requestParams,
                                                              bool isTextResponse,
                                                              std::shared_ptr<ServerRequestControl> control,
                                                              RequestStyle style);

}  // namespace Orvanta::Core::DataManager::Provider::detail
