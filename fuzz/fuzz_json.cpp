// JSON as the game reads it: any document, and a configuration record with a serializable dictionary (the
// streaming-assets configuration), read over its defaults. A reading either succeeds or throws JsonError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/Json.h"
#include "data/providers/StreamingConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::json::Document document = engine::json::Parse(text);
        (void)engine::json::Dump(document);
    } catch (const engine::json::JsonError&) {
    }
    try {
        auto config = engine::json::FromJson<Orvanta::Core::DataManager::Provider::StreamingConfig>(text);
        (void)engine::json::ToJson(config);
    } catch (const engine::json::JsonError&) {
    }
    return 0;
}
