/*
 * Binds the confirmation's two buttons and carries out the erase behind the delete one. EraseAll
 * does the immediate part, the report and the input freeze, then hands the analytics service to
 * ResetAsync, a detached coroutine that waits, wipes and quits. Cancelling and the window's own
 * close share one path back to the settings. The analytics service may be absent, and the steps
 * that use it are then skipped.
 */
#include "screens/windows/ConfirmEraseWindow.h"

#include <exception>
#include <functional>
#include <string_view>

#include "data/providers/DM.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Await.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/settings/DataFolderEraser.h"
#include "screens/windows/ReturnToSettings.h"

namespace Client::Windows {
namespace {

// Runs one step of the erase; a failure is logged so that the next steps still run.
void RunStep(std::string_view name, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, std::string("[ConfirmEraseWindow] ") + std::string(name));
    }
}

}  // namespace

// The first registered service wins. With none registered the member keeps its value, so a service
// given earlier through Inject stays in use.
void ConfirmEraseWindow::InjectFrom(engine::di::IObjectResolver& resolver) {
    auto services = resolver.ResolveAll<IEraseDataAnalytics>();
    if (!services.empty())
        _analytics = services.front();
}

void ConfirmEraseWindow::Start() {
    BaseWindowAnimatedPos::Start();
    BindButtons();
}

void ConfirmEraseWindow::BindButtons() {
    _deleteButton->OnClick().Add(this, &ConfirmEraseWindow::EraseAll);
    _cancelButton->OnClick().Add(this, &ConfirmEraseWindow::ReturnToSettings);
}

void ConfirmEraseWindow::OnCloseButtonClicked() {
    ReturnToSettings();
}

void ConfirmEraseWindow::ReturnToSettings() {
    // The Windows:: prefix is needed: inside the class the plain name finds this member, which
    // hides the free function.
    if (Manager())
        Windows::ReturnToSettings(*Manager(), *this);
}

void ConfirmEraseWindow::OnDestroy() {
    if (_deleteButton)
        _deleteButton->OnClick().Remove(this, &ConfirmEraseWindow::EraseAll);
    if (_cancelButton)
        _cancelButton->OnClick().Remove(this, &ConfirmEraseWindow::ReturnToSettings);
    BaseWindowAnimatedPos::OnDestroy();
}

void ConfirmEraseWindow::EraseAll() {
    if (_analytics)
        RunStep("reporting the erase", [this] { _analytics->SendResetProgress(); });
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current())
        events->SetEnabled(false);
    // The service goes by value into a static coroutine, so the wait and the steps after it use
    // nothing of this window.
    ResetAsync(_analytics).Forget();
}

engine::Task<> ConfirmEraseWindow::ResetAsync(std::shared_ptr<IEraseDataAnalytics> analytics) {
    co_await engine::DelaySeconds(kResetDelaySeconds);
    if (analytics)
        RunStep("forgetting the player", [&analytics] { analytics->ForgetMe(); });
    co_await engine::NextFrame();
    RunStep("erasing the data folder", [] {
        Scripts::Game::DataFolderEraser::EraseContents(Orvanta::Core::DataManager::DM::PersistentPath());
    });
    // The preferences go after the folder, so that Save writes the emptied store into a folder
    // already cleared.
    RunStep("deleting the preferences", [] {
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
    });
    co_await engine::NextFrame();
    try {
        engine::App::Current().Quit(0);
    } catch (const std::exception& error) {
        // A game that does not quit must not stay frozen: the player gets the screen back.
        engine::Log::Exception(error, "[ConfirmEraseWindow] quitting the game");
        if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current())
            events->SetEnabled(true);
    }
}

}  // namespace Client::Windows
