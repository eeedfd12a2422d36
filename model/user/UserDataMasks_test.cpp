#include "model/user/UserDataMasks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Localizations::SystemLanguageOrvanta;

struct Flag {
    const char* name;
    bool (*get)(const pb::UserData&);
    void (*set)(pb::UserData&, bool);
    uint32_t (pb::UserData::*mask)() const;
    int bit;
};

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
        EXPECT_EQ((user.*flag.mask)(), 1u << flag.bit);
        EXPECT_EQ(user.tutorialid() | user.modes(), 1u << flag.bit) << "the other mask stays";
        flag.set(user, false);
        EXPECT_EQ((user.*flag.mask)(), 0u);
    }
}

TEST(UserDataMasks, WritesKeepTheOtherBits) {
    pb::UserData user;
    EXPECT_EQ(user.ByteSizeLong(), 0u);
    pb::SetIsShowedTutorialLock3(user, true);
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
    EXPECT_EQ(user.langoffersid(), 1024u);
    EXPECT_TRUE(pb::GetLangOfferShown(user, SystemLanguageOrvanta::English));
    EXPECT_FALSE(pb::GetLangOfferShown(user, SystemLanguageOrvanta::German));

    try {
        pb::SetLangOfferShown(user, SystemLanguageOrvanta::Spanish, true);
        FAIL() << "Spanish (34) has no bit";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("bitIndex"), std::string::npos);
    }
    EXPECT_EQ(user.langoffersid(), 1024u);
}

}  // namespace
