/*
 * Shows how far a quiz has come as a row of fillable marks and a counter. QuizProgress creates and
 * keeps the marks, and turns a zero-based question index into a count of done questions; the marks
 * only handle their own images. Initialize sets the total that the progress calls check against,
 * so it has to run first.
 */
#include "screens/widgets/quiz/QuizProgress.h"

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

void QuizProgressItem::Initialize(bool isActive) {
    if (_activeImage)
        _activeImage->SetFillAmount(isActive ? 1.0f : 0.0f);
    if (_inactiveImage)
        _inactiveImage->GetGameObject().SetActive(true);
}

// A plain item has no mistake look; QuizProgressMistakeItem overrides this.
void QuizProgressItem::SetMistake() {}

void QuizProgressItem::Active() {
    if (_activeImage)
        _activeImage->SetFillAmount(1);
}

void QuizProgressItem::ResetItem() {
    if (_activeImage)
        _activeImage->SetFillAmount(0);
}

float QuizProgressItem::Fill() const {
    return _activeImage ? _activeImage->FillAmount() : 0.0f;
}

engine::Task<> QuizProgressItem::ActivateAsync(engine::CancellationToken token) {
    if (!_activeImage)
        co_return;
    // Starts from empty even if the item was already full.
    _activeImage->SetFillAmount(0);
    engine::Tween fill = engine::tween::Fill(*_activeImage, 1, FILL_DURATION).SetEase(engine::Ease::OutCubic);
    engine::Task<> filled = engine::tween::AwaitCompletion(fill, token);
    co_await filled;
}

void QuizProgressMistakeItem::Initialize(bool isActive) {
    QuizProgressItem::Initialize(isActive);
    if (_mistakeImage)
        _mistakeImage->SetActive(false);
    if (_pencilImage)
        _pencilImage->SetActive(false);
}

void QuizProgressMistakeItem::SetMistake() {
    if (_activeImage)
        _activeImage->SetFillAmount(0.5f);
    if (_mistakeImage)
        _mistakeImage->SetActive(true);
    if (_pencilImage)
        _pencilImage->SetActive(true);
}

bool QuizProgressMistakeItem::MarksShown() const {
    return _mistakeImage && _mistakeImage->ActiveSelf() && _pencilImage && _pencilImage->ActiveSelf();
}

void QuizProgress::Initialize(std::int32_t totalCount) {
    _total = totalCount;
    _current = 0;
    for (const auto& item : _items)
        if (item)
            item->ResetItem();
    // Earlier items are reused: with 3 in the row and a total of 5, two are made. Without a
    // template or container none are.
    while (static_cast<std::int32_t>(_items.size()) < totalCount && _itemTemplate && _container) {
        QuizProgressItem& item = engine::Instantiate(*_itemTemplate, _container.Get());
        item.GetGameObject().SetActive(true);
        item.Initialize(false);
        _items.emplace_back(&item);
    }
    UpdateCounter();
}

void QuizProgress::SetProgress(std::int32_t index) {
    if (index < 0 || index >= _total)
        return;
    _current = index + 1;
    // Index 2 of 5 fills items 0 to 2 and shows 3/5. The row can hold fewer items than _total,
    // hence the second bound.
    for (std::int32_t i = 0; i <= index && i < static_cast<std::int32_t>(_items.size()); ++i)
        if (_items[static_cast<size_t>(i)])
            _items[static_cast<size_t>(i)]->Active();
    UpdateCounter();
}

// Unlike SetProgress, this fills just the one item; earlier ones are left as they are.
engine::Task<> QuizProgress::SetProgressAsync(std::int32_t index, engine::CancellationToken token) {
    if (index < 0 || index >= _total)
        co_return;
    _current = index + 1;
    // The row may be destroyed during the wait, and UpdateCounter reads its members, so this
    // reference is tested before that call.
    engine::Ref<QuizProgress> self(*this);
    if (index < static_cast<std::int32_t>(_items.size()) && _items[static_cast<size_t>(index)]) {
        engine::Task<> filled = _items[static_cast<size_t>(index)]->ActivateAsync(token);
        co_await filled;
    }
    if (self)
        UpdateCounter();
}

void QuizProgress::UpdateCounter() {
    if (_counterText)
        _counterText->SetText(engine::Format("{0}/{1}", _current, _total));
}

}  // namespace Client::Widgets
