/*
 * Adjusts the position and scale of a transform, finds descendants by path and builds the matrix
 * between two local spaces. The position setters read the whole vector, replace one axis and write
 * it back, because the transform is set as a whole. The scale overloads lead to a single
 * SetLocalScale call.
 */
#include "core/tools/TransformExtensions.h"

#include <string>

namespace Orvanta::Core::Tools::Extensions {

// Relative to the parent, unlike SetPositionX, which works in world space.
void SetLocalPositionX(engine::Transform& transform, float x) {
    engine::Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({x, position.y, position.z});
}

void SetLocalPositionY(engine::Transform& transform, float y) {
    engine::Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, y, position.z});
}

void SetPositionX(engine::Transform& transform, float x) {
    engine::Vector3 position = transform.Position();
    transform.SetPosition({x, position.y, position.z});
}

void SetPositionY(engine::Transform& transform, float y) {
    engine::Vector3 position = transform.Position();
    transform.SetPosition({position.x, y, position.z});
}

void SetScale2D(engine::Transform& transform, float scale) {
    SetScale2D(transform, scale, scale);
}

void SetScale2D(engine::Transform& transform, float x, float y) {
    // Depth is reset to 1, whatever it was before.
    transform.SetLocalScale({x, y, 1});
}

void SetScale2D(engine::Transform& transform, engine::Vector2 scale) {
    SetScale2D(transform, scale.x, scale.y);
}

void SetScale(engine::Transform& transform, float scale) {
    SetScale(transform, scale, scale, scale);
}

void SetScale(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalScale({x, y, z});
}

void SetScale(engine::Transform& transform, engine::Vector3 scale) {
    transform.SetLocalScale(scale);
}

// Descends one name at a time from the given transform. Empty parts are skipped, so "a//b/" finds
// the same object as "a/b", and an empty path returns the transform itself.
engine::Transform& FindPath(engine::Transform& transform, std::string_view path) {
    engine::Transform* current = &transform;
    std::string_view rest = path;
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // The rest moves on before the empty part is skipped, or the loop would not advance. The
        // npos case needs its own branch: npos + 1 wraps to 0 and would start the last part again
        // forever.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty())
            continue;
        current = current->Find(part);
        // The error names both the missing part and the full path, since the same name may occur
        // at several depths.
        if (!current)
            throw NullReferenceError("Cant find part \"" + std::string(part) + "\" of path \"" +
                                     std::string(path) + "\"");
    }
    return *current;
}

engine::Matrix4x4 TransformTo(const engine::Transform& from, const engine::Transform& to) {
    // The right-hand matrix applies first: a point in from's local space goes to world space, then
    // into to's local space. Swapping the factors would give a different transformation.
    return to.WorldToLocalMatrix() * from.LocalToWorldMatrix();
}

}  // namespace Orvanta::Core::Tools::Extensions
