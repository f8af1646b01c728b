// Time per iteration of the rectangle sum of each row, over an interval of
// about a million iterations inside the row's domain, next to a plain loop of
// the same double operations without the failure checks.
//
//   build/bench/evaluation_bench
//
// The "per_z" counter is the time of one iteration.
#include <cmath>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "integrali/evaluation.h"

namespace {

struct Intervallo {
    double z1, z2, n;
};

Intervallo intervallo(int riga) {
    switch (riga) {
    case 2:
    case 5: return {1.0, 2.0, 0.0};
    case 7: return {0.0, 1.0, 2.5};
    case 8: return {0.0, 1.0, 2.0};
    default: return {0.0, 1.0, 0.0};
    }
}

void per_iterazione(benchmark::State& state, std::int64_t iterazioni) {
    state.counters["per_z"] = benchmark::Counter(static_cast<double>(iterazioni),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void BM_Riga(benchmark::State& state) {
    const int riga = static_cast<int>(state.range(0));
    const Intervallo i = intervallo(riga);
    std::int64_t iterazioni = 0;
    for (auto _ : state) {
        const integrali::Dettaglio d = integrali::somma_rettangoli(riga, i.z1, i.z2, i.n);
        benchmark::DoNotOptimize(d.somma);
        iterazioni = d.iterazioni;
    }
    per_iterazione(state, iterazioni);
}
BENCHMARK(BM_Riga)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

// The same operations in a plain loop: no checks, nothing recorded.
double arsinh(double z) { return std::log(z + std::sqrt(z * z + 1.0)); }
double arcosh(double z) { return std::log(z + std::sqrt(z * z - 1.0)); }
double artanh(double z) { return std::log((1.0 + z) / (1.0 - z)) * 0.5; }

double integrando(int riga, double z) {
    switch (riga) {
    case 1: return arsinh(z);
    case 2: return arcosh(z);
    case 3: return artanh(z);
    case 4: return z * arsinh(z);
    case 5: return z * arcosh(z);
    default: return z * artanh(z);
    }
}

template <int Riga>
void BM_CicloSemplice(benchmark::State& state) {
    const Intervallo i = intervallo(Riga);
    std::int64_t iterazioni = 0;
    for (auto _ : state) {
        double somma = 0.0;
        std::int64_t k = 0;
        for (double z = i.z1 + 0.0001; z <= i.z2; z += 0.000001, ++k) somma = integrando(Riga, z) * 0.000001 + somma;
        benchmark::DoNotOptimize(somma);
        iterazioni = k;
    }
    per_iterazione(state, iterazioni);
}
BENCHMARK_TEMPLATE(BM_CicloSemplice, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CicloSemplice, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CicloSemplice, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CicloSemplice, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CicloSemplice, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CicloSemplice, 6)->Unit(benchmark::kMillisecond);

// The square as a general power call, to show what the multiplication saves.
void BM_QuadratoConPow(benchmark::State& state) {
    volatile double due = 2.0;
    const double esponente = due;
    std::int64_t iterazioni = 0;
    for (auto _ : state) {
        double somma = 0.0;
        std::int64_t k = 0;
        for (double z = 0.0001; z <= 1.0; z += 0.000001, ++k)
            somma = std::log(z + std::sqrt(std::pow(z, esponente) + 1.0)) * 0.000001 + somma;
        benchmark::DoNotOptimize(somma);
        iterazioni = k;
    }
    per_iterazione(state, iterazioni);
}
BENCHMARK(BM_QuadratoConPow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
