/*
 * Splits a consent string at its dots, decodes each segment to bytes and walks it with a bit
 * reader, filling a TcString whose optional parts stay empty when their segment is absent or
 * excluded. The fields are found by position alone, so reads must keep the layout's order and
 * widths: one wrong width shifts everything after it. The helpers share one reader by reference,
 * each starting where the last stopped, and Enter joins an id to its vendor list item. Errors are
 * thrown, so a half-filled result is not returned.
 */
#include "platform/consent/tcf/TcStringParser.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"

namespace Orvanta::Legal::Tcf {
namespace {

using Error = TcStringParserException::ExceptionType;

constexpr int kVersion = 2;

// The bits of one segment, most significant first.
class BitReader {
  public:
    explicit BitReader(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}

    // The bounds check precedes the loop, so a failed read leaves the position unchanged. Bit 10,
    // for example, is in byte 1 and is shifted down by 7 - 2 = 5.
    std::uint64_t Read(int bits) {
        if (_position + static_cast<std::size_t>(bits) > _bytes.size() * 8)
            throw TcStringParserException(Error::InvalidEncoding, "The TC string ends inside a field");
        std::uint64_t value = 0;
        for (int i = 0; i < bits; ++i, ++_position)
            value = (value << 1) | ((_bytes[_position / 8] >> (7 - _position % 8)) & 1u);
        return value;
    }
    std::int32_t Int(int bits) { return static_cast<std::int32_t>(Read(bits)); }
    bool Bit() { return Read(1) != 0; }
    // Each letter is 6 bits counted from 'A': 4 and 13 give "EN". Two statements keep the reads in
    // order, which operands of one expression would not guarantee.
    std::string Letters() {
        std::string letters;
        letters += static_cast<char>('A' + Read(6));
        letters += static_cast<char>('A' + Read(6));
        return letters;
    }
    // 36 bits do not fit Int, so Read is used directly and the value widened before scaling:
    // 16000000000 tenths of a second become 1600000000000 ms.
    engine::DateTime Deciseconds() {
        return engine::DateTime::FromUnixTimeMilliseconds(static_cast<std::int64_t>(Read(36)) * 100);
    }

  private:
    std::vector<std::uint8_t> _bytes;
    std::size_t _position = 0;
};

std::vector<std::uint8_t> DecodeSegment(std::string_view segment) {
    std::string text(segment);
    // Maps the two URL-safe characters to the standard alphabet. Their standard forms and padding
    // are replaced by an invalid character, or "+" and "-" would both be read as the same value.
    for (char& c : text) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
        else if (c == '+' || c == '/' || c == '=')
            c = '!';  // not of the URL-safe alphabet
    }
    // Four characters carry three bytes, so a remainder of 1 holds just 6 bits and cannot form a
    // byte; clearing the text gives it the same error as an empty segment. Otherwise 6 characters
    // get two "=" and 8 get none.
    if (text.size() % 4 == 1)
        text.clear();
    else
        text.append((4 - text.size() % 4) % 4, '=');
    auto bytes = text.empty() ? std::nullopt : engine::Base64Decode(text);
    if (!bytes)
        throw TcStringParserException(Error::InvalidEncoding, "A TC string segment is not URL-safe Base64");
    return std::move(*bytes);
}

// TryGet leaves item null for an id the list lacks, and its result is ignored on purpose: the id
// is entered either way.
template <class Collection>
void Enter(Collection& into, std::int32_t id, const Collection& lookup) {
    typename Collection::Item item;
    lookup.TryGet(id, item);
    into.Add(id, item);
}

// A field of one bit per id, bit n-1 for id n.
template <class Collection>
void ReadIdBits(BitReader& bits, int count, const Collection& lookup, Collection& into) {
    // A bit is consumed for each id, set or not, so the reader ends just past the field. With
    // count 3, the bits 101 enter ids 1 and 3.
    for (int id = 1; id <= count; ++id)
        if (bits.Bit())
            Enter(into, id, lookup);
}

// A range section: the number of entries, then each entry a single id or a first and last id.
template <class Collection>
void ReadRanges(BitReader& bits, const Collection& lookup, Collection& into) {
    int entries = bits.Int(12);
    for (int i = 0; i < entries; ++i) {
        bool isRange = bits.Bit();
        std::int32_t first = bits.Int(16);
        std::int32_t last = isRange ? bits.Int(16) : first;
        // Id 0 is refused here because the collection's Add would throw a different exception type
        // for it. The range 6 to 2 is refused as reversed, and the message names 2.
        if (first == 0 || last < first)
            throw TcStringParserException(Error::InvalidVendorId, "A TC string names vendor id " +
                                                                      std::to_string(first == 0 ? 0 : last));
        // Both ends are inclusive and at most 65535, so id cannot overflow. Overlapping entries
        // just enter the same id again.
        for (std::int32_t id = first; id <= last; ++id)
            Enter(into, id, lookup);
    }
}

// A vendor section: the highest id, the encoding bit, then a bit field or ranges.
void ReadVendors(BitReader& bits, const VendorCollection& lookup, VendorCollection& into) {
    // These 16 bits come before the encoding bit in both forms, and they set the length of a bit
    // field; 0 gives an empty one.
    int maxVendorId = bits.Int(16);
    if (bits.Bit())
        ReadRanges(bits, lookup, into);
    else
        ReadIdBits(bits, maxVendorId, lookup, into);
}

CoreString ReadCore(BitReader& bits, const VendorList& list) {
    CoreString core;
    // Parse has already consumed and checked the 6 version bits, so the reader stands at the
    // creation time.
    core.Version = kVersion;
    core.Created = bits.Deciseconds();
    core.LastUpdated = bits.Deciseconds();
    core.CmpId = bits.Int(12);
    core.CmpVersion = bits.Int(12);
    core.ConsentScreen = bits.Int(6);
    core.ConsentLanguage = bits.Letters();
    core.VendorListVersion = bits.Int(12);
    core.PolicyVersion = bits.Int(6);
    core.IsServiceSpecific = bits.Bit();
    core.UsesNonStandardStacks = bits.Bit();
    ReadIdBits(bits, 12, list.SpecialFeatures, core.SpecialFeatureOptIns);
    ReadIdBits(bits, 24, list.Purposes, core.PurposesConsents);
    ReadIdBits(bits, 24, list.Purposes, core.PurposesLegitimateInterests);
    core.PurposeOneTreatment = bits.Bit();
    core.PublisherCountryCode = bits.Letters();
    ReadVendors(bits, list.Vendors, core.VendorConsents);
    ReadVendors(bits, list.Vendors, core.VendorLegitimateInterests);
    int restrictions = bits.Int(12);
    for (int i = 0; i < restrictions; ++i) {
        auto restriction = std::make_shared<PublisherRestriction>();
        std::int32_t purposeId = bits.Int(6);
        restriction->RestrictionType = static_cast<PublisherRestriction::Type>(bits.Int(2));
        // Purpose stays null when the list does not describe the id; the restriction is kept under
        // purposeId all the same.
        list.Purposes.TryGet(purposeId, restriction->Purpose);
        ReadRanges(bits, list.Vendors, restriction->Vendors);
        core.PublisherRestrictions.Add(purposeId, std::move(restriction));
    }
    return core;
}

// Expects the reader just past the 3-bit segment type that Parse consumes.
PublisherTc ReadPublisherTc(BitReader& bits, const VendorList& list) {
    PublisherTc publisher;
    ReadIdBits(bits, 24, list.Purposes, publisher.PurposeConsents);
    ReadIdBits(bits, 24, list.Purposes, publisher.PurposeLegitimateInterests);
    // One count sizes both custom fields: with 3, three consent bits are followed by three
    // legitimate-interest bits.
    int customPurposes = bits.Int(6);
    const PurposeCollection none;  // custom purposes are the publisher's own: no list describes them
    ReadIdBits(bits, customPurposes, none, publisher.CustomPurposeConsents);
    ReadIdBits(bits, customPurposes, none, publisher.CustomPurposeLegitimateInterests);
    return publisher;
}

}  // namespace

// The list must not be null, as parsing dereferences it unchecked.
TcStringParser::TcStringParser(std::shared_ptr<const VendorList> vendorList)
    : _vendorList(std::move(vendorList)) {}

TcString TcStringParser::Parse(std::string_view tcString, const ParseOptions& options) const {
    TcString parsed;
    std::size_t start = 0;
    for (bool first = true; start <= tcString.size(); first = false) {
        std::size_t dot = tcString.find('.', start);
        std::string_view segment = tcString.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Moving past the end stops the loop after the last segment. A trailing dot leaves start
        // equal to the size, so one more, empty segment is decoded and refused; an empty string
        // fails the same way.
        start = dot == std::string_view::npos ? tcString.size() + 1 : dot + 1;
        // Decoding comes before the type and the options are looked at, so bad Base64 is an error
        // even in a skipped segment.
        BitReader bits(DecodeSegment(segment));
        if (first) {
            // The version is checked even when the core is excluded.
            int version = bits.Int(6);
            if (version != kVersion)
                throw TcStringParserException(Error::InvalidVersion,
                                              "TC string version " + std::to_string(version) + " is not 2");
            if (!options.ExcludeCore)
                parsed.Core = ReadCore(bits, *_vendorList);
            continue;
        }
        auto type = static_cast<SegmentType>(bits.Int(3));
        if (type == SegmentType::DisclosedVendors && !options.ExcludeDisclosedVendors) {
            // Created before reading, so a segment that sets no vendor still differs from an
            // absent one.
            parsed.DisclosedVendors.emplace();
            ReadVendors(bits, _vendorList->Vendors, *parsed.DisclosedVendors);
        } else if (type == SegmentType::PublisherTc && !options.ExcludePublisherTc) {
            parsed.PublisherTc = ReadPublisherTc(bits, *_vendorList);
        }
    }
    return parsed;
}

void PublisherRestrictionCollection::Add(std::int32_t purposeId,
                                         std::shared_ptr<const PublisherRestriction> publisherRestriction) {
    if (!publisherRestriction)
        throw ArgumentNullError("publisherRestriction");
    _items[purposeId] = std::move(publisherRestriction);
}

bool PublisherRestrictionCollection::TryGet(std::int32_t purposeId,
                                            std::shared_ptr<const PublisherRestriction>& restriction) const {
    auto found = _items.find(purposeId);
    if (found == _items.end())
        return false;
    restriction = found->second;
    return true;
}

// Collections appear as their counts, not their ids, and numbers and flags are quoted like text.
std::string CoreString::ToString() const {
    auto pair = [](const char* key, const std::string& value) {
        return std::string("\"") + key + "\": \"" + value + "\"";
    };
    auto number = [](auto value) { return std::to_string(value); };
    // std::to_string would turn a bool into "1" or "0".
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    constexpr const char* kDate = "yyyy-MM-dd HH:mm:ss";
    return "{" + pair("getVersion", number(Version)) + ", " + pair("getCreated", Created.ToString(kDate)) +
           ", " + pair("getLastUpdated", LastUpdated.ToString(kDate)) + ", " +
           pair("getCmpId", number(CmpId)) + ", " + pair("getCmpVersion", number(CmpVersion)) + ", " +
           pair("getConsentScreen", number(ConsentScreen)) + ", " +
           pair("getTcfPolicyVersion", number(PolicyVersion)) + ", " +
           pair("isServiceSpecific", flag(IsServiceSpecific)) + ", " +
           pair("getUseNonStandardStacks", flag(UsesNonStandardStacks)) + ", " +
           pair("getSpecialFeatureOptIns", number(SpecialFeatureOptIns.Count())) + ", " +
           pair("getPurposesConsent", number(PurposesConsents.Count())) + ", " +
           pair("getPurposesLITransparency", number(PurposesLegitimateInterests.Count())) + ", " +
           pair("getPublisherCC", PublisherCountryCode) + ", " +
           pair("getVendorConsent", number(VendorConsents.Count())) + "}";
}

}  // namespace Orvanta::Legal::Tcf
