#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine::net::detail {

// What a web request sends.
struct WebRequestSpec {
    std::string method;
    std::string url;
    std::string body;
    HttpHeaders headers;
    std::chrono::milliseconds timeout{0};  // zero: no limit
    std::uint64_t maxBodyBytes = 0;        // zero: no limit
};

}  // namespace engine::net::detail
