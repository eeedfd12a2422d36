#pragma once

#include <cstdint>
#include <string>

#include "engine/net/WebRequest.h"

namespace Orvanta::Core::DataManager::Provider::detail {

// One request reported to the performance service as a network metric: started when made, stopped once.
class NetworkMetric {
  public:
    // method is "GET", "POST" or "HEAD".
    NetworkMetric(std::string url, const char* method);

    // The request completed: its response code and the bytes received.
    void Stop(const engine::net::WebRequest& request);
    // The request was aborted.
    void StopAborted() { Stop(0, 0); }

  private:
    void Stop(std::int32_t responseCode, std::int64_t responseSize);

    std::string _url;
};

}  // namespace Orvanta::Core::DataManager::Provider::detail
