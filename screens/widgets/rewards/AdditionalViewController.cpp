/*
 * Keeps a list of named places, which can hold the same name more than once, and hands out one
 * controller per App. Screens add their centre view under a fixed name and take it out again by
 * that name, so each registration needs its own matching Dispose call.
 */
#include "screens/widgets/rewards/AdditionalViewController.h"

#include <algorithm>
#include <string>

#include "engine/loop/App.h"

namespace Client::Widgets {
namespace {

struct SharedController {
    engine::Ref<AdditionalViewController> instance;
};

SharedController& Shared() {
    return engine::App::Current().Local<SharedController>();
}

}  // namespace

AdditionalViewController* AdditionalViewController::Instance() {
    return Shared().instance.Get();
}

void AdditionalViewController::Awake() {
    // The reference tests false once its controller is destroyed, so the next one to wake takes
    // over.
    if (!Shared().instance)
        Shared().instance = this;
}

void AdditionalViewController::InitializeByField(engine::ui::RectTransform& centerView) {
    Register(GAMEPLAY_CENTER, centerView);
}

void AdditionalViewController::InitializeByTutorialField(engine::ui::RectTransform& centerView) {
    Register(TUTORIAL_GAMEPLAY_CENTER, centerView);
}

void AdditionalViewController::DisposeField() {
    RemoveFirst(GAMEPLAY_CENTER);
}

void AdditionalViewController::DisposeTutorialField() {
    RemoveFirst(TUTORIAL_GAMEPLAY_CENTER);
}

void AdditionalViewController::Register(std::string_view name, engine::ui::RectTransform& view) {
    _additionalAnimationPosList.push_back(
        {std::string(name), {engine::Ref<engine::ui::RectTransform>(&view)}});
}

void AdditionalViewController::RemoveFirst(std::string_view name) {
    // The oldest match goes first: after two registrations, one call leaves the newer view listed.
    auto found =
        std::find_if(_additionalAnimationPosList.begin(), _additionalAnimationPosList.end(),
                     [&](const AdditionalAnimationPos& place) { return place.AddAnimPosName == name; });
    if (found != _additionalAnimationPosList.end())
        _additionalAnimationPosList.erase(found);
}

}  // namespace Client::Widgets
