#pragma once
// The main of a benchmark program that pairs fast routines with their references:
// a benchmark whose name carries "_Reference" measures the reference of the one
// named without it. After the usual table the program prints each pair's times and
// the ratio reference time / time, both measured in this run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace vybench {

class RaportStosunku : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> szybkie_, wzorcowe_;  // seconds per iteration, by pair name
    std::vector<std::string> kolejnosc_;
};

}  // namespace vybench
