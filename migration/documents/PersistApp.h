/*
 * Holds the application document and its mapping to JSON keys. Values usable as they stand are
 * public fields, while texts that need a rule are private and reached through accessor pairs.
 * JsonFields binds those private texts directly, so reading and writing the document bypasses the
 * accessors, and the rules for quotes and numbers apply only when an accessor is called. As a
 * result, an unusable hint time shows up when NextFreeHintTimeUnix is called.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "migration/records/PersistData.h"

namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

// The previous edition's application document ("persist-app"). Members stored as text that hold a quoted
// string, a number or a time are private; their typed accessors read them by the rule they name. The
// accessors' own names are claimed keys: a key spelled exactly like one ("Hints") is ignored rather than
// taken for the stored member ("hints").
class PersistApp : public SpecialClass::PersistData {
  public:
    // Also passed to MigrationError by NextFreeHintTimeUnix, so a failure there names this
    // document.
    static constexpr std::string_view JsonDocument = "persist-app";

    // Plain numbers and flags have no absent state, unlike the Text members. A new object starts
    // with 0 and false.
    std::int32_t SessionCounter = 0;
    bool Vibration = false;
    bool Sound = false;
    // Unlike the hints, this counter has no typed accessor, so code that needs the number must
    // parse the text and decide what an absent or unreadable one means.
    Text TotalLevels;  // a level counter as text
    bool FreeHintAvailable = false;
    bool FreeHintAnimation = false;
    Text TestGroupName;
    Text GameModeExceptDaily;
    Text LanguageToOffer;
    // One flag for each language code. They are independent fields: setting one changes neither
    // the others nor LanguageToOffer. Another language takes both a field here and an entry in
    // JsonFields.
    bool LangPtOffered = false;
    bool LangEsOffered = false;
    bool LangFrOffered = false;
    bool LangRuOffered = false;
    bool LangTrOffered = false;
    bool LangItOffered = false;
    bool LangDeOffered = false;
    bool LangPlOffered = false;
    bool LangMsOffered = false;
    bool LangIdOffered = false;
    bool LangSvOffered = false;
    // The class neither unwraps nor parses these public texts. Whoever uses one has to apply the
    // rule that fits it and handle the absent case.
    Text MoreAppsLastShown;
    Text SpecialGiftsPerDay;
    Text ShowSpecialGiftPopup;
    Text IncreaseFreeHintsInterval;
    Text AllLevelsDoneEventSent;
    Text ClosedDailyMode;
    Text ClosedBooksMode;
    Text AnimationSpeed;
    Text CpeEventSent;
    Text HasMessagingPermission;
    Text FrenchKeyboardType;  // the French keyboard code

    // Unwrapped texts; writing one stores it between double quotes.
    Text InstallAppVersion() const;
    // Takes the plain text without outer quotes, since storing adds them. The same holds for the
    // other text setters of this group.
    void SetInstallAppVersion(const Text& value);
    Text AppVersion() const;
    void SetAppVersion(const Text& value);
    Text InstallDate() const;
    void SetInstallDate(const Text& value);
    Text PrevSoundName() const;
    void SetPrevSoundName(const Text& value);
    // The form has no year: 5 March is 05-03 in every year, so this text alone cannot tell two
    // sessions exactly a year apart from two on the same day.
    Text SessionDate() const;  // the day of the last session, "dd-MM"
    void SetSessionDate(const Text& value);
    Text CustomLanguage() const;
    void SetCustomLanguage(const Text& value);
    Text InitLevelsLang() const;  // the language of the levels
    void SetInitLevelsLang(const Text& value);
    // The size is handed out as text, not as a number, so a caller that calculates with it must
    // parse it.
    Text FontSize() const;
    void SetFontSize(const Text& value);
    Text UserId() const;
    void SetUserId(const Text& value);

    // Whole numbers, 0 when the text holds none; written as their decimal text.
    std::int32_t Hints() const;
    // No range is checked here. A negative count is stored as it is, so -1 becomes the text -1.
    void SetHints(std::int32_t value);
    std::int32_t FiftyFifty() const;
    void SetFiftyFifty(std::int32_t value);

    // The time of the next free hint. Strict: MigrationError when the text is absent or no 64-bit integer.
    std::int64_t NextFreeHintTimeUnix() const;
    // The number is stored without any conversion, so it must be in the same unit that the
    // getter's callers expect.
    void SetNextFreeHintTimeUnix(std::int64_t value);

    // Being a member, this function may take pointers to the private texts, which code outside the
    // class cannot do. That keeps the stored form hidden while the JSON code can still reach it.
    static constexpr auto JsonFields() {
        using engine::json::Ignored;
        using A = PersistApp;
        // The base record's entries are joined in front; without them its keys would be missing
        // from this document. The twelve Ignored names match the twelve accessor pairs. Most
        // differ from a stored key only in the case of the first letter, as UserId does from
        // userId, so matching that overlooks case could otherwise confuse them. A new accessor
        // pair needs an Ignored name here and a LegacyField for its private text.
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  Ignored{"InstallAppVersion"},
                                  Ignored{"AppVersion"},
                                  Ignored{"InstallDate"},
                                  Ignored{"PrevSoundName"},
                                  Ignored{"Hints"},
                                  Ignored{"FiftyFifty"},
                                  Ignored{"SessionDate"},
                                  Ignored{"NextFreeHintTimeUnix"},
                                  Ignored{"CustomLanguage"},
                                  Ignored{"InitLevelsLang"},
                                  Ignored{"FontSize"},
                                  Ignored{"UserId"},
                                  LegacyField("installAppVersion", &A::_installAppVersion),
                                  LegacyField("appVersion", &A::_appVersion),
                                  LegacyField("sessionCounter", &A::SessionCounter),
                                  LegacyField("installDate", &A::_installDate),
                                  LegacyField("vibration", &A::Vibration),
                                  LegacyField("sound", &A::Sound),
                                  LegacyField("prevSoundName", &A::_prevSoundName),
                                  LegacyField("hints", &A::_hints),
                                  LegacyField("fiftyFifty", &A::_fiftyFifty),
                                  LegacyField("totalLevels", &A::TotalLevels),
                                  LegacyField("sessionDate", &A::_sessionDate),
                                  LegacyField("nextFreeHintTime", &A::_nextFreeHintTime),
                                  LegacyField("freeHintAvailable", &A::FreeHintAvailable),
                                  LegacyField("freeHintAnimation", &A::FreeHintAnimation),
                                  LegacyField("testGroupName", &A::TestGroupName),
                                  LegacyField("gameModeExceptDaily", &A::GameModeExceptDaily),
                                  LegacyField("customLanguage", &A::_customLanguage),
                                  LegacyField("languageToOffer", &A::LanguageToOffer),
                                  LegacyField("langPtOffered", &A::LangPtOffered),
                                  LegacyField("langEsOffered", &A::LangEsOffered),
                                  LegacyField("langFrOffered", &A::LangFrOffered),
                                  LegacyField("langRuOffered", &A::LangRuOffered),
                                  LegacyField("langTrOffered", &A::LangTrOffered),
                                  LegacyField("langItOffered", &A::LangItOffered),
                                  LegacyField("langDeOffered", &A::LangDeOffered),
                                  LegacyField("langPlOffered", &A::LangPlOffered),
                                  LegacyField("langMsOffered", &A::LangMsOffered),
                                  LegacyField("langIdOffered", &A::LangIdOffered),
                                  LegacyField("langSvOffered", &A::LangSvOffered),
                                  LegacyField("initLevelsLang", &A::_initLevelsLang),
                                  LegacyField("moreAppsLastShown", &A::MoreAppsLastShown),
                                  LegacyField("specialGiftsPerDay", &A::SpecialGiftsPerDay),
                                  LegacyField("showSpecialGiftPopup", &A::ShowSpecialGiftPopup),
                                  LegacyField("increaseFreeHintsInterval", &A::IncreaseFreeHintsInterval),
                                  LegacyField("allLevelsDoneEventSent", &A::AllLevelsDoneEventSent),
                                  LegacyField("closedDailyMode", &A::ClosedDailyMode),
                                  LegacyField("closedBooksMode", &A::ClosedBooksMode),
                                  LegacyField("animationSpeed", &A::AnimationSpeed),
                                  LegacyField("cpeEventSent", &A::CpeEventSent),
                                  LegacyField("hasMessagingPermission", &A::HasMessagingPermission),
                                  LegacyField("frenchKeyboardType", &A::FrenchKeyboardType),
                                  LegacyField("fontSize", &A::_fontSize),
                                  LegacyField("userId", &A::_userId),
                              });
    }

  private:
    // The private texts keep the stored form. After a setter call a string has its quotes; after
    // reading JSON the member holds what the document gave, which may be absent.
    Text _installAppVersion;
    Text _appVersion;
    Text _installDate;
    Text _prevSoundName;
    // Hints does not repair this text: one without a number reads as 0 but stays as it is until
    // SetHints replaces it.
    Text _hints;
    Text _fiftyFifty;
    Text _sessionDate;
    // Kept as text, so a time that is not a number can still be carried by the document. The
    // strict check happens in NextFreeHintTimeUnix.
    Text _nextFreeHintTime;
    Text _customLanguage;
    Text _initLevelsLang;
    Text _fontSize;
    Text _userId;
};

}  // namespace Client::Scripts::React::Models::PersistFiles
