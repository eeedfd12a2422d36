/*
 * Installs one fixed JSON reply on a test server.
 */
#include "sdks/plugins/geolocation/testing/IpGeolocationServer.h"

#include "sdks/plugins/geolocation/IpGeolocationAnswer.h"

namespace sdks::plugins::testing {

std::string ServeIpGeolocation(engine::net::testing::TestHttpServer& server, std::string_view countryCode) {
    // The body is built here, once, for the given country; another country needs another call.
    server.SetReply("/", engine::net::testing::TestReply()
                             .Body(IpGeolocationAnswer(countryCode))
                             .Header("Content-Type", "application/json"));
    // Same path as the reply above, so the returned address reaches it.
    return server.Url("/");
}

}  // namespace sdks::plugins::testing
