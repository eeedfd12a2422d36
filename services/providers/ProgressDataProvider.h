#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "Saves.pb.h"
#include "data/providers/IDataProvider.h"
#include "engine/tasks/Task.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::DataManger::AppDataProvider {

// The player's progress, one Protocol Buffers file per game language:
// <data folder>/LocalContainer/saves/progress/progress_<language name>.bin. Usable as soon as it is made;
// InitializeAsync only creates the folders. Main thread only.
class ProgressDataProvider final : public Orvanta::Core::DataManager::Provider::IDataProvider {
  public:
    static constexpr const char* THEME_PROGRESS_PATH_TEMPLATE = "progress_{0}.bin";

    ProgressDataProvider();

    // Creates the saves folder and then the progress folder where missing; completes at once.
    engine::Task<> InitializeAsync();

    // The language's progress through the data manager's file queue, or nothing when the file is missing or
    // unreadable. A file that exists but holds no message is first kept aside (KeepUnreadableFileAside).
    engine::Task<std::optional<com::orvanta::quintavo::ProgressData>> LoadProgressAsync(
        Orvanta::Localizations::SystemLanguageOrvanta language);

    // Writes the message as it stands at the call, before returning, so saves of one file land in call
    // order. The answer is the file provider's success flag; a failure is logged with the file's path.
    engine::Task<bool> SaveProgressAsync(const com::orvanta::quintavo::ProgressData& progress,
                                         Orvanta::Localizations::SystemLanguageOrvanta language);

    // Built once per language: every save names it.
    const std::string& GetProgressSavePath(Orvanta::Localizations::SystemLanguageOrvanta language) const;

  private:
    std::string _savesPath;
    std::string _themesProgressFolder;
    std::string _progressSavePathTemplate;
    mutable std::unordered_map<Orvanta::Localizations::SystemLanguageOrvanta, std::string> _progressSavePaths;
};

}  // namespace Client::DataManger::AppDataProvider
