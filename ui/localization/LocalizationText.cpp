/*
 * Keeps a list of views with their rules and writes each rule's text into the view's Text, at once
 * on registration and again on TranslateAll. A LocalizationText enters the list when it wakes and
 * leaves it when destroyed; other components are entered from code. The list is local to the
 * current App, so it needs one to exist.
 */
#include "ui/localization/LocalizationText.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace Orvanta::Localizations {
namespace {

struct Registry {
    std::vector<std::pair<engine::Ref<engine::Component>, Rule>> views;

    // A reference to a destroyed component tests false. Clearing these first keeps Find and the
    // loops on live views.
    void DropDestroyed() {
        std::erase_if(views, [](const auto& view) { return !view.first; });
    }
    // Compares addresses, so two components of one object are separate entries.
    auto Find(const engine::Component& component) {
        return std::ranges::find_if(views, [&](const auto& view) { return view.first.Get() == &component; });
    }
};

Registry& Views() {
    return engine::App::Current().Local<Registry>();
}

}  // namespace

void LocalizationText::Add(engine::Component& component, Rule rule) {
    Registry& registry = Views();
    registry.DropDestroyed();
    if (auto found = registry.Find(component); found != registry.views.end())
        found->second = rule;
    else
        registry.views.emplace_back(component, rule);
    Translate(component, rule);
}

void LocalizationText::Remove(engine::Component& component) {
    Registry& registry = Views();
    if (auto found = registry.Find(component); found != registry.views.end())
        registry.views.erase(found);
}

void LocalizationText::Translate(engine::Component& component, const Rule& rule) {
    engine::GameObject& object = component.GetGameObject();
    auto* fitter = object.GetComponent<engine::ui::ContentSizeFitter>();
    auto* text = object.GetComponent<engine::ui::Text>();
    if (!text)
        return;
    std::string result = rule.GetText();
    // The whole result counts, with prefix and postfix: when it is empty and the rule says so, the
    // old text stays.
    if (result.empty() && rule.SkipChangeVisibleIfnNotTranslated)
        return;
    text->SetText(std::move(result));
    if (fitter)
        fitter->SetLayoutHorizontal();
}

void LocalizationText::TranslateAll() {
    Registry& registry = Views();
    registry.DropDestroyed();
    // A copy: a view's text may register or remove views while it is written.
    auto views = registry.views;
    // Tested again for each view, because writing an earlier one may have destroyed it.
    for (auto& [component, rule] : views)
        if (component)
            Translate(*component, rule);
}

void LocalizationText::Show(engine::Component& component, Rule rule) {
    if (auto* view = component.GetGameObject().GetComponent<LocalizationText>()) {
        // The field is set as well as the registry, since Awake registers whatever rule the field
        // holds and would otherwise bring the old one back.
        view->rule = rule;
        Add(*view, std::move(rule));
        return;
    }
    Add(component, std::move(rule));
}

void LocalizationText::UpdateView() {
    Translate(*this, rule);
}

void LocalizationText::Awake() {
    Add(*this, rule);
}

void LocalizationText::OnDestroy() {
    Remove(*this);
}

}  // namespace Orvanta::Localizations
