/*
 * Defines the remote keys once, as a macro list that other code expands into whatever it needs:
 * enum members, name texts or an array of keys. Because each expansion keeps the list's order, a
 * key's enum value is also its index in the name array.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Client::RemoteConfig {

// The game's remote keys in table order: the single keys, then the four per-language families, each over the
// twelve language codes.
#define QUINTAVO_LANGUAGE_FAMILY(X, prefix)                                                           \
    X(prefix##RU)                                                                                     \
    X(prefix##EN) X(prefix##DE) X(prefix##ES) X(prefix##ID) X(prefix##FR) X(prefix##IT) X(prefix##MS) \
        X(prefix##PL) X(prefix##PT) X(prefix##SV) X(prefix##TR)

// Position sets the value: the 33 single keys take 0 to 32, so themesSuburlRU is 33 and
// quizGroupTR, the last, is 80. A key inserted in the middle shifts those after it, which is
// harmless to the kept preferences because they store names. A family must stay unbroken, as the
// defaults are filled by offset from its RU member.
#define QUINTAVO_REMOTE_KEYS(X)                                                                            \
    X(levels_list_group)                                                                                   \
    X(keyboardWithExtraSymbols) X(trophyLevels) X(cpaConditionMet) X(ab_group_name) X(levelsCountForDaily) \
        X(games_count_for_repeat_rate_us) X(enableConsentStatusRepeatedEvents) X(learningEventsEnable)     \
            X(games_count_for_rate_us) X(showBanner) X(gamesWithoutInters) X(enableNewAdDisplayEvents)     \
                X(admobMultiplier) X(interDelayByLevels) X(airfluxDelay) X(dailySuburl)                    \
                    X(adsRevenueThreshold) X(revenueThresholdSteps) X(thresholdEventsPeriod)               \
                        X(goalRankPointsCount) X(freeHintInterval) X(increaseYourReward)                   \
                            X(specialGiftEnable) X(hintsPerGift) X(specialGiftsPerDay) X(freeHints)        \
                                X(urlsConfig) X(enableClasses) X(classesConfig) X(freeFiftyFifty)          \
                                    X(test_events_banners) X(enable_bonus_hints)                           \
                                        QUINTAVO_LANGUAGE_FAMILY(X, themesSuburl)                          \
                                            QUINTAVO_LANGUAGE_FAMILY(X, dailyGoalsGroup)                   \
                                                QUINTAVO_LANGUAGE_FAMILY(X, dailyGroup)                    \
                                                    QUINTAVO_LANGUAGE_FAMILY(X, quizGroup)

// Each member's name is its remote key.
enum class RemoteKey : std::int32_t {
// The trailing comma separates the members; the one after the last is allowed in an enum.
#define QUINTAVO_REMOTE_KEY_MEMBER(name) name,
    QUINTAVO_REMOTE_KEYS(QUINTAVO_REMOTE_KEY_MEMBER)
#undef QUINTAVO_REMOTE_KEY_MEMBER
};

// The view points at a string literal, so it stays valid for the whole run.
std::string_view RemoteKeyName(RemoteKey key);

}  // namespace Client::RemoteConfig
