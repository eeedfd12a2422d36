#include "core/tools/testing/ScriptedRandomSource.h"

#include <gtest/gtest.h>

namespace Orvanta::Core::Tools::testing {

std::uint32_t ScriptedRandomSource::NextUInt32() {
    if (_next >= _numbers.size()) {
        ADD_FAILURE() << "more draws than the " << _numbers.size() << " scripted numbers";
        return 0;
    }
    return _numbers[_next++];
}

}  // namespace Orvanta::Core::Tools::testing
