#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Client::Widgets {

// The look of an answer plate.
enum class PlateState { Idle = 0, Choose = 1, Disable = 2, Wrong = 3, Correct = 4 };

// One answer of the quiz question in play: it reports taps with its answer's index and animates its looks
// (idle, chosen, removed by the fifty-fifty, wrong, right) and its slide in and out between questions. The
// slides move relative to where the plate stands, 0.06 s later per index, so the plates arrive one after
// another.
class AnswerOptionItem : public engine::Component {
  public:
    static constexpr float STAGGER = 0.06f;
    static constexpr float ANIM_DURATION = 0.3f;
    static constexpr float OFFSET_X = 500;
    static constexpr engine::Ease EASE = engine::Ease::OutExpo;

    struct Parts {
        engine::ui::Text* text = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Image* background = nullptr;
        engine::ui::Image* border = nullptr;
        engine::ui::CanvasGroup* group = nullptr;
        // One decoration per look, by PlateState; any may be missing.
        std::vector<engine::GameObject*> views;
    };
    void SetParts(const Parts& parts);

    engine::Color idleColor = engine::Color::White();
    engine::Color chooseColor = engine::Color::FromBytes(255, 235, 4);
    engine::Color wrongColor{1, 0, 0, 1};
    engine::Color correctColor{0, 1, 0, 1};
    engine::Color disableColor{0.5f, 0.5f, 0.5f, 1};

    std::int32_t Index() const { return _index; }
    PlateState State() const { return _currentState; }
    const std::string& Text() const;

    // Tappable, idle and hidden at once (transparent and moved right by OFFSET_X).
    void Initialize();
    void SetNewValue(std::int32_t newIndex, const std::string& newText);
    // Chosen when the index is this plate's, idle otherwise; a removed plate stays removed.
    void Select(std::int32_t selectedIndex);
    // Removed, and no longer tappable, when the list holds this plate's index.
    void DisableExcept(const std::vector<std::int32_t>& indexes);
    engine::Task<> ShowAsync(engine::CancellationToken token);
    engine::Task<> ShowRestoreAsync(std::int32_t selectedIndex, engine::CancellationToken token);
    engine::Task<> HideAsync(engine::CancellationToken token);
    // Only a chosen plate reacts: right (green, a scale punch) or wrong (red, a shake), raising
    // OnCorrectState.
    engine::Task<> CheckAnswerAsync(std::int32_t correctIndex, engine::CancellationToken token);

    engine::Event<std::int32_t>& OnClick() { return _onClick; }
    engine::Event<bool>& OnCorrectState() { return _onCorrectState; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Look {
        engine::Color text;
        engine::Color fill;
        engine::Color frame;
    };
    Look LookOf(PlateState state) const;
    void SetState(PlateState state);
    void ApplyColors();
    engine::Task<> AnimateColorsAsync(engine::CancellationToken token);
    engine::Task<> SlideAsync(bool show, engine::CancellationToken token);
    void HideInstant();
    void Clicked();

    std::int32_t _index = 0;
    PlateState _currentState = PlateState::Idle;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _border;
    engine::Ref<engine::ui::CanvasGroup> _group;
    std::vector<engine::Ref<engine::GameObject>> _views;
    engine::HandlerId _clickHandler = 0;
    engine::Event<std::int32_t> _onClick;
    engine::Event<bool> _onCorrectState;
};

}  // namespace Client::Widgets
