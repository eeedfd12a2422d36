#pragma once

#include "engine/tasks/Task.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Services::Reload {

// A service that rebuilds its state for another game language without a restart.
class IGlobalReInitable {
  public:
    virtual ~IGlobalReInitable() = default;
    // Completes once the service works in the language.
    virtual engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) = 0;
};

}  // namespace Client::Services::Reload
