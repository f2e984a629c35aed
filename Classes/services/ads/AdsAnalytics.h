#pragma once

#include <string>

#include "services/ads/AdsTypes.h"

/// Reports one step in an ad's life ("Require", "Show"): once among all ads, and once among those of its type.
void trackAdsStep(const std::string& step, AdsType type, const std::string& text, const std::string& by);
