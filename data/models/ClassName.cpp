#include "data/models/ClassName.h"

#include "engine/di/TypeName.h"

namespace Orvanta::Core::DataModel {

std::string FullClassName(const std::type_info& type) {
    std::string name = engine::di::Demangle(type.name());
    for (auto found = name.find("::"); found != std::string::npos; found = name.find("::", found + 1))
        name.replace(found, 2, ".");
    return name;
}

std::string ShortClassName(const std::type_info& type) {
    std::string name = engine::di::Demangle(type.name());
    auto separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace Orvanta::Core::DataModel
