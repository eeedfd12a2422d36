#include "data/prefs/secure/BitHelper.h"

#include <array>
#include <bit>

#include "data/prefs/Int32Arithmetic.h"
#include "data/prefs/secure/FastRandom.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {
namespace {

std::array<std::int32_t, BitHelper::IntSize> SwapPartners(std::int32_t key) {
    FastRandom random(key);
    std::array<std::int32_t, BitHelper::IntSize> partners{};
    for (std::int32_t& partner : partners)
        partner = random.GetNextInt() % BitHelper::IntSize;
    return partners;
}

unsigned Position(std::int32_t index) {
    return static_cast<unsigned>(((index % BitHelper::IntSize) + BitHelper::IntSize) % BitHelper::IntSize);
}

}  // namespace

std::int32_t BitHelper::ShuffleBits(std::int32_t num, std::int32_t key, std::int32_t offset) {
    const auto partners = SwapPartners(key);
    std::int32_t value = Extensions::WrappingAdd(num, offset);
    for (std::int32_t i = 0; i < IntSize; ++i)
        value = SwapBits(value, i, partners[i]);
    return value;
}

std::int32_t BitHelper::UnshuffleBits(std::int32_t num, std::int32_t key, std::int32_t offset) {
    const auto partners = SwapPartners(key);
    for (std::int32_t i = IntSize - 1; i >= 0; --i)
        num = SwapBits(num, i, partners[i]);
    return Extensions::WrappingSubtract(num, offset);
}

float BitHelper::ShuffleBits(float num, std::int32_t key, std::int32_t offset) {
    return std::bit_cast<float>(ShuffleBits(std::bit_cast<std::int32_t>(num), key, offset));
}

float BitHelper::UnshuffleBits(float num, std::int32_t key, std::int32_t offset) {
    return std::bit_cast<float>(UnshuffleBits(std::bit_cast<std::int32_t>(num), key, offset));
}

std::int32_t BitHelper::SwapBits(std::int32_t num, std::int32_t indexA, std::int32_t indexB) {
    const unsigned a = Position(indexA);
    const unsigned b = Position(indexB);
    auto bits = static_cast<std::uint32_t>(num);
    if (((bits >> a) & 1u) != ((bits >> b) & 1u))
        bits ^= (1u << a) | (1u << b);
    return static_cast<std::int32_t>(bits);
}

std::string BitHelper::ToBinaryString(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::string text(IntSize, '0');
    for (std::int32_t i = 0; i < IntSize; ++i)
        if ((bits >> (IntSize - 1 - i)) & 1u)
            text[i] = '1';
    return text;
}

}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
