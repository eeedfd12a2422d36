/*
 * Fills the window with one card per class and scrolls to the active one. Initialize makes the
 * cards in the order of the given list, and OnShowed then uses their rects and the stored index
 * for the scroll, so Initialize has to come first.
 */
#include "screens/windows/KnowledgeClassesWindow.h"

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "gametools/UIExtensions.h"

namespace Client::Windows {

namespace pb = com::orvanta::quintavo;
using Scripts::DataManger::Services::ClassesInfo;

void KnowledgeClassesWindow::SetParts(const Parts& parts) {
    _scrollRect = parts.scrollRect;
    _content = parts.content;
    _classesAchievedCard = parts.achievedCard;
    _classesProgressCard = parts.progressCard;
    _classesLockedCard = parts.lockedCard;
    if (parts.closeButton)
        SetCloseButton(parts.closeButton);
}

// May be called again: the old cards are destroyed before new ones are made. Without a content
// rect the window stays empty.
void KnowledgeClassesWindow::Initialize(const std::vector<ClassesInfo>& classes, std::int32_t activeIndex) {
    _activeIndex = activeIndex;
    for (const auto& card : _cards)
        if (card)
            engine::Destroy(card->GetGameObject());
    _cards.clear();
    _itemsRectTransforms.clear();
    if (!_content)
        return;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const ClassesInfo& info = classes[i];
        Widgets::AClassesBaseCard* card = nullptr;
        // A state whose template is missing falls through to the locked card, so an achieved class
        // without an achieved template is shown as locked. With no locked template either, the
        // class gets no card.
        if (info.State == pb::Achieved && _classesAchievedCard)
            card = &engine::Instantiate(*_classesAchievedCard, &_content->GetTransform());
        else if (info.State == pb::InProgress && _classesProgressCard)
            card = &engine::Instantiate(*_classesProgressCard, &_content->GetTransform());
        else if (_classesLockedCard)
            card = &engine::Instantiate(*_classesLockedCard, &_content->GetTransform());
        if (!card)
            continue;
        // The flag is true only for the last class of the list: among five, for i = 4.
        card->SetInfo(info, i + 1 == classes.size());
        card->GetTransform().SetLocalScale({1, 1, 1});
        // A copy takes over the template's active state, so it is switched on in case the template
        // is kept hidden.
        card->GetGameObject().SetActive(true);
        _cards.emplace_back(card);
        _itemsRectTransforms.emplace_back(&engine::ui::RequireRectTransform(*card));
    }
}

void KnowledgeClassesWindow::OnShowed() {
    AKnowledgeClassesWindow::OnShowed();
    Client::Tools::Extensions::UIExtensions::MoveScrollToElementAsync(
        _scrollRect, _content, _itemsRectTransforms, _activeIndex, GetCancellationTokenOnDestroy(), true)
        .Forget();
}

void KnowledgeClassesWindow::OnCloseButtonClicked() {
    // The subscribers are told before the base class handles the click, then removed, so a second
    // click does not reach them again.
    if (_onClosed.HasSubscribers())
        _onClosed.Invoke();
    _onClosed.RemoveAll();
    AKnowledgeClassesWindow::OnCloseButtonClicked();
}

// Only the references are let go; the card objects are not destroyed here.
void KnowledgeClassesWindow::OnDestroy() {
    _cards.clear();
    _itemsRectTransforms.clear();
    AKnowledgeClassesWindow::OnDestroy();
}

}  // namespace Client::Windows
