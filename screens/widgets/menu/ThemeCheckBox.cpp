/*
 * Gives a level box its look and its pulse. The three Enable methods differ just in the colour and
 * mark they pass to Show, which does the switching; the pulse leaves both as they are.
 */
#include "screens/widgets/menu/ThemeCheckBox.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "gametools/GameConstants.h"

namespace Client::Widgets {

void ThemeCheckBox::EnableCompleted() {
    Show(GameConstants::Colors::BLUE_COLOR, _completedObject);
}

void ThemeCheckBox::EnablePlay() {
    Show(GameConstants::Colors::DEFAULT_GRAY_COLOR, _playObject);
}

void ThemeCheckBox::EnableLocked() {
    Show(engine::Color::White(), _lockedObject);
}

void ThemeCheckBox::Show(engine::Color color, const engine::Ref<engine::GameObject>& mark) {
    if (_background)
        _background->SetColor(color);
    // The mark is matched by the address of the field, not by the object behind it. Show must
    // therefore be given one of these three members: a copied Ref would match none, and all three
    // marks would go dark.
    for (const engine::Ref<engine::GameObject>* object : {&_completedObject, &_playObject, &_lockedObject})
        if (*object)
            (*object)->SetActive(object == &mark);
}

engine::Task<> ThemeCheckBox::AnimateShowCompletedAsync(engine::CancellationToken token) {
    engine::Sequence pulse = engine::Sequence::Create();
    pulse.Append(engine::tween::Scale(GetTransform(), 1.1f, 0.25f).SetEase(engine::Ease::OutBack));
    pulse.Append(engine::tween::Scale(GetTransform(), 1.0f, 0.25f));
    co_await engine::tween::AwaitCompletion(pulse, token);
}

}  // namespace Client::Widgets
