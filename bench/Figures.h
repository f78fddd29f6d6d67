// The figures the benchmarks print after the usual table: each one beside the
// baseline it is judged against, both measured in the same run. Benchmarks
// register a summary; the main program fills the results (medians where the
// run repeats) and prints every summary at the end.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

struct Result {
    double realTime_ns = 0;  // per iteration
    std::map<std::string, double> counters;
};

// The result of a benchmark by its full name ("BM_HeliStep", "BM_Scan/100"); null when not run.
const Result* Find(const std::string& name);
// Real time per iteration [ns]; NaN when the benchmark was not run.
double Ns(const std::string& name);
// A counter of a run; NaN when absent.
double Counter(const std::string& name, const std::string& counter);

// Prints one figure: "name: value unit (baseline: value unit), ratio r; target".
void Figure(const std::string& what, double value, const std::string& unit,
            const std::string& baselineWhat, double baseline, const std::string& target);
// The exponent k of t ~ n^k between two sizes.
double GrowthExponent(double t1, double n1, double t2, double n2);

// Registers a summary to print after the runs; returns a dummy for static registration.
int AddSummary(const std::string& title, std::function<void()> print);

}  // namespace bench
