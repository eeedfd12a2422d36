#pragma once

#include <string>

namespace Client::GameLifecycle::Tutorials {

// The letters per row that lay the phrase out on two lines of nearly equal length: the phrase split at blanks
// (empty parts dropped); with fewer than two parts its length, else the least, over every split point, of
// the longer of the two lines the parts make joined by single blanks. Lengths count characters.
int BalancedSplitLength(const std::string& solution);

}  // namespace Client::GameLifecycle::Tutorials
