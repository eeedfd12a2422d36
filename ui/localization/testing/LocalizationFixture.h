#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/io/testing/TempFolder.h"
#include "engine/platform/testing/FakePlatform.h"
#include "engine/testing/AppFixture.h"
#include "model/SystemLanguageOrvanta.h"

namespace Orvanta::Localizations::testing {

// An App with a fake device (English unless changed), its own packaged-resources and streaming-assets
// folders and the data manager, so the localisation loads the tables a test ships.
class LocalizationFixture : public engine::testing::AppFixture {
  protected:
    explicit LocalizationFixture(engine::AppOptions options = {});

    // Ships the table of a file code ("en", "ru") holding the texts.
    void ShipTable(std::string_view code, const std::map<std::string, std::string>& texts);
    // Ships a table file of the given bytes.
    void ShipTableBytes(std::string_view code, std::string_view bytes);
    // Writes a packaged resource file (a data asset: "<name>.asset").
    void ShipResource(std::string_view fileName, std::string_view content);

    void SetDeviceLocale(const std::string& locale);

    // Runs frames until the task completes, and gives its result.
    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }
    // Initialize, run to its end.
    bool InitializeAndWait(SystemLanguageOrvanta language, bool loadDefault = true);

    engine::io::testing::TempFolder resourcesFolder;
    engine::io::testing::TempFolder streamingFolder;
};

}  // namespace Orvanta::Localizations::testing
