// The content-host list: the document "servers.json" from the main host and the cache "servers.bin", chosen
// by the first byte. Only absolute http and https addresses survive the document, and a cache stamp is a
// date or refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Servers.pb.h"
#include "data/providers/ServersInfo.h"
#include "engine/errors/Errors.h"
#include "engine/json/Json.h"
#include "engine/net/Uri.h"
#include "engine/time/TimestampConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        try {
            auto document = engine::json::FromJson<Orvanta::Core::DataManager::Provider::ServersInfo>(bytes);
            document.RemoveNonHttpServers();
            for (const std::string& host : document.ServersList())
                (void)engine::net::ResolveUri(host, "servers.json");
            (void)document.ToServerUrls();
        } catch (const engine::json::JsonError&) {
        }
        return 0;
    }
    ServerUrls cache;
    if (!cache.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || !cache.has_lastupdate())
        return 0;
    try {
        (void)engine::FromTimestamp(cache.lastupdate());
    } catch (const engine::ArgumentError&) {
    }
    return 0;
}
