// The rectangle sum shared by the eight rows.
#pragma once

#include <cmath>
#include <cstdint>

#include "integrands.h"

namespace integrali::detail {

// One evaluation: somma of passo * valore for z from z1 + 0.0001 while z <= z2,
// z advancing by repeated addition of 0.000001. Reports its course; a failure
// stops it at once and is recorded with the z of the failing iteration.
template <class Riga>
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
    double ultima = 0.0;
    std::int64_t iterazioni = 0;
    try {
        while (z <= fine) {
            const double valore = Riga::valore(z, n);
            const double prodotto = valore * passo;
            if (!std::isfinite(prodotto)) fallisci(TipoErrore::ErroreVirgolaMobile, Fase::Prodotto);
            somma = prodotto + somma;
            if (!std::isfinite(somma)) fallisci(TipoErrore::ErroreVirgolaMobile, Fase::Somma);
            ++iterazioni;
            ultima = z;
            const double prossima = z + incremento;
            // From 2^34 on the addition gives z back and the loop could never end.
            if (prossima == z) fallisci(TipoErrore::Overflow, Fase::Avanzamento);
            z = prossima;
        }
    } catch (const Guasto& g) {
        d.fallita = true;
        d.tipo = g.tipo;
        d.fase = g.fase;
        d.z_fallita = z;
    }
    d.iterazioni = iterazioni;
    d.ultima_z = ultima;
    d.somma = somma;
    return d;
}

}  // namespace integrali::detail
