/*
 * Turns the service's JSON into creatives ready for use and works out their button colour. Parse
 * fills the link placeholders first and sorts the creatives by type afterwards, because the type
 * lists hold copies.
 */
#include "ads/crosspromo/data/CreativeData.h"

#include "ads/crosspromo/data/AppSchemesData.h"
#include "engine/json/Json.h"
#include "engine/json/JsonError.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/math/HtmlColor.h"

namespace Orvanta::CrossPromo {
namespace {

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

engine::Color CreativeData::GetInstallButtonColor() {
    if (_installButtonColorString.empty())
        return engine::Color::White();
    if (_installButtonColorString.front() != '#')
        _installButtonColorString.insert(0, "#");
    return engine::TryParseHtmlColor(_installButtonColorString).value_or(engine::Color::White());
}

std::optional<CreativeDataList> CreativeDataList::Parse(const std::string& json,
                                                        const AppSchemeData& current) {
    if (json.empty())
        return std::nullopt;
    CreativeDataList list;
    try {
        list = engine::json::FromJson<CreativeDataList>(json);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[CrossPromo] The creative list cannot be read: ") + error.what());
        return CreativeDataList{};
    }
    // A game with scheme "racer" and id "42" gets "racer", one with the id alone "42", one with
    // neither the product name.
    const std::string campaign = !current.UrlScheme.empty() ? current.UrlScheme
                                 : !current.AppId.empty()   ? current.AppId
                                                            : engine::App::Current().ProductName();
    for (CreativeData& creative : list.Creatives) {
        creative.Campaign = campaign;
        ReplaceAll(creative.Link, "{campaign}", creative.Campaign);
        ReplaceAll(creative.Link, "{creative}", std::to_string(creative.Key));
        ReplaceAll(creative.Link, "{platform}", "android");
        // A creative of another type number stays in Creatives and enters neither list.
        if (creative.Is(CreativeType::Simple))
            list.SimpleCreatives.push_back(creative);
        else if (creative.Is(CreativeType::Video))
            list.VideoCreatives.push_back(creative);
    }
    return list;
}

}  // namespace Orvanta::CrossPromo
