// The rectangle sum shared by the eight rows.
#pragma once

#include <cmath>
#include <cstdint>

#include "integrands.h"

namespace integrali::detail {

// One evaluation: somma of passo * valore for z from z1 + 0.0001 while z <= z2,
// z advancing by repeated addition of 0.000001. Reports its course; a failure
// stops it at once and is recorded with the z of the failing iteration, and
// somma then holds what was summed before it.
template <template <class> class Riga>
Dettaglio somma(double z1, double z2, double n) noexcept {
    const double passo = 0.000001;
    double somma = 0.0;
    const double inizio = z1 + 0.0001;
    // The loop's end and step are fixed when it begins.
    const double fine = z2;
    const double incremento = 0.000001;

    Dettaglio d;
    d.prima_z = inizio;
    double z = inizio;
    std::int64_t iterazioni = 0;
    try {
        if (z <= fine) {
            for (;;) {
                const double valore = Riga<Diretto>::valore(z, n);
                const double prodotto = valore * passo;
                const double nuova = prodotto + somma;
                // The status tests. A failing step of the integrand, a product
                // or a sum out of range all leave the sum not finite.
                if (!std::isfinite(nuova)) [[unlikely]] {
                    Riga<Controllato>::valore(z, n);  // raises the integrand's own error
                    fallisci(TipoErrore::ErroreVirgolaMobile,
                             std::isfinite(prodotto) ? Fase::Somma : Fase::Prodotto);
                }
                somma = nuova;
                ++iterazioni;
                const double prossima = z + incremento;
                if (!(prossima <= fine)) break;
                // From 2^34 on the addition gives z back and the loop could never end.
                if (prossima == z) [[unlikely]] {
                    fallisci(TipoErrore::Overflow, Fase::Avanzamento);
                }
                z = prossima;
            }
            d.ultima_z = z;
        }
    } catch (const Guasto& g) {
        d.fallita = true;
        d.tipo = g.tipo;
        d.fase = g.fase;
        d.z_fallita = z;
    }
    d.iterazioni = iterazioni;
    d.somma = somma;
    return d;
}

}  // namespace integrali::detail
