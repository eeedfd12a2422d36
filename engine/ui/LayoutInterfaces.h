#pragma once

namespace engine::ui {

// A component that tells the layout system how big its element wants to be. Sizes below 0 mean "no opinion";
// among the elements of one object the highest priority with an opinion wins.
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called before the sizes of an axis are read, children before parents.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

// A component that sets rectangles from the layout sizes: of its children (a group) or of its own element (a
// self controller). The horizontal pass runs over the whole tree before the vertical one, parents first and,
// on one object, self controllers before groups.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// An element that its parent's layout group leaves out when it says so.
class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine::ui
