// quintavo-legacy-sample DIR: writes the previous edition's files folder of a French player who also played
// English and German: every persisted document, each language's encrypted backups, theme files, day file and
// theme icons.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/crypto/AESHelper.h"
#include "migration/fixtures/LegacyFolder.h"

namespace {

using namespace Client::Scripts::React::Testing;

LegacyFolderSample Player(const std::string& language, int modeLevels) {
    LegacyFolderSample folder;
    folder.Language = language;
    folder.Themes.ModeLevels = modeLevels;
    ThemeSample next;
    next.Key = 1002;
    next.ThemeIndex = 3;
    next.Name = "Sea";
    folder.Themes.TodayThemes = {ThemeSample{}, next};
    folder.ThemeFiles = {ThemeSample{}, next};
    return folder;
}

bool IsBackupOrContent(const LegacyFile& file) {
    return file.Path.starts_with("backup/") || file.Path.starts_with("data/");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: quintavo-legacy-sample DIR\n";
        return 2;
    }
    try {
        std::vector<LegacyFile> files = SampleFolder(Player("fr", 57), LegacyForm::Plain);
        for (const auto& [language, levels] : {std::pair{"en", 11}, std::pair{"de", 4}})
            for (LegacyFile& file : LanguageFiles(Player(language, levels), LegacyForm::Plain))
                files.push_back(std::move(file));
        // The previous edition encrypted its backups and content files.
        for (LegacyFile& file : files)
            if (IsBackupOrContent(file))
                file.Text = Orvanta::Core::DataManager::AESHelper::EncryptTheme(file.Text);
        for (const char* language : {"fr", "en", "de"})
            for (const char* icon : {"1001.icon", "1002_small.icon", "9999.icon"})
                files.push_back(
                    {"data/" + std::string(language) + "/main/" + icon, "icon of " + std::string(icon)});
        WriteFolder(argv[1], files);
    } catch (const std::exception& e) {
        std::cerr << "quintavo-legacy-sample: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
