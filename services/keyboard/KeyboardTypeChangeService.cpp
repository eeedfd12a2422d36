/*
 * Runs one keyboard choice from opening the pop-up to its end. Opening remembers the placement and
 * connects three pop-up events: a choice, a dismiss and the window's own close button. A new
 * choice is written to the user record, announced, and ends with the pop-ups closed and the
 * placement cleared; a dismiss closes them and leaves the placement. The type is looked up by the
 * current language at each step, so the record holds one entry per language.
 */
#include "services/keyboard/KeyboardTypeChangeService.h"

#include "engine/log/Log.h"
#include "keyboard/data/KeyboardData.h"
#include "services/keyboard/SetKeyboardTypePopup.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::DataManger::Services {

using Client::Scripts::Game::SetKeyboardTypePopup;
using ClientMigration::Scripts::KeyboardData;
using Orvanta::Localizations::AppLocalization;

KeyboardTypeChangeService::KeyboardTypeChangeService(
    std::shared_ptr<UserDataService> userDataService,
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Client::Analytics::WindowsAnalyticsService> windowsAnalyticsService)
    : _userDataService(std::move(userDataService)),
      _windowsManager(windowsManager.get()),
      _windowsAnalyticsService(std::move(windowsAnalyticsService)) {}

void KeyboardTypeChangeService::OpenChangeKeyboardTypePopup(std::optional<std::string> placement) {
    const auto language = AppLocalization::CurrentLanguage();
    // Checked before the placement is stored, so a refused call leaves the earlier placement as it
    // was.
    if (!KeyboardData::LanguageHasDifferentKeyboardTypes(language)) {
        engine::Log::Warning("[KeyboardTypeChangeService] " + AppLocalization::GetLanguageString(language) +
                             " has a single keyboard layout; the keyboard type pop-up is not opened");
        return;
    }
    _placement = std::move(placement);
    SetKeyboardTypePopup* popup = _windowsManager->Open<SetKeyboardTypePopup>();
    if (!popup)
        return;
    // With no stored type the pop-up hides both of its closing buttons, so the player has to
    // choose.
    popup->Init(KeyboardData::LANGUAGES_KEYBOARD_TYPE_MAPPING().at(language), StoredType());
    popup->OnKeyboardTypeSelected().Add(this,
                                        &KeyboardTypeChangeService::CallOnChangeKeyboardTypeButtonClicked);
    popup->CloseAllButton().OnClick().Add(this, &KeyboardTypeChangeService::Dismiss);
    popup->BackButton().OnClick().Add(this, &KeyboardTypeChangeService::RemoveListeners);
}

void KeyboardTypeChangeService::CallOnChangeKeyboardTypeButtonClicked(KeyboardType keyboardType) {
    // Read before the record is overwritten, because analytics needs the old type. An empty
    // optional equals no type, so a first choice passes the check below, even QWERTY.
    const std::optional<KeyboardType> stored = StoredType();
    if (stored == keyboardType)
        return;
    const auto language = AppLocalization::CurrentLanguage();
    // Without a placement, or with an empty one, the change is stored and announced but not
    // reported.
    if (_placement && !_placement->empty())
        _windowsAnalyticsService->SendKeyboardUpdate(stored.value_or(com::orvanta::quintavo::QWERTY),
                                                     keyboardType, *_placement, language);
    (*_userDataService->UserData().mutable_keyboardtypes())[static_cast<std::int32_t>(language)] =
        keyboardType;
    _userDataService->SaveUserDataWithoutWaiting();
    // Handlers run before the placement is cleared and can still read it.
    _onChangeKeyboardTypeButtonClicked.Invoke(keyboardType);
    _windowsManager->CloseAllPopUps(true);
    _placement.reset();
}

// Drops all subscribers of both events, including those other code added, so they must subscribe
// again before the next choice.
void KeyboardTypeChangeService::RemoveListeners() {
    _onChangeKeyboardTypeButtonClicked.RemoveAll();
    _onCrossButtonClicked.RemoveAll();
}

void KeyboardTypeChangeService::InitKeyboard(
    ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView& keyboardView, KeyboardType keyboardType) {
    keyboardView.Init(
        KeyboardData::GetKeyboardSymbols(AppLocalization::GetCurrentLanguageString(), keyboardType));
}

void KeyboardTypeChangeService::Dismiss() {
    _windowsManager->CloseAllPopUps(true);
    _onCrossButtonClicked.Invoke();
    // Subscribers to the dismiss get one call and must then subscribe again; those of the change
    // event stay.
    _onCrossButtonClicked.RemoveAll();
}

std::optional<com::orvanta::quintavo::KeyboardType> KeyboardTypeChangeService::StoredType() {
    const auto& types = _userDataService->UserData().keyboardtypes();
    // A lookup with find keeps "nothing stored" apart from a stored type and adds no entry to the
    // record.
    auto found = types.find(static_cast<std::int32_t>(AppLocalization::CurrentLanguage()));
    if (found == types.end())
        return std::nullopt;
    return found->second;
}

}  // namespace Client::Scripts::DataManger::Services
