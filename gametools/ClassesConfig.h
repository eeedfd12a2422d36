#pragma once

#include <string>
#include <vector>

#include "Quizzes.pb.h"
#include "engine/math/Color.h"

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

// The class table: each class's emblems (sprites by name), colour and name. The table is the game's own
// content, made in code. Main thread only.
class ClassesConfig {
  public:
    static constexpr engine::Color lockedColor = engine::Color::FromBytes(181, 200, 224);

    ClassesConfig();
    // A table of the given rows, for tests.
    explicit ClassesConfig(std::vector<std::pair<com::orvanta::quintavo::ClassType, ClassResource>> classes)
        : _classes(std::move(classes)) {}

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
