/*
 * Checks the parser against strings from two sources, the consent SDK's encoder and a local bit
 * writer that can also produce layouts and damage of the test's choosing. The remaining tests
 * cover the id collections, the reading of a vendor list document and the client that owns the
 * parser. Most parser cases use a list of purposes 1 to 10 and the single vendor 5, so higher
 * purposes and other vendors exercise ids without a description.
 */
#include "platform/consent/tcf/TcStringParser.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/AppFixture.h"
#include "platform/consent/tcf/TcfClient.h"
#include "sdks/consent/TcString.h"

namespace Orvanta::Legal::Tcf {
namespace {

using Error = TcStringParserException::ExceptionType;

// A segment written bit by bit, as the standard lays it out, in URL-safe Base64.
class Bits {
  public:
    // Appends the low width bits, highest first, the order in which the parser's reader takes
    // them: Add(4, 3) writes 100. Higher bits of value are dropped, so the width must be large
    // enough. Returning the object lets a segment be written as one chain in layout order.
    Bits& Add(std::uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i)
            _bits.push_back(((value >> i) & 1) != 0);
        return *this;
    }
    // A range section: each entry a single id ({id, id}) or a first and last id.
    Bits& Ranges(const std::vector<std::pair<int, int>>& entries) {
        Add(entries.size(), 12);
        for (auto [first, last] : entries) {
            // The range flag follows from the pair: {3, 3} writes 0 and one id, {5, 7} writes 1
            // and two. A reversed pair such as {6, 2} is written as it stands, which the damage
            // test relies on.
            Add(first != last, 1).Add(first, 16);
            if (first != last)
                Add(last, 16);
        }
        return *this;
    }
    // Rounds up to whole bytes, leaving unused low bits of the last one zero. A segment of 21 bits
    // becomes 3 bytes with 3 spare bits, which the parser does not read.
    std::string Encoded() const {
        std::vector<std::uint8_t> bytes((_bits.size() + 7) / 8);
        for (std::size_t i = 0; i < _bits.size(); ++i)
            if (_bits[i])
                bytes[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
        return sdks::consent::UrlSafeBase64(bytes);
    }

  private:
    std::vector<bool> _bits;
};

// The core segment up to the vendor sections: version, dates, CMP, language "EN", list and policy
// versions, flags, special feature 2, purposes 1 and 3 consented, purpose 2 by legitimate interest, "DE".
Bits CoreHead(int version = 2) {
    Bits bits;
    // The two times are in tenths of a second, so they lie one second apart.
    bits.Add(version, 6).Add(16000000000, 36).Add(16000000010, 36).Add(7, 12).Add(3, 12).Add(1, 6);
    bits.Add('E' - 'A', 6).Add('N' - 'A', 6).Add(150, 12).Add(4, 6).Add(1, 1).Add(0, 1);
    // The leftmost bit is id 1, so the literals must be written at full width: 0b101 followed by
    // 21 zeros sets purposes 1 and 3, while a bare 0b101 would set 22 and 24.
    bits.Add(0b010000000000, 12).Add(0b101000000000000000000000, 24).Add(0b010000000000000000000000, 24);
    bits.Add(0, 1).Add('D' - 'A', 6).Add('E' - 'A', 6);
    return bits;
}

// Gives purposes 1 to last a name. A test picks last so that some ids in its string fall outside
// the list.
std::shared_ptr<const VendorList> ListOfPurposes(int last) {
    auto list = std::make_shared<VendorList>();
    for (int id = 1; id <= last; ++id)
        list->Purposes.Add(
            std::make_shared<const Purpose>(Purpose{id, "Purpose " + std::to_string(id), true, false}));
    auto vendor = std::make_shared<Vendor>();
    vendor->Id = 5;
    vendor->Name = "Parrot Ads";
    list->Vendors.Add(std::shared_ptr<const Vendor>(vendor));
    return list;
}

// A round trip through the SDK's encoder, so that writer and reader are held to one layout rather
// than to this file's own idea of it.
TEST(TcStringParserTest, ReadsTheCoreSegmentAConsentFormWrites) {
    sdks::consent::TcStringContent content;
    // Whole tenths of a second, so the times survive the round trip exactly; finer milliseconds
    // would be lost in the field.
    content.created = engine::DateTime::FromUnixTimeMilliseconds(1767225600000);
    content.lastUpdated = engine::DateTime::FromUnixTimeMilliseconds(1767225700000);
    content.cmpId = 300;
    content.cmpVersion = 2;
    content.consentScreen = 5;
    content.consentLanguage = "FR";
    content.vendorListVersion = 77;
    content.specialFeatureOptIns = {1, 12};
    // Id 11 lies beyond the list of 10 purposes built below, to show that an undescribed id is
    // kept.
    content.purposesConsent = {1, 2, 11};
    content.purposesLegitimateInterest = {7, 24};
    content.purposeOneTreatment = true;
    content.publisherCountryCode = "TR";
    // The gap up to 700 tests a sparse set; of these ids just 5 is in the list.
    content.vendorConsents = {5, 9, 700};
    content.vendorLegitimateInterests = {2};

    TcString parsed = TcStringParser(ListOfPurposes(10)).Parse(sdks::consent::EncodeTcString(content));
    ASSERT_TRUE(parsed.Core);
    const CoreString& core = *parsed.Core;
    EXPECT_EQ(core.Version, 2);
    EXPECT_EQ(core.Created.ToUnixTimeMilliseconds(), 1767225600000);
    EXPECT_EQ(core.LastUpdated.ToUnixTimeMilliseconds(), 1767225700000);
    EXPECT_EQ(core.CmpId, 300);
    EXPECT_EQ(core.CmpVersion, 2);
    EXPECT_EQ(core.ConsentScreen, 5);
    EXPECT_EQ(core.ConsentLanguage, "FR");
    EXPECT_EQ(core.VendorListVersion, 77);
    // The content above sets no policy version or service flag, so these two values come from the
    // encoder's side.
    EXPECT_EQ(core.PolicyVersion, 4);
    EXPECT_TRUE(core.IsServiceSpecific);
    EXPECT_EQ(core.SpecialFeatureOptIns.Ids(), (std::vector<std::int32_t>{1, 12}));
    EXPECT_EQ(core.PurposesConsents.Ids(), (std::vector<std::int32_t>{1, 2, 11}));
    EXPECT_EQ(core.PurposesLegitimateInterests.Ids(), (std::vector<std::int32_t>{7, 24}));
    EXPECT_TRUE(core.PurposeOneTreatment);
    EXPECT_EQ(core.PublisherCountryCode, "TR");
    EXPECT_EQ(core.VendorConsents.Ids(), (std::vector<std::int32_t>{5, 9, 700}));
    EXPECT_EQ(core.VendorLegitimateInterests.Ids(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(core.PublisherRestrictions.Count(), 0u);
    EXPECT_FALSE(parsed.DisclosedVendors);
    EXPECT_FALSE(parsed.PublisherTc);

    PurposeCollection::Item purpose;
    ASSERT_TRUE(core.PurposesConsents.TryGet(2, purpose));
    ASSERT_TRUE(purpose);
    EXPECT_EQ(purpose->Name, "Purpose 2");
    // The variable still holds purpose 2 here, so the null check below also proves that TryGet
    // overwrites it with the empty item.
    ASSERT_TRUE(core.PurposesConsents.TryGet(11, purpose)) << "an id the list does not know is kept";
    EXPECT_FALSE(purpose) << "without a description";
    VendorCollection::Item vendor;
    ASSERT_TRUE(core.VendorConsents.TryGet(5, vendor));
    EXPECT_EQ(vendor->Name, "Parrot Ads");
    // The count includes id 11, which has no description.
    EXPECT_NE(core.ToString().find("\"getPurposesConsent\": \"3\""), std::string::npos) << core.ToString();
}

TEST(TcStringParserTest, ReadsRangesRestrictionsAndTheOptionalSegments) {
    Bits core = CoreHead();
    // Highest id 9, encoding bit 1, then two entries: the single id 3 and the range 5 to 7, which
    // open up to 3, 5, 6 and 7.
    core.Add(9, 16).Add(1, 1).Ranges({{3, 3}, {5, 7}});  // vendor consents as ranges
    // Encoding bit 0 with highest id 4, so exactly four bits follow and 1001 means ids 1 and 4.
    core.Add(4, 16).Add(0, 1).Add(0b1001, 4);            // legitimate interests as a bit field
    core.Add(2, 12);                                     // two publisher restrictions
    // Purpose 2 with type 1, for vendors 5 and 6.
    core.Add(2, 6).Add(1, 2).Ranges({{5, 6}});
    // Purpose 11 is not in the list, so this restriction must arrive with a null Purpose. Type 0
    // is the other value checked below.
    core.Add(11, 6).Add(0, 2).Ranges({{8, 8}});
    Bits disclosed;
    // A leading 3-bit type marks the segments after the core: 1 for disclosed vendors, 2 for the
    // skipped kind, 3 for the publisher.
    disclosed.Add(1, 3).Add(6, 16).Add(1, 1).Ranges({{2, 4}});
    Bits publisher;
    // Here the short literals are meant: 0b1 in 24 bits sets the last one, id 24, and 0b11 sets 23
    // and 24. The 6-bit 3 then sizes both custom fields, giving ids 1 and 3, and id 2.
    publisher.Add(3, 3).Add(0b1, 24).Add(0b11, 24).Add(3, 6).Add(0b101, 3).Add(0b010, 3);
    Bits allowedVendors;  // an older segment kind, skipped
    allowedVendors.Add(2, 3).Add(1, 16).Add(0, 1).Add(1, 1);
    // The skipped segment stands directly after the core, so the test also shows that the parser
    // goes on to the ones behind it.
    const std::string tc = core.Encoded() + "." + allowedVendors.Encoded() + "." + disclosed.Encoded() + "." +
                           publisher.Encoded();

    TcStringParser parser(ListOfPurposes(10));
    TcString parsed = parser.Parse(tc);
    ASSERT_TRUE(parsed.Core);
    EXPECT_EQ(parsed.Core->ConsentLanguage, "EN");
    EXPECT_EQ(parsed.Core->PublisherCountryCode, "DE");
    EXPECT_EQ(parsed.Core->SpecialFeatureOptIns.Ids(), std::vector<std::int32_t>{2});
    EXPECT_EQ(parsed.Core->PurposesConsents.Ids(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(parsed.Core->PurposesLegitimateInterests.Ids(), std::vector<std::int32_t>{2});
    EXPECT_EQ(parsed.Core->VendorConsents.Ids(), (std::vector<std::int32_t>{3, 5, 6, 7}));
    EXPECT_EQ(parsed.Core->VendorLegitimateInterests.Ids(), (std::vector<std::int32_t>{1, 4}));

    std::shared_ptr<const PublisherRestriction> restriction;
    ASSERT_TRUE(parsed.Core->PublisherRestrictions.TryGet(2, restriction));
    EXPECT_EQ(restriction->RestrictionType, PublisherRestriction::Type::RequireConsent);
    ASSERT_TRUE(restriction->Purpose);
    EXPECT_EQ(restriction->Vendors.Ids(), (std::vector<std::int32_t>{5, 6}));
    ASSERT_TRUE(parsed.Core->PublisherRestrictions.TryGet(11, restriction));
    EXPECT_EQ(restriction->RestrictionType, PublisherRestriction::Type::PurposeFlatlyNotAllowedByPublisher);
    EXPECT_FALSE(restriction->Purpose);

    ASSERT_TRUE(parsed.DisclosedVendors);
    EXPECT_EQ(parsed.DisclosedVendors->Ids(), (std::vector<std::int32_t>{2, 3, 4}));
    ASSERT_TRUE(parsed.PublisherTc);
    EXPECT_EQ(parsed.PublisherTc->PurposeConsents.Ids(), std::vector<std::int32_t>{24});
    EXPECT_EQ(parsed.PublisherTc->PurposeLegitimateInterests.Ids(), (std::vector<std::int32_t>{23, 24}));
    EXPECT_EQ(parsed.PublisherTc->CustomPurposeConsents.Ids(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(parsed.PublisherTc->CustomPurposeLegitimateInterests.Ids(), std::vector<std::int32_t>{2});

    // The same string and parser are used again, so the empty parts below can come from the
    // options alone.
    TcString onlyCore = parser.Parse(tc, {.ExcludeDisclosedVendors = true, .ExcludePublisherTc = true});
    EXPECT_TRUE(onlyCore.Core);
    EXPECT_FALSE(onlyCore.DisclosedVendors);
    EXPECT_FALSE(onlyCore.PublisherTc);
    TcString noCore = parser.Parse(tc, {.ExcludeCore = true});
    EXPECT_FALSE(noCore.Core);
    EXPECT_TRUE(noCore.DisclosedVendors);
}

TEST(TcStringParserTest, ADamagedStringIsAClearParserError) {
    // Builds a complete core in which the vendor consent ranges are the one thing that varies.
    // Legitimate interests are an empty bit field, and there are no restrictions.
    auto vendorsOf = [](const std::vector<std::pair<int, int>>& ranges) {
        Bits bits = CoreHead();
        bits.Add(9, 16).Add(1, 1).Ranges(ranges).Add(0, 16).Add(0, 1).Add(0, 12);
        return bits.Encoded();
    };
    // Well formed apart from version 1, so the version check is what must refuse it.
    Bits noVendors = CoreHead(1);
    noVendors.Add(0, 16).Add(0, 1).Add(0, 16).Add(0, 1).Add(0, 12);
    const std::string whole = vendorsOf({{3, 3}});
    // The range cases cover id 0 alone, a range starting at 0 and a reversed one. The encoding
    // cases cover empty text, a character outside Base64, the standard "+", a cut string and a
    // trailing dot. The cut keeps 20 characters, 120 bits: they decode, but end after the consent
    // language, so the error comes from the bit reader.
    const struct {
        std::string tc;
        Error error;
    } cases[] = {
        {noVendors.Encoded(), Error::InvalidVersion},
        {vendorsOf({{0, 0}}), Error::InvalidVendorId},
        {vendorsOf({{0, 4}}), Error::InvalidVendorId},
        {vendorsOf({{6, 2}}), Error::InvalidVendorId},
        {"", Error::InvalidEncoding},
        {"C*PZ", Error::InvalidEncoding},
        {"CPZ+abc", Error::InvalidEncoding},
        {whole.substr(0, 20), Error::InvalidEncoding},
        {whole + ".", Error::InvalidEncoding},
    };
    TcStringParser parser(ListOfPurposes(10));
    // Shows that the helper's string is readable, so the range cases fail because of their ranges
    // and the last two because of the cut and the dot.
    EXPECT_NO_THROW(parser.Parse(whole));
    for (const auto& c : cases) {
        try {
            parser.Parse(c.tc);
            // Records the failure without leaving the loop, so the other cases still run. An
            // exception of an unrelated type is not caught and fails the whole test.
            ADD_FAILURE() << "parsed: " << c.tc;
        } catch (const TcStringParserException& e) {
            EXPECT_EQ(e.Type(), c.error) << c.tc << ": " << e.what();
        }
    }
}

// The call throws Error naming the parameter.
template <class Error, class Call>
void ExpectRefused(Call call, const char* parameter) {
    // Error is the template parameter here and hides the alias of the same name above. Callers
    // name it and let Call be deduced.
    try {
        call();
        ADD_FAILURE() << parameter << " was not refused";
    } catch (const Error& e) {
        EXPECT_EQ(e.ParamName(), parameter);
    }
}

TEST(TcfCollectionsTest, AdditionsRefuseBadIdsAndAbsentItems) {
    PurposeCollection purposes;
    auto purpose = std::make_shared<const Purpose>(Purpose{3, "Three", true, false});
    purposes.Add(3, purpose);
    // An id without an item counts as present, hence the count of 2.
    purposes.Add(4);
    EXPECT_TRUE(purposes.Contains(4));
    EXPECT_EQ(purposes.Count(), 2u);
    // Removal goes by the item's id, 3, so the second call finds nothing and returns false.
    EXPECT_TRUE(purposes.Remove(purpose));
    EXPECT_FALSE(purposes.Remove(3));

    ExpectRefused<ArgumentOutOfRangeError>([&] { purposes.Add(0); }, "purposeId");
    // A null item is allowed with an explicit id, so these refusals come from the id alone.
    ExpectRefused<ArgumentOutOfRangeError>([] { FeatureCollection().Add(-1, nullptr); }, "featureId");
    ExpectRefused<ArgumentOutOfRangeError>([] { VendorCollection().Add(0, nullptr); }, "vendorId");
    // The typed empty Item selects the overload that takes its id from the item, which cannot work
    // without one.
    ExpectRefused<ArgumentNullError>([] { StackCollection().Add(StackCollection::Item()); }, "stack");
    ExpectRefused<ArgumentNullError>([] { VendorCollection().Add(VendorCollection::Item()); }, "vendor");
    ExpectRefused<ArgumentNullError>([] { FeatureCollection().Remove(FeatureCollection::Item()); },
                                     "feature");
    ExpectRefused<ArgumentNullError>([] { PurposeCollection().Remove(PurposeCollection::Item()); },
                                     "purpose");
    ExpectRefused<ArgumentNullError>([] { PublisherRestrictionCollection().Add(1, nullptr); },
                                     "publisherRestriction");

    try {
        // The item was removed above, but the local pointer still owns it. Its id is 3, so
        // entering it under 5 must fail.
        purposes.Add(5, purpose);
        ADD_FAILURE() << "an item under another id";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The ID doesn't match the ID of the Purpose object.");
    }
}

TEST(VendorListTest, ADocumentResolvesStacksAndVendorsAgainstItsSections) {
    // Purpose 9 and feature 3 are referred to but not defined, and tcfPolicyVersion is left out,
    // to test how gaps are treated.
    VendorList list = VendorList::FromDocument(R"({
        "gvlSpecificationVersion": 3, "vendorListVersion": 80, "lastUpdated": "2026-01-02T03:04:05.123Z",
        "purposes": {"1": {"id": 1, "name": "Store", "consentable": true},
                     "2": {"id": 2, "name": "Select ads", "rightToObject": true}},
        "specialPurposes": {"1": {"id": 1, "name": "Security"}},
        "features": {"1": {"id": 1, "name": "Match", "description": "Matches data"}},
        "specialFeatures": {"1": {"id": 1, "name": "Geolocation"}},
        "stacks": {"4": {"id": 4, "name": "Ads", "purposes": [1, 2, 9], "specialFeatures": [1]}},
        "vendors": {
            "5": {"id": 5, "name": "Parrot Ads", "purposes": [1], "legIntPurposes": [2], "specialPurposes": [1],
                  "features": [1, 3], "policyUrl": "https://parrot.example/privacy",
                  "overflow": {"httpGetLimit": 128}},
            "6": {"id": 6, "name": "Gone Media", "deletedDate": "2025-06-01T00:00:00Z"}
        }
    })");
    EXPECT_EQ(list.GvlSpecificationVersion, 3);
    EXPECT_EQ(list.VendorListVersion, 80);
    EXPECT_EQ(list.TcfPolicyVersion, 0) << "missing is 0";
    EXPECT_EQ(list.LastUpdated.ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-02 03:04:05");
    EXPECT_EQ(list.Purposes.Count(), 2u);
    StackCollection::Item stack;
    ASSERT_TRUE(list.Stacks.TryGet(4, stack));
    // Unlike a consent string, where an undescribed id is kept without an item, references inside
    // the list are dropped when they lead nowhere: 9 is gone.
    EXPECT_EQ(stack->Purposes.Ids(), (std::vector<std::int32_t>{1, 2})) << "an unknown id is skipped";
    EXPECT_EQ(stack->SpecialFeatures.Count(), 1u);
    VendorCollection::Item vendor;
    ASSERT_TRUE(list.Vendors.TryGet(5, vendor));
    EXPECT_EQ(vendor->LegitimateInterestPurposes.Ids(), std::vector<std::int32_t>{2});
    EXPECT_EQ(vendor->Features.Ids(), std::vector<std::int32_t>{1});
    EXPECT_EQ(vendor->SpecialPurposes.Count(), 1u);
    EXPECT_EQ(vendor->Overflow.HttpGetLimit, 128);
    EXPECT_FALSE(vendor->DeletedDate);
    ASSERT_TRUE(list.Vendors.TryGet(6, vendor));
    EXPECT_TRUE(vendor->DeletedDate);

    // Valid JSON that is not an object and a document that breaks off must raise the same error
    // type.
    EXPECT_THROW(VendorList::FromDocument("[1, 2]"), engine::json::JsonError);
    EXPECT_THROW(VendorList::FromDocument("{\"purposes\": "), engine::json::JsonError);
}

using TcfClientTest = engine::testing::AppFixture;

TEST_F(TcfClientTest, TheParserExistsOnlyOnceAListIsLoaded) {
    EXPECT_FALSE(TcfClient::I().GetParser());
    TcfScriptable config;
    config.VendorListVersion = 9;
    config.LastUpdated = 1767225600000;
    config.Purposes = {{1, "Store", true, false}, {2, "Select ads", true, true}};
    TcfClient::I().Initialize(config);
    auto parser = TcfClient::I().GetParser();
    ASSERT_TRUE(parser);
    EXPECT_EQ(parser->GetVendorList().VendorListVersion, 9);
    EXPECT_EQ(parser->GetVendorList().LastUpdated, engine::DateTime::FromUnixTimeMilliseconds(1767225600000));
    EXPECT_EQ(parser->GetVendorList().Purposes.Ids(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(parser->GetVendorList().Vendors.Count(), 0u) << "the asset gives purposes only";

    // Adds id 2 a second time. The throw must come before the client's parser is replaced.
    config.Purposes.push_back({2, "Again", true, true});
    EXPECT_THROW(TcfClient::I().Initialize(config), engine::ArgumentError);
    // Compares pointers, so it must be the very same parser object, not an equal one.
    EXPECT_EQ(TcfClient::I().GetParser(), parser) << "a failed initialisation keeps the loaded list";
}

}  // namespace
}  // namespace Orvanta::Legal::Tcf
