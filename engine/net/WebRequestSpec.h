#pragma once

#include <chrono>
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
};

}  // namespace engine::net::detail
