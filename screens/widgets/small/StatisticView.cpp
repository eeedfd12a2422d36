/*
 * Stores a card's images and labels, then fills them from one set of data. SetParts has to come
 * first, since Initialize skips whatever is unset; a card may therefore lack some parts. Calling
 * Initialize again overwrites the earlier colour and texts.
 */
#include "screens/widgets/small/StatisticView.h"

namespace Client::Widgets {

namespace {

// Takes the text by value so that both the data's strings and fresh number strings can be passed.
void Show(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

void StatisticView::SetParts(const Parts& parts) {
    _containerImage = parts.containerImage;
    _completedImage = parts.completedImage;
    _solvedImage = parts.solvedImage;
    _titleText = parts.titleText;
    _completedCounterText = parts.completedCounterText;
    _solvedCounterText = parts.solvedCounterText;
    _completedText = parts.completedText;
    _solvedText = parts.solvedText;
}

void StatisticView::Initialize(const ViewData& viewData) {
    for (const auto& image : {_containerImage, _completedImage, _solvedImage})
        if (image)
            image->SetColor(viewData.Color);
    // The "counter" labels carry the captions and the plain labels the numbers, as the layout names them.
    Show(_titleText, viewData.Title);
    Show(_completedCounterText, viewData.CompletedText);
    Show(_solvedCounterText, viewData.SolvedText);
    // Counts are written as plain digits without grouping, so 1200 reads "1200".
    Show(_completedText, std::to_string(viewData.CompletedCounter));
    Show(_solvedText, std::to_string(viewData.SolvedCounter));
}

}  // namespace Client::Widgets
