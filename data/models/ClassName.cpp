/*
 * Turns the demangled name of a type into the dotted or the short form that the data models use as
 * storage names.
 */
#include "data/models/ClassName.h"

#include "engine/di/TypeName.h"

namespace Orvanta::Core::DataModel {

std::string FullClassName(const std::type_info& type) {
    const std::string name = engine::di::Demangle(type.name());
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string ShortClassName(const std::type_info& type) {
    std::string name = engine::di::Demangle(type.name());
    // The search starts at the first "<", so separators inside template arguments are passed over:
    // "ns::Box<ns::Item>" gives "Box<ns::Item>".
    auto separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace Orvanta::Core::DataModel
