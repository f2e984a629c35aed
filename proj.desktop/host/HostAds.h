#pragma once

#include <mutex>
#include <set>

#include "host/HostScript.h"
#include "host/HostService.h"

/// The ad network of the desktop: an ad loads at once, and shows as a card. Every show ends in one "closed" answer.
class HostAds : public HostService {
public:
    explicit HostAds(const HostContext& context);

private:
    HostScript::Ad _scriptFor(int type) const;
    bool _isReady(int type, const std::string& placement);
    void _setLoaded(const std::string& placement, bool isLoaded);
    void _finishLoad(int type, const std::string& placement);
    void _show(int type, int key, const std::string& placement);
    std::string _nextTip();
    void _reportClosed(int key, bool rewarded);

    std::mutex mutex;
    std::set<std::string> loaded;  // placements
    std::atomic<unsigned> tipsShown;
};
