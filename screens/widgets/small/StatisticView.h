/*
 * Declares a statistics card that receives its parts once and its data through the interface the
 * pop-up uses. The parts are held by reference and may be missing.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/popups/AStatisticView.h"

namespace Client::Widgets {

// One card of the statistics pop-up: a title, two captions and their counts, in one colour.
class StatisticView : public Game::Statistics::AStatisticView {
  public:
    using ViewData = Game::Statistics::StatisticViewData;

    // Every part defaults to null, so a caller names only the ones its layout has.
    struct Parts {
        engine::ui::Image* containerImage = nullptr;
        engine::ui::Image* completedImage = nullptr;
        engine::ui::Image* solvedImage = nullptr;
        engine::ui::Text* titleText = nullptr;
        // This label takes the caption, such as "completed"; the number goes to completedText. The
        // solved pair is split the same way.
        engine::ui::Text* completedCounterText = nullptr;
        engine::ui::Text* solvedCounterText = nullptr;
        engine::ui::Text* completedText = nullptr;
        engine::ui::Text* solvedText = nullptr;
    };
    void SetParts(const Parts& parts);

    void Initialize(const ViewData& viewData) override;

  private:
    engine::Ref<engine::ui::Image> _containerImage;
    engine::Ref<engine::ui::Image> _completedImage;
    engine::Ref<engine::ui::Image> _solvedImage;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _completedCounterText;
    engine::Ref<engine::ui::Text> _solvedCounterText;
    engine::Ref<engine::ui::Text> _completedText;
    engine::Ref<engine::ui::Text> _solvedText;
};

}  // namespace Client::Widgets
