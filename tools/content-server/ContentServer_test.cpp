/*
 * Checks the content server over real HTTP, with a plain client and no game code. The fixture
 * compiles the sample sources into a temporary tree, starts a server on a free port and connects a
 * client to it. Tests compare answers with the compiled files, try paths that must be refused,
 * read the log and switch misbehaviours on while the server runs. A misbehaviour stays in force
 * until the next one replaces it or its count runs out, so the order of requests within a test
 * matters.
 */
#include "tools/content-server/ContentServer.h"

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>

#include "data/crypto/AESHelper.h"
#include "engine/crypto/CryptoError.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/net/HttpDate.h"
#include "tools/content/ContentCompiler.h"
#include "tools/content/ContentPaths.h"
#include "tools/content/testing/ContentFolder.h"

namespace Quintavo::Content {
namespace {

using Orvanta::Core::DataManager::AESHelper;
using testing::ContentFolder;
using ::testing::HasSubstr;
using ::testing::Not;

// Handed to the compiler and used again to ask for that day's daily document, so the two have to
// agree.
constexpr std::chrono::sys_days Today{std::chrono::year{2026} / 3 / 15};

// Owns a compiled tree, a running server and a client for each test, so files added to the tree or
// failures set by one test do not reach another.
class ContentServerTest : public ::testing::Test {
  protected:
    ContentServerTest() {
        ContentCompiler::Compile({sources.Path(), "content", out.Path() / "tree", std::nullopt, Today, {}});
        server = std::make_unique<ContentServer>(
            ContentServerOptions{out.Path() / "tree", 0, {}, [this](const std::string& line) {
                                     std::lock_guard lock(mutex);
                                     log.push_back(line);
                                 }});
        // Built after the server because the port is picked by the system when the server binds.
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    }

    std::string ThemePath() const { return "/" + ContentPaths::Theme(ContentFolder::ThemeGroup, 7001); }
    // The theme's answer once the server is told to misbehave so.
    httplib::Result ThemeWhile(const std::function<void(Misbehaviour&)>& misbehave) {
        // Starts from the defaults, so whatever an earlier call had set, its onlyPaths included,
        // is gone. The new setting covers every path and is still on after the answer returns.
        Misbehaviour misbehaviour;
        misbehave(misbehaviour);
        server->SetMisbehaviour(misbehaviour);
        return client->Get(ThemePath());
    }

    ContentFolder sources;
    engine::io::testing::TempFolder out;
    std::mutex mutex;
    std::vector<std::string> log;
    // Declared after the mutex and the log, so it is destroyed before them and its workers cannot
    // log into a destroyed list.
    std::unique_ptr<ContentServer> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(ContentServerTest, GetAndHeadCarryLengthAndLastModifiedAndHonourIfModifiedSince) {
    auto get = client->Get(ThemePath());
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->get_header_value("Content-Length"), std::to_string(get->body.size()));
    EXPECT_EQ(get->get_header_value("Last-Modified"), "Mon, 05 Jan 2026 00:00:00 GMT");
    EXPECT_THAT(AESHelper::DecryptTheme(get->body), HasSubstr("\"By the hearth\""));

    // A HEAD answer has the headers of the GET and no body.
    auto head = client->Head(ThemePath());
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->body, "");
    EXPECT_EQ(head->get_header_value("Last-Modified"), get->get_header_value("Last-Modified"));

    // The file's own time counts as unchanged and gives 304; one second earlier, below, gives the
    // document again.
    auto unchanged = client->Get(ThemePath(), {{"If-Modified-Since", "Mon, 05 Jan 2026 00:00:00 GMT"}});
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->status, 304);
    auto changed = client->Get(ThemePath(), {{"If-Modified-Since", "Sun, 04 Jan 2026 23:59:59 GMT"}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
}

// The server adds nothing of its own: what it answers is the compiled file, as a static web server would.
TEST_F(ContentServerTest, ServesTheCompiledFilesAsTheyAre) {
    for (const std::string& path :
         {ContentPaths::NextTheme(ContentFolder::ThemeGroup, 1, -1), std::string(ContentPaths::ServersList),
          ContentPaths::Daily(ContentFolder::DailyGroup, Today)}) {
        auto answer = client->Get("/" + path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 200) << path;
        std::filesystem::path file = out.Path() / "tree" / path;
        // Follows the server's own rule: a path that names a folder is answered with the folder
        // document inside it.
        if (std::filesystem::is_directory(file))
            file /= ContentPaths::FolderDocument;
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(answer->body, std::string(std::istreambuf_iterator<char>(in), {})) << path;
    }
    // An index past the end of the sample sequence has no file, so it is a plain 404.
    EXPECT_EQ(client->Get("/" + ContentPaths::NextTheme(ContentFolder::ThemeGroup, 2, -1))->status, 404);
}

TEST_F(ContentServerTest, RefusesPathsThatCouldLeaveTheRootAndHidesItsOwnFiles) {
    // A link inside the served folder that points out of the tree. No part of its path looks
    // wrong, so only the check on resolved paths can refuse it.
    std::filesystem::create_directory_symlink("/etc", out.Path() / "tree" / "db" / "outside");
    struct Case {
        const char* path;
        int status;
    };
    // 400 is for paths refused by their form or for leaving the root, 404 for paths with nothing
    // to serve. "%2e%2e" and "%01" are decoded before the check and so count as ".." and a control
    // character. The "/server/" path gets 404 because its top folder is not among those served.
    const Case cases[] = {
        {"/db/../servers.json", 400},
        {"/db/%2e%2e/%2e%2e/etc/passwd", 400},
        {"//etc/passwd", 400},
        {"/db/a%01b", 400},
        {"/db/outside/passwd", 400},
        {"/db\\themegroup", 400},
        {"/server/theme-sequences.json", 404},
        {"/db/nothing/here", 404},
        {"/servers.json", 200},
    };
    for (const Case& c : cases) {
        auto answer = client->Get(c.path);
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path;
    }
}

TEST_F(ContentServerTest, TheCrossPromotionStandInAnswersReadsAndFormPostsUnderTheSamePathChecks) {
    // Added while the server already runs, which works because each request looks the path up on
    // disk afresh.
    std::filesystem::create_directories(out.Path() / "tree" / "api" / "v1" / "metrics");
    std::ofstream(out.Path() / "tree" / "api" / "v1" / "metrics" / "show") << "ok\n";
    auto posted = client->Post("/api/v1/metrics/show", "appId=a&creativeId=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);
    // The form's fields have no effect: a POST is answered with the file at its path, just like a
    // GET.
    EXPECT_EQ(posted->body, "ok\n");
    EXPECT_EQ(client->Get("/api/v1/metrics/show")->status, 200);
    EXPECT_EQ(client->Post("/api/v1/metrics/none", "", "text/plain")->status, 404);
    EXPECT_EQ(client->Get("/api/../servers.json")->status, 400);
    EXPECT_EQ(client->Post("/api/v1/%2e%2e/%2e%2e/%2e%2e/etc/passwd", "", "text/plain")->status, 400);
}

TEST_F(ContentServerTest, EachRequestIsLoggedWithItsClientHeaders) {
    auto answer = client->Get("/servers.json", {{"X-Client-Id", "device-1"}, {"X-Session-Id", "session-9"}});
    ASSERT_TRUE(answer);
    // The line was written on a worker thread, before the answer was sent, so it is in the log by
    // now.
    std::lock_guard lock(mutex);
    EXPECT_THAT(log, ::testing::Contains("[content-server] GET /servers.json 200 X-Client-Id=device-1 "
                                         "X-Session-Id=session-9"));
}

TEST_F(ContentServerTest, MisbehavesAsToldOnTheChosenPathsOnly) {
    Misbehaviour failing;
    failing.failStatus = 500;
    // Matched as a substring of the request path: the theme's path contains it and "/servers.json"
    // does not.
    failing.onlyPaths = "themegroup-id";
    server->SetMisbehaviour(failing);
    EXPECT_EQ(client->Get(ThemePath())->status, 500);
    EXPECT_EQ(client->Get("/servers.json")->status, 200);

    auto cut = ThemeWhile([](Misbehaviour& m) { m.truncate = true; });
    // The client may report a failed transfer or hand over a short body. Either passes; only a
    // complete 200 answer would not.
    EXPECT_FALSE(cut && cut->status == 200 &&
                 std::to_string(cut->body.size()) == cut->get_header_value("Content-Length"));

    auto dropped = ThemeWhile([](Misbehaviour& m) { m.drop = true; });
    // The connection closes before any body, so no answer at all and an answer with an empty body
    // are both accepted.
    EXPECT_FALSE(dropped && !dropped->body.empty());

    auto rekeyed = ThemeWhile([](Misbehaviour& m) { m.wrongPassphrase = true; });
    ASSERT_TRUE(rekeyed);
    EXPECT_EQ(rekeyed->status, 200);
    // A wrong key fails the padding check, except about once in 256 salts, when it gives other bytes instead.
    std::string decrypted;
    // On a CryptoError the string stays empty, so the check below holds for both outcomes of a
    // wrong key.
    try {
        decrypted = AESHelper::DecryptTheme(rekeyed->body);
    } catch (const engine::CryptoError&) {
    }
    EXPECT_THAT(decrypted, Not(HasSubstr("\"By the hearth\""))) << "no theme reads through the wrong key";
    // Pictures are not encrypted and stay as they are.
    auto picture =
        client->Get("/" + ContentPaths::ThemePicture(ContentFolder::ThemeGroup, "mobile_illustration", 7001));
    // The wrong pass phrase is still in force here. The server tries to decrypt the picture, fails
    // and sends it unchanged.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(picture->body.substr(0, 4), "\x89PNG");

    auto random = ThemeWhile([](Misbehaviour& m) { m.garbage = true; });
    ASSERT_TRUE(random);
    EXPECT_EQ(random->status, 200);
    // Garbage is still on for every path, so this second answer is random too: the bytes are drawn
    // anew for each request.
    EXPECT_NE(random->body, client->Get("/servers.json")->body);

    auto redirect = ThemeWhile([](Misbehaviour& m) { m.redirectLoop = true; });
    ASSERT_TRUE(redirect);
    // httplib's client does not follow redirects unless told to, so the first answer of the loop
    // can be seen.
    EXPECT_EQ(redirect->status, 302);
    EXPECT_EQ(redirect->get_header_value("Location"), ThemePath());

    // Larger than the server's 64 KiB block, so the body has to be put together from several
    // writes.
    auto large = ThemeWhile([](Misbehaviour& m) { m.oversize = 300000; });
    ASSERT_TRUE(large);
    EXPECT_EQ(large->body.size(), 300000u);
}

// With a count the server misbehaves that many times on the chosen paths, then serves plainly again.
TEST_F(ContentServerTest, ACountedMisbehaviourRecovers) {
    Misbehaviour failing;
    failing.failStatus = 503;
    failing.onlyPaths = "themegroup-id";
    // The two theme requests below take the count from 2 to 1 and from 1 to 0, which clears the
    // setting, so the third and fourth are served plainly.
    failing.times = 2;
    server->SetMisbehaviour(failing);
    EXPECT_EQ(client->Get("/servers.json")->status, 200) << "another path leaves the count alone";
    EXPECT_EQ(client->Get(ThemePath())->status, 503);
    EXPECT_EQ(client->Get(ThemePath())->status, 503);
    EXPECT_EQ(client->Get(ThemePath())->status, 200);
    EXPECT_EQ(client->Get(ThemePath())->status, 200);
}

}  // namespace
}  // namespace Quintavo::Content
