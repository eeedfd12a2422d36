#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/popups/QuizMistakePopup.h"

namespace Client::Widgets {

// One question of the quiz's progress row: a background and an image filled as far as the question is done.
class QuizProgressItem : public Game::Quizzes::AQuizProgressMark {
  public:
    static constexpr float FILL_DURATION = 0.5f;

    void SetItemParts(engine::ui::Image* activeImage, engine::ui::Image* inactiveImage) {
        _activeImage = activeImage;
        _inactiveImage = inactiveImage;
    }

    void Initialize(bool isActive) override;
    void SetMistake() override;
    void Active();
    void ResetItem();
    // From empty to full over 0.5 s.
    engine::Task<> ActivateAsync(engine::CancellationToken token);
    float Fill() const;

  protected:
    engine::Ref<engine::ui::Image> _activeImage;
    engine::Ref<engine::ui::Image> _inactiveImage;
};

// The mistake pop-up's item: with two marks (a cross and a pencil) shown only on the question of the mistake.
class QuizProgressMistakeItem final : public QuizProgressItem {
  public:
    void SetMarks(engine::GameObject* mistakeImage, engine::GameObject* pencilImage) {
        _mistakeImage = mistakeImage;
        _pencilImage = pencilImage;
    }
    void Initialize(bool isActive) override;
    // Half filled, both marks shown.
    void SetMistake() override;
    bool MarksShown() const;

  private:
    engine::Ref<engine::GameObject> _mistakeImage;
    engine::Ref<engine::GameObject> _pencilImage;
};

// The quiz screen's row: one item per question and the "{current}/{total}" counter.
class QuizProgress : public engine::Component {
  public:
    void SetParts(engine::ui::RectTransform* container, QuizProgressItem* itemTemplate,
                  engine::ui::Text* counterText) {
        _container = container;
        _itemTemplate = itemTemplate;
        _counterText = counterText;
    }

    // Resets every item, makes the missing ones for `totalCount` questions, and shows "0/total".
    void Initialize(std::int32_t totalCount);
    // Fills items 0 to index at once; an index outside the questions is ignored.
    void SetProgress(std::int32_t index);
    // Fills item `index`, then shows the count; an index outside the questions is ignored.
    engine::Task<> SetProgressAsync(std::int32_t index, engine::CancellationToken token);

    const std::vector<engine::Ref<QuizProgressItem>>& Items() const { return _items; }
    std::int32_t Current() const { return _current; }

  private:
    void UpdateCounter();

    engine::Ref<engine::ui::RectTransform> _container;
    engine::Ref<QuizProgressItem> _itemTemplate;
    engine::Ref<engine::ui::Text> _counterText;
    std::vector<engine::Ref<QuizProgressItem>> _items;
    std::int32_t _total = 0;
    std::int32_t _current = 0;
};

}  // namespace Client::Widgets
