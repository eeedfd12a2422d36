/*
 * Lists installed font files and finds the one for a family and style by querying fontconfig. Both
 * lookups go through one pattern search that returns sorted, unique paths. A process-wide
 * replacement list, guarded by a mutex, can stand in for the machine's list; a search still asks
 * fontconfig first and then keeps only a file that list contains. Style names are turned into
 * weights where possible and otherwise compared as text.
 */
#include "engine/platform/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace engine::platform {
namespace {

// Guards the replacement list. It is not recursive, so code holding it must not call ListFontFiles
// or SetFontFileList.
std::mutex& ListMutex() {
    static std::mutex mutex;
    return mutex;
}

// An empty function means that no replacement is set.
std::function<std::vector<std::string>()>& ListOverride() {
    static std::function<std::vector<std::string>()> list;
    return list;
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

// The configuration and the font list, read once and released at exit.
FcConfig* Config() {
    // Initialised once even when threads race to it. Fonts installed after the first call are not
    // seen.
    static const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    return config.get();
}

// The files of every installed face that matches the pattern, sorted and without repeats (a collection
// file holds several faces).
std::vector<std::string> FilesMatching(FcPattern* pattern) {
    // Asks for the file property alone, as nothing else of a face is read.
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FILE, nullptr));
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(Config(), pattern, objects.get()));
    std::vector<std::string> files;
    if (!fonts) {
        return files;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
            // The string belongs to the pattern, so it is copied before the font set is destroyed.
            files.emplace_back(reinterpret_cast<const char*>(file));
        }
    }
    // std::unique drops only neighbouring repeats, so the sort has to come first; callers also
    // rely on the order.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

// Compares in lower case without spaces or hyphens, so "Semi-Bold" becomes "semibold" and has a
// weight. "Bold Oblique" becomes "boldoblique", which is not in the table, and the caller then
// searches by style name.
std::optional<int> WeightOfStyle(const std::string& style) {
    std::string key;
    for (char c : style) {
        if (c != ' ' && c != '-') {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    struct Named {
        const char* name;
        int weight;
    };
    static const Named kWeights[] = {
        {"thin", FC_WEIGHT_THIN},     {"extralight", FC_WEIGHT_EXTRALIGHT},
        {"light", FC_WEIGHT_LIGHT},   {"regular", FC_WEIGHT_REGULAR},
        {"book", FC_WEIGHT_BOOK},     {"normal", FC_WEIGHT_REGULAR},
        {"medium", FC_WEIGHT_MEDIUM}, {"semibold", FC_WEIGHT_SEMIBOLD},
        {"bold", FC_WEIGHT_BOLD},     {"extrabold", FC_WEIGHT_EXTRABOLD},
        {"black", FC_WEIGHT_BLACK},
    };
    for (const Named& named : kWeights) {
        if (key == named.name) {
            return named.weight;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> ListFontFiles() {
    {
        std::lock_guard lock(ListMutex());
        if (ListOverride()) {
            // The function runs with the mutex held, so it must not use this file's public
            // functions. Its result may be unsorted and hold repeats; both are put right here
            // because FindFontFile does a binary search on it.
            std::vector<std::string> files = ListOverride()();
            std::sort(files.begin(), files.end());
            files.erase(std::unique(files.begin(), files.end()), files.end());
            return files;
        }
    }
    // A pattern with no properties matches every font.
    std::unique_ptr<FcPattern, PatternDeleter> all(FcPatternCreate());
    return FilesMatching(all.get());
}

void SetFontFileList(std::function<std::vector<std::string>()> list) {
    std::lock_guard lock(ListMutex());
    ListOverride() = std::move(list);
}

std::optional<std::string> FindFontFile(const std::string& family, const std::string& style) {
    if (family.empty()) {
        return std::nullopt;
    }
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    std::vector<std::string> files;
    if (std::optional<int> weight = WeightOfStyle(style)) {
        // Without slant and width, "Bold" could also bring back an italic or a condensed face of
        // the same weight.
        FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
        FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_NORMAL);
        // fontconfig tells Book (75) from Regular (80); a reader calls both regular.
        std::vector<int> weights{*weight};
        if (*weight == FC_WEIGHT_REGULAR || *weight == FC_WEIGHT_BOOK) {
            weights = {FC_WEIGHT_REGULAR, FC_WEIGHT_BOOK};
        }
        for (int candidate : weights) {
            // Adding a value appends to those already there, so the previous candidate is removed
            // first. For "Regular" the pattern asks for 80, and only if no file matches for 75.
            FcPatternDel(pattern.get(), FC_WEIGHT);
            FcPatternAddInteger(pattern.get(), FC_WEIGHT, candidate);
            files = FilesMatching(pattern.get());
            if (!files.empty()) {
                break;
            }
        }
    } else {
        FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
        files = FilesMatching(pattern.get());
    }
    if (files.empty()) {
        return std::nullopt;
    }
    {
        // Without a replaced list, every file fontconfig matches is installed: listing them all would only
        // confirm it.
        std::lock_guard lock(ListMutex());
        if (!ListOverride()) {
            return files.front();
        }
    }
    const std::vector<std::string> listed = ListFontFiles();
    // Several files may match; the first in path order that is also listed wins, so the answer is
    // stable.
    for (const std::string& file : files) {
        if (std::binary_search(listed.begin(), listed.end(), file)) {
            return file;
        }
    }
    return std::nullopt;
}

}  // namespace engine::platform
