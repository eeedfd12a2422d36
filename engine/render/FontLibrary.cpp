/*
 * Resolves a UI font and a character to a face, and a face to an opened SDL_ttf font and its
 * metrics. A name leads to a file, the file to a face, which is its index in _files, and a font
 * with its fallbacks to a chain of faces that FaceFor searches in order. Files are mapped and
 * fonts opened on first need, and the results are cached. Sizes of one face and style share one
 * opened font, so the latest Open decides its size. SDL_ttf has to be running from the first
 * opening until the destructor has closed the fonts.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/platform/SystemFonts.h"
#include "engine/ui/Font.h"

namespace engine::render {
namespace {

constexpr const char* kDefaultFamilies[] = {"DejaVu Sans", "Noto Sans", "Noto Sans CJK JP"};
constexpr int kMaxFallbackDepth = 8;

// The face fills the upper half and the style the lower: face 2 in style 1 gives 0x200000001.
std::uint64_t Key(int face, int style) {
    return (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint64_t>(style);
}

}  // namespace

// Glyphs are read from the mapping rather than through a file stream, which would seek and read the file
// again for every glyph loaded.
struct FontLibrary::MappedFile {
    void* data = MAP_FAILED;
    std::size_t size = 0;

    // Maps the whole file; on failure data stays MAP_FAILED and errno tells why.
    explicit MappedFile(const std::string& file) {
        int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        struct stat status {};
        // mmap refuses a length of 0, so an empty file is sorted out first. It sets no errno of
        // its own, and the branch below counts on the caller having cleared errno.
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            size = static_cast<std::size_t>(status.st_size);
            data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        } else if (errno == 0) {
            errno = EINVAL;  // an empty file is no font
        }
        // The mapping outlives its descriptor, which can be closed at once; close may overwrite
        // errno, which the caller turns into the logged reason.
        const int mapError = errno;
        close(descriptor);
        errno = mapError;
    }
    ~MappedFile() {
        if (data != MAP_FAILED)
            munmap(data, size);
    }
    // A copy would unmap the same memory a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
};

FontLibrary::FontLibrary() {
    for (const char* family : kDefaultFamilies)
        if (auto file = platform::FindFontFile(family))
            _defaultFaces.push_back(FaceOfFile(*file));
    if (_defaultFaces.empty())
        Log::Error(
            "No default font is installed (DejaVu Sans, Noto Sans, Noto Sans CJK JP): text is not drawn");
    _defaultChain.faces = _defaultFaces;
}

FontLibrary::~FontLibrary() {
    // The faces first: they read from the mappings.
    for (auto& [key, opened] : _open)
        if (opened.font)
            TTF_CloseFont(opened.font);
}

const FontLibrary::MappedFile* FontLibrary::Mapped(int face) {
    // _files grows as new names are met, and _mapped catches up here. Growing moves the pointers
    // but not the MappedFile objects, so opened fonts keep reading from valid memory.
    if (_mapped.size() < _files.size())
        _mapped.resize(_files.size());
    std::unique_ptr<MappedFile>& mapped = _mapped.at(face);
    if (!mapped) {
        errno = 0;
        auto file = std::make_unique<MappedFile>(_files.at(face));
        if (file->data == MAP_FAILED) {
            // A failed mapping is not stored, so another style of the face tries again; _reported
            // keeps that to one message.
            if (_reported.insert(_files[face]).second)
                Log::Error("Font file " + _files[face] + " cannot be read: " + std::strerror(errno));
            return nullptr;
        }
        mapped = std::move(file);
    }
    return mapped.get();
}

// _files is only appended to, so an index stays valid as a face number in chains and cache keys.
int FontLibrary::FaceOfFile(const std::string& file) {
    auto found = std::find(_files.begin(), _files.end(), file);
    if (found != _files.end())
        return static_cast<int>(found - _files.begin());
    _files.push_back(file);
    return static_cast<int>(_files.size()) - 1;
}

std::string FontLibrary::FileOfName(const std::string& name) {
    // Every text has a font of its own, most of them of a few names: a name is looked up until it is found,
    // then once, as a fontconfig query lists the installed fonts.
    if (auto found = _fileOfName.find(name); found != _fileOfName.end())
        return found->second;
    std::string file;
    std::error_code error;
    // The whole name is tried before it is split, so "Noto Sans" is not first taken for a family
    // "Noto" in style "Sans". "Noto Sans Bold", when not found whole, splits at its last space
    // into "Noto Sans" and "Bold".
    if (std::filesystem::path(name).is_absolute() && std::filesystem::is_regular_file(name, error))
        file = name;
    else if (auto installed = platform::FindFontFile(name))
        file = *installed;
    else if (size_t space = name.rfind(' '); space != std::string::npos)
        if (auto styled = platform::FindFontFile(name.substr(0, space), name.substr(space + 1)))
            file = *styled;
    if (!file.empty())
        _fileOfName.emplace(name, file);
    return file;
}

// Walks the fallbacks depth first: a font A with fallbacks B and D, where B falls back to C, gives
// A, B, C, D. A face already in the list keeps its earlier place, and the depth limit ends
// fallbacks that lead back to themselves.
void FontLibrary::AddFaces(const ui::Font& font, std::vector<int>& faces, int depth) {
    if (depth > kMaxFallbackDepth)
        return;
    std::string file = FileOfName(font.Name());
    if (file.empty()) {
        if (_reported.insert(font.Name()).second)
            Log::Error("Font " + font.Name() + " is not installed; its fallbacks draw its text");
    } else if (int face = FaceOfFile(file); std::find(faces.begin(), faces.end(), face) == faces.end()) {
        faces.push_back(face);
    }
    for (const auto& fallback : font.FallbackFonts())
        if (fallback)
            AddFaces(*fallback, faces, depth + 1);
}

FontLibrary::Chain& FontLibrary::ChainOf(const ui::Font* font) {
    if (!font)
        return _defaultChain;
    auto found = _chains.find(font);
    // The key is only the font's address, so the name and revision tell whether the cached chain
    // still fits it.
    if (found != _chains.end() && found->second.name == font->Name() &&
        found->second.revision == font->Revision())
        return found->second;
    Chain chain;
    chain.name = font->Name();
    chain.revision = font->Revision();
    AddFaces(*font, chain.faces, 0);
    for (int face : _defaultFaces)
        if (std::find(chain.faces.begin(), chain.faces.end(), face) == chain.faces.end())
            chain.faces.push_back(face);
    // Replacing the whole chain also drops its faceOfCharacter, whose answers held for the old
    // faces.
    return _chains[font] = std::move(chain);
}

// Nothing is opened here, so the face may still be one for which Open returns null.
int FontLibrary::PrimaryFace(const ui::Font* font) {
    Chain& chain = ChainOf(font);
    return chain.faces.empty() ? -1 : chain.faces.front();
}

int FontLibrary::FaceFor(const ui::Font* font, char32_t character) {
    Chain& chain = ChainOf(font);
    if (auto found = chain.faceOfCharacter.find(character); found != chain.faceOfCharacter.end())
        return found->second;
    // Faces are opened one by one until one has the character, so a later fallback costs nothing
    // before it is needed. A result of -1 is cached too, and the search is not repeated.
    int result = -1;
    for (int face : chain.faces) {
        // Whether a face has a glyph does not depend on its size.
        TTF_Font* opened = OpenedFace(face, 0).font;
        if (opened && TTF_GlyphIsProvided32(opened, character)) {
            result = face;
            break;
        }
    }
    chain.faceOfCharacter.emplace(character, result);
    return result;
}

FontLibrary::Opened& FontLibrary::OpenedFace(int face, int style) {
    // The entry is made before the opening is tried: a failure leaves a null font in it, and later
    // calls return that without trying again.
    auto [found, first] = _open.try_emplace(Key(face, style));
    Opened& opened = found->second;
    if (!first)
        return opened;
    const MappedFile* mapped = Mapped(face);
    // The 1 lets SDL_ttf close the stream with the font; the memory behind it stays with the
    // MappedFile, which the face's other styles read as well.
    opened.font = mapped ? TTF_OpenFontRW(SDL_RWFromConstMem(mapped->data, static_cast<int>(mapped->size)), 1,
                                          kReferenceSize)
                         : nullptr;
    if (!opened.font) {
        // A file that cannot be mapped was reported by Mapped.
        if (mapped && _reported.insert(_files[face]).second)
            Log::Error("Font file " + _files[face] + " cannot be read: " + TTF_GetError());
        return opened;
    }
    opened.pixelSize = kReferenceSize;
    TTF_SetFontStyle(opened.font, style);
    // Unhinted outlines advance in proportion to the size, so a text measured at the reference size is as
    // wide as it is drawn at any size.
    TTF_SetFontHinting(opened.font, TTF_HINTING_NONE);
    TTF_SetFontKerning(opened.font, 0);
    return opened;
}

TTF_Font* FontLibrary::Open(int face, int pixelSize, int style, int outline) {
    Opened& opened = OpenedFace(face, style);
    if (!opened.font)
        return nullptr;
    // Each setting empties the font's cache of glyphs: set only what changed.
    if (opened.pixelSize != pixelSize && TTF_SetFontSize(opened.font, pixelSize) == 0)
        opened.pixelSize = pixelSize;
    if (opened.outline != outline) {
        TTF_SetFontOutline(opened.font, outline);
        opened.outline = outline;
    }
    // If setting the size failed, the font still has its former one, say 64 when 40 was asked for:
    // null is returned rather than a font of the wrong size.
    return opened.pixelSize == pixelSize ? opened.font : nullptr;
}

int FontLibrary::OpenCount() const {
    return static_cast<int>(std::count_if(_open.begin(), _open.end(),
                                          [](const auto& entry) { return entry.second.font != nullptr; }));
}

float FontLibrary::AdvancePerSize(int face, char32_t character, bool bold) {
    // The character takes the low 32 bits, bold bit 32 and the face the bits from 40 up: bold 'A'
    // of face 1 is 0x10100000041.
    std::uint64_t key =
        (static_cast<std::uint64_t>(face) << 40) | (static_cast<std::uint64_t>(bold) << 32) | character;
    if (auto found = _advances.find(key); found != _advances.end())
        return found->second;
    float advance = 0.5f;
    // On a cache miss this sets the shared font to the reference size without an outline, so a
    // pointer got earlier for the same face and style needs a new Open before it is drawn with. An
    // advance of 38 pixels at 64 is kept as 0.59375, which makes 11.875 at size 20.
    if (TTF_Font* font = Open(face, kReferenceSize, bold ? kBold : 0)) {
        int minX, maxX, minY, maxY, pixels = 0;
        if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &pixels) == 0)
            advance = static_cast<float>(pixels) / kReferenceSize;
    }
    _advances.emplace(key, advance);
    return advance;
}

// A face of -1, as PrimaryFace returns for an empty chain, is accepted and keeps the default
// metrics.
const FontLibrary::LineMetrics& FontLibrary::LineMetricsOf(int face) {
    auto [found, first] = _lineMetrics.try_emplace(face);
    if (first) {
        TTF_Font* font = face >= 0 ? Open(face, kReferenceSize, 0) : nullptr;
        if (font)
            found->second = {static_cast<float>(TTF_FontLineSkip(font)) / kReferenceSize,
                             static_cast<float>(TTF_FontAscent(font)) / kReferenceSize};
    }
    return found->second;
}

float FontLibrary::LineHeightPerSize(int face) {
    return LineMetricsOf(face).lineHeight;
}

float FontLibrary::AscentPerSize(int face) {
    return LineMetricsOf(face).ascent;
}

}  // namespace engine::render
