/*
 * Drives one answer plate through its looks and slides. _currentState is the hub: SetState stores
 * it and switches the decoration, then ApplyColors or AnimateColorsAsync reads it back through
 * LookOf, so the state has to be set before either colour step. SetNewValue gives the plate its
 * index, which decides taps, selection, the answer check and the slide delay.
 */
#include "screens/widgets/quiz/AnswerOptionItem.h"

#include <algorithm>

#include "engine/tasks/Await.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformEffects.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

namespace {

// Text() hands out a reference, so the answer for a plate with no label needs static storage; a
// local string would dangle.
const std::string kEmpty;

}  // namespace

void AnswerOptionItem::SetParts(const Parts& parts) {
    _text = parts.text;
    _button = parts.button;
    _background = parts.background;
    _border = parts.border;
    _group = parts.group;
    _views.clear();
    for (engine::GameObject* view : parts.views)
        _views.emplace_back(view);
}

void AnswerOptionItem::Awake() {
    // The button has to be set through SetParts before this runs, since SetParts itself subscribes
    // nothing.
    if (_button)
        _clickHandler = _button->OnClick().Add([this] { Clicked(); });
}

void AnswerOptionItem::OnDestroy() {
    // The handler captures this, so it must leave the button, which may outlive the plate. An id
    // of 0 means Awake subscribed nothing.
    if (_button && _clickHandler)
        _button->OnClick().Remove(_clickHandler);
    _onClick.RemoveAll();
    _onCorrectState.RemoveAll();
}

void AnswerOptionItem::Clicked() {
    _onClick.Invoke(_index);
}

const std::string& AnswerOptionItem::Text() const {
    return _text ? _text->GetText() : kEmpty;
}

// Colours come in the order text, fill, frame. A chosen plate tints text and frame around a white
// fill; a checked one tints fill and frame and keeps white text.
AnswerOptionItem::Look AnswerOptionItem::LookOf(PlateState state) const {
    const engine::Color white = engine::Color::White();
    switch (state) {
        case PlateState::Choose:
            return {chooseColor, white, chooseColor};
        case PlateState::Disable:
            return {disableColor, white, white};
        case PlateState::Wrong:
            return {white, wrongColor, wrongColor};
        case PlateState::Correct:
            return {white, correctColor, correctColor};
        case PlateState::Idle:
            break;
    }
    return {idleColor, white, white};
}

void AnswerOptionItem::SetState(PlateState state) {
    _currentState = state;
    // Views are matched by the state's number: Wrong is 3, so view 3 is turned on and the others
    // off. A list too short for the state leaves every decoration off.
    for (size_t i = 0; i < _views.size(); ++i)
        if (_views[i])
            _views[i]->SetActive(i == static_cast<size_t>(state));
}

void AnswerOptionItem::ApplyColors() {
    const Look look = LookOf(_currentState);
    if (_text)
        _text->SetColor(look.text);
    if (_background)
        _background->SetColor(look.fill);
    if (_border)
        _border->SetColor(look.frame);
}

engine::Task<> AnswerOptionItem::AnimateColorsAsync(engine::CancellationToken token) {
    const Look look = LookOf(_currentState);
    std::vector<engine::Task<>> tweens;
    const std::pair<engine::ui::Graphic*, engine::Color> targets[] = {
        {_text.Get(), look.text}, {_background.Get(), look.fill}, {_border.Get(), look.frame}};
    for (const auto& [graphic, color] : targets)
        if (graphic)
            tweens.push_back(engine::tween::AwaitCompletion(
                engine::tween::Recolor(*graphic, color, ANIM_DURATION), token));
    engine::Task<> all = engine::WhenAll(std::move(tweens));
    co_await all;
}

void AnswerOptionItem::HideInstant() {
    if (_group)
        _group->SetAlpha(0);
    auto& rect = engine::ui::RequireRectTransform(*this);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{OFFSET_X, 0});
}

void AnswerOptionItem::Initialize() {
    if (_button)
        _button->SetInteractable(true);
    SetState(PlateState::Idle);
    ApplyColors();
    HideInstant();
}

void AnswerOptionItem::SetNewValue(std::int32_t newIndex, const std::string& newText) {
    _index = newIndex;
    if (_text)
        _text->SetText(newText);
    Initialize();
}

// Any state but Disable is overwritten, including Wrong and Correct. Only Initialize and ShowAsync
// bring a removed plate back to idle.
void AnswerOptionItem::Select(std::int32_t selectedIndex) {
    if (_currentState == PlateState::Disable)
        return;
    SetState(_index == selectedIndex ? PlateState::Choose : PlateState::Idle);
    ApplyColors();
}

void AnswerOptionItem::DisableExcept(const std::vector<std::int32_t>& indexes) {
    // With {0, 2}, plates 0 and 2 go on to be disabled and plate 1 returns unchanged.
    if (std::find(indexes.begin(), indexes.end(), _index) == indexes.end())
        return;
    if (_button)
        _button->SetInteractable(false);
    SetState(PlateState::Disable);
    ApplyColors();
}

engine::Task<> AnswerOptionItem::SlideAsync(bool show, engine::CancellationToken token) {
    auto& rect = engine::ui::RequireRectTransform(*this);
    // Plate 3 waits 0.18 s and is done at 0.48 s.
    const float delay = STAGGER * static_cast<float>(_index);
    if (show) {
        // The start pose is set now, not after the delay, so a plate waiting for its turn is
        // already transparent.
        if (_group)
            _group->SetAlpha(0);
        // Showing ends at x 0 whatever the start, so offsets don't build up: after a hide from 0
        // to -500, Initialize brings the plate to 0, this line to 500, and the slide back to 0.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{OFFSET_X, 0});
    }
    // In to the column's line; out by OFFSET_X to the left of where the plate stands.
    const float endX = show ? 0.0f : rect.AnchoredPosition().x - OFFSET_X;
    engine::Sequence slide = engine::Sequence::Create();
    slide.Join(engine::tween::MoveAnchoredX(rect, endX, ANIM_DURATION).SetDelay(delay).SetEase(EASE));
    if (_group)
        slide.Join(
            engine::tween::Fade(*_group, show ? 1.0f : 0.0f, ANIM_DURATION).SetDelay(delay).SetEase(EASE));
    slide.SetLink(GetGameObject());
    engine::Task<> done = engine::tween::AwaitCompletion(slide, token);
    co_await done;
}

engine::Task<> AnswerOptionItem::ShowAsync(engine::CancellationToken token) {
    // Not a coroutine: the look is reset during the call itself, and only the slide is left to the
    // returned task.
    SetState(PlateState::Idle);
    ApplyColors();
    return SlideAsync(true, token);
}

engine::Task<> AnswerOptionItem::ShowRestoreAsync(std::int32_t selectedIndex,
                                                  engine::CancellationToken token) {
    if (_currentState != PlateState::Disable) {
        SetState(_index == selectedIndex ? PlateState::Choose : PlateState::Idle);
        ApplyColors();
    }
    return SlideAsync(true, token);
}

engine::Task<> AnswerOptionItem::HideAsync(engine::CancellationToken token) {
    return SlideAsync(false, token);
}

engine::Task<> AnswerOptionItem::CheckAnswerAsync(std::int32_t correctIndex,
                                                  engine::CancellationToken token) {
    // Leaving Choose below also makes a second check do nothing.
    if (_currentState != PlateState::Choose)
        co_return;
    const bool right = _index == correctIndex;
    // Listeners run before the state changes, so State() still reads Choose for them.
    _onCorrectState.Invoke(right);
    SetState(right ? PlateState::Correct : PlateState::Wrong);
    engine::Tween reaction =
        right ? engine::tween::PunchScale(GetTransform(), {0.1f, 0.1f, 0.1f}, ANIM_DURATION, 2, 0.2f)
                    .SetEase(EASE)
              : engine::tween::ShakePosition(GetTransform(), ANIM_DURATION, {20, 0, 0}, 20, 90, false, true);
    engine::Task<> colors = AnimateColorsAsync(token);
    engine::Task<> moved = engine::tween::AwaitCompletion(reaction, token);
    co_await engine::WhenAll(std::move(colors), std::move(moved));
}

}  // namespace Client::Widgets
