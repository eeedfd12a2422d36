/*
 * Keeps the pressed size button, the preview and the size to report in step. SetParts must run
 * before Init, which wires the buttons and fills the preview; a press then records its size and
 * lets HandleButtonClick update what is shown. Nothing is saved here: the size leaves through the
 * event when accept is clicked, and OnDestroy undoes the subscriptions.
 */
#include "screens/windows/ChangeFontSizePopup.h"

#include "gametools/ElementSizeHelper.h"
#include "engine/text/Utf.h"
#include "gameplay/settings/FontPreview.h"
#include "model/records/ChangeFontHelper.h"

namespace Client::Scripts::Game {

namespace pb = com::orvanta::quintavo;
using Data::ChangeFontHelper;

void ChangeFontSizePopup::SetParts(const Parts& parts) {
    _defaultFontButton = parts.defaultFontButton;
    _middleFontButton = parts.middleFontButton;
    _bigFontButton = parts.bigFontButton;
    _templateText = parts.templateText;
    _wordView = parts.wordView;
    _acceptAndCloseButton = parts.acceptAndCloseButton;
}

void ChangeFontSizePopup::Init(const pb::ThemeLevelWord& sample, FontSize size) {
    InitButtons(size);
    _appFontSize = size;
    // Must be set before FillWordView, which reads it to size the preview text.
    _currentFontSize = size;
    FillWordView(sample);
    _acceptAndCloseButton->OnClick().Add(this, &ChangeFontSizePopup::CallFontSizeChanged);
}

void ChangeFontSizePopup::InitButtons(FontSize size) {
    // The order must follow the FontSize values: the index is cast to a size below, and SizeButton
    // casts a size back to an index.
    _allButtons = {_defaultFontButton, _middleFontButton, _bigFontButton};
    for (size_t i = 0; i < _allButtons.size(); ++i) {
        Settings::FontSetButton& button = *_allButtons[i];
        button.Init(static_cast<FontSize>(i));
        engine::Ref<Settings::FontSetButton> pressed(&button);
        // A lambda cannot be removed by object and method, so its id is kept at the button's index
        // for OnDestroy.
        _buttonHandlers[i] = button.OnClick().Add([this, pressed] {
            _appFontSize = pressed->FontSize();
            HandleButtonClick(*pressed);
        });
        if (button.FontSize() == size)
            button.HighLight();
    }
}

void ChangeFontSizePopup::FillWordView(const pb::ThemeLevelWord& sample) {
    _templateText->SetText(sample.question());
    _templateText->SetFontSize(
        static_cast<float>(ChangeFontHelper::FONT_SIZE_MAPPING().at(_currentFontSize)));

    // Cells are filled by index, and in the UTF-8 string one letter may take several bytes.
    const std::u16string word = engine::ToUtf16(sample.word());
    _wordView->Init(BuildFontPreviewWord(word), Windows::ElementSizeHelper::ScaleFactor());
    const auto& cells = _wordView->LetterViews();
    for (size_t i = 0; i < cells.size() && i < word.size(); ++i)
        cells[i]->SetLetterSymbol(word[i]);
    // A five-letter word shows cells 0 and 1 solved, cell 2 highlighted and cells 3 and 4 with
    // plain letters; a two-letter word gets no highlight.
    for (size_t i = 0; i < 2 && i < cells.size(); ++i)
        cells[i]->SetComplete();
    if (cells.size() > 2)
        cells[2]->Highlight();
}

void ChangeFontSizePopup::HandleButtonClick(Settings::FontSetButton& button) {
    // Pressing the size already shown changes neither the preview nor the highlights.
    if (button.FontSize() == _currentFontSize)
        return;
    _currentFontSize = button.FontSize();
    _templateText->SetFontSize(
        static_cast<float>(ChangeFontHelper::FONT_SIZE_MAPPING().at(_currentFontSize)));
    for (const auto& each : _allButtons)
        if (&*each == &button)
            each->HighLight();
        else
            each->UnhighLight();
}

void ChangeFontSizePopup::CallFontSizeChanged() {
    _onFontSizeChanged.Invoke(_appFontSize);
}

void ChangeFontSizePopup::OnDestroy() {
    // A slot is still empty if Init never ran, hence the check.
    for (size_t i = 0; i < _allButtons.size(); ++i)
        if (_allButtons[i])
            _allButtons[i]->OnClick().Remove(_buttonHandlers[i]);
    if (_acceptAndCloseButton)
        _acceptAndCloseButton->OnClick().Remove(this, &ChangeFontSizePopup::CallFontSizeChanged);
    _onFontSizeChanged.RemoveAll();
    BaseWindowAnimatedPos::OnDestroy();
}

}  // namespace Client::Scripts::Game
