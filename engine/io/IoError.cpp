#include "engine/io/IoError.h"

namespace engine::io {

namespace {

std::string Describe(std::string_view operation, const std::filesystem::path& path, std::string_view reason) {
    std::string text(operation);
    text += " \"";
    text += path.string();
    text += "\": ";
    text += reason;
    return text;
}

}  // namespace

IoError::IoError(std::string_view operation, const std::filesystem::path& path, std::string_view reason)
    : std::runtime_error(Describe(operation, path, reason)), _path(path) {}

}  // namespace engine::io
