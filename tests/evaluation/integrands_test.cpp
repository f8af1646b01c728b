// The eight integrands: completed sums and failing ones, and how rows 7 and 8
// reduce to rows 1, 3, 4 and 6.
#include <string>

#include <gtest/gtest.h>

#include "integrali/evaluation.h"
#include "reference.h"

namespace integrali::test {
namespace {

// A row whose sum runs to the end: the inputs as text, read with numero, the exact iteration
// count, somma, and the text the row's procedure returns.
struct Completa {
    int riga;
    const char* z1;
    const char* z2;
    const char* n;
    long long iterazioni;
    const char* somma;  // ten significant digits
    // Five decimals at most, rounded: 0.4671595790 shows as "0.46716" and 0.4999959134 as "0.5".
    const char* mostrato;
};

// Names a case by row, interval and n, so a failing parameter can be read in the test output.
void PrintTo(const Completa& c, std::ostream* os) {
    *os << "row " << c.riga << " [" << c.z1 << ", " << c.z2 << "] n=" << c.n;
}

class SommeComplete : public ::testing::TestWithParam<Completa> {};

TEST_P(SommeComplete, IterazioniSommaETesto) {
    const Completa& c = GetParam();
    const double z1 = numero(c.z1), z2 = numero(c.z2), n = numero(c.n);
    const Dettaglio d = somma_rettangoli(c.riga, z1, z2, n);
    // A failed sum has no meaningful count or somma, so the case stops here and reports the error
    // type and the z where it failed.
    ASSERT_FALSE(d.fallita) << nome(d.tipo) << " at z = " << d.z_fallita;
    EXPECT_EQ(d.iterazioni, c.iterazioni);
    // Both sides go through dieci_cifre, so the reference only has to agree to ten significant
    // digits.
    EXPECT_EQ(dieci_cifre(d.somma), dieci_cifre(numero(c.somma)));
    // The row procedure, called with a default Formato, has to give the same shown text as the
    // table.
    EXPECT_EQ(procedura_riga(c.riga)(z1, z2, n, Formato{}), c.mostrato);
}

// The counts are exact. Intervals of the same width can differ by one: [0, 1] takes 999900
// iterations and [1, 2] takes 999901. The count therefore follows from how the stepping z rounds,
// not from the width alone.
INSTANTIATE_TEST_SUITE_P(
    Riferimento, SommeComplete,
    ::testing::Values(
        Completa{1, "0", "1", "0", 999900, "0.4671595790", "0.46716"},
        Completa{1, "1", "2", "0", 999901, "1.183955970", "1.18396"},
        Completa{1, "-1", "1", "0", 1999900, "0.00008725249880", "0.00009"},
        Completa{1, "-60000000", "-59999999", "0", 1001525, "-18.74351421", "-18.74351"},  // cancellation
        Completa{2, "1", "2", "0", 999901, "0.9018647090", "0.90186"},
        Completa{2, "0.9999", "1", "0", 1, "0", "0."},  // first z exactly 1
        Completa{3, "0", "0.5", "0", 499901, "0.1308123056", "0.13081"},
        Completa{3, "0", "1", "0", 999900, "0.6931430890", "0.69314"},  // z never equals 1
        Completa{3, "-0.5", "0.5", "0", 999901, "0.00005492400763", "0.00005"},
        Completa{3, "-0.5", "0", "0", 499901, "-0.1307573866", "-0.13076"},
        Completa{4, "0", "1", "0", 999900, "0.3074763590", "0.30748"},
        Completa{4, "-1", "1", "0", 1999900, "0.6148654698", "0.61487"},
        Completa{4, "-2", "-1", "0", 999901, "1.822382200", "1.82238"},
        Completa{5, "1", "2", "0", 999901, "1.438651297", "1.43865"},
        Completa{5, "0.9999", "1.5", "0", 500001, "0.4228586696", "0.42286"},
        Completa{5, "5", "5.5", "0", 499900, "6.148045541", "6.14805"},
        Completa{6, "0", "0.5", "0", 499901, "0.04401033320", "0.04401"},
        Completa{6, "0", "1", "0", 999900, "0.4999959134", "0.5"},
        Completa{6, "-1", "1", "0", 1999900, "0.9994532424", "0.99945"},
        Completa{7, "0", "1", "2", 999900, "0.2287033730", "0.2287"},
        Completa{7, "1", "2", "0.5", 999901, "1.462445267", "1.46245"},
        Completa{7, "0", "1", "-1", 999900, "0.9551018658", "0.9551"},
        Completa{7, "0", "1", "0", 999900, "0.4671595790", "0.46716"},
        Completa{7, "-1", "1", "2", 1999900, "0.00008724377398", "0.00009"},
        Completa{7, "-1", "1", "-1", 1999900, "1.910315475", "1.91032"},  // z passes 0 without being 0
        Completa{7, "-2", "-1", "3", 999901, "4.757372446", "4.75737"},
        Completa{7, "2", "3", "-2.5", 999900, "0.1729280966", "0.17293"},
        Completa{8, "0", "0.5", "2", 499901, "0.01660747927", "0.01661"},
        Completa{8, "0", "0.5", "0", 499901, "0.1308123056", "0.13081"},
        Completa{8, "0", "0.5", "1", 499901, "0.04401033320", "0.04401"},
        Completa{8, "0.1", "0.5", "0.5", 399901, "0.07310931587", "0.07311"},
        Completa{8, "0", "0.5", "-1", 499901, "0.5152284160", "0.51523"},
        Completa{8, "0", "1", "2", 999900, "0.3977116403", "0.39771"}));

// A row whose sum stops on an error: where it stopped, in which phase, with which error type, and
// how many products were added before that point.
struct Fallita {
    int riga;
    const char* z1;
    const char* z2;
    const char* n;
    long long sommate;  // products added before the failing iteration
    const char* z;      // z of the failing iteration
    Fase fase;
    TipoErrore tipo;
};

void PrintTo(const Fallita& c, std::ostream* os) {
    *os << "row " << c.riga << " [" << c.z1 << ", " << c.z2 << "] n=" << c.n;
}

class SommeFallite : public ::testing::TestWithParam<Fallita> {};

// Checks the failure twice. somma_rettangoli has to report it in detail. The row procedure has to
// throw an ErroreRuntime of the same type, carrying the code numero_errore gives for that type,
// and return no text.
TEST_P(SommeFallite, FasePassoEZDelGuasto) {
    const Fallita& c = GetParam();
    const double z1 = numero(c.z1), z2 = numero(c.z2), n = numero(c.n);
    const Dettaglio d = somma_rettangoli(c.riga, z1, z2, n);
    ASSERT_TRUE(d.fallita);
    EXPECT_EQ(nome(d.tipo), nome(c.tipo));
    EXPECT_EQ(d.fase, c.fase);
    EXPECT_EQ(d.iterazioni, c.sommate);
    EXPECT_EQ(d.z_fallita, numero(c.z));
    // The row procedure raises the same error and returns nothing.
    try {
        const std::string testo = procedura_riga(c.riga)(z1, z2, n, Formato{});
        // Reached only when the procedure returns instead of throwing.
        FAIL() << "returned " << testo;
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(nome(e.tipo()), nome(c.tipo));
        EXPECT_EQ(e.numero(), numero_errore(c.tipo));
    }
}

using F = Fase;
using T = TipoErrore;
// The first z is z1 + 0.0001: row 2 on [0.5, 2] fails at 0.5001 with nothing added. Row 3 on [0,
// 2] fails at 1.000000000007918 after 999900 products, the full count of [0, 1]. So z steps past 1
// without ever equalling it, and the logarithm fails just beyond.
INSTANTIATE_TEST_SUITE_P(
    Riferimento, SommeFallite,
    ::testing::Values(
        Fallita{1, "-200000000", "0", "0", 0, "-199999999.9999", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{1, "-67108864.0001", "-67108863", "0", 0, "-67108864", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{1, "1e155", "2e155", "0", 0, "1e155", F::Quadrato, T::Overflow},
        Fallita{2, "0.5", "2", "0", 0, "0.5001", F::RadiceQuadrata, T::ArgomentoNonValido},
        Fallita{2, "0.9998", "2", "0", 0, "0.9999", F::RadiceQuadrata, T::ArgomentoNonValido},
        Fallita{2, "-2", "-1", "0", 0, "-1.9999", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{2, "-1.0001", "0", "0", 0, "-1", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{3, "0.9999", "1", "0", 0, "1", F::Divisione, T::DivisionePerZero},
        Fallita{3, "0", "2", "0", 999900, "1.000000000007918", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{3, "-1.0001", "0", "0", 0, "-1", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{4, "-200000000", "0", "0", 0, "-199999999.9999", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{5, "0.5", "2", "0", 0, "0.5001", F::RadiceQuadrata, T::ArgomentoNonValido},
        Fallita{6, "0.9999", "1", "0", 0, "1", F::Divisione, T::DivisionePerZero},
        Fallita{6, "0", "2", "0", 999900, "1.000000000007918", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{7, "-1", "1", "0.5", 0, "-0.9999", F::PotenzaN, T::ArgomentoNonValido},
        Fallita{7, "0", "1", "-100", 0, "0.0001", F::PotenzaN, T::Overflow},
        Fallita{7, "-1e155", "0", "0.5", 0, "-1e155", F::Quadrato, T::Overflow},
        Fallita{7, "10", "10.0001", "308", 0, "10.0001", F::Moltiplicazione, T::Overflow},
        Fallita{7, "-0.0001", "1", "-1", 0, "0", F::PotenzaN, T::DivisionePerZero},  // 0 to a negative power
        Fallita{7, "1000000", "1000002", "51.17", 1183246, "1000001.1833550098", F::Somma, T::ErroreVirgolaMobile},
        Fallita{8, "0.9999", "2", "2", 0, "1", F::Divisione, T::DivisionePerZero},
        Fallita{8, "-0.5", "0.5", "0.5", 0, "-0.4999", F::PotenzaN, T::ArgomentoNonValido},
        Fallita{8, "1.5", "2", "2000", 0, "1.5001", F::Logaritmo, T::ArgomentoNonValido},
        Fallita{8, "0.4999", "0.5", "-2000", 0, "0.5", F::PotenzaN, T::Overflow},
        Fallita{8, "0.8999", "0.9", "-6736", 0, "0.9", F::Moltiplicazione, T::Overflow},
        Fallita{8, "0", "2", "2", 999900, "1.000000000007918", F::Logaritmo, T::ArgomentoNonValido}));

// With n = 0 rows 7 and 8 are rows 1 and 3, with n = 1 rows 4 and 6, to the
// last bit; 0 raised to 0 is 1, so the first z of [-0.0001, ...] passes.
TEST(Integrandi, PotenzeZeroEUnoRiduconoAlleAltreRighe) {
    // A row under test, the row it has to match, the power n, and the interval.
    struct Coppia {
        int riga, uguale_a;
        double n, z1, z2;
    };
    // z1 = -0.0001 makes the first z exactly 0, which tests 0 raised to 0 in rows 7 and 8.
    for (const Coppia c : {Coppia{7, 1, 0.0, -0.0001, 0.3}, Coppia{8, 3, 0.0, -0.0001, 0.3},
                           Coppia{7, 4, 1.0, -0.7, 0.2}, Coppia{8, 6, 1.0, -0.7, 0.2}}) {
        SCOPED_TRACE(c.riga);
        const Dettaglio a = somma_rettangoli(c.riga, c.z1, c.z2, c.n);
        // The reference row runs with n = 0, the value its table cases use.
        const Dettaglio b = somma_rettangoli(c.uguale_a, c.z1, c.z2, 0.0);
        ASSERT_FALSE(a.fallita);
        EXPECT_EQ(a.iterazioni, b.iterazioni);
        // EXPECT_EQ on doubles compares exact values, so the sums have to match to the last bit.
        EXPECT_EQ(a.somma, b.somma);
    }
}

// Only rows 1 to 8 have a procedure. somma_rettangoli rejects any other row by throwing, instead
// of returning a failed Dettaglio.
TEST(Integrandi, ProceduraDiOgniRiga) {
    EXPECT_EQ(procedura_riga(0), nullptr);
    EXPECT_EQ(procedura_riga(9), nullptr);
    // Row r maps to attese[r - 1].
    const ProceduraRiga attese[] = {prima, seconda, terza, quarta, quinta, sesta, settima, ottava};
    for (int riga = 1; riga <= 8; ++riga) EXPECT_EQ(procedura_riga(riga), attese[riga - 1]) << riga;
    EXPECT_THROW(somma_rettangoli(0, 0.0, 1.0, 0.0), std::invalid_argument);
}

}  // namespace
}  // namespace integrali::test
