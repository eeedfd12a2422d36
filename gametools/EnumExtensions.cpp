/*
 * Tests the thresholds from the top down, so zero and negative counts end at bronze.
 */
#include "gametools/EnumExtensions.h"

namespace Client::Tools::Extensions {

com::orvanta::quintavo::RankType GetRankByTopics(int topics) {
    using com::orvanta::quintavo::RankType;
    if (topics >= 4)
        return RankType::RANG_GOLD;
    if (topics == 3)
        return RankType::RANG_SILVER;
    return RankType::RANG_BRONZE;
}

}  // namespace Client::Tools::Extensions
