#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "engine/time/DateTime.h"

namespace sdks::consent {

// What a consent form records in a transparency-and-consent string (IAB TCF version 2, core segment).
// Purpose, special-feature and vendor ids start at 1.
struct TcStringContent {
    engine::DateTime created = engine::DateTime::UnixEpoch;
    engine::DateTime lastUpdated = engine::DateTime::UnixEpoch;
    int cmpId = 0;
    int cmpVersion = 0;
    int consentScreen = 0;
    std::string consentLanguage = "EN";  // two letters A-Z
    int vendorListVersion = 0;
    int tcfPolicyVersion = 4;
    bool isServiceSpecific = true;
    bool useNonStandardTexts = false;
    std::set<int> specialFeatureOptIns;        // 1..12
    std::set<int> purposesConsent;             // 1..24
    std::set<int> purposesLegitimateInterest;  // 1..24
    bool purposeOneTreatment = false;
    std::string publisherCountryCode = "AA";  // two letters A-Z
    std::set<int> vendorConsents;
    std::set<int> vendorLegitimateInterests;
};

// The core segment as the standard writes it: its bit fields in order (vendor sections as bit fields, no
// publisher restrictions), zero-padded to whole bytes, in URL-safe Base64 without padding. Throws
// ArgumentError for an id or a letter outside its field.
std::string EncodeTcString(const TcStringContent& content);

// Bytes in the URL-safe Base64 of TC strings: "-" and "_" for "+" and "/", no padding.
std::string UrlSafeBase64(std::span<const std::uint8_t> bytes);

// What the desktop consent form stores when the user agrees: consent to the ten ad purposes 1 to 10, made
// at the given time.
TcStringContent AllAdPurposesConsented(engine::DateTime now);

}  // namespace sdks::consent
