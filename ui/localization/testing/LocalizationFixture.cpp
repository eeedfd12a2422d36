/*
 * Gives a localisation test an app whose packaged files lie in temporary folders. A test writes
 * its tables and resources and sets the device locale first, then calls InitializeAndWait, which
 * steps frames until the localisation has loaded.
 */
#include "ui/localization/testing/LocalizationFixture.h"

#include <filesystem>

#include "Lockit.pb.h"
#include "data/providers/DM.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "ui/localization/LocalizationManager.h"

namespace Orvanta::Localizations::testing {
namespace {

// Fills in the fake platform just where the test chose none. It runs before the base class is
// built, because the app takes its platform from these options.
engine::AppOptions WithFakeDevice(engine::AppOptions options) {
    if (!options.platform)
        options.platform = engine::FakePlatform().platform;
    return options;
}

}  // namespace

LocalizationFixture::LocalizationFixture(engine::AppOptions options)
    : AppFixture(WithFakeDevice(std::move(options))) {
    // Both roots are set before the data manager starts, so that what it reads comes from the
    // test's folders.
    engine::Resources::SetRoot(resourcesFolder.Path().string());
    engine::StreamingAssets::SetRoot(streamingFolder.Path().string());
    // ShipTableBytes writes into this subfolder.
    engine::io::CreateFolder(streamingFolder.Path() / "Localizations");
    Core::DataManager::DM::Initialize();
}

void LocalizationFixture::ShipTable(std::string_view code, const std::map<std::string, std::string>& texts) {
    com::orvanta::modules::LockitLangContainer table;
    for (const auto& [key, text] : texts)
        (*table.mutable_langcontainer())[key] = text;
    ShipTableBytes(code, table.SerializeAsString());
}

// Bytes are written unchecked, so a test can also ship a table that does not parse.
void LocalizationFixture::ShipTableBytes(std::string_view code, std::string_view bytes) {
    engine::io::WriteAllText(
        streamingFolder.Path() / "Localizations" / ("lockit_" + std::string(code) + ".bin"), bytes);
}

void LocalizationFixture::ShipResource(std::string_view fileName, std::string_view content) {
    engine::io::WriteAllText(resourcesFolder.Path() / std::string(fileName), content);
}

void LocalizationFixture::SetDeviceLocale(const std::string& locale) {
    app->GetPlatform().device.locale = locale;
}

bool LocalizationFixture::InitializeAndWait(SystemLanguageOrvanta language, bool loadDefault) {
    return Await(LocalizationManager::Initialize(language, loadDefault));
}

}  // namespace Orvanta::Localizations::testing
