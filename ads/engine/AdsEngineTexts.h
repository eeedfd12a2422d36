#pragma once

#include <string_view>

// The ad engine's own fixed texts: names, keys and defaults that its parts and the servers it talks to share.
namespace Orvanta::AdsEngine::Texts {

// Platform names the facade tells its units apart by.
inline constexpr std::string_view kMaxPlatform = "AppLovin";
inline constexpr std::string_view kAdmobPrebidPlatform = "AdmobPrebid";
inline constexpr std::string_view kAdmobBackfillPlatform = "AdmobBackfill";
inline constexpr std::string_view kCrossPromoPlatform = "Crosspromo";
inline constexpr std::string_view kDefaultAttributionNetwork = "organic";

// Main-timer keys: the expiry clock (then "<type>_<platform>"), the rewarded retry (then the platform), the
// pause.
inline constexpr std::string_view kExpiryKeyPrefix = "ads_engine_expire_";
inline constexpr std::string_view kRewardedRetryKeyPrefix = "ads_engine_rewarded_retry_";
inline constexpr std::string_view kAdsPauseTimerKey = "ads_engine_pause_end";

// Preferences.
inline constexpr std::string_view kTotalIntersKey = "ads_engine_total_inters";
inline constexpr std::string_view kTotalRewardedKey = "ads_engine_total_rewarded";
inline constexpr std::string_view kInterFirstRevenueKey = "ads_engine_inter_first_revenue";
inline constexpr std::string_view kInterAverageRevenueKey = "ads_engine_inter_average_revenue";
inline constexpr std::string_view kAdsPauseEndKey = "ads_engine_pause_end";

// The engine's data file: <persistent path>/<folder>/<subfolder>/<file>.
inline constexpr std::string_view kDataFolder = "AdsEngine";
inline constexpr std::string_view kDataSubfolder = "Data";
inline constexpr std::string_view kDataFile = "ads_engine_data.bin";

// Default texts of request parameters and labels.
inline constexpr std::string_view kUnknown = "unknown";
inline constexpr std::string_view kDefaultCurrency = "USD";
inline constexpr std::string_view kRewardedWord = "rewarded";
inline constexpr std::string_view kInterstitialWord = "interstitial";
inline constexpr std::string_view kDefaultPredictionLabel = "none";

// Network codes of the planning server's requests.
inline constexpr std::string_view kAdmobPrebidNetworkCode = "admob_prebid";
inline constexpr std::string_view kAdmobBackfillNetworkCode = "admob_backfill";
inline constexpr std::string_view kNoNetworkPlatform = "none";

// The MAX unit.
inline constexpr std::string_view kMaxKeysMissing = "[AppLovin] The ApplovinKeys asset is missing.";
inline constexpr std::string_view kB2bParameter = "disable_b2b_ad_unit_ids";
inline constexpr std::string_view kB2bSeparator = ",";
inline constexpr std::string_view kInterExtraKey = "disable_auto_retries";
inline constexpr std::string_view kInterExtraValue = "true";
inline constexpr std::string_view kNoFillMarker = "NoFill";
inline constexpr std::string_view kBannerPlaceholder = "YOUR_BANNER_AD_UNIT";
inline constexpr std::string_view kBannerPlacement = "main_banner";
inline constexpr std::string_view kPredictionParameter = "ad_prediction";
inline constexpr std::string_view kFloorParameter = "ad_floor";
inline constexpr std::string_view kDefaultOsVersion = "0";

// The AdMob units.
inline constexpr std::string_view kAdmobLoadFailed = "[Admob] No ad was loaded.";
// Taken out of "admob_test_device_ids" before it is split at commas.
inline constexpr std::string_view kAdmobTestIdsNoise = " ";
inline constexpr std::string_view kAdmobStaticKeysAsset = "AdmobStaticKeys";
inline constexpr std::string_view kBackfillHighTag = "backfill_high";
inline constexpr std::string_view kBackfillMidTag = "backfill_mid";
inline constexpr std::string_view kBackfillLowTag = "backfill_low";
inline constexpr std::string_view kBackfillShowEvent = "ads_backfill_show";
inline constexpr std::string_view kBackfillSessionKey = "session_id";
inline constexpr std::string_view kBackfillRevenueKey = "backfill_revenue";
inline constexpr std::string_view kBackfillMediationRevenueKey = "mediation_revenue";
inline constexpr std::string_view kBackfillTagKey = "ad_tag";
inline constexpr std::string_view kBackfillDefaultTag = "default";

}  // namespace Orvanta::AdsEngine::Texts
