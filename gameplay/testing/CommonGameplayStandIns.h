/*
 * Replaces the services around a level with small objects that a test can script and read back.
 * Calls that matter to the tests are appended to public lists or counted, while answers come from
 * public fields the test sets. Events are public members as well, so a test raises them itself in
 * place of the real service. The resolver hands such objects to code that looks its services up by
 * type.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/statemachine/IStateMachine.h"
#include "engine/di/IObjectResolver.h"
#include "engine/errors/Errors.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/settings/ISettingsService.h"
#include "ui/vibration/IVibrationManager.h"

// Recording stand-ins of the services above the gameplay, for tests of the play of a level.
namespace Client::GameLifecycle::testing {

// A resolver over instances the test registers; a type without one throws, as the container does.
class InstanceResolver final : public engine::di::IObjectResolver {
  public:
    // The key is exactly T, so an implementation must be registered under the interface that will
    // be asked for, by naming that interface as T. This also makes the stored untyped pointer a
    // pointer to T, which a cast back to T relies on. Registering the same type again replaces the
    // earlier instance.
    template <class T>
    void Register(std::shared_ptr<T> instance) {
        _instances[typeid(T)] = std::move(instance);
    }
    std::shared_ptr<void> ResolveShared(std::type_index type) override;
    std::vector<std::shared_ptr<void>> ResolveAllShared(std::type_index type) override;

  private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
};

// A machine that never changes state: a gameplay played without its states only needs one in its scope.
class IdleStateMachine final : public Orvanta::Core::StateMachine::IStateMachine {
  public:
    Orvanta::Core::StateMachine::IBaseState* ActiveState() const override { return nullptr; }
    Orvanta::Core::StateMachine::IBaseState* ChangeActiveState(std::type_index, StateFilter,
                                                               MissingState) override {
        return nullptr;
    }
};

class RecordingProgressSaver final : public Data::IProgressSaver {
  public:
    void SaveProgress() override { ++saves; }
    int saves = 0;
};

// Font sizes are kept in call order, repeats included; the completed level count is whatever the
// test sets.
class RecordingGameplayUserData final : public Data::IGameplayUserData {
  public:
    void SetFontSizeAndSave(com::orvanta::quintavo::FontSize size) override { fontSizes.push_back(size); }
    std::int32_t CompletedLevelsCount() const override { return completedLevels; }
    std::vector<com::orvanta::quintavo::FontSize> fontSizes;
    std::int32_t completedLevels = 0;
};

class ScriptedFreeHintRewards final : public Data::IFreeHintRewards {
  public:
    bool IsFreeHintAvailable() const override { return available; }
    std::int32_t CountHints() const override { return count; }
    engine::Event<bool>& OnChangeFreeHint() override { return changed; }
    // The field is set before the event is raised, so a listener that asks IsFreeHintAvailable
    // gets the new value. The event is raised even if the value stays the same; writing to the
    // field directly changes it without telling anyone.
    void Change(bool value) {
        available = value;
        changed.Invoke(value);
    }
    bool available = false;
    // Independent of availability: the count stays 1 until a test changes it, even while no free
    // hint is available.
    std::int32_t count = 1;
    engine::Event<bool> changed;
};

// Ended and failed words share one list, so a test can also check the order between the two kinds.
class RecordingWordAnalytics final : public Data::IWordProgressionAnalytics {
  public:
    struct Sent {
        WordEvent word;
        // Empty for "game_word_end".
        std::string result;
        // Tells the two calls apart even when a failure is sent with an empty result.
        bool failed = false;
    };
    void SendGameWordEnd(const WordEvent& word) override { sent.push_back({word, {}, false}); }
    void SendGameWordFailed(const WordEvent& word, const std::string& result) override {
        sent.push_back({word, result, true});
    }
    std::vector<Sent> sent;
};

// Starts keep the level count they were sent with; ends carry no data and are only counted.
class RecordingOnboardingAnalytics final : public Data::IOnboardingGameAnalytics {
  public:
    void SendOnboardingGameStart(std::int32_t completedLevels) override { starts.push_back(completedLevels); }
    void SendOnboardingGameNEnd() override { ++ends; }
    std::vector<std::int32_t> starts;
    int ends = 0;
};

class RecordingAlertPopups final : public Scripts::Services::IAlertPopups {
  public:
    struct Shown {
        std::string kind;  // "no_internet" or "no_video"
        Scripts::Services::NoInternetPlace place;
        bool withRetry = false;
    };
    // The callback is not kept, only whether there was one: an empty function gives withRetry
    // false. A test can check that a retry was offered but cannot run it from here.
    void ShowNoInternet(Scripts::Services::NoInternetPlace place, std::function<void()> tryAgain) override {
        shown.push_back({"no_internet", place, static_cast<bool>(tryAgain)});
    }
    void ShowNoVideoAvailableWindow(Scripts::Services::NoInternetPlace place) override {
        shown.push_back({"no_video", place, false});
    }
    // Leaves no entry in shown, drops the callback and gives the caller no pop-up to work with.
    Game::Loadings::LoadingLevelPopup* ShowLoadingLevelsPopup(Scripts::Services::NoInternetPlace,
                                                              std::function<void()>) override {
        return nullptr;
    }
    std::vector<Shown> shown;
};

// The settings window as the game screen opens it: the openings are counted, the buttons pressed by the test.
class ScriptedSettingsService final : public Scripts::Game::ISettingsService {
  public:
    void OpenSettingsWindow(Scripts::Data::Place place) override { openings.push_back(place); }
    engine::Event<>& OnRestartLevelButtonClicked() override { return restart; }
    engine::Event<com::orvanta::quintavo::FontSize>& OnChangeFontSizeButtonClicked() override { return font; }
    engine::Event<com::orvanta::quintavo::KeyboardType>& OnChangeKeyboardTypeButtonClicked() override {
        return keyboardType;
    }
    engine::Event<>& OnBackToMenuButtonClicked() override { return backToMenu; }
    // The window is destroyed: its events are emptied.
    void Destroy() {
        // Listeners from before this call are no longer reached when the test raises an event, so
        // whoever opens the settings again has to subscribe again.
        restart.RemoveAll();
        font.RemoveAll();
        keyboardType.RemoveAll();
        backToMenu.RemoveAll();
    }

    std::vector<Scripts::Data::Place> openings;
    engine::Event<> restart;
    engine::Event<com::orvanta::quintavo::FontSize> font;
    engine::Event<com::orvanta::quintavo::KeyboardType> keyboardType;
    engine::Event<> backToMenu;
};

// Reports vibration as supported and enabled whatever is set, so code that asks first still goes
// on to vibrate. Only calls with a vibration type are recorded; those with durations or patterns
// leave no trace.
class RecordingVibration final : public Orvanta::UI::IVibrationManager {
  public:
    void Init() override {}
    bool EnabledSettings() const override { return true; }
    void SetEnabledSettings(bool) override {}
    bool IsSupport() const override { return true; }
    void VibrateIfSupportAndEnabled(Orvanta::UI::VibrationType type) override { types.push_back(type); }
    void VibrateIfSupportAndEnabled(std::int64_t, std::int32_t) override {}
    void VibrateIfSupportAndEnabled(const std::vector<std::int64_t>&, std::int32_t) override {}
    std::vector<Orvanta::UI::VibrationType> types;
};

}  // namespace Client::GameLifecycle::testing
