/*
 * Declares the view side of the quiz. A builder hands the widgets over through SetParts, game code
 * then drives the screen through the IQuizWindow calls, and the player's actions travel back
 * through events that the getters return by reference. The calls that take time return a task, so
 * a caller can wait for an animation or let it run. The chosen index, the booster flag and the
 * badge text are kept here and can be read back, which is how the tests follow the screen.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/IQuizWindow.h"
#include "screens/widgets/buttons/ButtonWithAnimation.h"
#include "screens/widgets/buttons/ButtonWithBadge.h"
#include "screens/widgets/panels/DefaultTopPanel.h"
#include "screens/widgets/quiz/AnswerOptionItem.h"
#include "screens/widgets/quiz/QuizProgress.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The quiz screen: the question, a column of answer plates, the progress row, the confirm, next-question
// and booster buttons and the top panel. It holds no quiz rules; it turns taps into its events (raised only
// while they have listeners) and plays every animation between questions. Plates take taps only once a
// question has fully arrived and until its answer is confirmed.
class QuizWindow : public Orvanta::UI::BaseWindowAnimatedMultiple, public GameLifecycle::Modes::IQuizWindow {
  public:
    // The phone value equals the 75 that the window template writes as a plain number into the
    // sides of its Quiz container. Nothing links the two, so a change here does not reach the
    // template.
    static constexpr float TABLET_INSET = 150;
    static constexpr float PHONE_INSET = 75;

    // Plain pointers into the window's own object tree; the struct owns nothing and a field left
    // unset stays null. The place of an item in answerItems is its answer index, so the builder
    // must push the plates from top to bottom.
    struct Parts {
        engine::ui::CanvasGroup* answersGroup = nullptr;
        Widgets::QuizProgress* progress = nullptr;
        engine::ui::Text* questionText = nullptr;
        Widgets::DefaultTopPanel* topPanel = nullptr;
        Widgets::ButtonWithAnimation* answerButton = nullptr;
        Widgets::ButtonWithAnimation* nextQuestionButton = nullptr;
        engine::ui::Text* nextQuestionButtonText = nullptr;
        Widgets::ButtonWithBadge* boostButton = nullptr;
        engine::ui::CanvasGroup* boostButtonGroup = nullptr;
        engine::GameObject* freeHintBadge = nullptr;
        std::vector<Widgets::AnswerOptionItem*> answerItems;
        engine::ui::RectTransform* questionPanel = nullptr;
        engine::ui::RectTransform* quizContainer = nullptr;
    };
    void SetParts(const Parts& parts);

    // Empty means that nothing is chosen. Zero can't serve for that, because it is the index of
    // the first plate.
    std::optional<std::int32_t> SelectedIndex() const { return _selectedIndex; }
    Widgets::QuizProgress* Progress() const { return _progress.Get(); }
    const std::vector<engine::Ref<Widgets::AnswerOptionItem>>& AnswerItems() const { return _answerItems; }
    Widgets::ButtonWithAnimation* AnswerButton() const { return _answerButton.Get(); }
    Widgets::ButtonWithAnimation* NextQuestionButton() const { return _nextQuestionButton.Get(); }
    Widgets::ButtonWithBadge* BoostButton() const { return _boostButton.Get(); }
    Widgets::DefaultTopPanel* TopPanel() const { return _topPanel.Get(); }
    // Whether the plates take taps now.
    bool AnswersTakeTaps() const;
    bool BoosterOn() const { return _boosterOn; }
    const std::string& BoostBadgeText() const { return _boostBadgeText; }

    // IQuizWindow.
    Orvanta::UI::BaseWindow& Window() override { return *this; }
    void Initialize(std::int32_t total) override;
    void SetCountBoost(std::int32_t count) override;
    void SetFreeHintBadge(bool available) override;
    // The text and answers come by value because the task runs on over many frames. The tests pass
    // a literal and drop the task with Forget, so a reference to the caller's string would not
    // last long enough.
    engine::Task<> SetNewQuestionAsync(std::string question, std::vector<std::string> answers) override;
    // The question index counts from zero, so 4 shows as question 5 in the progress row. A chosen
    // index of -1 means no answer was picked yet. The removed answers also decide the booster: the
    // tests expect it off after {0, 3} and still on after {3}.
    engine::Task<> RestoreQuestionAsync(std::string question, std::vector<std::string> answers,
                                        std::int32_t questionIndex, std::int32_t chosenIndex,
                                        std::vector<std::int32_t> wrongAnswers) override;
    engine::Task<> SetProgressAsync(std::int32_t questionIndex) override;
    // The removed set may hold the chosen answer. With plate 2 chosen and {2, 3} removed, the
    // confirm button stops being interactable until another plate is tapped.
    void ApplyBoost(const std::vector<std::int32_t>& indexes) override;
    void DisableAnswers(const std::vector<std::int32_t>& indexes);
    // No other call brings the right index to the window, so plates can't be judged right or wrong
    // before this one.
    engine::Task<> RevealCorrectAnswer(std::int32_t correctIndex) override;
    void SetTextContinueButton(const std::string& text) override;
    void SetInteractive(bool interactive) override;
    void SetInteractable(bool interactable) override;

    engine::Event<std::int32_t>& OnAnswerSelected() override { return _onAnswerSelected; }
    engine::Event<>& OnAnswerConfirm() override { return _onAnswerConfirm; }
    engine::Event<>& OnNextQuestionClick() override { return _onNextQuestionClick; }
    engine::Event<>& OnBoostClick() override { return _onBoostClick; }
    engine::Event<bool>& OnPlayCarrentSound() override { return _onPlayCarrentSound; }
    engine::Event<>& OnSettingsClick() override { return _onSettingsClick; }
    engine::Event<>& OnExitClick() override { return _onExitClick; }
    engine::Event<>& OnSystemBackButtonClick() override { return _onSystemBackButtonClick; }

    // The back key raises OnSystemBackButtonClick while it has a listener; otherwise the window closes.
    void OnCloseButtonClicked() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnPlateClicked(std::int32_t index);
    void OnConfirmClicked();
    void ShowAnswerButton(bool enabled);
    void SetUserBooster(bool on);
    engine::Task<> AnimationButtons(bool show);
    engine::Task<> ShowAnimatedButton(Widgets::ButtonWithAnimation* button, bool show);
    void ScaleRectTransform(float duration);
    void FillAnswers(const std::vector<std::string>& answers);
    void SetAnswersBlocking(bool blocking);
    // Args is deduced from the event and from the values together, so the types must match
    // exactly: a std::size_t passed for an Event<std::int32_t> does not compile and needs a cast
    // first.
    template <class... Args>
    static void Raise(engine::Event<Args...>& event, Args... args) {
        if (event.Count() > 0)
            event.Invoke(args...);
    }

    engine::Ref<engine::ui::CanvasGroup> _answersGroup;
    engine::Ref<Widgets::QuizProgress> _progress;
    engine::Ref<engine::ui::Text> _questionText;
    engine::Ref<Widgets::DefaultTopPanel> _topPanel;
    engine::Ref<Widgets::ButtonWithAnimation> _answerButton;
    engine::Ref<Widgets::ButtonWithAnimation> _nextQuestionButton;
    engine::Ref<engine::ui::Text> _nextQuestionButtonText;
    engine::Ref<Widgets::ButtonWithBadge> _boostButton;
    engine::Ref<engine::ui::CanvasGroup> _boostButtonGroup;
    engine::Ref<engine::GameObject> _freeHintBadge;
    std::vector<engine::Ref<Widgets::AnswerOptionItem>> _answerItems;
    engine::Ref<engine::ui::RectTransform> _questionPanel;
    engine::Ref<engine::ui::RectTransform> _quizContainer;

    std::optional<std::int32_t> _selectedIndex;
    bool _boosterOn = false;
    std::string _boostBadgeText;
    // Buttons differ in which event they were hooked to, so the event is kept beside the handler
    // id. The pointer does not own the event, so an entry must not be used once its button is
    // gone.
    std::vector<std::pair<engine::Event<>*, engine::HandlerId>> _buttonHandlers;
    std::vector<engine::HandlerId> _plateHandlers;

    engine::Event<std::int32_t> _onAnswerSelected;
    engine::Event<> _onAnswerConfirm;
    engine::Event<> _onNextQuestionClick;
    engine::Event<> _onBoostClick;
    engine::Event<bool> _onPlayCarrentSound;
    engine::Event<> _onSettingsClick;
    engine::Event<> _onExitClick;
    engine::Event<> _onSystemBackButtonClick;
};

}  // namespace Client::Windows
