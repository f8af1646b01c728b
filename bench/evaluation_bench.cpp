// Time per iteration of the rectangle sums.
//
//   build/bench/evaluation_bench
//
// Confronto/<row>/<interval>: the sum as it is defined, on one thread, and the
// sum the program runs (somma_rettangoli: spread over the processors when the
// interval is long enough), side by side in one run and checked equal bit for
// bit. Counters: seq_ns and par_ns, the best time of one iteration of each;
// speedup, their ratio; threads, the threads the program uses for the interval.
// The reported time is the parallel evaluation's.
//
// Riga/<row>, CicloSemplice<row>, QuadratoConPow: one thread, about a million
// iterations: the frame against a plain loop of the same double operations
// without the failure checks, and the square as a general power call.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <benchmark/benchmark.h>

#include "integrali/evaluation.h"

namespace {

struct Intervallo {
    double z1, z2, n;
};

// About a million iterations inside the row's domain.
Intervallo intervallo(int riga) {
    switch (riga) {
    case 2:
    case 5: return {1.0, 2.0, 0.0};
    case 7: return {0.0, 1.0, 2.5};
    case 8: return {0.0, 1.0, 2.0};
    default: return {0.0, 1.0, 0.0};
    }
}

// Long: 5 * 10^7 iterations for rows 1, 2, 4 and 5, 10^7 for row 7; rows 3, 6
// and 8 live in (-1, 1), whose whole width is 2 * 10^6 iterations.
// Medium: 10^6. Short: 10^3.
Intervallo lungo(int riga) {
    switch (riga) {
    case 2:
    case 5: return {1.0, 51.0, 0.0};
    case 3:
    case 6: return {-0.9999, 0.9999, 0.0};
    case 7: return {0.0, 10.0, 2.5};
    case 8: return {-0.9999, 0.9999, 2.0};
    default: return {0.0, 50.0, 0.0};
    }
}

Intervallo corto(int riga) {
    const Intervallo i = intervallo(riga);
    return {i.z1, i.z1 + 0.001, i.n};
}

void per_iterazione(benchmark::State& state, std::int64_t iterazioni) {
    state.counters["per_z"] = benchmark::Counter(static_cast<double>(iterazioni),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

double secondi(auto&& lavoro) {
    const auto inizio = std::chrono::steady_clock::now();
    lavoro();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

bool uguali(const integrali::Dettaglio& a, const integrali::Dettaglio& b) {
    return a.iterazioni == b.iterazioni && std::bit_cast<std::uint64_t>(a.somma) == std::bit_cast<std::uint64_t>(b.somma) &&
           std::bit_cast<std::uint64_t>(a.ultima_z) == std::bit_cast<std::uint64_t>(b.ultima_z) &&
           a.fallita == b.fallita && a.fase == b.fase;
}

// The two runs alternate, so that both meet the same state of the machine;
// the best of each counts.
void BM_Confronto(benchmark::State& state, int riga, Intervallo i) {
    double sequenziale = std::numeric_limits<double>::infinity();
    double parallela = sequenziale;
    std::int64_t iterazioni = 1;
    for (auto _ : state) {
        integrali::Dettaglio s, p;
        sequenziale = std::min(sequenziale, secondi([&] { s = integrali::somma_sequenziale(riga, i.z1, i.z2, i.n); }));
        const double t = secondi([&] { p = integrali::somma_rettangoli(riga, i.z1, i.z2, i.n); });
        parallela = std::min(parallela, t);
        state.SetIterationTime(t);
        if (!uguali(s, p)) {
            state.SkipWithError("the parallel sum differs from the sequential one");
            return;
        }
        iterazioni = std::max<std::int64_t>(s.iterazioni, 1);
    }
    const double n = static_cast<double>(iterazioni);
    state.counters["seq_ns"] = sequenziale / n * 1e9;
    state.counters["par_ns"] = parallela / n * 1e9;
    state.counters["speedup"] = sequenziale / parallela;
    state.counters["threads"] = integrali::thread_per_intervallo(i.z1, i.z2);
    state.counters["iterations"] = n;
}

void BM_Riga(benchmark::State& state) {
    const int riga = static_cast<int>(state.range(0));
    const Intervallo i = intervallo(riga);
    std::int64_t iterazioni = 0;
    for (auto _ : state) {
        const integrali::Dettaglio d = integrali::somma_sequenziale(riga, i.z1, i.z2, i.n);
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

void registra_confronti() {
    struct Lunghezza {
        const char* nome;
        Intervallo (*intervallo)(int riga);
        int ripetizioni;
    };
    const Lunghezza lunghezze[] = {{"long", lungo, 3}, {"medium", intervallo, 30}, {"short", corto, 20000}};
    for (int riga = 1; riga <= 8; ++riga) {
        for (const Lunghezza& l : lunghezze) {
            const std::string nome = "Confronto/" + std::to_string(riga) + "/" + l.nome;
            benchmark::RegisterBenchmark(nome.c_str(), BM_Confronto, riga, l.intervallo(riga))
                ->Iterations(l.ripetizioni)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registra_confronti();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
