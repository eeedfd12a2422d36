/*
 * Declares a window that holds its scene parts and card templates by reference and keeps the cards
 * it makes from them. The parts are set once the window is built, then Initialize fills the list,
 * and showing the window scrolls to the stored index.
 */
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/widgets/classes/ClassesCards.h"
#include "services/classes/AClassesWindows.h"

namespace Client::Windows {

// The ladder of knowledge classes, highest at the top: a card per class, made from the template of its state,
// scrolled to the player's class once shown.
class KnowledgeClassesWindow : public Scripts::DataManger::Services::AKnowledgeClassesWindow {
  public:
    // Plain pointers for handing the parts over; each defaults to null and may be left out.
    struct Parts {
        engine::ui::ScrollRect* scrollRect = nullptr;
        engine::ui::RectTransform* content = nullptr;
        Widgets::ClassesAchievedCard* achievedCard = nullptr;
        Widgets::ClassesProgressCard* progressCard = nullptr;
        Widgets::ClassesLockedCard* lockedCard = nullptr;
        engine::ui::Button* closeButton = nullptr;
    };

    void SetParts(const Parts& parts);
    void Initialize(const std::vector<Scripts::DataManger::Services::ClassesInfo>& classes,
                    std::int32_t activeIndex) override;
    void OnShowed() override;
    void OnCloseButtonClicked() override;

    // One entry per card made, in the order of the classes given to Initialize.
    const std::vector<engine::Ref<Widgets::AClassesBaseCard>>& Cards() const { return _cards; }
    std::int32_t ActiveIndex() const { return _activeIndex; }

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Ref<Widgets::ClassesAchievedCard> _classesAchievedCard;
    engine::Ref<Widgets::ClassesProgressCard> _classesProgressCard;
    engine::Ref<Widgets::ClassesLockedCard> _classesLockedCard;
    // Filled and cleared together with the rects below, so the same index in both means the same
    // card.
    std::vector<engine::Ref<Widgets::AClassesBaseCard>> _cards;
    std::vector<engine::Ref<engine::ui::RectTransform>> _itemsRectTransforms;
    // Counted from zero in the list given to Initialize, and stored without a range check.
    std::int32_t _activeIndex = 0;
};

}  // namespace Client::Windows
