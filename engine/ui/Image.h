#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // the sprite's border kept unscaled, the middle stretched
    Tiled,   // the sprite repeated at its own size from the lower-left corner
    Filled,  // a part of the sprite, as much as the fill amount says
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts, by fill method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// A graphic that shows a sprite (or a plain rectangle of its colour without one). A filled image shows the
// fill amount of the sprite: a horizontal fill grows from its origin edge, a radial fill sweeps around the
// centre from its origin edge, clockwise or not. The radial sweep is measured as if the rectangle were
// square, so 0.25 of a fill from the top always ends at the middle of the right edge. Every mesh is a list of
// quads (four vertices, triangles (0, 1, 2) and (2, 3, 0)); a radial fill's quads each have the centre as
// their first and last vertex.
//
// Its preferred size is the size of the sprite it shows.
class Image : public Graphic, public ILayoutElement {
  public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // A sprite shown instead of the image's own while set (a control's sprite swap sets it).
    const std::shared_ptr<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The sprite shown: the override when set, else the image's own.
    const std::shared_ptr<Sprite>& ActiveSprite() const {
        return _overrideSprite ? _overrideSprite : _sprite;
    }
    const Texture* MainTexture() const override {
        return ActiveSprite() ? ActiveSprite()->GetTexture().get() : nullptr;
    }
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // One of the origin enumerations for the fill method, as a number.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

    // Resizes the rectangle to the sprite's size (anchors collapsed to the minimum anchor).
    void SetNativeSize();

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return ActiveSprite() ? ActiveSprite()->Size().x : 0; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return ActiveSprite() ? ActiveSprite()->Size().y : 0; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace engine::ui
