// Counting a block's products in whole units of somma's last place: whenever
// the count is taken, it gives the double that the additions one by one give.
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "exact_sum.h"

namespace integrali::test {
namespace {

using detail::aggiungi_unita;
using detail::conta_unita;

struct Corsa {
    const char* nome;
    double somma;         // where the block begins
    double passo_medio;   // the products' size, in units of somma's last place
    double dispersione;   // how much each product may differ from it, in the same units
    bool contata;         // whether the count should be taken
};

void PrintTo(const Corsa& c, std::ostream* os) { *os << c.nome; }

class ContaUnita : public ::testing::TestWithParam<Corsa> {};

// Many blocks of 4096 random products, from a fixed seed, against the additions one by one.
TEST_P(ContaUnita, ComeLeAddizioniUnaAUna) {
    const Corsa& c = GetParam();
    const int esponente = std::ilogb(c.somma);
    const double u = std::ldexp(1.0, esponente - 52);
    std::mt19937_64 caso(12345);
    std::uniform_real_distribution<double> scarto(-1.0, 1.0);
    int contate = 0;
    for (int prova = 0; prova < 50; ++prova) {
        std::vector<double> prodotti(4096);
        for (double& p : prodotti) p = (c.passo_medio + c.dispersione * scarto(caso)) * u;
        double una_a_una = c.somma;
        for (double p : prodotti) una_a_una = p + una_a_una;
        double contata = c.somma;
        if (aggiungi_unita(contata, conta_unita(prodotti.data(), static_cast<std::int64_t>(prodotti.size()), esponente))) {
            ++contate;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(contata), std::bit_cast<std::uint64_t>(una_a_una)) << "block " << prova;
        } else {
            EXPECT_EQ(contata, c.somma) << "a count not taken leaves somma as it was";
        }
    }
    if (c.contata) {
        EXPECT_EQ(contate, 50);
    } else {
        EXPECT_EQ(contate, 0);
    }
}

// 4096 products of about 2^40 units move somma by about 2^52 units: across a whole binade.
INSTANTIATE_TEST_SUITE_P(
    Blocchi, ContaUnita,
    ::testing::Values(Corsa{"inside_the_binade", 1.25, 1000.3, 999.0, true},
                      Corsa{"negative_somma_inside", -1.25, 1000.3, 999.0, true},
                      Corsa{"fractions_of_a_unit", 1.5, 0.0, 0.7, true},
                      Corsa{"up_through_the_top", 1.9999, 1e9, 1e9, false},
                      Corsa{"down_through_the_bottom", 1.0001, -1e9, 1e9, false},
                      Corsa{"negative_up_through_its_bottom", -1.0001, 1e9, 1e9, false},
                      Corsa{"negative_down_through_its_top", -1.9999, -1e9, 1e9, false},
                      Corsa{"products_too_large_to_count", 1.5, 0.0, 0x1p41, false}));

// A product exactly half-way between two counts: the last bit of somma decides,
// so the count is never taken.
TEST(ContaUnita, PariMeritoNonContato) {
    const double u = 0x1p-52;  // somma in [1, 2)
    const double prodotti[] = {3.0 * u, 2.5 * u, 1.0 * u};
    double somma = 1.5;
    EXPECT_FALSE(aggiungi_unita(somma, conta_unita(prodotti, 3, 0)));
    EXPECT_EQ(somma, 1.5);
}

// A count for another binade than somma's is never taken.
TEST(ContaUnita, AltroEsponenteNonContato) {
    const double prodotti[] = {1e-9, 2e-9};
    double somma = 3.0;
    EXPECT_FALSE(aggiungi_unita(somma, conta_unita(prodotti, 2, 0)));
    EXPECT_TRUE(aggiungi_unita(somma, conta_unita(prodotti, 2, 1)));
    EXPECT_EQ(somma, (3.0 + 1e-9) + 2e-9);
}

}  // namespace
}  // namespace integrali::test
