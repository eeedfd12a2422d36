/*
 * Exercises ResolveUri through tables of references and expected results, first against one fixed
 * base and then with a base for each row. Results are compared as whole text, so a lost or extra
 * delimiter fails just as a wrong path does. The last test covers bases that must be refused.
 */
#include "engine/net/Uri.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/errors/Errors.h"

namespace engine::net {
namespace {

struct Resolution {
    const char* reference;
    const char* expected;
};

// The examples of RFC 3986, section 5.4.
TEST(ResolveUriTest, ResolvesTheRfcExamples) {
    // The base has every component but a fragment. Its last segment, "d;p", gives way to a
    // relative path, and its query survives in this table only for "#s" and the empty reference.
    const std::string base = "http://a/b/c/d;p?q";
    // Steps above the root are the hard rows: "../../../g" merges to "/b/c/../../../g", the first
    // two steps drop "/c" and "/b", the third finds nothing to drop, and "/g" remains.
    const Resolution cases[] = {
        // normal
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"g;x", "http://a/b/c/g;x"},
        {"g;x?y#s", "http://a/b/c/g;x?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../", "http://a/"},
        {"../../g", "http://a/g"},
        // abnormal
        {"../../../g", "http://a/g"},
        {"../../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"g..", "http://a/b/c/g.."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g?y/../x", "http://a/b/c/g?y/../x"},
        {"g#s/./x", "http://a/b/c/g#s/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", "http:g"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveUri(base, c.reference), c.expected) << "reference \"" << c.reference << "\"";
}

TEST(ResolveUriTest, JoinsContentHostsAndPaths) {
    struct Case {
        const char* host;
        const char* reference;
        const char* expected;
    };
    // The base path is kept only up to its last slash, so "/content/" stays whole while "/content"
    // loses its one segment. The "file" row has an empty authority, which must still be written as
    // "//".
    const Case cases[] = {
        {"https://cdn.example.com/content/", "db/themegroup/g/5021/lastupdate",
         "https://cdn.example.com/content/db/themegroup/g/5021/lastupdate"},
        {"https://cdn.example.com/content", "db/x.json", "https://cdn.example.com/db/x.json"},
        {"https://cdn.example.com", "db/x.json", "https://cdn.example.com/db/x.json"},
        {"https://cdn.example.com:8443/a/b/", "/root.json", "https://cdn.example.com:8443/root.json"},
        {"https://cdn.example.com/a/", "https://other.example.org/servers.json",
         "https://other.example.org/servers.json"},
        {"https://cdn.example.com/a/", "x.json?v=2", "https://cdn.example.com/a/x.json?v=2"},
        {"file:///opt/quintavo/streaming/", "embedded/tutorials/t1",
         "file:///opt/quintavo/streaming/embedded/tutorials/t1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveUri(c.host, c.reference), c.expected) << c.host << " + " << c.reference;
}

TEST(ResolveUriTest, RefusesABaseWithoutScheme) {
    // "1http" fails because a scheme must begin with a letter; the other bases have no colon at
    // all.
    for (const char* base : {"", "cdn.example.com/content/", "/content/", "//cdn.example.com/", "1http://a/"})
        EXPECT_THROW(ResolveUri(base, "x.json"), ArgumentError) << "base \"" << base << "\"";
}

}  // namespace
}  // namespace engine::net
