/*
 * Writes a colour as text for people to read.
 */
#include "ads/base/OrvantaAdsColor.h"

#include <locale>
#include <sstream>

namespace Orvanta::Ads {

std::string OrvantaAdsColor::ToString() const {
    std::ostringstream text;
    // The classic locale keeps a point as decimal sign: 0.5 never prints as 0,5.
    text.imbue(std::locale::classic());
    text << "RGBA(" << R << ", " << G << ", " << B << ", " << A << ")";
    return text.str();
}

}  // namespace Orvanta::Ads
