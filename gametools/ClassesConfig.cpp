/*
 * Loads the class table from JSON and answers lookups of icons, colours and names by class.
 * Loading goes through file-side row types, whose colour is still text, and turns each valid row
 * into a resource. The lookups share one search and fall back to a logged default when the class
 * is missing, while the reverse lookup from a resource to its class throws.
 */
#include "gametools/ClassesConfig.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "core/tools/SerializableDictionary.h"
#include "core/tools/StringExtensions.h"
#include "engine/errors/Errors.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/HtmlColor.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"

namespace Client::Scripts::Tools::Classes {

namespace pb = com::orvanta::quintavo;
using Orvanta::Core::Tools::Extensions::Translate;

namespace {

// Text key of the shared pattern for classes without a text of their own.
constexpr const char* kGenericName = "class_n";

// A row of the stored table; the colour is "#RRGGBB" or "#RRGGBBAA".
struct ClassResourceFile {
    std::string Icon;
    std::string LockedIcon;
    bool IsKey = false;
    std::string key;
    std::string Color;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Icon", &ClassResourceFile::Icon},
                          engine::json::Field{"LockedIcon", &ClassResourceFile::LockedIcon},
                          engine::json::Field{"IsKey", &ClassResourceFile::IsKey},
                          engine::json::Field{"key", &ClassResourceFile::key},
                          engine::json::Field{"Color", &ClassResourceFile::Color}};
    }
};

struct ClassesConfigFile {
    Orvanta::SerializableDictionary::SerializableDictionary<int, ClassResourceFile> Classes;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Classes", &ClassesConfigFile::Classes}};
    }
};

}  // namespace

std::string ClassResource::Name() const {
    // With IsKey false and key "J", the translated pattern is filled in with J; with IsKey true,
    // key itself is translated. The text is looked up on every call and not stored.
    return IsKey ? Translate(key) : engine::Format(Translate(kGenericName), key);
}

void ClassesConfig::RegisterAssetType() {
    engine::Resources::RegisterAssetType<ClassesConfig>(kTypeName, [](std::string_view text) {
        auto config = std::make_shared<ClassesConfig>();
        config->LoadFrom(text);
        return config;
    });
}

void ClassesConfig::LoadFrom(std::string_view text) {
    // Parsing comes before the clear, so malformed text throws while the old table is still whole.
    const auto file = engine::json::FromJson<ClassesConfigFile>(text);
    // Ends the life of the old rows, so resource pointers taken from the table earlier must not be
    // used after a reload.
    _classes.clear();
    for (const auto& [number, row] : file.Classes) {
        // Has to precede the cast, so that the table and the messages below deal only with numbers
        // the enum defines.
        if (!pb::ClassType_IsValid(number)) {
            engine::Log::Error(engine::Format(
                "[ClassesConfig] {0} is not a class of the ladder; its row is left out.", number));
            continue;
        }
        const auto type = static_cast<pb::ClassType>(number);
        const std::optional<engine::Color> color = engine::TryParseHtmlColor(row.Color);
        if (!color) {
            engine::Log::Error(engine::Format(
                "[ClassesConfig] The colour \"{0}\" of {1} does not read; its row is left out.", row.Color,
                pb::ClassType_Name(type)));
            continue;
        }
        _classes.push_back({type, ClassResource{row.Icon, row.LockedIcon, row.IsKey, row.key, *color}});
    }
}

const ClassResource* ClassesConfig::Find(pb::ClassType type) const {
    // A linear search in table order; if a class was given twice, the first row wins.
    const auto found = std::find_if(_classes.begin(), _classes.end(),
                                    [type](const auto& entry) { return entry.first == type; });
    return found == _classes.end() ? nullptr : &found->second;
}

pb::ClassType ClassesConfig::GetTypeClass(const ClassResource& resource) const {
    for (const auto& [type, entry] : _classes)
        if (&entry == &resource)
            return type;
    throw engine::ArgumentError("Resource not found in Classes.");
}

std::vector<const ClassResource*> ClassesConfig::AllInfo() const {
    std::vector<const ClassResource*> resources;
    // The reference matters: iterating by value would store the address of a temporary copy.
    for (const auto& entry : _classes)
        resources.push_back(&entry.second);
    return resources;
}

std::string ClassesConfig::GetClassIcon(pb::ClassType type, bool isFinal) const {
    const ClassResource* resource = Find(type);
    if (!resource) {
        engine::Log::Error(
            engine::Format("[ClassesConfig] Class icon for type '{0}' not found in ClassesConfig.",
                           pb::ClassType_Name(type)));
        return {};
    }
    // The locked emblem needs both conditions; a class without one shows its normal emblem even
    // when isFinal is false.
    return !isFinal && !resource->LockedIcon.empty() ? resource->LockedIcon : resource->Icon;
}

engine::Color ClassesConfig::GetClassColor(pb::ClassType type, bool isLocked) const {
    const ClassResource* resource = Find(type);
    // Tested before isLocked, so a missing class gives white even when the locked colour was asked
    // for.
    if (!resource) {
        engine::Log::Error(engine::Format("Class color for type '{0}' not found in ClassesConfig.",
                                          pb::ClassType_Name(type)));
        return engine::Color::White();
    }
    return isLocked ? lockedColor : resource->Color;
}

std::string ClassesConfig::GetClassName(pb::ClassType type) const {
    const ClassResource* resource = Find(type);
    if (!resource) {
        engine::Log::Error(
            engine::Format("[ClassesConfig] Class name for type '{0}' not found in ClassesConfig.",
                           pb::ClassType_Name(type)));
        // An empty string is the caller's only sign of a missing class besides the log, as nothing
        // is thrown.
        return {};
    }
    return resource->Name();
}

}  // namespace Client::Scripts::Tools::Classes
