#pragma once

#include <memory>
#include <string>

#include "core/tools/KeyTranslation.h"
#include "data/providers/DM.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "engine/testing/RestartFixture.h"
#include "services/user/UserDataService.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::DataManger::Services::testing {

// Translates a key as "<key> (<language code>)", so a text shows which language it was asked in.
class LanguageTaggingTranslator final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool) override {
        return std::string(key) + " (" + Orvanta::Localizations::AppLocalization::GetCurrentLanguageString() +
               ")";
    }
};

// A run of the game over a data folder that outlives it: the data manager set up, the user provider's
// folder made and the user record loaded. Restart ends the run and starts the next over the same folder.
class UserServiceFixture : public engine::testing::RestartFixture {
  protected:
    UserServiceFixture() { StartRun(); }

    void Restart() {
        userDataService.reset();
        userDataProvider.reset();
        RestartFixture::Restart();
        StartRun();
    }

    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    static std::string DataPath(const std::string& relative) {
        using Orvanta::Core::DataManager::DM;
        return engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, relative);
    }

    engine::ScopedLogCapture log;
    LanguageTaggingTranslator translator;
    Orvanta::Core::Tools::ScopedKeyTranslator installedTranslator{translator};
    std::shared_ptr<UserDataService::UserDataProvider> userDataProvider;
    std::shared_ptr<UserDataService> userDataService;

  private:
    void StartRun() {
        Orvanta::Core::DataManager::DM::Initialize();
        userDataProvider = std::make_shared<UserDataService::UserDataProvider>();
        Await(userDataProvider->InitializeAsync());
        userDataService = std::make_shared<UserDataService>(userDataProvider);
        Await(userDataService->LoadDataAsync());
    }
};

}  // namespace Client::Scripts::DataManger::Services::testing
