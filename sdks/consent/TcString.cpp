#include "sdks/consent/TcString.h"

#include <cstdint>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/errors/Errors.h"

namespace sdks::consent {
namespace {

class BitWriter {
  public:
    void Write(std::uint64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i)
            Bit(((value >> i) & 1) != 0);
    }
    void Bit(bool set) {
        if (_used % 8 == 0)
            _bytes.push_back(0);
        if (set)
            _bytes.back() |= static_cast<std::uint8_t>(0x80 >> (_used % 8));
        ++_used;
    }
    // Bit n-1 of the field says whether id n is in the set.
    void Ids(const std::set<int>& ids, int bits, const char* field) {
        for (int id : ids)
            if (id < 1 || id > bits)
                throw engine::ArgumentError(std::string("TC string ") + field + ": id " + std::to_string(id) +
                                            " is outside 1.." + std::to_string(bits));
        for (int id = 1; id <= bits; ++id)
            Bit(ids.contains(id));
    }
    // Two letters A-Z, six bits each.
    void Letters(const std::string& letters, const char* field) {
        if (letters.size() != 2 || letters[0] < 'A' || letters[0] > 'Z' || letters[1] < 'A' ||
            letters[1] > 'Z')
            throw engine::ArgumentError(std::string("TC string ") + field +
                                        " must be two letters A-Z: " + letters);
        Write(static_cast<std::uint64_t>(letters[0] - 'A'), 6);
        Write(static_cast<std::uint64_t>(letters[1] - 'A'), 6);
    }
    // A vendor section: the highest id, the bit-field kind, then one bit per id.
    void Vendors(const std::set<int>& ids, const char* field) {
        int maxId = ids.empty() ? 0 : *ids.rbegin();
        if (maxId > 0xFFFF || (!ids.empty() && *ids.begin() < 1))
            throw engine::ArgumentError(std::string("TC string ") + field + ": vendor ids must be 1..65535");
        Write(static_cast<std::uint64_t>(maxId), 16);
        Bit(false);
        for (int id = 1; id <= maxId; ++id)
            Bit(ids.contains(id));
    }

    std::string UrlSafeBase64() const { return consent::UrlSafeBase64(_bytes); }

  private:
    std::vector<std::uint8_t> _bytes;
    int _used = 0;
};

std::uint64_t Deciseconds(engine::DateTime time) {
    return static_cast<std::uint64_t>(time.ToUnixTimeMilliseconds() / 100);
}

}  // namespace

std::string UrlSafeBase64(std::span<const std::uint8_t> bytes) {
    std::string text = engine::Base64Encode(bytes);
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    for (char& c : text)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

std::string EncodeTcString(const TcStringContent& content) {
    BitWriter out;
    out.Write(2, 6);
    out.Write(Deciseconds(content.created), 36);
    out.Write(Deciseconds(content.lastUpdated), 36);
    out.Write(static_cast<std::uint64_t>(content.cmpId), 12);
    out.Write(static_cast<std::uint64_t>(content.cmpVersion), 12);
    out.Write(static_cast<std::uint64_t>(content.consentScreen), 6);
    out.Letters(content.consentLanguage, "consent language");
    out.Write(static_cast<std::uint64_t>(content.vendorListVersion), 12);
    out.Write(static_cast<std::uint64_t>(content.tcfPolicyVersion), 6);
    out.Bit(content.isServiceSpecific);
    out.Bit(content.useNonStandardTexts);
    out.Ids(content.specialFeatureOptIns, 12, "special features");
    out.Ids(content.purposesConsent, 24, "purpose consents");
    out.Ids(content.purposesLegitimateInterest, 24, "purpose legitimate interests");
    out.Bit(content.purposeOneTreatment);
    out.Letters(content.publisherCountryCode, "publisher country code");
    out.Vendors(content.vendorConsents, "vendor consents");
    out.Vendors(content.vendorLegitimateInterests, "vendor legitimate interests");
    out.Write(0, 12);  // no publisher restrictions
    return out.UrlSafeBase64();
}

TcStringContent AllAdPurposesConsented(engine::DateTime now) {
    TcStringContent content;
    content.created = now;
    content.lastUpdated = now;
    content.cmpVersion = 1;
    content.consentScreen = 1;
    content.vendorListVersion = 1;
    content.purposesConsent = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return content;
}

}  // namespace sdks::consent
