/*
 * Answers requests by type from the test's registered instances: asking for one unregistered type
 * throws, asking for all of that type gives an empty list.
 */
#include "gameplay/testing/CommonGameplayStandIns.h"

namespace Client::GameLifecycle::testing {

std::shared_ptr<void> InstanceResolver::ResolveShared(std::type_index type) {
    const auto found = _instances.find(type);
    if (found == _instances.end())
        throw engine::InvalidOperationError(std::string("Nothing registered for ") + type.name());
    return found->second;
}

std::vector<std::shared_ptr<void>> InstanceResolver::ResolveAllShared(std::type_index type) {
    const auto found = _instances.find(type);
    if (found == _instances.end())
        return {};
    // The map keeps one instance per type, so the list never has more than one element.
    return {found->second};
}

}  // namespace Client::GameLifecycle::testing
