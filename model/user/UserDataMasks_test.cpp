/*
 * Checks the flag accessors against the raw fields of the message, so that both the answers and
 * the stored form are fixed. A table drives the tutorial and mode flags through one loop. The
 * language tests go through both storage forms, the mask and the list, partly across a serialize
 * and parse round trip. The last test feeds hand-made bytes to the parser and expects the same
 * bytes back.
 */
#include "model/user/UserDataMasks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Localizations::SystemLanguageOrvanta;

// One row of the table: an accessor pair with the mask and the bit it is expected to use.
struct Flag {
    const char* name;
    bool (*get)(const pb::UserData&);
    void (*set)(pb::UserData&, bool);
    // A pointer to the message's own getter, so a row can choose tutorialid or modes and the loop
    // calls it as (user.*flag.mask)().
    uint32_t (pb::UserData::*mask)() const;
    int bit;
};

// The bits are written as plain numbers rather than taken from the enums, so renumbering an enum
// value, which would change the meaning of stored records, fails here.
const Flag kFlags[] = {
    {"IsTutorialCompleted", pb::IsTutorialCompleted, pb::SetIsTutorialCompleted, &pb::UserData::tutorialid,
     0},
    {"IsShowedTutorialLock1", pb::IsShowedTutorialLock1, pb::SetIsShowedTutorialLock1,
     &pb::UserData::tutorialid, 1},
    {"IsShowedTutorialLock2", pb::IsShowedTutorialLock2, pb::SetIsShowedTutorialLock2,
     &pb::UserData::tutorialid, 2},
    {"IsShowedTutorialLock3", pb::IsShowedTutorialLock3, pb::SetIsShowedTutorialLock3,
     &pb::UserData::tutorialid, 3},
    {"IsShowedTutorialLock4", pb::IsShowedTutorialLock4, pb::SetIsShowedTutorialLock4,
     &pb::UserData::tutorialid, 4},
    {"IsShowedTutorialLockRepeated", pb::IsShowedTutorialLockRepeated, pb::SetIsShowedTutorialLockRepeated,
     &pb::UserData::tutorialid, 5},
    {"IsShowedTutorialQuiz", pb::IsShowedTutorialQuiz, pb::SetIsShowedTutorialQuiz, &pb::UserData::tutorialid,
     6},
    {"IsShowedTutorialClasses", pb::IsShowedTutorialClasses, pb::SetIsShowedTutorialClasses,
     &pb::UserData::tutorialid, 7},
    {"IsShowedTutorialBook", pb::IsShowedTutorialBook, pb::SetIsShowedTutorialBook, &pb::UserData::tutorialid,
     8},
    {"IsShowedDailyMode", pb::IsShowedDailyMode, pb::SetIsShowedDailyMode, &pb::UserData::modes, 0},
    {"IsShowedBooksMode", pb::IsShowedBooksMode, pb::SetIsShowedBooksMode, &pb::UserData::modes, 1},
};

TEST(UserDataMasks, EachFlagOwnsOneBitOfItsMask) {
    for (const auto& flag : kFlags) {
        SCOPED_TRACE(flag.name);
        pb::UserData user;
        EXPECT_FALSE(flag.get(user));
        flag.set(user, true);
        EXPECT_TRUE(flag.get(user));
        // The whole mask is compared, not just the bit: for bit 3 it must be exactly 8, so a stray
        // extra bit fails too.
        EXPECT_EQ((user.*flag.mask)(), 1u << flag.bit);
        EXPECT_EQ(user.tutorialid() | user.modes(), 1u << flag.bit) << "the other mask stays";
        flag.set(user, false);
        EXPECT_EQ((user.*flag.mask)(), 0u);
    }
}

TEST(UserDataMasks, WritesKeepTheOtherBits) {
    pb::UserData user;
    // A new record has its fields at their defaults, and those take no bytes when serialized.
    EXPECT_EQ(user.ByteSizeLong(), 0u);
    pb::SetIsShowedTutorialLock3(user, true);
    // Bit 3 is worth 8; adding bit 0 makes 9, and clearing bit 3 leaves 1.
    EXPECT_EQ(user.tutorialid(), 8u);
    pb::SetIsTutorialCompleted(user, true);
    EXPECT_EQ(user.tutorialid(), 9u);
    pb::SetIsShowedTutorialLock3(user, false);
    EXPECT_EQ(user.tutorialid(), 1u);

    pb::SetIsShowedBooksMode(user, true);
    EXPECT_EQ(user.modes(), 2u);
}

TEST(UserDataMasks, LanguageOffersUseTheLanguageNumberAsTheBit) {
    pb::UserData user;
    pb::SetLangOfferShown(user, SystemLanguageOrvanta::English, true);
    // English is number 10, so its bit is 1 << 10 = 1024.
    EXPECT_EQ(user.langoffersid(), 1024u);
    EXPECT_TRUE(pb::GetLangOfferShown(user, SystemLanguageOrvanta::English));
    EXPECT_FALSE(pb::GetLangOfferShown(user, SystemLanguageOrvanta::German));

    // A language that has a bit must not be listed as well.
    EXPECT_TRUE(user.langoffersshown().empty());
}

// The languages the game offers, numbered on both sides of 32.
const SystemLanguageOrvanta kOffered[] = {
    SystemLanguageOrvanta::English,    SystemLanguageOrvanta::German,     SystemLanguageOrvanta::Spanish,
    SystemLanguageOrvanta::French,     SystemLanguageOrvanta::Italian,    SystemLanguageOrvanta::Polish,
    SystemLanguageOrvanta::Portuguese, SystemLanguageOrvanta::Russian,    SystemLanguageOrvanta::Swedish,
    SystemLanguageOrvanta::Turkish,    SystemLanguageOrvanta::Indonesian, SystemLanguageOrvanta::Malay,
};

// Takes a record through its serialized form, so the checks that follow see what survives a save.
// EXPECT_TRUE is used because the ASSERT macros return without a value and do not compile in a
// function that returns one.
pb::UserData SavedAndLoaded(const pb::UserData& user) {
    pb::UserData loaded;
    EXPECT_TRUE(loaded.ParseFromString(user.SerializeAsString()));
    return loaded;
}

TEST(UserDataMasks, EveryOfferedLanguageIsSetClearedAndReadBackAcrossASave) {
    for (const auto language : kOffered) {
        SCOPED_TRACE(static_cast<int>(language));
        pb::UserData user;
        // Bits 0 and 2 are read back below as Afrikaans and Basque. Neither is in kOffered, so the
        // inner loop still expects only the language under test.
        user.set_langoffersid(0x5u);  // two other languages already offered
        pb::SetLangOfferShown(user, language, true);
        pb::SetLangOfferShown(user, language, true);  // setting twice keeps one entry
        pb::UserData loaded = SavedAndLoaded(user);
        for (const auto other : kOffered)
            EXPECT_EQ(pb::GetLangOfferShown(loaded, other), other == language) << static_cast<int>(other);
        EXPECT_TRUE(pb::GetLangOfferShown(loaded, SystemLanguageOrvanta::Afrikaans));
        EXPECT_TRUE(pb::GetLangOfferShown(loaded, SystemLanguageOrvanta::Basque));
        // The list holds the language when its number is 32 or more and is empty otherwise, so one
        // entry is the limit even after two sets.
        EXPECT_LE(loaded.langoffersshown_size(), 1);

        pb::SetLangOfferShown(loaded, language, false);
        loaded = SavedAndLoaded(loaded);
        EXPECT_FALSE(pb::GetLangOfferShown(loaded, language));
        // Clearing must bring back the starting state exactly: the two earlier bits and an empty
        // list.
        EXPECT_EQ(loaded.langoffersid(), 0x5u);
        EXPECT_TRUE(loaded.langoffersshown().empty());
    }
}

TEST(UserDataMasks, SettingOneLanguageChangesNoOther) {
    // Upper end of the numbers tried. They are cast straight to the enum, since the accessors use
    // only the number and need no named value.
    const int32_t last = static_cast<int32_t>(SystemLanguageOrvanta::Unknown);
    std::vector<SystemLanguageOrvanta> all;
    for (int32_t number = 0; number <= last; ++number)
        all.push_back(static_cast<SystemLanguageOrvanta>(number));
    all.push_back(SystemLanguageOrvanta::Malay);

    pb::UserData user;
    // Every other language on, so a stray write off shows as well as a stray write on.
    for (size_t i = 0; i < all.size(); i += 2)
        pb::SetLangOfferShown(user, all[i], true);
    for (const auto language : all) {
        SCOPED_TRACE(static_cast<int>(language));
        const bool before = pb::GetLangOfferShown(user, language);
        // The write goes to a copy, so user stays the reference for the other languages and each
        // turn starts from the same pattern.
        pb::UserData changed = user;
        pb::SetLangOfferShown(changed, language, !before);
        for (const auto other : all)
            EXPECT_EQ(pb::GetLangOfferShown(changed, other),
                      other == language ? !before : pb::GetLangOfferShown(user, other))
                << static_cast<int>(other);
    }
}

TEST(UserDataMasks, ARecordWrittenWithOnlyTheBitsReadsTheSame) {
    // A record as older versions wrote it: field 11 (LangOffersId) = English and Russian, nothing else.
    const uint32_t bits = (1u << 10) | (1u << 30);
    // The tag is the field number times 8 plus wire type 0: 11 * 8 = 88, which is 0x58.
    std::string bytes(1, '\x58');  // field 11, varint
    // Varint encoding: seven bits a byte, lowest first, with the high bit set while more follow.
    // Bits 10 and 30 come out as 80 88 80 80 04: bit 10 is bit 3 of the second group, bit 30 is
    // bit 2 of the fifth.
    for (uint32_t rest = bits;; rest >>= 7) {
        if (rest < 0x80) {
            bytes.push_back(static_cast<char>(rest));
            break;
        }
        bytes.push_back(static_cast<char>((rest & 0x7F) | 0x80));
    }
    pb::UserData user;
    ASSERT_TRUE(user.ParseFromString(bytes));
    for (const auto language : kOffered) {
        const bool stored =
            language == SystemLanguageOrvanta::English || language == SystemLanguageOrvanta::Russian;
        EXPECT_EQ(pb::GetLangOfferShown(user, language), stored) << static_cast<int>(language);
    }
    // Reading must not move the bits into the list, or an additional field would appear in these
    // bytes.
    EXPECT_EQ(user.SerializeAsString(), bytes) << "it is written back unchanged";
}

}  // namespace
