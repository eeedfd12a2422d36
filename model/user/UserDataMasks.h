#pragma once

#include <cstdint>

#include "User.pb.h"
#include "model/SystemLanguageOrvanta.h"

namespace com::orvanta::quintavo {

// The bit numbers of UserData.TutorialId.
enum class TutorialType : int32_t {
    FirstGameplay = 0,
    ShowedLock1 = 1,
    ShowedLock2 = 2,
    ShowedLock3 = 3,
    ShowedLock4 = 4,
    ShowedLockRepeated = 5,
    Quiz = 6,
    Classes = 7,
    Book = 8,
};

// The bit numbers of UserData.Modes.
enum class UserMode : int32_t {
    Daily = 0,
    Books = 1,
};

// Named flags over the masks of UserData. A write changes only its bit, in the message; saving is the
// caller's. Bits outside 0 to 31 throw std::out_of_range naming "bitIndex".
bool GetTutorial(const UserData& user, TutorialType tutorial);
void SetTutorial(UserData& user, TutorialType tutorial, bool value);
bool GetMode(const UserData& user, UserMode mode);
void SetMode(UserData& user, UserMode mode, bool value);
// Whether the offer of a language was shown. Bit n of LangOffersId stands for the language numbered n below
// 32; every other language is listed by number in LangOffersShown. A write changes only that language.
bool GetLangOfferShown(const UserData& user, Orvanta::Localizations::SystemLanguageOrvanta language);
void SetLangOfferShown(UserData& user, Orvanta::Localizations::SystemLanguageOrvanta language, bool value);

inline bool IsTutorialCompleted(const UserData& u) {
    return GetTutorial(u, TutorialType::FirstGameplay);
}
inline void SetIsTutorialCompleted(UserData& u, bool v) {
    SetTutorial(u, TutorialType::FirstGameplay, v);
}
inline bool IsShowedTutorialLock1(const UserData& u) {
    return GetTutorial(u, TutorialType::ShowedLock1);
}
inline void SetIsShowedTutorialLock1(UserData& u, bool v) {
    SetTutorial(u, TutorialType::ShowedLock1, v);
}
inline bool IsShowedTutorialLock2(const UserData& u) {
    return GetTutorial(u, TutorialType::ShowedLock2);
}
inline void SetIsShowedTutorialLock2(UserData& u, bool v) {
    SetTutorial(u, TutorialType::ShowedLock2, v);
}
inline bool IsShowedTutorialLock3(const UserData& u) {
    return GetTutorial(u, TutorialType::ShowedLock3);
}
inline void SetIsShowedTutorialLock3(UserData& u, bool v) {
    SetTutorial(u, TutorialType::ShowedLock3, v);
}
inline bool IsShowedTutorialLock4(const UserData& u) {
    return GetTutorial(u, TutorialType::ShowedLock4);
}
inline void SetIsShowedTutorialLock4(UserData& u, bool v) {
    SetTutorial(u, TutorialType::ShowedLock4, v);
}
inline bool IsShowedTutorialLockRepeated(const UserData& u) {
    return GetTutorial(u, TutorialType::ShowedLockRepeated);
}
inline void SetIsShowedTutorialLockRepeated(UserData& u, bool v) {
    SetTutorial(u, TutorialType::ShowedLockRepeated, v);
}
inline bool IsShowedTutorialQuiz(const UserData& u) {
    return GetTutorial(u, TutorialType::Quiz);
}
inline void SetIsShowedTutorialQuiz(UserData& u, bool v) {
    SetTutorial(u, TutorialType::Quiz, v);
}
inline bool IsShowedTutorialClasses(const UserData& u) {
    return GetTutorial(u, TutorialType::Classes);
}
inline void SetIsShowedTutorialClasses(UserData& u, bool v) {
    SetTutorial(u, TutorialType::Classes, v);
}
inline bool IsShowedTutorialBook(const UserData& u) {
    return GetTutorial(u, TutorialType::Book);
}
inline void SetIsShowedTutorialBook(UserData& u, bool v) {
    SetTutorial(u, TutorialType::Book, v);
}
inline bool IsShowedDailyMode(const UserData& u) {
    return GetMode(u, UserMode::Daily);
}
inline void SetIsShowedDailyMode(UserData& u, bool v) {
    SetMode(u, UserMode::Daily, v);
}
inline bool IsShowedBooksMode(const UserData& u) {
    return GetMode(u, UserMode::Books);
}
inline void SetIsShowedBooksMode(UserData& u, bool v) {
    SetMode(u, UserMode::Books, v);
}

}  // namespace com::orvanta::quintavo
