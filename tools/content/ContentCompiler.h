#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "Levels.pb.h"
#include "tools/content/ContentSources.h"
#include "tools/content/DocumentTree.h"

namespace Quintavo::Content {

// What one build makes: the tree the content servers hold, and the files the game ships in its
// streaming-assets folder (paths relative to the packaged resources folder).
struct CompiledContent {
    DocumentTree served;
    DocumentTree packaged;
};

// What a build writes besides the content itself.
struct BuildSettings {
    // The default base address: the local content server's.
    static constexpr const char* DefaultBaseUrl = "http://127.0.0.1:8080/";
    static constexpr int DefaultMaxLoopIndex = 100;

    // What "{self}" in the host list becomes: the address the tree is served from.
    std::string baseUrl = DefaultBaseUrl;
    // The next-theme documents are written for every loop index from -1 to this one, and for each looped
    // theme's prior.
    int maxLoopIndex = DefaultMaxLoopIndex;
};

struct CompileOptions {
    std::filesystem::path contentFolder = "content";
    std::string contentName = "content";  // how errors name the folder
    std::filesystem::path outFolder;
    std::optional<std::filesystem::path> resourcesFolder;  // packaged defaults go here when given
    std::chrono::sys_days today;
    BuildSettings build;
    // Where the cross-promotion pass phrase of the sample creatives is read.
    std::filesystem::path crossPromoResources = "resources";
};

// The packaged tutorial level of a language's tutorial source.
com::orvanta::quintavo::ThemeLevel TutorialLevel(const LevelSource& source);

// Turns validated sources into documents, every path the game asks for as a plain file, so that any static
// web server can serve the tree. The next-theme path of a group ("last-user-themegroup/G/INDEX/LOOP") holds
// main theme INDEX while there is one, else the looped theme after the one whose prior is LOOP (the first
// after the last, and for -1); it is written for INDEX from 0 to the number of main themes and LOOP from -1
// to maxLoopIndex and every looped prior. JSON documents are encrypted with the theme pass phrase that
// AESHelper holds (the deployment's ContentCryptoConfig).
class ContentCompiler {
  public:
    // Pixel sizes of the pictures the game downloads, square.
    static constexpr int IllustrationMobile = 512, IllustrationTablet = 768, IconMobile = 296, IconTablet = 384;
    static constexpr int FactMobile = 512, FactTablet = 768;
    // The streaming-assets folder inside the packaged resources folder.
    static constexpr const char* StreamingFolder = "StreamingAssets";

    static CompiledContent Build(const ContentSources& sources, std::chrono::sys_days today,
                                 const BuildSettings& settings = {});

    // Parses, validates and builds the sources, then replaces the output folder (and writes the packaged
    // defaults). Throws ContentFailure with every fault and writes nothing when the sources are refused.
    static void Compile(const CompileOptions& options);
};

}  // namespace Quintavo::Content
