/*
 * Covers both sources of a country: the native plug-in, scripted through its control, and the web
 * service, played by a loopback server and asked with a real web request.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/geolocation/GeolocationService.h"
#include "sdks/plugins/geolocation/GeolocationServiceControl.h"
#include "sdks/plugins/geolocation/testing/IpGeolocationServer.h"

namespace sdks::plugins {
namespace {

class GeolocationTest : public engine::testing::AppFixture {};

TEST_F(GeolocationTest, TheDesktopKnowsNoCountryUnlessScripted) {
    auto& control = GeolocationServiceControl::Current();
    EXPECT_FALSE(GeolocationService::getCountryCode());
    control.SetCountryCode("PL");
    EXPECT_EQ(GeolocationService::getCountryCode(), "PL");
    control.FailCalls("service missing");
    EXPECT_THROW(GeolocationService::getCountryCode(), SdkError);
    // One call without a code, one answering "PL" and one that threw make three.
    EXPECT_EQ(control.Calls(), 3);
}

TEST_F(GeolocationTest, ALoopbackServerAnswersAsTheIpGeolocationService) {
    engine::net::testing::TestHttpServer server;
    std::string address = testing::ServeIpGeolocation(server, "BR");
    auto request = engine::net::WebRequest::Get(address + "?key=abcdef&pretty=true");
    engine::Task<> sent = request->SendAsync();
    // The answer comes over a socket, so frames are stepped until the task completes; the result
    // is read only after that.
    StepUntil([&] { return sent.IsCompleted(); });
    ASSERT_EQ(request->Result(), engine::net::WebRequestResult::Success);
    // The path location, country, code is the one IpGeolocationAnswer builds.
    EXPECT_EQ(engine::json::Parse(request->Text())["location"]["country"]["code"], "BR");
}

}  // namespace
}  // namespace sdks::plugins
