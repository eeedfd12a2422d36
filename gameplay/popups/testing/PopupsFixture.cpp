/*
 * Points resource loading at the packaged resources, turns the accepted Firebase events into plain
 * string lists for comparison, and opens a window through the manager before stepping it.
 */
#include "gameplay/popups/testing/PopupsFixture.h"

#include <variant>

#include "engine/resources/Resources.h"
#include "platform/analytics/testing/AcceptedEvents.h"

namespace Client::Game::testing {

PopupsFixture::PopupsFixture() {
    engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
}

std::vector<std::vector<std::string>> PopupsFixture::SentEvents() {
    std::vector<std::vector<std::string>> events;
    for (const auto& event : Orvanta::Analytics::testing::FirebaseEventsAccepted()) {
        std::vector<std::string> line{event.name};
        // Parameters that hold no string are left out, so a test sees nothing of a numeric one,
        // not even its name.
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
