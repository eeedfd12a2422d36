#pragma once

#include <string>
#include <typeinfo>

namespace engine::di {

// The readable name of a type as the compiler spells it ("engine::di::Container"), for messages, from the
// name that typeid gives.
std::string Demangle(const char* mangledName);

template <class T>
const std::string& TypeName() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

}  // namespace engine::di
