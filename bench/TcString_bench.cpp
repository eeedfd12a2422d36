#include <benchmark/benchmark.h>

#include <set>

#include "engine/loop/App.h"
#include "platform/consent/tcf/TcStringParser.h"
#include "sdks/consent/TcString.h"

namespace {

using Orvanta::Legal::Tcf::Purpose;
using Orvanta::Legal::Tcf::TcStringParser;
using Orvanta::Legal::Tcf::VendorList;

// A consent form's string whose vendor sections are bit fields up to the argument's vendor id (every other
// vendor consented, every third by legitimate interest), parsed against a list of the ten ad purposes.
void ParseLongVendorSection(benchmark::State& state) {
    engine::App app;
    const int maxVendorId = static_cast<int>(state.range(0));
    sdks::consent::TcStringContent content =
        sdks::consent::AllAdPurposesConsented(engine::DateTime::UtcNow());
    for (int id = 1; id <= maxVendorId; ++id) {
        if (id % 2 == 0)
            content.vendorConsents.insert(id);
        if (id % 3 == 0)
            content.vendorLegitimateInterests.insert(id);
    }
    const std::string tc = sdks::consent::EncodeTcString(content);
    auto list = std::make_shared<VendorList>();
    for (int id = 1; id <= 10; ++id)
        list->Purposes.Add(std::make_shared<const Purpose>(Purpose{id, "Purpose", true, false}));
    TcStringParser parser(list);
    for (auto _ : state) {
        auto parsed = parser.Parse(tc);
        benchmark::DoNotOptimize(parsed.Core->VendorConsents.Count());
    }
    state.counters["chars"] = static_cast<double>(tc.size());
}
BENCHMARK(ParseLongVendorSection)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
