#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Shared by the benchmarks: each prints medians, never single runs.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The median with the spread of the runs: "12.3 ms (median of 41, 11.9-14.0)".
inline std::string medianText(const std::vector<double> &v, const char *unit = "ms")
{
    if (v.empty())
        return "no runs";
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.2f %s (median of %zu, min %.2f, max %.2f)", median(v), unit,
                  v.size(), *lo, *hi);
    return buf;
}

// Times two measurements in turn, `runs` counted pairs after two warm-up pairs, alternating
// which goes first so neither always finds the caches warmed by the other. Each measurement
// is a callable bool(double *ms); false stops the run.
template<typename A, typename B>
bool alternate(int runs, A &&first, B &&second, std::vector<double> &firstTimes,
               std::vector<double> &secondTimes)
{
    for (int run = 0; run < runs + 2; ++run) {
        double a = 0, b = 0;
        const bool ok = run % 2 ? (second(&b) && first(&a)) : (first(&a) && second(&b));
        if (!ok)
            return false;
        if (run >= 2) {
            firstTimes.push_back(a);
            secondTimes.push_back(b);
        }
    }
    return true;
}
