#pragma once

#include "engine/object/Component.h"
#include "ui/localization/Rule.h"

namespace Orvanta::Localizations {

// Writes a rule's text into the text of its object, and keeps every registered view with its rule so that a
// change of language rewrites them all. The registry belongs to the current App and holds live views only.
class LocalizationText : public engine::Component {
  public:
    Rule rule;

    // Registers any component with its rule (replacing an earlier rule of the same component) and translates
    // it at once.
    static void Add(engine::Component& component, Rule rule);
    // Nothing for a component that is not registered.
    static void Remove(engine::Component& component);
    // Writes the rule's text into the Text of the component's object (nothing without one; an empty text is
    // left out when the rule says so), then lets a size fitter there fit the width at once.
    static void Translate(engine::Component& component, const Rule& rule);
    // Every registered view with its rule, in registration order.
    static void TranslateAll();
    // The text of the component's object shows the rule's text now and after every change of language: the
    // object's LocalizationText takes the rule when it has one, else the component is registered with it.
    // The way code sets a translated text.
    static void Show(engine::Component& component, Rule rule);

    void UpdateView();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Orvanta::Localizations
