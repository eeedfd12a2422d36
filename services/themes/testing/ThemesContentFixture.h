#pragma once

#include <memory>
#include <string>

#include "engine/io/Bytes.h"
#include "engine/log/Log.h"
#include "services/providers/AssetsDataProvider.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/providers/testing/ContentServerFixture.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::testing {

// The content server of ContentServerFixture with the remote configuration up (the English themes group
// "g"), the levels and assets providers of the run initialised for English and the user record loaded.
// NextRun restarts over the same data folder and makes them anew.
class ThemesContentFixture : public Client::DataManger::AppDataProvider::testing::ContentServerFixture {
  protected:
    using LevelsDataProvider = Client::DataManger::AppDataProvider::LevelsDataProvider;
    using AssetsDataProvider = Client::DataManger::AppDataProvider::AssetsDataProvider;

    ThemesContentFixture();

    void NextRun();
    // Makes the English themes group this key, as a fetched remote value would.
    static void SetThemesGroup(const std::string& groupKey);
    // The screen of a tablet.
    void UseTablet();
    // Serves the picture bytes as they are.
    void ServePicture(const std::string& path, const engine::io::Bytes& bytes);

    engine::ScopedLogCapture log;
    std::shared_ptr<Client::DataManger::AppDataProvider::testing::FixedGroupKeys> groupKeys =
        std::make_shared<Client::DataManger::AppDataProvider::testing::FixedGroupKeys>();
    std::shared_ptr<LevelsDataProvider> levels;
    std::shared_ptr<AssetsDataProvider> assets;
    std::shared_ptr<Services::UserDataService::UserDataProvider> userDataProvider;
    std::shared_ptr<Services::UserDataService> userDataService;

  private:
    void StartContent();
};

}  // namespace Client::Scripts::DataManger::testing
