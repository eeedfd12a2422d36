/*
 * Builds theme and level messages with predictable texts from a key and turns them into the JSON a
 * content server would send. Theme fills itself with levels made by Level; ThemeDocument copies
 * the message into the game's response record, with LevelRecords converting the levels, and
 * serialises it. Theme splits the update time into seconds and nanoseconds and ThemeDocument joins
 * them again, so the two calculations must stay the inverse of each other.
 */
#include "services/themes/testing/ThemeDocuments.h"

#include <algorithm>
#include <cctype>

#include "engine/json/Json.h"
#include "model/records/ServerResponseThemeData.h"

namespace Client::Scripts::DataManger::testing {

namespace pb = com::orvanta::quintavo;

pb::ThemeLevel Level(std::int64_t key, const std::string& solution,
                     const std::vector<std::string>& questions) {
    pb::ThemeLevel level;
    level.set_key(key);
    level.set_phrase("PHRASE " + std::to_string(key));
    level.set_solution(solution);
    for (const std::string& question : questions) {
        pb::ThemeLevelWord* word = level.add_words();
        word->set_question(question);
        std::string answer = question;
        // The parameter is unsigned char because std::toupper is undefined for negative values,
        // which a plain char may hold. "one" becomes "ONE".
        std::ranges::transform(answer, answer.begin(), [](unsigned char c) { return std::toupper(c); });
        word->set_word(answer);
    }
    return level;
}

pb::ThemeData Theme(std::int64_t key, int levelCount, std::int64_t lastUpdateMs, bool looped,
                    std::int32_t prior) {
    pb::ThemeData theme;
    theme.set_key(key);
    theme.set_name("Theme " + std::to_string(key));
    theme.set_prior(prior);
    theme.set_lang("en");
    theme.set_islooped(looped);
    // 1500 ms is stored as 1 second and 500000000 nanoseconds.
    theme.mutable_lastupdate()->set_seconds(lastUpdateMs / 1000);
    theme.mutable_lastupdate()->set_nanos(static_cast<std::int32_t>(lastUpdateMs % 1000) * 1000000);
    for (int i = 0; i < levelCount; ++i) {
        // Theme 10 gets levels 1000 and 1001, theme 11 starts at 1100. Keys of neighbouring themes
        // stay distinct up to 100 levels each.
        const std::int64_t levelKey = key * 100 + i;
        *theme.add_levels() = Level(levelKey, "SOLUTION" + std::to_string(levelKey), {"one", "two"});
    }
    return theme;
}

std::vector<Data::Levels::ReactThemeLevel> LevelRecords(
    const google::protobuf::RepeatedPtrField<pb::ThemeLevel>& levels) {
    std::vector<Data::Levels::ReactThemeLevel> records;
    for (const pb::ThemeLevel& level : levels) {
        Data::Levels::ReactThemeLevel& out = records.emplace_back();
        out.Key = level.key();
        out.Prior = level.prior();
        out.Phrase = level.phrase();
        out.Solution = level.solution();
        // The initialiser relies on the member order question, word, mask. Level sets no mask, so
        // its levels pass on the default one.
        for (const pb::ThemeLevelWord& word : level.words())
            out.Words.push_back({word.question(), word.word(), word.mask()});
    }
    return records;
}

std::string ThemeDocument(const pb::ThemeData& theme) {
    using Client::Scripts::React::ServerResponses::ServerResponseThemeData;
    ServerResponseThemeData record;
    record.Key = theme.key();
    record.Name = theme.name();
    record.Prior = theme.prior();
    // 1 second and 500000000 nanoseconds give 1000 + 500 = 1500 ms; any part below a millisecond
    // is cut off.
    record.LastUpdate = theme.lastupdate().seconds() * 1000 + theme.lastupdate().nanos() / 1000000;
    record.Lang = theme.lang();
    record.IsLooped = theme.islooped();
    record.Levels = LevelRecords(theme.levels());
    return engine::json::ToJson(record);
}

}  // namespace Client::Scripts::DataManger::testing
