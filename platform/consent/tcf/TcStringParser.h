#pragma once

#include <memory>
#include <string_view>

#include "platform/consent/tcf/TcString.h"
#include "platform/consent/tcf/VendorList.h"

namespace Orvanta::Legal::Tcf {

struct ParseOptions {
    bool ExcludeCore = false;
    bool ExcludeDisclosedVendors = false;
    bool ExcludePublisherTc = false;
};

// Reads transparency-and-consent strings of the IAB TCF version 2: URL-safe Base64 segments joined by ".",
// the core segment first, then any of the disclosed-vendors and publisher segments (others are skipped).
// Vendor sections come as bit fields or ranges. Every purpose, special feature and vendor id a string sets is
// entered with the vendor list's item for it, or with none when the list does not describe it. Throws
// TcStringParserException for a string that cannot be read.
class TcStringParser {
  public:
    explicit TcStringParser(std::shared_ptr<const VendorList> vendorList);

    TcString Parse(std::string_view tcString) const { return Parse(tcString, ParseOptions{}); }
    TcString Parse(std::string_view tcString, const ParseOptions& options) const;

    const VendorList& GetVendorList() const { return *_vendorList; }

  private:
    std::shared_ptr<const VendorList> _vendorList;
};

}  // namespace Orvanta::Legal::Tcf
