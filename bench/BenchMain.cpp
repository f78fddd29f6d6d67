// The benchmark program: Google Benchmark's runner, then every registered
// summary with the figures judged against their baselines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "Figures.h"
#include "platform/HugePageHeap.h"

namespace bench {
namespace {

std::map<std::string, Result>& Results() {
    static std::map<std::string, Result> results;
    return results;
}

struct Summary {
    std::string title;
    std::function<void()> print;
};
std::vector<Summary>& Summaries() {
    static std::vector<Summary> summaries;
    return summaries;
}

// "BM_X/100/iterations:1" -> "BM_X/100": the options of a run are not part of its name.
std::string PlainName(const std::string& name) {
    std::string out;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.find(':') == std::string::npos) out += (out.empty() ? "" : "/") + part;
        start = end + 1;
    }
    return out;
}

double ToNs(double t, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return t;
        case benchmark::kMicrosecond:
            return t * 1e3;
        case benchmark::kMillisecond:
            return t * 1e6;
        case benchmark::kSecond:
            return t * 1e9;
    }
    return t;
}

// Keeps the medians of repeated runs, or the single run where there is no repetition.
// Colours only on a terminal: output kept in a file stays plain text.
class Collector : public benchmark::ConsoleReporter {
  public:
    Collector() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (!median && !single) continue;
            Result res;
            res.realTime_ns = ToNs(r.GetAdjustedRealTime(), r.time_unit);
            for (const auto& [name, c] : r.counters) res.counters[name] = c.value;
            Results()[PlainName(r.run_name.str())] = res;
        }
    }
};

}  // namespace

const Result* Find(const std::string& name) {
    auto it = Results().find(name);
    return it == Results().end() ? nullptr : &it->second;
}

double Ns(const std::string& name) {
    const Result* r = Find(name);
    return r ? r->realTime_ns : std::numeric_limits<double>::quiet_NaN();
}

double Counter(const std::string& name, const std::string& counter) {
    const Result* r = Find(name);
    if (!r) return std::numeric_limits<double>::quiet_NaN();
    auto it = r->counters.find(counter);
    return it == r->counters.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

void Figure(const std::string& what, double value, const std::string& unit,
            const std::string& baselineWhat, double baseline, const std::string& target) {
    if (std::isnan(value)) return;  // not run (filtered out)
    std::printf("  %-44s %12.4g %-8s", what.c_str(), value, unit.c_str());
    if (!baselineWhat.empty() && !std::isnan(baseline))
        std::printf("  baseline %s %.4g %s, ratio %.3g", baselineWhat.c_str(), baseline,
                    unit.c_str(), value / baseline);
    if (!target.empty()) std::printf("  [%s]", target.c_str());
    std::printf("\n");
}

double GrowthExponent(double t1, double n1, double t2, double n2) {
    return std::log(t2 / t1) / std::log(n2 / n1);
}

int AddSummary(const std::string& title, std::function<void()> print) {
    Summaries().push_back({title, std::move(print)});
    return 0;
}

}  // namespace bench

int main(int argc, char** argv) {
    // The heap simhost runs with, so that the worlds here cost what they cost there.
    platform::PreferHugePageHeap(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\nFigures (medians; each beside its baseline from this run)\n");
    for (const auto& s : bench::Summaries()) {
        std::printf("%s\n", s.title.c_str());
        s.print();
    }
    benchmark::Shutdown();
    return 0;
}
