#pragma once

#include <string>

/// What a probe process tells the benchmark that started it: one `key value` line for each figure, on standard
/// output, flushed at once so that the parent can time what it reads.
class ProbeReport {
public:
    void add(const std::string& key, double value);

    /// The highest resident memory of this process so far, from the kernel.
    static double peakMegabytes();
    /// The resident memory of this process now.
    static double residentMegabytes();
    /// Says why on standard error, and gives the exit code for it.
    static int fail(const std::string& reason);

private:
    static double _statusMegabytes(const std::string& name);
};
