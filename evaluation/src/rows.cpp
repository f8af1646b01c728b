/*
 * Maps a row number from 1 to 8 to its integrand's rectangle sum and chooses how to run it: on one
 * thread, or as the block sum spread over threads, with a thread count drawn from the interval's
 * length and the processors the process may use. kRighe holds each row's sequential and parallel
 * entry points. The public procedures run a row, raise a failure as ErroreRuntime and format the
 * sum as text, while somma_rettangoli and somma_sequenziale return the Dettaglio itself.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#include "integrali/evaluation.h"
#include "parallel_sum.h"
#include "rectangle_sum.h"

namespace integrali {
namespace {

// Below this many iterations per thread a thread costs more than it saves.
constexpr double kIterazioniPerThread = 65536;

// The two ways of running one row's sum.
struct Riga {
    Dettaglio (*sequenziale)(double z1, double z2, double n) noexcept;
    Dettaglio (*parallela)(double z1, double z2, double n, int thread, std::int64_t blocco, int blocchi_per_giro);
};

// Binds both templates of one integrand, so kRighe[k] serves row k + 1.
template <template <class> class R>
constexpr Riga riga() {
    return {&detail::somma<R>, &detail::somma_parallela<R>};
}

constexpr Riga kRighe[] = {riga<detail::Riga1>(), riga<detail::Riga2>(), riga<detail::Riga3>(),
                           riga<detail::Riga4>(), riga<detail::Riga5>(), riga<detail::Riga6>(),
                           riga<detail::Riga7>(), riga<detail::Riga8>()};

// An out-of-range row throws here, whereas procedura_riga returns nullptr instead.
const Riga& riga_numero(int numero) {
    if (numero < 1 || numero > 8) throw std::invalid_argument("row must be 1 to 8");
    return kRighe[numero - 1];
}

Dettaglio suddivisa(const Riga& r, double z1, double z2, double n, const Suddivisione& s) {
    // A round holds at most 65,535 blocks.
    const int thread = std::clamp(s.thread > 0 ? s.thread : processori_disponibili(), 1, 1024);
    // Capped at kBloccoMassimo, the longest block conta_unita can count.
    const std::int64_t blocco = std::clamp<std::int64_t>(s.blocco, 1, detail::kBloccoMassimo);
    const int per_thread = std::clamp(s.blocchi_per_thread, 1, 64);
    return r.parallela(z1, z2, n, thread, blocco, thread * per_thread);
}

Dettaglio automatica(const Riga& r, double z1, double z2, double n) {
    const int thread = thread_per_intervallo(z1, z2);
    // Too short an interval for two threads runs on the calling thread alone.
    if (thread <= 1) return r.sequenziale(z1, z2, n);
    // Only the thread count is set; the other fields of Suddivisione keep their defaults.
    return suddivisa(r, z1, z2, n, Suddivisione{.thread = thread});
}

template <int Numero>
std::string procedura(double z1, double z2, double n, const Formato& formato) {
    const Dettaglio d = automatica(kRighe[Numero - 1], z1, z2, n);
    // A failure discards the partial sum and reports only its type and phase.
    if (d.fallita) throw ErroreRuntime(d.tipo, d.fase);
    return testo_risultato(d.somma, formato);
}

}  // namespace

std::string prima(double z1, double z2, double n, const Formato& f) { return procedura<1>(z1, z2, n, f); }
std::string seconda(double z1, double z2, double n, const Formato& f) { return procedura<2>(z1, z2, n, f); }
std::string terza(double z1, double z2, double n, const Formato& f) { return procedura<3>(z1, z2, n, f); }
std::string quarta(double z1, double z2, double n, const Formato& f) { return procedura<4>(z1, z2, n, f); }
std::string quinta(double z1, double z2, double n, const Formato& f) { return procedura<5>(z1, z2, n, f); }
std::string sesta(double z1, double z2, double n, const Formato& f) { return procedura<6>(z1, z2, n, f); }
std::string settima(double z1, double z2, double n, const Formato& f) { return procedura<7>(z1, z2, n, f); }
std::string ottava(double z1, double z2, double n, const Formato& f) { return procedura<8>(z1, z2, n, f); }

ProceduraRiga procedura_riga(int riga) noexcept {
    static constexpr ProceduraRiga righe[] = {prima, seconda, terza, quarta, quinta, sesta, settima, ottava};
    if (riga < 1 || riga > 8) return nullptr;
    return righe[riga - 1];
}

Dettaglio somma_rettangoli(int riga, double z1, double z2, double n) {
    return automatica(riga_numero(riga), z1, z2, n);
}

Dettaglio somma_rettangoli(int riga, double z1, double z2, double n, const Suddivisione& suddivisione) {
    return suddivisa(riga_numero(riga), z1, z2, n, suddivisione);
}

Dettaglio somma_sequenziale(int riga, double z1, double z2, double n) {
    return riga_numero(riga).sequenziale(z1, z2, n);
}

// As many threads as the interval's length pays for, at about one iteration per
// 0.000001 of it (fewer where z is so large that the advance is longer).
int thread_per_intervallo(double z1, double z2) noexcept {
    const double iterazioni = (z2 - z1) / detail::kPasso;
    // For example, z1 = 0 and z2 = 1 give 1e6 iterations, at least 131,072, so 1e6 / 65536 ≈ 15.26
    // becomes 15 threads, fewer if fewer processors. A NaN or reversed interval fails the test and
    // gets one thread.
    if (!(iterazioni >= 2 * kIterazioniPerThread)) return 1;
    return static_cast<int>(std::min(iterazioni / kIterazioniPerThread, static_cast<double>(processori_disponibili())));
}

int processori_disponibili() noexcept {
#if defined(__linux__)
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    // Counts the CPUs in the affinity mask, which may be fewer than the machine has;
    // hardware_concurrency can return 0, hence the floor of 1.
    if (sched_getaffinity(0, sizeof insieme, &insieme) == 0) return std::max(CPU_COUNT(&insieme), 1);
#endif
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

}  // namespace integrali
