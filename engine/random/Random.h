#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A source of random numbers that tests can replace with a seeded one.
class IRandomSource {
  public:
    virtual ~IRandomSource() = default;
    virtual std::uint32_t NextUInt32() = 0;
};

class MersenneRandomSource final : public IRandomSource {
  public:
    explicit MersenneRandomSource(std::uint32_t seed) : _engine(seed) {}
    // Seeded unpredictably.
    MersenneRandomSource() : _engine(std::random_device{}()) {}
    std::uint32_t NextUInt32() override { return _engine(); }

  private:
    std::mt19937 _engine;
};

// The engine's global random numbers, drawn from the current App's source.
class Random {
  public:
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();

    static int Range(IRandomSource& source, int minInclusive, int maxExclusive);
    static float Range(IRandomSource& source, float minInclusive, float maxInclusive);
};

}  // namespace engine
