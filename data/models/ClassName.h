#pragma once

#include <string>
#include <typeinfo>

namespace Orvanta::Core::DataModel {

// The full name of a class, its namespaces and its name joined by ".": "Orvanta.Core.Lives.LivesDataModel".
std::string FullClassName(const std::type_info& type);
// The class's name without its namespaces: "LivesDataModel".
std::string ShortClassName(const std::type_info& type);

}  // namespace Orvanta::Core::DataModel
