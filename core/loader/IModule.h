#pragma once

#include <string>

namespace Orvanta::Modules::Base {

// A module of the program, known by its name.
class IModule {
  public:
    virtual ~IModule() = default;
    virtual std::string ModuleName() const = 0;
};

}  // namespace Orvanta::Modules::Base
