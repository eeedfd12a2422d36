#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/animations/FlagsAnimation.h"
#include "gameplay/common/WinArgs.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "screens/widgets/elements/ScrollBarHideAnimation.h"
#include "screens/widgets/small/AnswerAndQuestionView.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/BaseWindow.h"

namespace Client::Windows {

// The screen after a solved level: the level's fact with the solved phrase highlighted, the fact picture
// when there is one, and the level's clues with their answers; a switch button jumps between the fact and
// the clue list. The win state opens it, binds the continue and share buttons and decides what follows; the
// window only presents.
class WinWindow : public Orvanta::UI::BaseWindow, public engine::di::IInjectable {
  public:
    // The continue button frame's resting height.
    static constexpr float CONTINUE_BUTTON_HEIGHT = 194;
    static constexpr float SCROLL_DURATION = 0.3f;
    static constexpr float TABLET_MARGIN = 150;
    static constexpr float PHONE_MARGIN = 75;
    static constexpr const char* PHRASE_OPEN = "<b><color=#1D3A62>";
    static constexpr const char* PHRASE_CLOSE = "</color></b>";

    struct Parts {
        engine::ui::CanvasGroup* content = nullptr;
        engine::ui::RectTransform* baseContainer = nullptr;
        engine::ui::RectTransform* switchTrigger = nullptr;
        engine::ui::LayoutElement* factObject = nullptr;
        engine::GameObject* separatorObject = nullptr;
        engine::ui::RawImage* factImage = nullptr;
        engine::ui::Text* factText = nullptr;
        // Clue rows to copy: the default one and the wide one for answers of nine letters or more.
        std::shared_ptr<engine::GameObject> answerTemplate;
        std::shared_ptr<engine::GameObject> bigAnswerTemplate;
        engine::ui::Button* scrollSwitchButton = nullptr;
        engine::ui::Button* shareButton = nullptr;
        engine::ui::ScrollRect* scroll = nullptr;
        engine::ui::RectTransform* answerBlockContent = nullptr;
        engine::ui::Text* scrollSwitchButtonText = nullptr;
        engine::ui::Image* triangleImage = nullptr;
        Widgets::ScrollBarHideAnimation* scrollBarHideAnimation = nullptr;
        Animations::FlagsAnimation* flagsAnimator = nullptr;
        engine::ui::RectTransform* continueButtonFrame = nullptr;
        engine::ui::Button* continueButton = nullptr;
        engine::ui::Text* continueButtonTitle = nullptr;
        engine::GameObject* continueButtonImageIcon = nullptr;
        engine::ui::Image* tutorialShadowButtonImage = nullptr;
    };
    void SetParts(const Parts& parts);

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager,
                   std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints) {
        _audioManager = std::move(audioManager);
        DefaultHintCurrencyManager = std::move(hints);
    }

    void Initialize(const GameLifecycle::Data::WinArgs& args);
    void SetBlockRaycasts(bool value);
    // The fact text as rich text: every occurrence of the solution, in any letter case, becomes the solution
    // itself in bold and colour. The content is shown literally: any markup it holds is escaped first.
    static std::string GetLevelTextWithBoldPhrase(std::string_view text, std::string_view solution);

    engine::ui::Button* ShareButton() const { return _shareButton.Get(); }
    engine::ui::Button* ScrollSwitchButton() const { return _scrollSwitchButton.Get(); }
    engine::ui::Button* ContinueButton() const { return _continueButton.Get(); }
    const std::vector<engine::Ref<Widgets::AnswerAndQuestionView>>& AnswerViews() const {
        return _answerAndQuestionViews;
    }
    bool IsOnTop() const { return _isOnTop; }
    engine::ui::Text* SwitchText() const { return _scrollSwitchButtonText.Get(); }
    engine::ui::Image* Triangle() const { return _triangleImage.Get(); }
    engine::ui::Image* TutorialShadow() const { return _tutorialShadowButtonImage.Get(); }
    engine::ui::LayoutElement* FactObject() const { return _factObject.Get(); }
    engine::ui::RawImage* FactImage() const { return _factImage.Get(); }
    engine::ui::Text* FactText() const { return _factText.Get(); }
    engine::ui::ScrollRect* Scroll() const { return _scrollRect.Get(); }
    engine::ui::RectTransform* ContinueButtonFrame() const { return _continueButtonFrame.Get(); }

    std::shared_ptr<Currencies::DefaultHintCurrencyManager> DefaultHintCurrencyManager;
    engine::Event<> OnOpenedWindow;

    void OnStartShow() override;
    void OnShowed() override;
    void OnStartHide() override;
    void OnHided() override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The picture keeps its aspect across the fact's width, but never so tall that the fact's card would not
    // show whole in the viewport: then it is cut to the room left, its middle kept.
    void FitFactPicture(const engine::ui::Texture& picture);
    engine::Task<> EnableScrollAsync(engine::CancellationToken token);
    engine::Task<> ShowButtonHintAsync(engine::CancellationToken token);
    void OnScrollChanged(engine::Vector2 position);
    void UpdateSwitch();
    void ScrollTo(float position);
    void SetSwitchClick(float target);
    engine::CancellationToken CanvasToken();

    engine::Ref<engine::ui::CanvasGroup> _content;
    engine::Ref<engine::ui::RectTransform> _baseContainer;
    engine::Ref<engine::ui::RectTransform> _switchTrigger;
    engine::Ref<engine::ui::LayoutElement> _factObject;
    engine::Ref<engine::GameObject> _separatorObject;
    engine::Ref<engine::ui::RawImage> _factImage;
    engine::Ref<engine::ui::Text> _factText;
    std::shared_ptr<engine::GameObject> _answerTemplate;
    std::shared_ptr<engine::GameObject> _bigAnswerTemplate;
    engine::Ref<engine::ui::Button> _scrollSwitchButton;
    engine::Ref<engine::ui::Button> _shareButton;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _answerBlockContent;
    engine::Ref<engine::ui::Text> _scrollSwitchButtonText;
    engine::Ref<engine::ui::Image> _triangleImage;
    engine::Ref<Widgets::ScrollBarHideAnimation> _scrollBarHideAnimation;
    engine::Ref<Animations::FlagsAnimation> _flagsAnimator;
    engine::Ref<engine::ui::RectTransform> _continueButtonFrame;
    engine::Ref<engine::ui::Button> _continueButton;
    engine::Ref<engine::ui::Text> _continueButtonTitle;
    engine::Ref<engine::GameObject> _continueButtonImageIcon;
    engine::Ref<engine::ui::Image> _tutorialShadowButtonImage;
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> _audioManager;

    std::vector<engine::Ref<Widgets::AnswerAndQuestionView>> _answerAndQuestionViews;
    bool _isOnTop = false;
    bool _isTutorialLevel = false;
    engine::Tween _scrollAnimation;
    engine::HandlerId _switchClick = 0;
    engine::HandlerId _scrollSubscription = 0;
    engine::Vector3 _vectorOne{1, 1, 1};
    engine::Vector3 _vectorMinusOne{1, -1, 1};
};

}  // namespace Client::Windows
