#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "platform/consent/tcf/VendorList.h"

namespace Orvanta::Legal::Tcf {

// The segments of a TC string after the core one.
enum class SegmentType { Default = 0, DisclosedVendors = 1, PublisherTc = 3 };

// What a publisher demands of the vendors it names for one purpose.
struct PublisherRestriction {
    enum class Type {
        PurposeFlatlyNotAllowedByPublisher = 0,
        RequireConsent = 1,
        RequireLegitimateInterest = 2,
        Undefined = 3
    };

    Type RestrictionType = Type::Undefined;
    std::shared_ptr<const Tcf::Purpose> Purpose;  // none when the vendor list does not describe it
    VendorCollection Vendors;
};

// Restrictions by purpose id; a later one for a purpose replaces an earlier one.
class PublisherRestrictionCollection {
  public:
    // Throws ArgumentNullError for an absent restriction.
    void Add(std::int32_t purposeId, std::shared_ptr<const PublisherRestriction> publisherRestriction);
    std::size_t Count() const { return _items.size(); }
    bool Contains(std::int32_t purposeId) const { return _items.contains(purposeId); }
    bool TryGet(std::int32_t purposeId, std::shared_ptr<const PublisherRestriction>& restriction) const;
    bool Remove(std::int32_t purposeId) { return _items.erase(purposeId) > 0; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

  private:
    std::map<std::int32_t, std::shared_ptr<const PublisherRestriction>> _items;
};

// The core segment.
struct CoreString {
    std::int32_t Version = 0;
    engine::DateTime Created;
    engine::DateTime LastUpdated;
    std::int32_t CmpId = 0;
    std::int32_t CmpVersion = 0;
    std::int32_t ConsentScreen = 0;
    std::string ConsentLanguage;
    std::int32_t VendorListVersion = 0;
    std::int32_t PolicyVersion = 0;
    bool IsServiceSpecific = false;
    bool UsesNonStandardStacks = false;
    FeatureCollection SpecialFeatureOptIns;
    PurposeCollection PurposesConsents;
    PurposeCollection PurposesLegitimateInterests;
    bool PurposeOneTreatment = false;
    std::string PublisherCountryCode;
    VendorCollection VendorConsents;
    VendorCollection VendorLegitimateInterests;
    PublisherRestrictionCollection PublisherRestrictions;

    // For logs: quoted keys and values, the collections as their counts.
    std::string ToString() const;
};

// The publisher's own purposes segment.
struct PublisherTc {
    PurposeCollection PurposeConsents;
    PurposeCollection PurposeLegitimateInterests;
    PurposeCollection CustomPurposeConsents;
    PurposeCollection CustomPurposeLegitimateInterests;
};

// A parsed TC string: the segments it holds and the parse was asked for.
struct TcString {
    std::optional<CoreString> Core;
    std::optional<VendorCollection> DisclosedVendors;
    std::optional<Tcf::PublisherTc> PublisherTc;
};

}  // namespace Orvanta::Legal::Tcf
