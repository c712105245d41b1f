/*
 * Numbers the networks, ad kinds and placements; UnitId writes a kind's number as one digit, so
 * keep them below ten.
 */
#pragma once
// The advertising facade's vocabulary.
#include <cstdint>

enum class AdsNetwork : int32_t { Admob = 0, Applovin = 1 };
enum class AdsType : int32_t { Banner = 0, Interstitial = 1, RewardVideo = 2, OpenAd = 3, CollapBanner = 4, MREC = 5 };
enum class AdditionAdsType : int32_t { General = 0 };

const char* AdsNetworkName(AdsNetwork network);
const char* AdsTypeName(AdsType type);
