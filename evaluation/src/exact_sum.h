// Adding a run of products to somma in one step, with the result that adding
// them one by one gives.
//
// While somma stays in one binade, |somma| in [2^e, 2^(e+1)), it lies on the
// grid of u = 2^(e-52), and somma + p, rounded to nearest, is somma plus
// round(p / u) units u: the units a product adds do not depend on somma.
// The one exception is a tie, p / u exactly half-way between two whole
// numbers, where the last bit of somma decides. So the products of a block can
// be counted in whole units ahead of time, on any thread; when somma reaches
// the block, one addition of whole numbers gives the same double as the
// additions one by one, provided no product was a tie and every partial sum
// stayed strictly inside the binade. Otherwise the block is added one by one.
#pragma once

#include <cstdint>
#include <limits>

namespace integrali::detail {

// A block's products counted in units of the last place of a guessed binade.
struct Unita {
    bool valide = false;     // false: no guess, a tie, or a product too large to count
    int esponente = 0;       // e of the binade [2^e, 2^(e+1)) the counts are for
    std::int64_t totale = 0;
    // Bounds of every partial total after each product: at most positivi, at least negativi.
    std::int64_t positivi = 0;
    std::int64_t negativi = 0;
};

// The longest block that can be counted.
inline constexpr std::int64_t kBloccoMassimo = std::int64_t{1} << 16;
// Binades too close to the subnormal range are never guessed.
inline constexpr int kEsponenteMinimo = -960;
inline constexpr int kNessunEsponente = std::numeric_limits<int>::min();

// Counts `quanti` products (at most kBloccoMassimo) for the binade of
// exponent `esponente`, or for none: kNessunEsponente.
Unita conta_unita(const double* prodotti, std::int64_t quanti, int esponente) noexcept;

// Adds the counted products to somma when the counts vouch for the result of
// the additions one by one, and says whether it did. A somma outside the
// counted binade, or a partial sum that could reach either end of it, leaves
// somma as it was.
bool aggiungi_unita(double& somma, const Unita& unita) noexcept;

}  // namespace integrali::detail
