// The shared frame of the eight rows: iteration counts, the z visited, the sum,
// empty intervals, the advance at large |z| and the status test after the sum.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "integrali/evaluation.h"
#include "reference.h"

namespace integrali::test {
namespace {

struct Corsa {
    const char* z1;
    const char* z2;
    long long iterazioni;
    const char* prima_z;
    const char* ultima_z;  // "" when nothing is summed
    const char* somma;     // ten significant digits
    const char* mostrato;
};

void PrintTo(const Corsa& c, std::ostream* os) { *os << "[" << c.z1 << ", " << c.z2 << "]"; }

class RettangoliRiga1 : public ::testing::TestWithParam<Corsa> {};

// Row 1 over intervals that show how the repeated addition of the step drifts.
TEST_P(RettangoliRiga1, IterazioniZESommaEsatte) {
    const Corsa& c = GetParam();
    const Dettaglio d = somma_rettangoli(1, numero(c.z1), numero(c.z2), 0.0);
    ASSERT_FALSE(d.fallita);
    EXPECT_EQ(d.iterazioni, c.iterazioni);
    EXPECT_EQ(d.prima_z, numero(c.prima_z));
    if (c.iterazioni > 0) {
        EXPECT_EQ(d.ultima_z, numero(c.ultima_z));
    }
    EXPECT_EQ(dieci_cifre(d.somma), dieci_cifre(numero(c.somma)));
    EXPECT_EQ(prima(numero(c.z1), numero(c.z2), 0.0), c.mostrato);
}

INSTANTIATE_TEST_SUITE_P(
    Riferimento, RettangoliRiga1,
    ::testing::Values(
        Corsa{"0", "1", 999900, "0.0001", "0.9999990000079182", "0.4671595790", "0.46716"},
        Corsa{"1", "2", 999901, "1.0001", "1.9999999999177416", "1.183955970", "1.18396"},
        Corsa{"0", "10", 9999901, "0.0001", "9.999999999267517", "20.93235538", "20.93236"},
        Corsa{"-1", "1", 1999900, "-0.9999", "0.9999990000158337", "0.00008725249880", "0.00009"},
        Corsa{"99.9999", "100", 1, "100", "100", "0.000005298342366", "0.00001"},
        Corsa{"0.5", "0.5001", 1, "0.5001", "0.5001", "0.0000004813012660", "0."},
        Corsa{"0.1", "0.1001", 0, "0.10010000000000001", "", "0", "0."},
        Corsa{"-0.0001", "0.0001", 101, "0", "0.00009999999999999982", "0.000000005049999996", "0."},
        Corsa{"1", "1", 0, "1.0001", "", "0", "0."},
        Corsa{"2", "1", 0, "2.0001", "", "0", "0."},
        Corsa{"1000000", "1000001", 999893, "1000000.0001", "1000000.9999996136", "14.50710581", "14.50711"},
        Corsa{"1000000000", "1000000001", 1048472, "1000000000.0001", "1000000000.9999999", "22.45450939",
              "22.45451"},
        Corsa{"8589934592", "8589934593", 524237, "8589934592.0001", "8589934593", "12.35469555", "12.3547"}));

// The z visited do not depend on the row as long as its integrand does not fail.
TEST(Rettangoli, IterazioniUgualiPerOgniRigaCheNonFallisce) {
    for (int riga : {1, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(riga);
        const Dettaglio d = somma_rettangoli(riga, 0.0, 1.0, 2.0);
        EXPECT_FALSE(d.fallita);
        EXPECT_EQ(d.iterazioni, 999900);
        EXPECT_EQ(d.ultima_z, numero("0.9999990000079182"));
    }
}

// An empty interval never evaluates the integrand, so it cannot fail even where
// the integrand would fail at z1.
TEST(Rettangoli, IntervalloVuotoNonValutaLaFunzione) {
    EXPECT_EQ(seconda(0.0, 0.0, 0.0), "0.");
    EXPECT_EQ(terza(5.0, 1.0, 0.0), "0.");
    EXPECT_EQ(terza(0.99991, 0.99992, 0.0), "0.");
    EXPECT_EQ(settima(-5.0, -5.0, 0.5), "0.");
}

// From 2^34 on, z + 0.000001 gives z back: the sum stops with an overflow
// instead of running for ever.
TEST(Rettangoli, ZCheNonAvanzaFermaLaSomma) {
    const Dettaglio d = somma_rettangoli(1, 17179869184.0, 17179869185.0, 0.0);
    ASSERT_TRUE(d.fallita);
    EXPECT_EQ(d.tipo, TipoErrore::Overflow);
    EXPECT_EQ(d.fase, Fase::Avanzamento);
    EXPECT_EQ(d.iterazioni, 1);
    EXPECT_EQ(d.z_fallita, numero("17179869184.0001"));
    EXPECT_THROW(prima(17179869184.0, 17179869185.0, 0.0), ErroreRuntime);
    // Just below 2^34 the step still moves z (by 2^-19).
    const Dettaglio sotto = somma_rettangoli(4, 17179869183.0, 17179869183.5, 0.0);
    EXPECT_FALSE(sotto.fallita);
    EXPECT_EQ(sotto.iterazioni, 262093);  // 262092 advances of 2^-19, both ends summed
    EXPECT_EQ(sotto.ultima_z, 17179869183.5);
}

// Row 7 with a large n overflows somma; the status test after the sum stops it.
TEST(Rettangoli, SommaOltreIlMassimoEErroreDiVirgolaMobile) {
    const Dettaglio d = somma_rettangoli(7, 1000000.0, 1000002.0, 51.15);
    ASSERT_TRUE(d.fallita);
    EXPECT_EQ(d.tipo, TipoErrore::ErroreVirgolaMobile);
    EXPECT_EQ(d.fase, Fase::Somma);
    EXPECT_EQ(d.iterazioni + 1, 1559808);  // the failing iteration
    EXPECT_EQ(d.z_fallita, numero("1000001.5599188771"));
    try {
        settima(1000000.0, 1000002.0, 51.15);
        FAIL() << "no error";
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.tipo(), TipoErrore::ErroreVirgolaMobile);
        EXPECT_FALSE(std::string(e.what()).empty());
    }
}

// Each evaluation starts afresh: a status flag left set by the caller, or by
// an earlier failed evaluation, does not reach the next one.
TEST(Rettangoli, OgniValutazioneRiparteDaZero) {
    volatile double grande = 1e308;
    volatile double r = grande * 10.0;  // leaves the overflow flag set
    (void)r;
    EXPECT_THROW(settima(1000000.0, 1000002.0, 51.17), ErroreRuntime);
    EXPECT_EQ(quarta(0.0, 1.0, 0.0), "0.30748");
    EXPECT_EQ(quarta(0.0, 1.0, 0.0), "0.30748");
}

}  // namespace
}  // namespace integrali::test
