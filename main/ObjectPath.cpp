/*
 * Finds UI objects by a textual path. ParseObjectPath splits and validates the text into segments,
 * and FindObjects walks every root of every scene with them through the recursive Collect.
 * FindObject then picks one result, preferring an active object. The walk relies on rules the
 * parser enforces: a path has at least one segment and does not end with "**".
 */
#include "main/ObjectPath.h"

#include <sstream>
#include <stdexcept>

#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Text.h"

namespace {

bool Shows(const engine::GameObject& object, const std::string& text) {
    // The whole text must be equal, not just contain the wanted one. Inactive labels count as
    // well.
    if (auto* label = object.GetComponent<engine::ui::Text>(); label && label->GetText() == text)
        return true;
    for (const auto& child : object.Children())
        if (!child->IsDestroyed() && Shows(*child, text))
            return true;
    return false;
}

bool Matches(const engine::GameObject& object, const PathSegment& segment) {
    return object.Name() == segment.name && (!segment.shownText || Shows(object, *segment.shownText));
}

// Collects the objects that match the path from segment `next` on, `object` being a candidate for it.
void Collect(engine::GameObject& object, const std::vector<PathSegment>& path, size_t next,
             std::vector<engine::GameObject*>& found) {
    // Returning here leaves out the destroyed object's whole subtree too.
    if (object.IsDestroyed())
        return;
    const PathSegment& segment = path[next];
    if (segment.AnyChain()) {
        // First the chain ends here and the object itself is tried against the next segment; then
        // each child is tried with the chain still open. Reading next + 1 stays in range because
        // "**" is never the last segment.
        Collect(object, path, next + 1, found);
        for (const auto& child : object.Children())
            Collect(*child, path, next, found);
    } else if (Matches(object, segment)) {
        if (next + 1 == path.size())
            found.push_back(&object);
        else
            for (const auto& child : object.Children())
                Collect(*child, path, next + 1, found);
    }
}

}  // namespace

std::vector<PathSegment> ParseObjectPath(const std::string& path) {
    std::vector<PathSegment> segments;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '/');) {
        PathSegment segment;
        size_t open = part.find('[');
        // Without a '[' the position is npos and the whole part becomes the name.
        segment.name = part.substr(0, open);
        if (open != std::string::npos) {
            // "Key(Clone)[A]" has its '[' at index 10 and 13 characters, so 3 remain, the least
            // that holds both brackets and one character. The text is then 1 character from index
            // 11.
            if (part.back() != ']' || part.size() - open < 3)
                throw std::invalid_argument("'" + part +
                                            "' needs a text between '[' and a closing ']' at its end");
            segment.shownText = part.substr(open + 1, part.size() - open - 2);
        }
        if (segment.name.empty())
            throw std::invalid_argument("a path needs a name between each two '/'");
        if (segment.AnyChain() && segment.shownText)
            throw std::invalid_argument("'**' stands for any objects and shows no text");
        segments.push_back(std::move(segment));
    }
    // std::getline yields no part for an empty string or after a final '/', so the check in the
    // loop cannot see these cases. Passing this point also means that segments is not empty.
    if (path.empty() || path.back() == '/')
        throw std::invalid_argument("a path needs a name between each two '/'");
    if (segments.back().AnyChain())
        throw std::invalid_argument("a path cannot end with '**'");
    return segments;
}

std::vector<engine::GameObject*> FindObjects(const std::vector<PathSegment>& path) {
    engine::SceneManager& scenes = engine::App::Current().Scenes();
    std::vector<const engine::Scene*> all;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        all.push_back(&scenes.GetSceneAt(i));
    // The kept scene comes last, so among equally active matches those in the loaded scenes win.
    all.push_back(&scenes.DontDestroyOnLoadScene());
    std::vector<engine::GameObject*> found;
    for (const engine::Scene* scene : all)
        for (const auto& root : scene->Roots())
            Collect(*root, path, 0, found);
    return found;
}

engine::GameObject* FindObject(const std::vector<PathSegment>& path) {
    const std::vector<engine::GameObject*> found = FindObjects(path);
    for (engine::GameObject* object : found)
        if (object->ActiveInHierarchy())
            return object;
    return found.empty() ? nullptr : found.front();
}
