#pragma once

#include <cstdint>
#include <string>

namespace Orvanta::Core::DataManager::Provider::detail {

// One request reported to the performance service as a network metric: started when made, stopped once.
class NetworkMetric {
  public:
    // method is "GET", "POST" or "HEAD".
    NetworkMetric(std::string url, const char* method);

    // The request completed with this response code and this many bytes received.
    void Stop(std::int64_t responseCode, std::uint64_t responseSize);
    // The request was aborted.
    void StopAborted() { Stop(0, 0); }

  private:
    std::string _url;
};

}  // namespace Orvanta::Core::DataManager::Provider::detail
