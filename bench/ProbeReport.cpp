/*
 * Passes a probe's figures to its parent over standard output, keeps failures on standard error,
 * and reads memory use from procfs.
 */
#include "ProbeReport.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>

void ProbeReport::add(const std::string& key, double value) {
    fmt::print("{} {}\n", key, value);
    std::fflush(stdout);
}

double ProbeReport::peakMegabytes() {
    return _statusMegabytes("VmHWM:");
}

double ProbeReport::residentMegabytes() {
    return _statusMegabytes("VmRSS:");
}

double ProbeReport::_statusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string field;
    double kilobytes = 0;
    // Goes word by word: "VmHWM: 204800 kB" gives 200. A field that is not there gives 0.
    while (status >> field) {
        if (field == name && status >> kilobytes) break;
    }
    return kilobytes / 1024;
}

int ProbeReport::fail(const std::string& reason) {
    fmt::print(stderr, "pumletopia-bench: {}\n", reason);
    return 1;
}
