#pragma once

#include <cstdint>
#include <memory>

namespace engine::ui {

class Font;

// How wide characters are and how tall lines are, in canvas units, for laying text out. The headless model
// measures with DefaultTextMetrics; a renderer replaces it with the real metrics of its fonts.
class ITextMetrics {
  public:
    virtual ~ITextMetrics() = default;
    // The advance of one character. The font may be null.
    virtual float Advance(const Font* font, float fontSize, char16_t character, bool bold) const = 0;
    virtual float LineHeight(const Font* font, float fontSize) const = 0;
};

// A deterministic stand-in for font metrics: every character advances half the font size, every line is 1.2
// times the font size high, whatever the font, the character or the style.
class DefaultTextMetrics : public ITextMetrics {
  public:
    static constexpr float kAdvancePerSize = 0.5f;
    static constexpr float kLineHeightPerSize = 1.2f;

    float Advance(const Font*, float fontSize, char16_t, bool) const override {
        return fontSize * kAdvancePerSize;
    }
    float LineHeight(const Font*, float fontSize) const override { return fontSize * kLineHeightPerSize; }
};

// The current App's text metrics.
class TextMetrics {
  public:
    static const ITextMetrics& Current();
    // Null goes back to the default metrics.
    static void Set(std::shared_ptr<ITextMetrics> metrics);
    // Says that measurements may have changed (new metrics, a font given another fallback), so that every
    // text is measured and laid out anew at the end of the frame.
    static void Changed();
    // Counts the changes.
    static std::uint64_t Generation();
};

}  // namespace engine::ui
