// The rectangle sum shared by the eight rows, as one thread runs it.
#pragma once

#include <cmath>
#include <cstdint>

#include "integrands.h"

namespace integrali::detail {

// The width of every rectangle, and the step by which z advances.
inline constexpr double kPasso = 0.000001;
// How far above z1 the first z lies.
inline constexpr double kScarto = 0.0001;

// The failure of an iteration whose new sum is not finite: the integrand's
// own error if one of its steps failed at z, otherwise the floating-point
// fault of the status test after the product or after the sum.
template <template <class> class Riga>
Guasto guasto_dell_iterazione(double z, double n, double prodotto) noexcept {
    try {
        Riga<Controllato>::valore(z, n);
    } catch (const Guasto& g) {
        return g;
    }
    return {TipoErrore::ErroreVirgolaMobile, std::isfinite(prodotto) ? Fase::Somma : Fase::Prodotto};
}

// One evaluation: somma of passo * valore for z from z1 + 0.0001 while z <= z2,
// z advancing by repeated addition of 0.000001. Reports its course; a failure
// stops it at once and is recorded with the z of the failing iteration, and
// somma then holds what was summed before it.
template <template <class> class Riga>
Dettaglio somma(double z1, double z2, double n) noexcept {
    const double passo = kPasso;
    double somma = 0.0;
    const double inizio = z1 + kScarto;
    // The loop's end and step are fixed when it begins.
    const double fine = z2;
    const double incremento = kPasso;

    Dettaglio d;
    d.prima_z = inizio;
    double z = inizio;
    std::int64_t iterazioni = 0;
    const auto fallisce = [&](Guasto g) {
        d.fallita = true;
        d.tipo = g.tipo;
        d.fase = g.fase;
        d.z_fallita = z;
    };
    if (z <= fine) {
        for (;;) {
            const double valore = Riga<Diretto>::valore(z, n);
            const double prodotto = valore * passo;
            const double nuova = prodotto + somma;
            // The status tests. A failing step of the integrand, a product
            // or a sum out of range all leave the sum not finite.
            if (!std::isfinite(nuova)) [[unlikely]] {
                fallisce(guasto_dell_iterazione<Riga>(z, n, prodotto));
                break;
            }
            somma = nuova;
            ++iterazioni;
            const double prossima = z + incremento;
            if (!(prossima <= fine)) {
                d.ultima_z = z;
                break;
            }
            // From 2^34 on the addition gives z back and the loop could never end.
            if (prossima == z) [[unlikely]] {
                fallisce({TipoErrore::Overflow, Fase::Avanzamento});
                break;
            }
            z = prossima;
        }
    }
    d.iterazioni = iterazioni;
    d.somma = somma;
    return d;
}

}  // namespace integrali::detail
