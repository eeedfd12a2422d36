#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/cheats/CheatsContracts.h"

namespace Orvanta::Cheats {

// An element on an object of its own, at least its kind's MinPreferredWidth wide (in the canvas's layout
// units): its width is its layout element's preferred width.
class CheatsElementComponent : public engine::Component, public ICheatsElement {
  public:
    engine::ui::RectTransform* Rectangle() override;
    float Width() const override;
    // A width below the kind's minimum gives the minimum.
    void SetWidth(float width) override;

  protected:
    virtual float MinPreferredWidthOfKind() const = 0;
};

class CheatsButton : public CheatsElementComponent {
  public:
    static constexpr float MinPreferredWidth = 200;
    float MinPreferredWidthOfKind() const override { return MinPreferredWidth; }
    engine::Ref<engine::ui::Text> captionLabel;
};

class CheatsButtonWithInput : public CheatsElementComponent {
  public:
    static constexpr float MinPreferredWidth = 200;
    float MinPreferredWidthOfKind() const override { return MinPreferredWidth; }
    enum class InputType { Integer, Float, String };

    engine::Ref<engine::ui::Text> captionLabel;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::InputField> input;
    InputType inputType = InputType::String;
};

class CheatsLabel : public CheatsElementComponent {
  public:
    static constexpr float MinPreferredWidth = 250;
    float MinPreferredWidthOfKind() const override { return MinPreferredWidth; }
    engine::Ref<engine::ui::Text> captionLabel;
    std::vector<engine::Ref<engine::ui::Image>> bounds;
};

class CheatsToggle : public CheatsElementComponent {
  public:
    static constexpr float MinPreferredWidth = 250;
    float MinPreferredWidthOfKind() const override { return MinPreferredWidth; }
    engine::Ref<engine::ui::Toggle> Toggle;
    engine::Ref<engine::ui::Text> captionLabel;
};

// Ends a row: it has no rectangle, is 0 wide and keeps that width.
class CheatsLineBreaker final : public ICheatsElement {
  public:
    engine::ui::RectTransform* Rectangle() override { return nullptr; }
    float Width() const override { return 0; }
    void SetWidth(float) override {}
};

}  // namespace Orvanta::Cheats
