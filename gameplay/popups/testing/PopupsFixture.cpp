#include "gameplay/popups/testing/PopupsFixture.h"

#include <stdexcept>
#include <variant>

#include "Lockit.pb.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"

namespace Client::Game::testing {

ShippedTexts::ShippedTexts(std::string_view code) {
    const std::string path = std::string(QUINTAVO_RESOURCES_DIR) + "/StreamingAssets/Localizations/lockit_" +
                             std::string(code) + ".bin";
    com::orvanta::modules::LockitLangContainer table;
    if (!table.ParseFromString(engine::io::ReadAllText(path)))
        throw std::runtime_error("unreadable text table " + path);
    for (const auto& [key, text] : table.langcontainer())
        _texts.emplace(key, text);
}

std::string ShippedTexts::TranslateKey(std::string_view key, bool emptyIfNotFound) {
    if (const std::string* text = Find(key))
        return *text;
    return emptyIfNotFound ? std::string() : std::string(key);
}

const std::string* ShippedTexts::Find(std::string_view key) const {
    auto found = _texts.find(key);
    return found != _texts.end() ? &found->second : nullptr;
}

PopupsFixture::PopupsFixture() {
    engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
}

std::vector<std::vector<std::string>> PopupsFixture::SentEvents() {
    std::vector<std::vector<std::string>> events;
    for (const auto& event : sdks::firebase::FirebaseAnalyticsControl::Current().Events()) {
        std::vector<std::string> line{event.name};
        for (const auto& parameter : event.parameters)
            if (const auto* text = std::get_if<std::string>(&parameter.value))
                line.push_back(parameter.name + "=" + *text);
        events.push_back(std::move(line));
    }
    return events;
}

void PopupsFixture::ShowAndSettle(Orvanta::UI::BaseWindow& window) {
    manager->Open(window);
    Steps(20);
}

}  // namespace Client::Game::testing
