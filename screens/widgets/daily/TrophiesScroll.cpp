/*
 * Fills the month rows of a recycled list and passes trophy taps upwards through three events. A
 * tap goes from the button to its TrophyItemView, then to the TrophiesScrollElement, which adds
 * the row, trophy index and date, and last to TrophiesScroll, which raises it for its own
 * subscribers. Rows are reused, so each Init first drops what the former month had subscribed.
 */
#include "screens/widgets/daily/TrophiesScroll.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace Client::Widgets {

void TrophyItemView::SetParts(const Parts& parts) {
    _trophyImage = parts.trophyImage;
    _trophyButton = parts.trophyButton;
    _trophyBadge = parts.trophyBadge;
}

void TrophyItemView::SetSprite(const std::shared_ptr<engine::ui::Sprite>& sprite) {
    if (_trophyImage)
        _trophyImage->SetSprite(sprite);
}

void TrophyItemView::SetBadgeState(bool isTrophyReached) {
    if (_trophyButton)
        _trophyButton->SetInteractable(isTrophyReached);
    if (_trophyBadge)
        _trophyBadge->SetActive(isTrophyReached);
}

bool TrophyItemView::BadgeShown() const {
    return _trophyBadge && _trophyBadge->ActiveSelf();
}

// The stored id guards against a second subscription: calling this twice still gives one event for
// a tap.
void TrophyItemView::AddListeners() {
    if (_trophyButton && !_clickHandler)
        _clickHandler = _trophyButton->OnClick().Add([this] { _onClicked.Invoke(this); });
}

// This also drops the subscribers of OnClicked, so they must be added again after it, as the row's
// Init does. Clearing the id lets AddListeners subscribe afresh.
void TrophyItemView::RemoveListeners() {
    if (_trophyButton && _clickHandler)
        _trophyButton->OnClick().Remove(*_clickHandler);
    _clickHandler.reset();
    _onClicked.RemoveAll();
}

void TrophiesScrollElement::RemoveListeners() {
    for (const engine::Ref<TrophyItemView>& item : _trophyItems)
        if (item)
            item->RemoveListeners();
    _onReceiveTrophy.RemoveAll();
}

void TrophiesScrollElement::Init(const TrophyViewData& info, std::int32_t index, Condition) {
    RemoveListeners();
    _info = info;
    _index = index;
    if (_title)
        _title->SetText(info.Title);
    // The shorter list sets the limit, so neither is read past its end. A null view is skipped but
    // still uses up its index, so the trophies after it keep their numbers.
    const size_t count = std::min(info.ItemsData.size(), _trophyItems.size());
    for (size_t j = 0; j < count; ++j) {
        TrophyItemView* item = _trophyItems[j].Get();
        if (!item)
            continue;
        item->SetSprite(info.ItemsData[j].Icon);
        item->SetBadgeState(info.ItemsData[j].NeedToShowBadge);
        item->AddListeners();
        const engine::DateTime date = info.Date;
        const auto trophyIndex = static_cast<std::int32_t>(j);
        // Index and date are copied into the handler, so a tap reports the month bound here.
        item->OnClicked().Add([this, index, trophyIndex, date](TrophyItemView* view) {
            _onReceiveTrophy.Invoke(index, view, trophyIndex, date);
        });
    }
}

void TrophiesScrollElement::SetPosition(engine::Vector2 position) {
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(position);
}

void TrophiesScrollElement::Deactivate() {
    RemoveListeners();
    GetGameObject().SetActive(false);
}

// A list 1000 wide with 2 cells, offset 20 and spacing 10 gives cells (1000 - 40 - 10) / 2 = 475
// wide; a row height of 190 then gives 0.4. The height is the first value above 0 among the
// preferred height, the minimum height, the rect's height and the size delta.
float TrophiesScroll::CellAspectRatio(float listWidth, std::int32_t rowCount, float cellsOffset,
                                      float cellSpacing, const TrophiesScrollElement& row) {
    const float width =
        rowCount <= 0
            ? 0
            : std::max(0.0f, (listWidth - 2 * cellsOffset - static_cast<float>(rowCount - 1) * cellSpacing) /
                                 static_cast<float>(rowCount));
    float height = 0;
    const engine::ui::LayoutElement* layout = row.LayoutElement();
    const engine::ui::RectTransform* rect = row.RectTransform();
    if (layout && layout->PreferredHeight() > 0)
        height = layout->PreferredHeight();
    else if (layout && layout->MinHeight() > 0)
        height = layout->MinHeight();
    else if (rect && rect->GetRect().height > 0)
        height = rect->GetRect().height;
    else if (rect && rect->SizeDelta().y > 0)
        height = rect->SizeDelta().y;
    return width > 0 && height > 0 ? height / width : 0;
}

void TrophiesScroll::InitializeView() {
    if (_itemViewTemplate) {
        const float ratio = CellAspectRatio(_rect ? _rect->GetRect().width : 0, _rowCount, _cellsOffset,
                                            _cellSpacing, *_itemViewTemplate);
        // A ratio of 0 means that a width or height was not available, and _cellAspectRatio then
        // keeps its value.
        if (ratio > 0)
            _cellAspectRatio = ratio;
    }
    ADynamicLibrary::InitializeView();
}

void TrophiesScroll::OnSetViewImage(TrophiesScrollElement& view, std::int32_t index) {
    ADynamicLibrary::OnSetViewImage(view, index);
    if (index < 0 || index >= static_cast<std::int32_t>(_infos->size()))
        return;
    // A row's Init clears its subscribers, so this must come after the row is bound; placed
    // before, the relay would be lost.
    view.OnReceiveTrophy().Add(
        [this](std::int32_t row, TrophyItemView* item, std::int32_t trophy, engine::DateTime date) {
            _onReceiveTrophy.Invoke(row, item, trophy, date);
        });
}

void TrophiesScroll::OnDestroy() {
    _onReceiveTrophy.RemoveAll();
    ADynamicLibrary::OnDestroy();
}

}  // namespace Client::Widgets
