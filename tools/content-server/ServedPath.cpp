#include "tools/content-server/ServedPath.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/content/ContentPaths.h"

namespace Quintavo::Content {

namespace fs = std::filesystem;

namespace {

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
            slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsInside(const fs::path& root, const fs::path& file) {
    std::error_code failure;
    fs::path canonicalRoot = fs::weakly_canonical(root, failure);
    fs::path canonicalFile = fs::weakly_canonical(file, failure);
    if (failure)
        return false;
    auto [rootEnd, fileAt] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalFile.begin(),
                                           canonicalFile.end());
    return rootEnd == canonicalRoot.end();
}

}  // namespace

ThemeSequences ThemeSequences::Load(const fs::path& file) {
    ThemeSequences sequences;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return sequences;
    try {
        nlohmann::json document = nlohmann::json::parse(in);
        for (const auto& [name, group] : document.items()) {
            Group& target = sequences.groups[name];
            target.main = group.at("main").get<std::vector<std::int64_t>>();
            for (const auto& looped : group.at("looped"))
                target.looped.push_back(Looped{looped.at("prior").get<std::int32_t>(), looped.at("key").get<std::int64_t>()});
            std::sort(target.looped.begin(), target.looped.end(),
                      [](const Looped& a, const Looped& b) { return a.prior < b.prior; });
        }
    } catch (const nlohmann::json::exception& failure) {
        throw std::runtime_error(file.string() + " is damaged: " + failure.what());
    }
    return sequences;
}

std::optional<std::int64_t> ThemeSequences::NextTheme(std::string_view group, std::int32_t index,
                                                      std::int32_t loopIndex) const {
    auto found = groups.find(group);
    if (found == groups.end() || index < 0)
        return std::nullopt;
    const Group& sequence = found->second;
    if (static_cast<size_t>(index) < sequence.main.size())
        return sequence.main[static_cast<size_t>(index)];
    if (sequence.looped.empty())
        return std::nullopt;
    for (const Looped& looped : sequence.looped)
        if (looped.prior > loopIndex)
            return looped.key;
    return sequence.looped.front().key;
}

ServedPath::Result ServedPath::Resolve(const fs::path& root, const ThemeSequences& sequences, std::string_view path) {
    if (path.empty() || path[0] != '/')
        return {Kind::Refused, {}};
    path.remove_prefix(1);
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string_view::npos)
        return {Kind::Refused, {}};
    if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return {Kind::Refused, {}};
    std::vector<std::string_view> parts = Split(path);
    if (std::any_of(parts.begin(), parts.end(), [](std::string_view part) { return part == ".." || part == "."; }))
        return {Kind::Refused, {}};

    std::string relative(path);
    if (parts.size() == 5 && parts[0] == ContentPaths::Host && parts[1] == "last-user-themegroup") {
        auto index = Number<std::int32_t>(parts[3]);
        auto loop = Number<std::int32_t>(parts[4]);
        auto key = index && loop ? sequences.NextTheme(parts[2], *index, *loop) : std::nullopt;
        if (!key)
            return {Kind::Missing, {}};
        relative = ContentPaths::Theme(parts[2], *key);
    } else if (parts[0] != ContentPaths::Host && relative != ContentPaths::ServersList) {
        return {Kind::Missing, {}};
    }
    fs::path file = root / relative;
    if (fs::is_directory(file))
        file /= ContentPaths::FolderDocument;
    if (!IsInside(root, file))
        return {Kind::Refused, {}};
    if (!fs::is_regular_file(file))
        return {Kind::Missing, {}};
    return {Kind::File, file};
}

}  // namespace Quintavo::Content
