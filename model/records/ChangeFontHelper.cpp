/*
 * Serves the fixed font sizes and sample clues of the font-size setting. Both tables are
 * function-local statics, built on the first call and handed out by const reference, so the
 * references stay valid until the program's statics are destroyed. GetWordByLanguage reads the
 * second table and falls back to English.
 */
#include "model/records/ChangeFontHelper.h"

namespace Client::Scripts::Data {

namespace pb = com::orvanta::quintavo;
using Orvanta::Localizations::SystemLanguageOrvanta;

namespace {

// Sets only the question and the word; the other fields of the message keep their defaults.
pb::ThemeLevelWord Sample(const char* question, const char* word) {
    pb::ThemeLevelWord sample;
    sample.set_question(question);
    sample.set_word(word);
    return sample;
}

}  // namespace

const std::map<pb::FontSize, int32_t>& ChangeFontHelper::FONT_SIZE_MAPPING() {
    // A size missing here has no fallback, unlike a language: a caller's find gives end() and at()
    // throws.
    static const std::map<pb::FontSize, int32_t> mapping = {
        {pb::Default, 46},
        {pb::Middle, 54},
        {pb::Large, 57},
    };
    return mapping;
}

const std::map<SystemLanguageOrvanta, pb::ThemeLevelWord>& ChangeFontHelper::WORDS_BY_LANGUAGE() {
    static const std::map<SystemLanguageOrvanta, pb::ThemeLevelWord> words = {
        {SystemLanguageOrvanta::English, Sample("A person who plays golf", "golfer")},
        {SystemLanguageOrvanta::Portuguese, Sample("Uma das quatro que o carro tem", "roda")},
        {SystemLanguageOrvanta::French, Sample("Contraire de la perte", "profit")},
        {SystemLanguageOrvanta::Spanish, Sample("Confirmar sin duda", "asegurar")},
        {SystemLanguageOrvanta::Russian, Sample("Раздел книги", "глава")},
        {SystemLanguageOrvanta::Turkish, Sample("Derin vadi", "KANYON")},
        {SystemLanguageOrvanta::German, Sample("Schuh mit hohem Schaft", "stiefel")},
        {SystemLanguageOrvanta::Italian, Sample("Friuli-___ Giulia", "venezia")},
        {SystemLanguageOrvanta::Polish, Sample("Ogród, w którym rosną róże", "rozarium")},
        {SystemLanguageOrvanta::Indonesian, Sample("Keadaan kemas dan teratur", "rapi")},
        {SystemLanguageOrvanta::Malay, Sample("Berbahagia, suka", "senang")},
    };
    return words;
}

const pb::ThemeLevelWord& ChangeFontHelper::GetWordByLanguage(SystemLanguageOrvanta language) {
    const auto& words = WORDS_BY_LANGUAGE();
    const auto found = words.find(language);
    // at() throws when the key is missing, so the English entry has to stay in the table for the
    // fallback to work.
    return found != words.end() ? found->second : words.at(SystemLanguageOrvanta::English);
}

}  // namespace Client::Scripts::Data
