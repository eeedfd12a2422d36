#pragma once

#include <memory>
#include <vector>

#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "screens/widgets/languages/LanguageView.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The first-start language choice: one row per offered language, English marked, and a choose button that
// hands the choice back and closes the window. Fading marks at the top and bottom of the list tell that
// more rows lie beyond the visible part.
class SelectLanguageWindow : public Orvanta::UI::BaseWindowAnimatedMultiple, public engine::di::IInjectable {
  public:
    static constexpr float INDICATOR_SHOW_DURATION = 0.18f;
    static constexpr float INDICATOR_HIDE_DURATION = 0.15f;

    struct Parts {
        std::vector<Languages::LanguageView*> languages;
        engine::ui::Button* chooseButton = nullptr;
        engine::ui::ScrollRect* scrollRect = nullptr;
        engine::ui::Image* topIndicator = nullptr;
        engine::ui::Image* bottomIndicator = nullptr;
    };
    void SetParts(const Parts& parts);

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void SetAudioManager(std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager) {
        _audioManager = std::move(audioManager);
    }

    // Titles every row with its language's own name and marks English.
    void Initialize();
    void SelectLanguage(Orvanta::Localizations::SystemLanguageOrvanta language);

    Orvanta::Localizations::SystemLanguageOrvanta SelectedLanguage() const { return _selectedLanguage; }
    const std::vector<engine::Ref<Languages::LanguageView>>& Rows() const { return _languages; }
    engine::ui::Button* ChooseButton() const { return _chooseButton.Get(); }
    engine::ui::ScrollRect* Scroll() const { return _scrollRect.Get(); }
    engine::ui::Image* TopIndicator() const { return _topIndicator.Get(); }
    engine::ui::Image* BottomIndicator() const { return _bottomIndicator.Get(); }

    engine::Event<Orvanta::Localizations::SystemLanguageOrvanta> OnChooseLanguage;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnChoose();
    void UpdateIndicators(engine::Vector2 position);
    void ShowIndicator(engine::ui::Image& indicator, engine::Tween& fade);
    void HideIndicator(engine::ui::Image& indicator, engine::Tween& fade);

    std::shared_ptr<Orvanta::Core::Audio::AudioManager> _audioManager;
    std::vector<engine::Ref<Languages::LanguageView>> _languages;
    engine::Ref<engine::ui::Button> _chooseButton;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::Image> _topIndicator;
    engine::Ref<engine::ui::Image> _bottomIndicator;
    Orvanta::Localizations::SystemLanguageOrvanta _selectedLanguage =
        Orvanta::Localizations::SystemLanguageOrvanta::English;
    engine::Tween _topFade;
    engine::Tween _bottomFade;
};

}  // namespace Client::Windows
