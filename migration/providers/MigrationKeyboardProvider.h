#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "User.pb.h"
#include "migration/storage/IAsyncLocalStorage.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Scripts::React::Providers::Migrations {

// The keyboard layout the previous edition kept for a language other than the one in play.
class MigrationKeyboardProvider {
  public:
    using Dependencies = std::tuple<Data::IAsyncLocalStorage>;

    explicit MigrationKeyboardProvider(std::shared_ptr<Data::IAsyncLocalStorage> localStorage)
        : _localStorage(std::move(localStorage)) {}

    // Absent when the language has no readable keyboard backup.
    engine::Task<std::optional<com::orvanta::quintavo::KeyboardType>> SyncKeyboardType(
        Orvanta::Localizations::SystemLanguageOrvanta language);

  private:
    std::shared_ptr<Data::IAsyncLocalStorage> _localStorage;
};

}  // namespace Client::Scripts::React::Providers::Migrations
