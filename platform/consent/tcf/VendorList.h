#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "platform/consent/tcf/TcfCollections.h"

namespace Orvanta::Legal::Tcf {

// A purpose (or special purpose) of data processing.
struct Purpose {
    std::int32_t Id = 0;
    std::string Name;
    bool Consentable = false;
    bool RightToObject = false;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"id", &Purpose::Id},
                          engine::json::Field{"name", &Purpose::Name},
                          engine::json::Field{"consentable", &Purpose::Consentable},
                          engine::json::Field{"rightToObject", &Purpose::RightToObject}};
    }
};

// A feature (or special feature) of data processing.
struct Feature {
    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    std::string DescriptionLegal;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"id", &Feature::Id},
                          engine::json::Field{"name", &Feature::Name},
                          engine::json::Field{"description", &Feature::Description},
                          engine::json::Field{"descriptionLegal", &Feature::DescriptionLegal}};
    }
};

struct PurposeKind {
    static constexpr const char* IdName = "purposeId";
    static constexpr const char* ItemName = "purpose";
    static constexpr const char* TypeName = "Purpose";
};
struct FeatureKind {
    static constexpr const char* IdName = "featureId";
    static constexpr const char* ItemName = "feature";
    static constexpr const char* TypeName = "Feature";
};
struct StackKind {
    static constexpr const char* IdName = "stackId";
    static constexpr const char* ItemName = "stack";
    static constexpr const char* TypeName = "Stack";
};
struct VendorKind {
    static constexpr const char* IdName = "vendorId";
    static constexpr const char* ItemName = "vendor";
    static constexpr const char* TypeName = "Vendor";
};

using PurposeCollection = IdCollection<Purpose, PurposeKind>;
using FeatureCollection = IdCollection<Feature, FeatureKind>;

// A named group of purposes and special features shown together.
struct Stack {
    std::int32_t Id = 0;
    PurposeCollection Purposes;
    FeatureCollection SpecialFeatures;
    std::string Name;
    std::string Description;
};
using StackCollection = IdCollection<Stack, StackKind>;

struct OverflowOptions {
    std::int32_t HttpGetLimit = 0;
};

// A vendor of the list and what it declares.
struct Vendor {
    std::int32_t Id = 0;
    std::string Name;
    PurposeCollection Purposes;
    PurposeCollection SpecialPurposes;
    PurposeCollection LegitimateInterestPurposes;
    PurposeCollection FlexiblePurposes;
    FeatureCollection Features;
    FeatureCollection SpecialFeatures;
    std::string PolicyUrl;
    std::optional<engine::DateTime> DeletedDate;
    OverflowOptions Overflow;
};
using VendorCollection = IdCollection<Vendor, VendorKind>;

// The purposes, features, stacks and vendors a TC string may name. Sections a source does not give stay
// empty.
struct VendorList {
    std::int32_t GvlSpecificationVersion = 0;
    std::int32_t VendorListVersion = 0;
    std::int32_t TcfPolicyVersion = 0;
    engine::DateTime LastUpdated;
    PurposeCollection Purposes;
    PurposeCollection SpecialPurposes;
    FeatureCollection Features;
    FeatureCollection SpecialFeatures;
    StackCollection Stacks;
    VendorCollection Vendors;

    // Reads a Global Vendor List document: the version numbers (missing: 0), "lastUpdated", and the sections
    // "purposes", "specialPurposes", "features", "specialFeatures", "stacks" and "vendors", each an object
    // whose members are the entries. Ids in stacks and vendors are resolved against the list; an unknown id
    // is skipped. Throws engine::json::JsonError for a document that does not read.
    static VendorList FromDocument(std::string_view text);
};

}  // namespace Orvanta::Legal::Tcf
