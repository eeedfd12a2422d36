/*
 * Gives the settings pop-up tests their resource root, translations from a table and a button
 * lookup that throws rather than returning null.
 */
#include "gameplay/settings/testing/PopupFixture.h"

#include <cstdlib>
#include <string>

#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"

namespace Client::Scripts::Game::testing {

std::string TableTranslator::TranslateKey(std::string_view key, bool emptyIfNotFound) {
    const auto found = texts.find(key);
    if (found != texts.end())
        return found->second;
    // A caller that asks for it gets an empty string for a missing key instead of the key.
    return emptyIfNotFound ? std::string() : std::string(key);
}

PopupFixture::PopupFixture() {
    const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
    // Without the variable the resources are looked for below the working directory.
    engine::Resources::SetRoot(std::string(source ? source : ".") + "/resources");
}

engine::ui::Button& PopupFixture::ButtonAt(const engine::Component& window, std::string_view path) {
    engine::Transform* found = window.GetTransform().Find(path);
    engine::ui::Button* button = found ? found->GetComponent<engine::ui::Button>() : nullptr;
    if (!button)
        throw std::runtime_error("no button at " + std::string(path));
    return *button;
}

}  // namespace Client::Scripts::Game::testing
