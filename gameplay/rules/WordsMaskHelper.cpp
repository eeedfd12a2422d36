/*
 * Turns a mask character into its lock through one fixed table, with no lock as the answer for a
 * character the table lacks.
 */
#include "gameplay/rules/WordsMaskHelper.h"

namespace Client::Gameplay {

using Scripts::Data::LockType;

const std::unordered_map<char16_t, LockType>& WordsMaskHelper::LOCKS() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::unordered_map<char16_t, LockType> locks{
        {u'*', LockType::OneLetter},
        {u'=', LockType::TwoLetters},
        {u'<', LockType::OneLetterAndQuestion},
        {u'#', LockType::TwoLettersAndQuestion},
    };
    return locks;
}

LockType WordsMaskHelper::GetLockType(char16_t maskSymbol) {
    const auto found = LOCKS().find(maskSymbol);
    return found == LOCKS().end() ? LockType::None : found->second;
}

}  // namespace Client::Gameplay
