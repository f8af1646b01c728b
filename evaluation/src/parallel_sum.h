// The rectangle sum spread over threads, with the result, bit for bit, that
// one thread gets (rectangle_sum.h).
//
// The interval is cut into blocks of `blocco` iterations, laid out a round of
// blocks at a time. Each round has three stages:
//
// - Layout, on one thread: the first z of every block, found from the one
//   before by avanza() without walking, and a guess of somma at the block's
//   start and end (somma so far plus trapezoids of the integrand over the
//   blocks). The guesses need not be right; they only make the next stage's
//   counts useful more often.
// - Work, on every thread, a block at a time: the block walks its own z by
//   repeated addition from its first z, stores its products, and counts them,
//   in stretches, in units of the last place of the binade guessed for each
//   stretch (exact_sum.h). It stops at the first product that is not finite,
//   at the end of the interval, or where z stands still.
// - Apply, on one thread, the blocks in order: a block must begin at the z the
//   block before left (otherwise it is walked again from there); a stretch's
//   counted units are added to somma when they vouch for the additions one by
//   one, otherwise its stored products are added one by one. The first failure
//   in order ends the sum, and nothing after it counts.
//
// Memory is one round of blocks, whatever the interval. The threads are the
// calling thread and the process's team of helpers, as many of them as wake in
// time; the thread that finishes a round's last block applies the round and
// lays out the next.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "exact_sum.h"
#include "rectangle_sum.h"
#include "thread_team.h"

namespace integrali::detail {

template <template <class> class Riga>
class SommaABlocchi {
public:
    // `inizio` <= `fine`: at least one iteration runs.
    SommaABlocchi(double inizio, double fine, double n, int thread, std::int64_t blocco, int blocchi_per_giro)
        : fine_(fine), n_(n), thread_(thread), blocco_(blocco),
          blocchi_(static_cast<std::size_t>(blocchi_per_giro)),
          prodotti_(static_cast<std::size_t>(blocchi_per_giro) * static_cast<std::size_t>(blocco)),
          tratti_per_blocco_(static_cast<int>((blocco + kTratto - 1) / kTratto)),
          unita_(static_cast<std::size_t>(blocchi_per_giro) * static_cast<std::size_t>(tratti_per_blocco_)),
          z_(inizio) {
        d_.prima_z = inizio;
    }

    Dettaglio esegui() {
        Squadra::Turno turno = Squadra::del_processo().prenota(thread_ - 1);
        prepara_giro();
        apri_giro(0);
        turno.esegui([this] { partecipa(); });
        return d_;
    }

private:
    enum class Esito : unsigned char {
        Pieno,   // every iteration of the block ran; z_dopo begins the next one
        Finito,  // z passed the end of the interval
        Guasto,  // the product at index `conteggio` is not finite
        Stallo,  // the last advance gave z back
    };

    // One cache line or more each, so that threads finishing neighbouring blocks do not share one.
    struct alignas(64) Blocco {
        // Layout.
        double z_inizio = 0.0;
        double stima = 0.0;  // somma guessed at the block's start and end; 0: no guess
        double stima_dopo = 0.0;
        // Work.
        Esito esito = Esito::Pieno;
        std::int64_t conteggio = 0;  // products stored
        double z_ultima = 0.0;       // z of the last product stored
        double z_dopo = 0.0;         // z after the last advance; the failing z for Guasto
        double prodotto_guasto = 0.0;
    };

    // A block's products are counted in stretches, each for the binade guessed
    // at its start, so that where somma passes from one binade to the next only
    // one stretch is added one by one.
    static constexpr std::int64_t kTratto = 512;

    double* prodotti(int k) noexcept { return prodotti_.data() + static_cast<std::size_t>(k) * blocco_; }
    Unita* unita(int k) noexcept { return unita_.data() + static_cast<std::size_t>(k) * tratti_per_blocco_; }

    // The integrand at z for the guesses alone; 0 where it fails.
    double stima_valore(double z) const noexcept {
        const double v = Riga<Diretto>::valore(z, n_);
        return std::isfinite(v) ? v : 0.0;
    }

    void prepara_giro() noexcept {
        // somma at each block's start, guessed by trapezoids over the blocks.
        const double larghezza = kPasso * static_cast<double>(blocco_);
        double z = z_;
        double stima = somma_;
        double valore = stima_valore(z);
        int k = 0;
        for (; k < static_cast<int>(blocchi_.size()) && z <= fine_; ++k) {
            Blocco& b = blocchi_[k];
            b.z_inizio = z;
            const double z_dopo = avanza(z, blocco_);
            const double valore_dopo = stima_valore(z_dopo);
            b.stima = stima;
            stima += (valore + valore_dopo) * 0.5 * larghezza;
            b.stima_dopo = stima;
            z = z_dopo;
            valore = valore_dopo;
        }
        attivi_ = k;
    }

    void calcola(int k) noexcept {
        Blocco& b = blocchi_[k];
        double* const p = prodotti(k);
        // The thread's own copies: the loop reads them after every call.
        const double fine = fine_;
        const double n = n_;
        const std::int64_t blocco = blocco_;
        Esito esito = Esito::Pieno;
        double z = b.z_inizio;
        double z_ultima = 0.0;
        double prodotto_guasto = 0.0;
        std::int64_t i = 0;
        for (; i < blocco; ++i) {
            if (!(z <= fine)) {
                esito = Esito::Finito;
                break;
            }
            const double prodotto = Riga<Diretto>::valore(z, n) * kPasso;
            if (!std::isfinite(prodotto)) [[unlikely]] {
                esito = Esito::Guasto;
                prodotto_guasto = prodotto;
                break;
            }
            p[i] = prodotto;
            z_ultima = z;
            const double prossima = z + kPasso;
            if (prossima == z) [[unlikely]] {
                ++i;
                esito = Esito::Stallo;
                break;
            }
            z = prossima;
        }
        b.esito = esito;
        b.conteggio = i;
        b.z_ultima = z_ultima;
        b.z_dopo = z;
        b.prodotto_guasto = prodotto_guasto;
        // Counted apart from the walk, which calls the library's functions and
        // so keeps nothing in registers across them.
        Unita* u = unita(k);
        for (std::int64_t da = 0; da < i; da += kTratto) {
            // Linear between the guesses at the block's ends.
            const double stima =
                b.stima + (b.stima_dopo - b.stima) * (static_cast<double>(da) / static_cast<double>(blocco_));
            const int esponente = (stima != 0.0 && std::isfinite(stima)) ? std::ilogb(stima) : kNessunEsponente;
            u[da / kTratto] = conta_unita(p + da, std::min(kTratto, i - da), esponente);
        }
    }

    // The blocks of a round are handed out one at a time to whichever thread
    // asks; the thread that finishes a round's last block applies the round and
    // lays out the next, while the others wait for it. No thread waits for
    // another that has not come yet: a helper that wakes late joins the round
    // in work, or finds the sum over.
    void partecipa() noexcept {
        for (;;) {
            const std::uint32_t giro = giro_.load(std::memory_order_acquire);
            if (finita_.load(std::memory_order_acquire)) return;
            for (Presa presa; (presa = prendi(giro)).blocco >= 0;) {
                calcola(presa.blocco);
                if (fatti_.fetch_add(1, std::memory_order_acq_rel) + 1 == presa.blocchi) completa(giro);
            }
            attendi(std::chrono::milliseconds(20), [&] { return giro_.load(std::memory_order_acquire) != giro; },
                    [&] {
                        while (giro_.load(std::memory_order_acquire) == giro)
                            giro_.wait(giro, std::memory_order_acquire);
                    });
        }
    }

    // The round in work, its number of blocks and the next block to hand out, in one word.
    static std::uint64_t giro_in_opera(std::uint32_t giro, int blocchi, int prossimo) noexcept {
        return std::uint64_t{giro} << 32 | std::uint64_t(static_cast<std::uint32_t>(blocchi)) << 16 |
               static_cast<std::uint32_t>(prossimo);
    }

    struct Presa {
        int blocco = -1;  // -1: none left in the round
        int blocchi = 0;  // the round's number of blocks
    };

    Presa prendi(std::uint32_t giro) noexcept {
        std::uint64_t v = prossimo_.load(std::memory_order_acquire);
        for (;;) {
            const auto blocchi = static_cast<int>((v >> 16) & 0xffff);
            const auto indice = static_cast<int>(v & 0xffff);
            if (static_cast<std::uint32_t>(v >> 32) != giro || indice >= blocchi) return {};
            if (prossimo_.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel, std::memory_order_acquire))
                return {indice, blocchi};
        }
    }

    void apri_giro(std::uint32_t giro) noexcept {
        fatti_.store(0, std::memory_order_relaxed);
        prossimo_.store(giro_in_opera(giro, attivi_, 0), std::memory_order_release);
    }

    void completa(std::uint32_t giro) noexcept {
        applica_giro();
        if (!finita_.load(std::memory_order_relaxed)) {
            prepara_giro();
            apri_giro(giro + 1);
        }
        giro_.store(giro + 1, std::memory_order_release);
        giro_.notify_all();
    }

    void applica_giro() noexcept {
        for (int k = 0; k < attivi_ && !finita_.load(std::memory_order_relaxed); ++k) applica(k);
    }

    void applica(int k) noexcept {
        Blocco& b = blocchi_[k];
        if (b.z_inizio != z_) [[unlikely]] {
            // The layout's z was not the one the walk reached: do the block again from there.
            b.z_inizio = z_;
            b.stima = b.stima_dopo = 0.0;
            calcola(k);
        }
        const double* p = prodotti(k);
        const Unita* u = unita(k);
        for (std::int64_t da = 0; da < b.conteggio; da += kTratto) {
            if (aggiungi_unita(somma_, u[da / kTratto])) continue;
            const std::int64_t a = std::min(da + kTratto, b.conteggio);
            for (std::int64_t i = da; i < a; ++i) {
                const double nuova = p[i] + somma_;
                if (!std::isfinite(nuova)) [[unlikely]] {
                    iterazioni_ += i;
                    double z = b.z_inizio;
                    for (std::int64_t j = 0; j < i; ++j) z = z + kPasso;
                    fallisce(guasto_dell_iterazione<Riga>(z, n_, p[i]), z);
                    return;
                }
                somma_ = nuova;
            }
        }
        iterazioni_ += b.conteggio;
        if (b.conteggio > 0) ultima_z_ = b.z_ultima;
        switch (b.esito) {
        case Esito::Pieno:
            z_ = b.z_dopo;
            if (!(z_ <= fine_)) finisce();
            break;
        case Esito::Finito: finisce(); break;
        case Esito::Guasto:
            fallisce(guasto_dell_iterazione<Riga>(b.z_dopo, n_, b.prodotto_guasto), b.z_dopo);
            break;
        case Esito::Stallo: fallisce({TipoErrore::Overflow, Fase::Avanzamento}, b.z_ultima); break;
        }
    }

    void finisce() noexcept {
        d_.iterazioni = iterazioni_;
        d_.somma = somma_;
        d_.ultima_z = ultima_z_;
        finita_.store(true, std::memory_order_release);
    }

    void fallisce(Guasto g, double z) noexcept {
        d_.iterazioni = iterazioni_;
        d_.somma = somma_;
        d_.fallita = true;
        d_.tipo = g.tipo;
        d_.fase = g.fase;
        d_.z_fallita = z;
        finita_.store(true, std::memory_order_release);
    }

    // The interval and the division of work; fixed.
    const double fine_;
    const double n_;
    const int thread_;
    const std::int64_t blocco_;
    std::vector<Blocco> blocchi_;
    std::vector<double> prodotti_;
    const int tratti_per_blocco_;
    std::vector<Unita> unita_;

    // The round in work: blocks 0 to attivi_ - 1 (attivi_ is the completing
    // thread's own; the others read the count from prossimo_).
    // Each on a cache line of its own, away from what the walks read.
    int attivi_ = 0;
    alignas(64) std::atomic<std::uint64_t> prossimo_{0};
    alignas(64) std::atomic<int> fatti_{0};         // blocks of the round finished
    alignas(64) std::atomic<std::uint32_t> giro_{0};  // the round in work; the next one once a round is applied
    alignas(64) std::atomic<bool> finita_{false};

    // The sum as the blocks applied so far left it.
    double z_;  // the z of the next iteration
    double somma_ = 0.0;
    std::int64_t iterazioni_ = 0;
    double ultima_z_ = 0.0;
    Dettaglio d_;
};

// The rectangle sum with the interval spread over `thread` threads, the
// calling thread one of them.
template <template <class> class Riga>
Dettaglio somma_parallela(double z1, double z2, double n, int thread, std::int64_t blocco, int blocchi_per_giro) {
    const double inizio = z1 + kScarto;
    if (!(inizio <= z2)) return somma<Riga>(z1, z2, n);  // no iteration at all
    return SommaABlocchi<Riga>(inizio, z2, n, thread, blocco, blocchi_per_giro).esegui();
}

}  // namespace integrali::detail
