#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Quizzes.pb.h"
#include "engine/math/Color.h"
#include "engine/resources/DataAsset.h"

namespace Client::Scripts::Tools::Classes {

// One class of the ladder: its emblem, the emblem shown while it is not reached, its colour and its name.
struct ClassResource {
    std::string Icon;
    // Empty when the class has no locked emblem of its own.
    std::string LockedIcon;
    // Whether key is a text key of its own, or the value put into the generic "class_n" name.
    bool IsKey = false;
    std::string key;
    engine::Color Color;

    // The translated name.
    std::string Name() const;
};

// The class table: each class's emblems (sprites by name), colour and name, from the packaged asset
// "ClassesConfig" (the root scope loads it). Main thread only.
class ClassesConfig : public engine::DataAsset {
  public:
    static constexpr const char* kTypeName = "ClassesConfig";
    static constexpr engine::Color lockedColor = engine::Color::FromBytes(181, 200, 224);

    static void RegisterAssetType();

    ClassesConfig() = default;
    // A table of the given rows, for tests.
    explicit ClassesConfig(std::vector<std::pair<com::orvanta::quintavo::ClassType, ClassResource>> classes)
        : _classes(std::move(classes)) {}

    // Replaces the table with an asset file's, the classes by their ladder numbers in the
    // serializable-dictionary form: {"$type": "ClassesConfig", "Classes": {"m_keys": [0], "m_values":
    // [{"Icon": "class_letter", "LockedIcon": "class_locked", "IsKey": false, "key": "J", "Color":
    // "#7890B0"}]}}. A row whose class is not on the ladder or whose colour does not read is logged and left
    // out; malformed text throws JsonError.
    void LoadFrom(std::string_view text);

    // The class whose row is this very resource (compared by identity); ArgumentError "Resource not found in
    // Classes." for one that is not in the table.
    com::orvanta::quintavo::ClassType GetTypeClass(const ClassResource& resource) const;
    // A new list of the table's resources themselves, in the table's order.
    std::vector<const ClassResource*> AllInfo() const;
    // The locked emblem when isFinal is false and the class has one, otherwise its emblem; empty (logged)
    // for a class missing from the table.
    std::string GetClassIcon(com::orvanta::quintavo::ClassType type, bool isFinal) const;
    // lockedColor when isLocked, else the class's colour; opaque white (logged) for a missing class.
    engine::Color GetClassColor(com::orvanta::quintavo::ClassType type, bool isLocked) const;
    // The translated name; empty (logged) for a missing class.
    std::string GetClassName(com::orvanta::quintavo::ClassType type) const;

  private:
    const ClassResource* Find(com::orvanta::quintavo::ClassType type) const;

    std::vector<std::pair<com::orvanta::quintavo::ClassType, ClassResource>> _classes;
};

}  // namespace Client::Scripts::Tools::Classes
