// What a server and the configuration hand the request layer: HTTP dates ("Last-Modified") and addresses.
// The input is split at its first line break into a host and a path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/providers/ServerAddress.h"
#include "engine/errors/Errors.h"
#include "engine/net/HttpDate.h"
#include "engine/net/Uri.h"
#include "engine/time/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto date = engine::net::ParseHttpDate(text))
        (void)engine::DateTime::FromUnixTimeSeconds(date->time_since_epoch().count());

    std::size_t split = text.find('\n');
    std::string host(text.substr(0, split));
    std::string path(split == std::string_view::npos ? "" : text.substr(split + 1));
    try {
        (void)engine::net::ResolveUri(host, path);
        for (bool isText : {true, false})
            (void)Orvanta::Core::DataManager::Provider::detail::RequestAddress(host, "db", "v1", path,
                                                                               isText);
    } catch (const engine::ArgumentError&) {
    }
    return 0;
}
