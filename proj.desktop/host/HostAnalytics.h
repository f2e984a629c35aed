#pragma once

#include "host/HostService.h"

/// Answers `EventTracker` by writing each event to "host/analytics.log", and nowhere else. When the log is full it
/// becomes "analytics.old.log", in place of the one before.
class HostAnalytics : public HostService {
public:
    static constexpr long kMaxLogBytes = 128 * 1024;

    explicit HostAnalytics(const HostContext& context);

private:
    template <class... Arguments>
    void _defineLogged(const std::string& method);
    static void _append(const std::string& line);
};
