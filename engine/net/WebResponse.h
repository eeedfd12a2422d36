#pragma once

#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine::net {

// How a web request ended.
enum class WebRequestResult {
    InProgress,       // not sent yet, or still running
    Success,          // a response arrived and its status is below 400 (file addresses have no status)
    ConnectionError,  // no complete response: unreachable host, refused connection, time-out, cut-off body,
                      // unreadable file, or the request was aborted
    ProtocolError,    // a complete response with an HTTP error status (400 and above)
};

// What a finished request received.
struct WebResponse {
    WebRequestResult result = WebRequestResult::InProgress;
    long code = 0;      // the HTTP status; 0 without a response and for file addresses
    std::string error;  // why it did not succeed; empty on success
    std::string body;
    HttpHeaders headers;  // of the final response, after redirects
};

}  // namespace engine::net
