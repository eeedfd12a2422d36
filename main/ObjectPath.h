#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// One step of a path to a UI object: a name, "**" (any chain of objects, none included), or NAME[TEXT]: an
// object of that name that shows TEXT (its own text or one of its descendants').
struct PathSegment {
    std::string name;
    std::optional<std::string> shownText;

    bool AnyChain() const { return name == "**"; }
};

// "Root/Child/**/Key(Clone)[A]": the first segment names a root object (or, as "**", any object), each next
// one a child. Throws std::invalid_argument naming what is wrong: an empty name, an unclosed '[', "**" at the
// end or with a text.
std::vector<PathSegment> ParseObjectPath(const std::string& path);

// Every object at the path in the loaded scenes and the kept one, depth-first in child order.
std::vector<engine::GameObject*> FindObjects(const std::vector<PathSegment>& path);
// The object at the path: the first active match, or else the first inactive one; null when nothing matches.
engine::GameObject* FindObject(const std::vector<PathSegment>& path);
