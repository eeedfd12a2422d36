#pragma once

#include <memory>
#include <string_view>

#include "platform/consent/tcf/TcStringParser.h"
#include "platform/consent/tcf/TcfScriptable.h"

namespace Orvanta::Legal::Tcf {

// The one TCF client of the App: a vendor list and the parser over it. Nothing is loaded until an Initialize;
// each Initialize replaces the list and the parser.
class TcfClient {
  public:
    static TcfClient& I();

    // The list from the packaged asset: its versions, time stamp and purposes only. Throws
    // engine::ArgumentError when two purposes share an id (the client is then left as it was).
    void Initialize(const TcfScriptable& config);
    // The list from a Global Vendor List document. Throws engine::json::JsonError for one that does not read.
    void Initialize(std::string_view vendorListDocument);

    // The parser; null before an Initialize.
    std::shared_ptr<const TcStringParser> GetParser() const { return _parser; }

  private:
    std::shared_ptr<const TcStringParser> _parser;
};

}  // namespace Orvanta::Legal::Tcf
