#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "tools/content/ContentSources.h"
#include "tools/content/DocumentTree.h"

namespace Quintavo::Content {

// What one build makes: the tree the content servers hold, and the files the game ships in its
// streaming-assets folder (paths relative to the packaged resources folder).
struct CompiledContent {
    DocumentTree served;
    DocumentTree packaged;
};

struct CompileOptions {
    std::filesystem::path contentFolder = "content";
    std::string contentName = "content";  // how errors name the folder
    std::filesystem::path outFolder;
    std::optional<std::filesystem::path> resourcesFolder;  // packaged defaults go here when given
    std::chrono::sys_days today;
};

// Turns validated sources into documents. JSON documents are encrypted with the theme pass phrase that
// AESHelper holds (the deployment's ContentCryptoConfig).
class ContentCompiler {
  public:
    // Pixel sizes of the pictures the game downloads, square.
    static constexpr int IllustrationMobile = 512, IllustrationTablet = 768, IconMobile = 296, IconTablet = 384;
    static constexpr int FactMobile = 512, FactTablet = 768;
    // The streaming-assets folder inside the packaged resources folder.
    static constexpr const char* StreamingFolder = "StreamingAssets";

    static CompiledContent Build(const ContentSources& sources, std::chrono::sys_days today);

    // Parses, validates and builds the sources, then replaces the output folder (and writes the packaged
    // defaults). Throws ContentFailure with every fault and writes nothing when the sources are refused.
    static void Compile(const CompileOptions& options);
};

}  // namespace Quintavo::Content
