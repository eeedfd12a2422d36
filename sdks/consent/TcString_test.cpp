#include "sdks/consent/TcString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/crypto/Base64.h"
#include "engine/errors/Errors.h"

namespace sdks::consent {
namespace {

// Reads the bit fields of an encoded string back, in order.
class BitReader {
  public:
    explicit BitReader(std::string text) {
        for (char& c : text)
            c = c == '-' ? '+' : c == '_' ? '/' : c;
        while (text.size() % 4 != 0)
            text += '=';
        _bytes = *engine::Base64Decode(text);
    }
    std::uint64_t Read(int bits) {
        std::uint64_t value = 0;
        for (int i = 0; i < bits; ++i, ++_position)
            value = (value << 1) | ((_bytes.at(_position / 8) >> (7 - _position % 8)) & 1);
        return value;
    }
    size_t BitsLeft() const { return _bytes.size() * 8 - _position; }

  private:
    engine::Bytes _bytes;
    size_t _position = 0;
};

TEST(TcStringTest, WritesTheCoreSegmentFieldsInOrder) {
    TcStringContent content = AllAdPurposesConsented(engine::DateTime::FromUnixTimeSeconds(1'700'000'000));
    content.cmpId = 300;
    content.purposesLegitimateInterest = {2, 11};
    content.publisherCountryCode = "DE";
    content.vendorConsents = {1, 3};
    std::string text = EncodeTcString(content);
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos);

    BitReader in(text);
    EXPECT_EQ(in.Read(6), 2u);                // version
    EXPECT_EQ(in.Read(36), 17'000'000'000u);  // created, deciseconds
    EXPECT_EQ(in.Read(36), 17'000'000'000u);  // last updated
    EXPECT_EQ(in.Read(12), 300u);             // CMP id
    EXPECT_EQ(in.Read(12), 1u);               // CMP version
    EXPECT_EQ(in.Read(6), 1u);                // consent screen
    EXPECT_EQ(in.Read(12), (4u << 6) | 13u);  // "EN"
    EXPECT_EQ(in.Read(12), 1u);               // vendor list version
    EXPECT_EQ(in.Read(6), 4u);                // policy version
    EXPECT_EQ(in.Read(1), 1u);                // service specific
    EXPECT_EQ(in.Read(1), 0u);                // non-standard texts
    EXPECT_EQ(in.Read(12), 0u);               // special features
    EXPECT_EQ(in.Read(24), 0xFFC000u);        // purposes 1 to 10
    EXPECT_EQ(in.Read(24), 0x402000u);        // purposes 2 and 11
    EXPECT_EQ(in.Read(1), 0u);                // purpose one treatment
    EXPECT_EQ(in.Read(12), (3u << 6) | 4u);   // "DE"
    EXPECT_EQ(in.Read(16), 3u);               // highest consented vendor
    EXPECT_EQ(in.Read(1), 0u);                // bit field
    EXPECT_EQ(in.Read(3), 0b101u);            // vendors 1 and 3
    EXPECT_EQ(in.Read(16), 0u);               // no vendor legitimate interests
    EXPECT_EQ(in.Read(1), 0u);
    EXPECT_EQ(in.Read(12), 0u);  // no publisher restrictions
    EXPECT_LT(in.BitsLeft(), 8u);
    EXPECT_EQ(in.Read(static_cast<int>(in.BitsLeft())), 0u);
}

TEST(TcStringTest, RefusesIdsAndLettersOutsideTheirFields) {
    TcStringContent content;
    content.purposesConsent = {25};
    EXPECT_THROW(EncodeTcString(content), engine::ArgumentError);
    content.purposesConsent = {};
    content.consentLanguage = "en";
    EXPECT_THROW(EncodeTcString(content), engine::ArgumentError);
    content.consentLanguage = "EN";
    content.vendorConsents = {0};
    EXPECT_THROW(EncodeTcString(content), engine::ArgumentError);
}

}  // namespace
}  // namespace sdks::consent
