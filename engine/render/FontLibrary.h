#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::ui {
class Font;
}

namespace engine::render {

// A face at a pixel size and style, drawing glyph outlines that many pixels wide when outline is above 0.
struct GlyphFont {
    int face = -1, pixelSize = 0, style = 0, outline = 0;

    std::uint64_t Key() const {
        return (static_cast<std::uint64_t>(face) << 32) | (static_cast<std::uint64_t>(outline) << 16) |
               (static_cast<std::uint64_t>(pixelSize) << 4) | static_cast<std::uint64_t>(style);
    }
};

// The font files behind the UI model's fonts, opened through SDL2_ttf. A font's name is a family installed on
// the machine ("Noto Sans", "DejaVu Sans"), a family and style ("Noto Sans Bold") or a font file's path. A
// character comes from the first face of the font's chain that has it: the font itself, its fallback fonts in
// order, then the machine's defaults (DejaVu Sans, Noto Sans, Noto Sans CJK JP). A name that finds no file is
// logged once and passed over.
//
// Each face is opened once per style; a size or outline is set on it when asked for (an opened face holds its
// tables and shaping data, megabytes for a large font, and a tween passes through many sizes). SDL_ttf sets a
// size on an opened font as it opens one at that size, so the metrics and glyphs are the same.
class FontLibrary {
  public:
    // The size the metrics are read at; advances scale linearly from it, as glyphs are not hinted.
    static constexpr int kReferenceSize = 64;
    // Font styles, as SDL2_ttf numbers them.
    static constexpr int kBold = 1, kItalic = 2;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face that draws the character for the font (null: the defaults), or -1 when no face has it.
    int FaceFor(const ui::Font* font, char32_t character);
    // The first face of the font's chain, or -1 when there is none at all.
    int PrimaryFace(const ui::Font* font);
    // The face opened at a pixel size and style, drawing glyph outlines that many pixels wide when outline is
    // above 0; null when its file cannot be opened. The font is the face's for the style at every size: it
    // has this size until the next Open of the face and style.
    TTF_Font* Open(int face, int pixelSize, int style, int outline = 0);
    // Fonts held open.
    int OpenCount() const;
    const std::string& FileOf(int face) const { return _files.at(face); }

    // Metrics in units of the font size (multiply by the size).
    float AdvancePerSize(int face, char32_t character, bool bold);
    float LineHeightPerSize(int face);
    float AscentPerSize(int face);

  private:
    struct Chain {
        std::string name;
        int revision = 0;  // the font's, when its fallbacks were followed
        std::vector<int> faces;
        std::unordered_map<char32_t, int> faceOfCharacter;
    };
    Chain& ChainOf(const ui::Font* font);
    void AddFaces(const ui::Font& font, std::vector<int>& faces, int depth);
    int FaceOfFile(const std::string& file);
    // The font file a name finds; empty when none.
    std::string FileOfName(const std::string& name);

    // A font file mapped into memory, which its opened faces read from.
    struct MappedFile;
    const MappedFile* Mapped(int face);

    std::vector<std::string> _files;
    // By face; null until the face is first opened, and when its file cannot be mapped.
    std::vector<std::unique_ptr<MappedFile>> _mapped;
    std::vector<int> _defaultFaces;
    std::unordered_map<const ui::Font*, Chain> _chains;
    Chain _defaultChain;
    // A face opened for a style, and the size and outline set on it last.
    struct Opened {
        TTF_Font* font = nullptr;
        int pixelSize = 0, outline = 0;
    };
    // The face's font for a style, at the reference size, opened when first asked for.
    Opened& OpenedFace(int face, int style);
    std::unordered_map<std::uint64_t, Opened> _open;  // by face and style
    std::unordered_map<std::uint64_t, float> _advances;
    // In units of the font size; the defaults for a face that cannot be opened.
    struct LineMetrics {
        float lineHeight = 1.2f, ascent = 1.0f;
    };
    const LineMetrics& LineMetricsOf(int face);
    std::unordered_map<int, LineMetrics> _lineMetrics;
    std::unordered_map<std::string, std::string> _fileOfName;
    std::unordered_set<std::string> _reported;
};

}  // namespace engine::render
