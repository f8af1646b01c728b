#include "exact_sum.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace integrali::detail {

// Counts `quanti` products for the binade of exponent `esponente` (or for none:
// kNessunEsponente). Counts are kept below 2^52 / quanti, so that every sum of
// counts is a whole number below 2^52, exact in a double in any order: the
// loop may add them in vector lanes.
Unita conta_unita(const double* prodotti, std::int64_t quanti, int esponente) noexcept {
    Unita u;
    u.esponente = esponente;
    if (esponente < kEsponenteMinimo || esponente >= std::numeric_limits<double>::max_exponent || quanti <= 0 ||
        quanti > kBloccoMassimo)
        return u;
    // p / u, exact: a product by a power of two, far from both ends of the range.
    const double scala = std::ldexp(1.0, 52 - esponente);
    const double limite = std::ldexp(1.0, 52 - static_cast<int>(std::bit_width(static_cast<std::uint64_t>(quanti))));
    // The nearest whole number, ties to even, for |q| < 2^51: 1.5 * 2^52 added
    // keeps no fraction. A larger |q| stays about as large, and is refused below.
    constexpr double arrotonda = 0x1.8p52;
    double totale = 0.0, minimo = 0.0, massimo = 0.0, resto_massimo = 0.0;
#pragma omp simd reduction(+ : totale) reduction(min : minimo) reduction(max : massimo, resto_massimo)
    for (std::int64_t i = 0; i < quanti; ++i) {
        const double q = prodotti[i] * scala;
        const double intero = (q + arrotonda) - arrotonda;
        resto_massimo = std::max(resto_massimo, std::fabs(q - intero));  // 0.5 only for a tie
        totale += intero;
        minimo = std::min(minimo, intero);
        massimo = std::max(massimo, intero);
    }
    // Products are finite, and so is every q.
    u.valide = -minimo < limite && massimo < limite && resto_massimo < 0.5;
    if (!u.valide) return u;
    u.totale = static_cast<std::int64_t>(totale);
    // Every partial total lies between the sum of the negative counts and the
    // sum of the positive ones: with counts of one sign, between 0 and the
    // total; with both signs, within quanti times the largest count of 0.
    const auto piu_grande = static_cast<std::int64_t>(std::max(-minimo, massimo));
    u.positivi = minimo >= 0.0 ? u.totale : (massimo <= 0.0 ? 0 : quanti * piu_grande);
    u.negativi = massimo <= 0.0 ? u.totale : (minimo >= 0.0 ? 0 : -quanti * piu_grande);
    return u;
}

bool aggiungi_unita(double& somma, const Unita& unita) noexcept {
    if (!unita.valide) return false;
    if (somma == 0.0 || !std::isfinite(somma) || std::ilogb(somma) != unita.esponente) return false;
    constexpr std::int64_t basso = std::int64_t{1} << 52;
    constexpr std::int64_t alto = std::int64_t{1} << 53;
    const auto k = static_cast<std::int64_t>(std::ldexp(somma, 52 - unita.esponente));  // |k| in [2^52, 2^53)
    const bool dentro = k > 0 ? (k + unita.negativi > basso && k + unita.positivi < alto)
                              : (k + unita.positivi < -basso && k + unita.negativi > -alto);
    if (!dentro) return false;
    somma = std::ldexp(static_cast<double>(k + unita.totale), unita.esponente - 52);
    return true;
}

}  // namespace integrali::detail
