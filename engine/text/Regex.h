#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1,  // Unicode case folding, the same in every language
    Literal = 2,     // the pattern is plain text to look for
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct RegexMatch {
    std::string value;
    std::size_t position = 0;  // byte offset in the UTF-8 text
};

// A regular expression over UTF-8 text, with ICU's syntax: look-ahead and look-behind, Unicode classes (\w,
// \p{L}) and the same meaning in every language. An invalid pattern throws ArgumentError. Immutable
// and safe to use from several threads.
class Regex {
  public:
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
    ~Regex();
    Regex(const Regex&) = default;
    Regex& operator=(const Regex&) = default;

    bool IsMatch(std::string_view text) const;
    // Every non-overlapping match, in order.
    std::vector<RegexMatch> Matches(std::string_view text) const;
    // The text with every match replaced by `replacement`, taken literally ($ and \ mean nothing in it).
    std::string Replace(std::string_view text, std::string_view replacement) const;

  private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace engine
