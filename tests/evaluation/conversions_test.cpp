// Number entry (field text to double) and Result text (double to shown text).
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "integrali/evaluation.h"
#include "reference.h"

namespace integrali::test {
namespace {

struct Lettura {
    const char* testo;
    double atteso;
};

void PrintTo(const Lettura& c, std::ostream* os) { *os << '"' << c.testo << '"'; }

class NumeroDaTesto : public ::testing::TestWithParam<Lettura> {};

TEST_P(NumeroDaTesto, PrefissoNumericoPiuLungo) {
    const double v = numero_da_testo(GetParam().testo);
    EXPECT_EQ(v, GetParam().atteso);
    EXPECT_EQ(std::signbit(v), std::signbit(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(
    Testi, NumeroDaTesto,
    ::testing::Values(
        // Nothing that reads as a number gives 0.
        Lettura{"", 0.0}, Lettura{"-", 0.0}, Lettura{"+", 0.0}, Lettura{".", 0.0}, Lettura{"-.", 0.0},
        Lettura{"+-1", 0.0}, Lettura{"--1..2+", 0.0}, Lettura{"abc", 0.0}, Lettura{" 1", 0.0},
        // The longest leading number; the rest is ignored.
        Lettura{"1.2.3", 1.2}, Lettura{"5-", 5.0}, Lettura{"-1..2", -1.0}, Lettura{"12abc", 12.0},
        Lettura{"1e5", 1.0}, Lettura{"3,5", 3.0}, Lettura{"5.", 5.0},
        // Signs and decimals, correctly rounded.
        Lettura{"+3", 3.0}, Lettura{"-.5", -0.5}, Lettura{".25", 0.25}, Lettura{"-0", -0.0},
        Lettura{"0.1", 0.1}, Lettura{"0.9999", 0.9999}, Lettura{"-67108864.0001", -67108864.0001},
        Lettura{"17179869184", 17179869184.0}, Lettura{"0.30000000000000004", 0.30000000000000004},
        Lettura{"00012.500", 12.5}));

TEST(NumeroDaTesto, EstremiDelDouble) {
    // Digit strings beyond the largest double are an overflow error.
    const std::string grande = "1" + std::string(309, '0');
    try {
        numero_da_testo(grande);
        FAIL() << "no error";
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.tipo(), TipoErrore::Overflow);
        EXPECT_EQ(e.fase(), Fase::Conversione);
    }
    EXPECT_THROW(numero_da_testo("-" + grande + ".5"), ErroreRuntime);
    // The largest double itself, written out in full, still reads.
    const std::string massimo = "179769313486231570" + std::string(291, '0');
    EXPECT_EQ(numero_da_testo(massimo), std::numeric_limits<double>::max());
    // Too small for a double reads as 0, with its sign.
    const std::string minuscolo = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(numero_da_testo(minuscolo), 0.0);
    EXPECT_TRUE(std::signbit(numero_da_testo("-" + minuscolo)));
    // A long string of digits is rounded once, correctly.
    EXPECT_EQ(numero_da_testo("0.1000000000000000055511151231257827021181583404541015625"), 0.1);
}

struct Mostra {
    double valore;
    const char* testo;
};

void PrintTo(const Mostra& c, std::ostream* os) { *os << c.valore; }

class TestoRisultato : public ::testing::TestWithParam<Mostra> {};

TEST_P(TestoRisultato, CinqueDecimaliAlPiu) { EXPECT_EQ(testo_risultato(GetParam().valore), GetParam().testo); }

INSTANTIATE_TEST_SUITE_P(
    Valori, TestoRisultato,
    ::testing::Values(
        Mostra{0.0, "0."}, Mostra{-0.0, "0."}, Mostra{0.3074763590, "0.30748"}, Mostra{-18.74351421, "-18.74351"},
        Mostra{0.5, "0.5"}, Mostra{0.4999959134, "0.5"}, Mostra{12.35469555, "12.3547"},
        Mostra{2.999996, "3."}, Mostra{0.0000004813, "0."}, Mostra{0.000005, "0.00001"},
        Mostra{0.0000049, "0."},
        // A negative sum that rounds to zero shows no minus sign.
        Mostra{-0.000004, "0."}, Mostra{-0.0000051, "-0.00001"},
        // Above 2^53 the double's own integer digits.
        Mostra{1152921504606846976.0, "1152921504606846976."}, Mostra{1e17, "100000000000000000."},
        Mostra{123456.789, "123456.789"}));

TEST(TestoRisultato, SeparatoreEMenoDelChiamante) {
    const Formato italiano{",", "-"};
    EXPECT_EQ(testo_risultato(0.3074763590, italiano), "0,30748");
    EXPECT_EQ(testo_risultato(-18.74351421, italiano), "-18,74351");
    EXPECT_EQ(testo_risultato(0.0, italiano), "0,");
    EXPECT_EQ(testo_risultato(-0.13075738, Formato{"\xD9\xAB", "\xE2\x88\x92"}), "\xE2\x88\x92" "0\xD9\xAB" "13076");
    EXPECT_EQ(quarta(0.0, 1.0, 0.0, italiano), "0,30748");
    // The largest double shows all its 309 digits.
    const std::string massimo = testo_risultato(std::numeric_limits<double>::max());
    EXPECT_EQ(massimo.size(), 310u);
    EXPECT_EQ(massimo.substr(0, 17), "17976931348623157");
    EXPECT_EQ(massimo.back(), '.');
}

}  // namespace
}  // namespace integrali::test
