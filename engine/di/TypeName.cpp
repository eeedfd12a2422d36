/*
 * Turns typeid names into readable ones through the C++ ABI, returning the input unchanged when
 * demangling fails.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::di {

std::string Demangle(const char* mangledName) {
    int status = 0;
    // The result is allocated with malloc, hence free.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangledName);
}

}  // namespace engine::di
