#include "gametools/ClassesConfig.h"

#include <algorithm>

#include "core/tools/StringExtensions.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Client::Scripts::Tools::Classes {

namespace pb = com::orvanta::quintavo;
using Orvanta::Core::Tools::Extensions::Translate;

namespace {

constexpr const char* kGenericName = "class_n";

// The letter classes share one emblem shape in ten colours, from cool to warm; the expert, master and
// magister ranks have an emblem each and take the metal colours of their tier.
std::vector<std::pair<pb::ClassType, ClassResource>> GameClasses() {
    struct Row {
        pb::ClassType type;
        const char* icon;
        bool isKey;
        const char* key;
        engine::Color color;
    };
    using C = engine::Color;
    const Row rows[] = {
        {pb::CLASS_J, "class_letter", false, "J", C::FromBytes(120, 144, 176)},
        {pb::CLASS_I, "class_letter", false, "I", C::FromBytes(96, 160, 200)},
        {pb::CLASS_H, "class_letter", false, "H", C::FromBytes(72, 176, 208)},
        {pb::CLASS_G, "class_letter", false, "G", C::FromBytes(64, 184, 170)},
        {pb::CLASS_F, "class_letter", false, "F", C::FromBytes(88, 184, 120)},
        {pb::CLASS_E, "class_letter", false, "E", C::FromBytes(140, 190, 80)},
        {pb::CLASS_D, "class_letter", false, "D", C::FromBytes(200, 184, 64)},
        {pb::CLASS_C, "class_letter", false, "C", C::FromBytes(232, 160, 56)},
        {pb::CLASS_B, "class_letter", false, "B", C::FromBytes(232, 120, 72)},
        {pb::CLASS_A, "class_letter", false, "A", C::FromBytes(216, 88, 96)},
        {pb::CLASS_CANDIDATE_EXPERT, "class_expert", true, "class_candidate_expert",
         C::FromBytes(190, 120, 80)},
        {pb::CLASS_EXPERT, "class_expert", true, "class_expert", C::FromBytes(176, 104, 64)},
        {pb::CLASS_SENIOR_EXPERT, "class_expert", true, "class_senior_expert", C::FromBytes(160, 88, 48)},
        {pb::CLASS_CANDIDATE_MASTER, "class_master", true, "class_candidate_master",
         C::FromBytes(150, 164, 184)},
        {pb::CLASS_MASTER, "class_master", true, "class_master", C::FromBytes(124, 140, 166)},
        {pb::CLASS_SENIOR_MASTER, "class_master", true, "class_senior_master", C::FromBytes(100, 116, 148)},
        {pb::CLASS_CANDIDATE_MAGISTER, "class_magister", true, "class_candidate_magister",
         C::FromBytes(236, 190, 64)},
        {pb::CLASS_MAGISTER, "class_magister", true, "class_magister", C::FromBytes(224, 168, 40)},
        {pb::CLASS_SENIOR_MAGISTER, "class_magister", true, "class_senior_magister",
         C::FromBytes(212, 144, 24)},
    };
    std::vector<std::pair<pb::ClassType, ClassResource>> classes;
    for (const Row& row : rows)
        classes.push_back({row.type, ClassResource{row.icon, "class_locked", row.isKey, row.key, row.color}});
    return classes;
}

}  // namespace

std::string ClassResource::Name() const {
    return IsKey ? Translate(key) : engine::Format(Translate(kGenericName), key);
}

ClassesConfig::ClassesConfig() : _classes(GameClasses()) {}

const ClassResource* ClassesConfig::Find(pb::ClassType type) const {
    const auto found = std::find_if(_classes.begin(), _classes.end(),
                                    [type](const auto& entry) { return entry.first == type; });
    return found == _classes.end() ? nullptr : &found->second;
}

std::string ClassesConfig::GetClassIcon(pb::ClassType type, bool isFinal) const {
    const ClassResource* resource = Find(type);
    if (!resource) {
        engine::Log::Error(
            engine::Format("[ClassesConfig] Class icon for type '{0}' not found in ClassesConfig.",
                           pb::ClassType_Name(type)));
        return {};
    }
    return !isFinal && !resource->LockedIcon.empty() ? resource->LockedIcon : resource->Icon;
}

engine::Color ClassesConfig::GetClassColor(pb::ClassType type, bool isLocked) const {
    const ClassResource* resource = Find(type);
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
        return {};
    }
    return resource->Name();
}

}  // namespace Client::Scripts::Tools::Classes
