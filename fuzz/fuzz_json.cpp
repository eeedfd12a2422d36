// JSON as the game reads it: any document, and the module configuration record with its serializable
// dictionaries, read over its defaults. A reading either succeeds or throws JsonError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/Json.h"
#include "modules/core/CoreConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::json::Document document = engine::json::Parse(text);
        (void)engine::json::Dump(document);
    } catch (const engine::json::JsonError&) {
    }
    try {
        auto config = engine::json::FromJson<Modules::Core::CoreConfig>(text);
        (void)engine::json::ToJson(config);
    } catch (const engine::json::JsonError&) {
    }
    return 0;
}
