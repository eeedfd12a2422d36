#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Client::Scripts::Data::Levels {

// A text that may be absent: JSON null, or a missing key, both read as absent; absent is written as null.
struct OptionalTextConverter {
    template <class Json>
    static void Write(Json& out, const std::optional<std::string>& value) {
        out = value ? Json(*value) : Json(nullptr);
    }
    template <class Json>
    static void Read(const Json& in, std::optional<std::string>& value) {
        value = in.is_null() ? std::nullopt : std::optional<std::string>(in.template get<std::string>());
    }
};

// A clue as the content servers' JSON documents carry it. Members missing from a document keep their
// defaults; a value of the wrong kind throws engine::json::JsonError.
struct ReactThemeWord {
    std::string Question;
    std::string Word;
    std::optional<std::string> Mask;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{
            Field{"question", &ReactThemeWord::Question},
            Field{"word", &ReactThemeWord::Word},
            Field<ReactThemeWord, std::optional<std::string>, OptionalTextConverter>{"mask",
                                                                                     &ReactThemeWord::Mask},
        };
    }
};

// A level as the content servers' JSON documents carry it, before it becomes a ThemeLevel message.
struct ReactThemeLevel {
    int64_t Key = 0;
    int32_t Prior = 0;
    std::string Phrase;
    std::string Solution;
    std::vector<ReactThemeWord> Words;
    int64_t LastUpdate = 0;  // Unix time in milliseconds
    bool HasFactImg = false;
    bool HasFactTabImg = false;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{
            Field{"key", &ReactThemeLevel::Key},
            Field{"prior", &ReactThemeLevel::Prior},
            Field{"phrase", &ReactThemeLevel::Phrase},
            Field{"solution", &ReactThemeLevel::Solution},
            Field{"words", &ReactThemeLevel::Words},
            Field{"lastupdate", &ReactThemeLevel::LastUpdate},
            Field{"hasFact_img", &ReactThemeLevel::HasFactImg},
            Field{"hasFact_tab_img", &ReactThemeLevel::HasFactTabImg},
        };
    }
};

}  // namespace Client::Scripts::Data::Levels
