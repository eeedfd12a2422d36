#pragma once

namespace engine::ui {
class RectTransform;
}

namespace Orvanta::Cheats {

// A module's entries of the debug menu, added once.
class IGlobalCheatsBuilder {
  public:
    virtual ~IGlobalCheatsBuilder() = default;
    virtual void Build() = 0;
};

// Entries that belong to a context (a level, a screen): added when it begins, removed when it ends.
class IContextCheatsBuilder {
  public:
    virtual ~IContextCheatsBuilder() = default;
    virtual void Build() = 0;
    virtual void Clear() = 0;
};

// Everything a section holds, laid out in rows by width.
class ICheatsElement {
  public:
    virtual ~ICheatsElement() = default;
    // The element's rectangle; none for an element that only ends a row.
    virtual engine::ui::RectTransform* Rectangle() = 0;
    virtual float Width() const = 0;
    virtual void SetWidth(float width) = 0;
};

}  // namespace Orvanta::Cheats
