#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine::ui {

enum class ScaleMode {
    ConstantPixelSize,    // the canvas scale factor is ScaleFactor()
    ScaleWithScreenSize,  // the canvas scales from a reference resolution to the display
};

enum class ScreenMatchMode {
    MatchWidthOrHeight,  // a blend, on a logarithmic scale, of the width and the height ratios
    Expand,              // the smaller ratio: the reference area fits inside the display
    Shrink,              // the larger ratio: the reference area covers the display
};

// Sets the scale factor of the root canvas on its object from the display size, when the component is enabled
// and at the end of every frame.
class CanvasScaler : public Component {
  public:
    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

    // The scale factor for a display of the given pixel size.
    float ComputeScaleFactor(Vector2 display) const;
    // Applies the scale factor to the canvas on the same object.
    void Apply();

  protected:
    void OnEnable() override { Apply(); }

  private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
};

}  // namespace engine::ui
