#include "migration/providers/MigrationKeyboardProvider.h"

#include "migration/extensions/EnumExtensions.h"
#include "migration/records/Backups.h"
#include "migration/storage/ReactConstants.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::React::Providers::Migrations {

using Enums::TypeReactFolder;

engine::Task<std::optional<com::orvanta::quintavo::KeyboardType>> MigrationKeyboardProvider::SyncKeyboardType(
    Orvanta::Localizations::SystemLanguageOrvanta language) {
    const std::string file = Orvanta::Localizations::AppLocalization::GetLanguageString(language) + "/" +
                             ReactConstants::Backups::BackupFrenchKeyboardType();
    engine::Task<bool> exists = _localStorage->ExistsAsync(TypeReactFolder::Backup, file);
    if (!co_await exists)
        co_return std::nullopt;
    engine::Task<std::optional<Data::Backups::KeyboardTypeBackup>> loading =
        _localStorage->LoadAsync<Data::Backups::KeyboardTypeBackup>(TypeReactFolder::Backup, file);
    const std::optional<Data::Backups::KeyboardTypeBackup> backup = co_await loading;
    if (!backup)
        co_return std::nullopt;
    co_return Extensions::EnumExtensions::ToEngineKeyboardType(backup->FrenchKeyboardType);
}

}  // namespace Client::Scripts::React::Providers::Migrations
