/*
 * Keeps three parameter sources and the current choice among them in one state per App.
 * SetServices fills the sources, SetData picks one, and the getter hands it out.
 */
#include "services/analytics/AdditionalParamsProvider.h"

#include "engine/loop/App.h"

namespace Client::Scripts::Analytics {

namespace {

struct ParamsSources {
    AdditionalParamsProvider::Source themes;
    AdditionalParamsProvider::Source daily;
    AdditionalParamsProvider::Source quiz;
    AdditionalParamsProvider::Source current;
};

ParamsSources& Sources() {
    return engine::App::Current().Local<ParamsSources>();
}

}  // namespace

// Leaves the current source as it is, so new sources take effect only at the next SetData.
void AdditionalParamsProvider::SetServices(Source themes, Source daily, Source quiz) {
    auto& sources = Sources();
    sources.themes = std::move(themes);
    sources.daily = std::move(daily);
    sources.quiz = std::move(quiz);
}

void AdditionalParamsProvider::SetData(ModeType mode) {
    auto& sources = Sources();
    switch (mode) {
        case ModeType::Main:
            // Copies the shared pointer, so the current source stays alive even when SetServices
            // later replaces this one.
            sources.current = sources.themes;
            break;
        case ModeType::Daily:
            sources.current = sources.daily;
            break;
        case ModeType::Quiz:
            sources.current = sources.quiz;
            break;
        // An enum can hold a number cast to it, such as 3, that matches no case.
        default:
            sources.current.reset();
    }
}

AdditionalParamsProvider::Source AdditionalParamsProvider::AdsAnalyticsParamsGetter() {
    return Sources().current;
}

}  // namespace Client::Scripts::Analytics
