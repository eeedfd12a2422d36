#pragma once

#include <string>
#include <string_view>

#include "engine/net/testing/TestHttpServer.h"

namespace sdks::plugins::testing {

// Makes a test's loopback server answer as the IP-geolocation service does, on its root path "/", whatever
// the query. Returns the service address to configure ("http://127.0.0.1:<port>/").
std::string ServeIpGeolocation(engine::net::testing::TestHttpServer& server, std::string_view countryCode);

}  // namespace sdks::plugins::testing
