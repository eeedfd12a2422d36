#pragma once

#include <array>

#include "Levels.pb.h"
#include "User.pb.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/board/WordView.h"
#include "screens/widgets/settings/FontSetButton.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Scripts::Game {

// The font-size choice: three size buttons over a preview, a sample clue at the chosen size with its answer
// being solved. Accepting reports the size last pressed; the opener stores it and closes the pop-ups.
class ChangeFontSizePopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    using FontSize = com::orvanta::quintavo::FontSize;

    struct Parts {
        Settings::FontSetButton* defaultFontButton;
        Settings::FontSetButton* middleFontButton;
        Settings::FontSetButton* bigFontButton;
        engine::ui::Text* templateText;
        Board::WordView* wordView;
        engine::ui::Button* acceptAndCloseButton;
    };
    void SetParts(const Parts& parts);

    // Fills the preview with the sample clue and marks the size as chosen.
    void Init(const com::orvanta::quintavo::ThemeLevelWord& sample, FontSize size);

    engine::Event<FontSize>& OnFontSizeChanged() { return _onFontSizeChanged; }
    engine::ui::Button& AcceptAndCloseButton() const { return *_acceptAndCloseButton; }
    Settings::FontSetButton& SizeButton(FontSize size) const {
        return *_allButtons[static_cast<size_t>(size)];
    }
    const engine::ui::Text& TemplateText() const { return *_templateText; }
    const Board::WordView& PreviewWord() const { return *_wordView; }

  protected:
    void OnDestroy() override;

  private:
    void InitButtons(FontSize size);
    void FillWordView(const com::orvanta::quintavo::ThemeLevelWord& sample);
    void HandleButtonClick(Settings::FontSetButton& button);
    void CallFontSizeChanged();

    engine::Ref<Settings::FontSetButton> _defaultFontButton;
    engine::Ref<Settings::FontSetButton> _middleFontButton;
    engine::Ref<Settings::FontSetButton> _bigFontButton;
    engine::Ref<engine::ui::Text> _templateText;
    engine::Ref<Board::WordView> _wordView;
    engine::Ref<engine::ui::Button> _acceptAndCloseButton;
    std::array<engine::Ref<Settings::FontSetButton>, 3> _allButtons;
    std::array<engine::HandlerId, 3> _buttonHandlers{};
    FontSize _appFontSize = com::orvanta::quintavo::Default;
    FontSize _currentFontSize = com::orvanta::quintavo::Default;
    engine::Event<FontSize> _onFontSizeChanged;
};

}  // namespace Client::Scripts::Game
