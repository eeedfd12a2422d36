#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/random/Random.h"

namespace Orvanta::Core::Tools::testing {

// Gives the listed numbers in turn (each small number n makes a range draw of span > n give n) and counts the
// draws; running out of numbers fails the test.
class ScriptedRandomSource final : public engine::IRandomSource {
  public:
    explicit ScriptedRandomSource(std::vector<std::uint32_t> numbers) : _numbers(std::move(numbers)) {}
    std::uint32_t NextUInt32() override;
    std::size_t Draws() const { return _next; }

  private:
    std::vector<std::uint32_t> _numbers;
    std::size_t _next = 0;
};

}  // namespace Orvanta::Core::Tools::testing
