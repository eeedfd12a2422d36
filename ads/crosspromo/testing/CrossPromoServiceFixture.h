#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ads/crosspromo/data/CrossPromoSettings.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/tasks/Task.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::CrossPromo::Testing {

// A document in the salted format of `openssl enc -aes-256-cbc -md md5 -salt -a`, made with OpenSSL itself.
std::string EncryptLikeOpenssl(std::string_view plainText, std::string_view passphrase);

// The fields of a URL-encoded form body, by name.
std::map<std::string, std::string> FormFields(const std::string& body);

// An App with the data manager, the cross-promotion service's API root on a loopback server ("/api/v1"), two
// content servers on loopback, and packaged resources holding a bundle map (this game "quintavo", id
// "app-7"; the maker's app "wordsea", id "ws-1") and the view templates.
class CrossPromoServiceFixture : public engine::testing::AppFixture {
  protected:
    static constexpr const char* kPassPhrase = "Qv-test.phrase1";

    CrossPromoServiceFixture();

    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }
    void Await(engine::Task<> task) {
        StepUntil([&] { return task.IsCompleted(); });
        task.GetResult();
    }

    // Serves the API path (after "/api/v1") with the text encrypted under the pass phrase.
    void ServeEncrypted(const std::string& path, std::string_view json);
    std::string Api(const std::string& path) const { return "/api/v1" + path; }

    engine::io::testing::TempFolder resources;
    engine::net::testing::TestHttpServer api;
    engine::net::testing::TestHttpServer firstContent;
    engine::net::testing::TestHttpServer secondContent;
};

}  // namespace Orvanta::CrossPromo::Testing
