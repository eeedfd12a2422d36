/*
 * Derives a stage's display name from its run-time type: the type name is demangled, cut down to
 * the class name and stripped of the suffix.
 */
#include "core/loader/ALoadingStage.h"

#include <string_view>
#include <typeinfo>

#include "engine/di/TypeName.h"

namespace Orvanta::Modules::Base {
namespace {

constexpr std::string_view kStageSuffix = "LoadingStage";

// The class name without its namespaces: what follows the last "::" outside template arguments.
std::string_view SimpleName(std::string_view qualified) {
    size_t start = 0;
    int depth = 0;
    // Stopping one short keeps the look at the next character in range, also for an empty name.
    // "a::B<c::D>" gives "B<c::D>", as the inner "::" lies at depth 1.
    for (size_t i = 0; i + 1 < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && qualified[i + 1] == ':')
            start = i + 2;
    }
    return qualified.substr(start);
}

}  // namespace

std::string ALoadingStage::StageName() const {
    // The view is copied into a string within this one expression, before any temporary it points
    // into can end.
    std::string name(SimpleName(engine::di::Demangle(typeid(*this).name())));
    // The search restarts from the front after each removal, so a suffix formed by joining the two
    // remaining halves goes as well.
    for (size_t found = name.find(kStageSuffix); found != std::string::npos; found = name.find(kStageSuffix))
        name.erase(found, kStageSuffix.size());
    return name;
}

}  // namespace Orvanta::Modules::Base
