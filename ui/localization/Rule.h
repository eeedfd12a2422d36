#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/text/Format.h"

namespace Orvanta::Localizations {

// How one view's text is made from a key: the key's translation with its placeholders "{0}", "{1}"... filled
// from `formats`, between an untranslated prefix and postfix, in capitals with Upcase.
struct Rule {
    std::string key;
    std::string prefix;
    std::string postfix;
    std::vector<std::string> formats;
    bool Upcase = false;
    // An empty result leaves the view's text as it is.
    bool SkipChangeVisibleIfnNotTranslated = false;
    // The lookup's empty-if-not-found flag: a key without a translation gives nothing.
    bool EmptyIfNotTranslate = false;

    // A rule with the key and the text forms of the format arguments.
    template <class... Formats>
    static Rule Create(std::string key, const Formats&... formatStrings) {
        return CreateP(std::move(key), "", "", formatStrings...);
    }
    template <class... Formats>
    static Rule CreateP(std::string key, std::string prefix, std::string postfix,
                        const Formats&... formatStrings) {
        Rule rule;
        rule.key = std::move(key);
        rule.prefix = std::move(prefix);
        rule.postfix = std::move(postfix);
        rule.formats = {engine::FormatArgument(formatStrings).ToString({})...};
        return rule;
    }

    // The translated key; empty for an empty key.
    std::string GetKeyTranslate() const;
    // The whole text. Capitals follow the English rule under Turkish, so that i becomes I, and the program's
    // invariant culture otherwise. A translation whose placeholders do not match the formats throws
    // engine::ArgumentError.
    std::string GetText() const;
};

}  // namespace Orvanta::Localizations
