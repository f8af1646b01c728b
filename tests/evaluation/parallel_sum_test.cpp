// The rectangle sum spread over threads against the sum on one thread: the
// same iterations, z, somma and failure, bit for bit, on any number of threads.
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "integrali/evaluation.h"
#include "reference.h"

namespace integrali::test {
namespace {

std::uint64_t bit(double v) { return std::bit_cast<std::uint64_t>(v); }

void ConfrontaBitPerBit(const Dettaglio& atteso, const Dettaglio& d) {
    EXPECT_EQ(d.iterazioni, atteso.iterazioni);
    EXPECT_EQ(bit(d.prima_z), bit(atteso.prima_z));
    EXPECT_EQ(bit(d.ultima_z), bit(atteso.ultima_z)) << d.ultima_z << " vs " << atteso.ultima_z;
    EXPECT_EQ(bit(d.somma), bit(atteso.somma)) << d.somma << " vs " << atteso.somma;
    EXPECT_EQ(d.fallita, atteso.fallita);
    EXPECT_EQ(d.tipo, atteso.tipo) << nome(d.tipo) << " vs " << nome(atteso.tipo);
    EXPECT_EQ(d.fase, atteso.fase);
    EXPECT_EQ(bit(d.z_fallita), bit(atteso.z_fallita)) << d.z_fallita << " vs " << atteso.z_fallita;
}

struct Caso {
    const char* nome;
    int riga;
    const char* z1;
    const char* z2;
    const char* n;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Blocks of 1000 iterations, three per thread in a round: many rounds, and
// iteration counts that are no multiple of the block.
constexpr std::int64_t kBloccoPiccolo = 1000;

class SommaParallela : public ::testing::TestWithParam<std::tuple<Caso, int>> {};

TEST_P(SommaParallela, UgualeAllaSommaSuUnThread) {
    const auto& [c, thread] = GetParam();
    const double z1 = numero(c.z1), z2 = numero(c.z2), n = numero(c.n);
    const Dettaglio atteso = somma_sequenziale(c.riga, z1, z2, n);
    {
        SCOPED_TRACE("small blocks");
        ConfrontaBitPerBit(atteso, somma_rettangoli(c.riga, z1, z2, n, {thread, kBloccoPiccolo, 3}));
    }
    {
        SCOPED_TRACE("default blocks");
        ConfrontaBitPerBit(atteso, somma_rettangoli(c.riga, z1, z2, n, {.thread = thread}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SommaParallela,
    ::testing::Combine(
        ::testing::Values(
            // z crossing 0 and the binades on both sides, the tie binade of 2^-19 included;
            // somma falling below 0, through its binades, and back up past 0.
            Caso{"z_and_somma_cross_0", 1, "-0.3", "0.35", "0"},
            Caso{"somma_ends_near_0", 3, "-0.2", "0.2", "0"},
            Caso{"negative_somma", 3, "-0.5", "0", "0"},
            Caso{"long", 4, "0", "1", "0"},
            Caso{"z_binades_upward", 2, "1", "2.3", "0"},
            Caso{"advance_2_to_minus_20", 1, "1000000000", "1000000000.3", "0"},
            Caso{"cancellation", 1, "-60000000", "-59999999.7", "0"},
            Caso{"z_near_0_whole_negative_n", 7, "-0.2", "0.2", "-1"},
            Caso{"fractional_n", 8, "0.1", "0.5", "0.5"},
            Caso{"last_z_equal_to_z2", 1, "99.9999", "100", "0"},
            Caso{"empty", 2, "1", "1", "0"},
            // Failures: late in the interval; in every block past z = 1, the earliest
            // winning; in the very first iteration; the sum's own overflow.
            Caso{"late_failure", 6, "0.8", "1.2", "0"},
            Caso{"failures_in_many_blocks", 3, "0.999", "1.5", "0"},
            Caso{"first_iteration_fails", 2, "0.5", "2", "0"},
            Caso{"first_iteration_power", 7, "-1", "1", "0.5"},
            Caso{"division_by_zero_late", 8, "0.9999", "2", "2"},
            Caso{"somma_overflows", 7, "1000000", "1000002", "51.17"},
            // z stands still at 2^34, reached part-way through the interval.
            Caso{"z_stands_part_way", 1, "17179869183", "17179869184.20746", "0"}),
        ::testing::Values(1, 2, 3, 8)),
    [](const auto& caso) {
        return std::string(std::get<0>(caso.param).nome) + "_" + std::to_string(std::get<1>(caso.param)) + "_threads";
    });

// The stall part-way, as the sum reports it.
TEST(SommaParallela, ZFermoA2Alla34) {
    const Dettaglio d = somma_rettangoli(1, 17179869183.0, numero("17179869184.20746"), 0.0, {.thread = 3});
    ASSERT_TRUE(d.fallita);
    EXPECT_EQ(d.tipo, TipoErrore::Overflow);
    EXPECT_EQ(d.fase, Fase::Avanzamento);
    EXPECT_EQ(d.iterazioni, 524237);
    EXPECT_EQ(d.z_fallita, 17179869184.0);
}

// avanza() counts the advances that the sum takes one by one.
struct Salto {
    const char* z;
    std::int64_t passi;
};

void PrintTo(const Salto& s, std::ostream* os) { *os << s.z << " + " << s.passi << " steps"; }

class Avanza : public ::testing::TestWithParam<Salto> {};

TEST_P(Avanza, ComeIPassiUnoAUno) {
    const double z = numero(GetParam().z);
    double passo_a_passo = z;
    for (std::int64_t i = 0; i < GetParam().passi; ++i) passo_a_passo = passo_a_passo + 0.000001;
    EXPECT_EQ(bit(avanza(z, GetParam().passi)), bit(passo_a_passo)) << avanza(z, GetParam().passi) << " vs "
                                                                     << passo_a_passo;
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, Avanza,
    ::testing::Values(Salto{"0.0001", 0}, Salto{"0.0001", 1}, Salto{"0.0001", 999899},  // the last z of [0, 1]
                      Salto{"-1.0001", 2000000},                  // up through 0 and the binades above it
                      Salto{"-0.0000037", 10},                    // through the binade of 2^-19 and its ties
                      Salto{"-0.5", 1}, Salto{"-0.5000001", 3},   // onto -2^-1 and past it
                      Salto{"0.4999995", 3},                      // onto 2^-1 and past it
                      // Three constant advances end exactly on a power of two, from above and below.
                      Salto{"-0.2500029999999999", 5}, Salto{"-8.000002999999998", 5},
                      Salto{"0.4999970000000001", 5}, Salto{"15.999997000000002", 5},
                      Salto{"1000000", 999893}, Salto{"1000000000", 1048472},
                      Salto{"17179869183.5", 400000},             // on past 2^34, where z stands
                      Salto{"-17179869185", 5},                   // below -2^34, where z stands too
                      Salto{"-17179869184", 3},                   // at -2^34, where the step still moves z
                      Salto{"0", 5000}));

}  // namespace
}  // namespace integrali::test
