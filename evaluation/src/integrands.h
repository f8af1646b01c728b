// The eight integrands, each step one rounded double operation in the order of
// the formulas. Each formula is written once over a set of operations `Op`:
//
// - Diretto: the plain IEEE operations. A step that fails (square root of a
//   negative, logarithm of x <= 0, division by 0, an invalid power, a result
//   too large) yields an infinity or a NaN, which carries through to valore.
// - Controllato: the same operations, each checked where it can fail; the
//   first failing step raises its run-time error.
//
// The rectangle sum runs Diretto in its loop and tests only the sum; when the
// sum stops being finite it evaluates the same z again with Controllato to name
// the step that failed. Both give the same valore wherever nothing fails, and
// Diretto gives a value that is not finite exactly where Controllato fails.
// The checks are explicit comparisons rather than reads of the floating-point
// environment, so they hold under any optimisation.
#pragma once

#include <cfloat>
#include <cmath>

#include "integrali/evaluation.h"

// Every step must be rounded to double before the next one uses it. A build
// that keeps intermediates in wider registers (the x87 unit of 32-bit x86)
// changes iteration counts and sums; it needs SSE2 arithmetic for doubles.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must not carry excess precision");

namespace integrali::detail {

// Thrown inside the frame only; the frame turns it into its result.
struct Guasto {
    TipoErrore tipo;
    Fase fase;
};

[[noreturn, gnu::cold, gnu::noinline]] inline void fallisci(TipoErrore tipo, Fase fase) {
    throw Guasto{tipo, fase};
}

struct Diretto {
    static double quadrato(double z) { return z * z; }
    static double radice(double x) { return std::sqrt(x); }
    static double logaritmo(double x) { return std::log(x); }
    static double dividi(double a, double b) { return a / b; }
    static double dimezza(double x) { return x * 0.5; }
    static double potenza(double base, double esponente) { return std::pow(base, esponente); }
    static double per(double a, double b) { return a * b; }
};

struct Controllato {
    // The power with the whole exponent 2. Its correctly rounded value is the
    // product z * z; as a power it fails when the square overflows.
    static double quadrato(double z) {
        const double q = z * z;
        if (std::isinf(q)) fallisci(TipoErrore::Overflow, Fase::Quadrato);
        return q;
    }
    static double radice(double x) {
        if (x < 0.0) fallisci(TipoErrore::ArgomentoNonValido, Fase::RadiceQuadrata);
        return std::sqrt(x);
    }
    static double logaritmo(double x) {
        if (!(x > 0.0)) fallisci(TipoErrore::ArgomentoNonValido, Fase::Logaritmo);
        return std::log(x);
    }
    static double dividi(double a, double b) {
        if (b == 0.0) fallisci(TipoErrore::DivisionePerZero, Fase::Divisione);
        return a / b;
    }
    // The halving is followed by a status test.
    static double dimezza(double x) {
        const double h = x * 0.5;
        if (!std::isfinite(h)) fallisci(TipoErrore::ErroreVirgolaMobile, Fase::Dimezzamento);
        return h;
    }
    // General power: invalid for a negative base with a fractional exponent,
    // division by zero for 0 raised to a negative exponent, overflow when the
    // result is too large. 0^0 is 1.
    static double potenza(double base, double esponente) {
        if (base < 0.0 && esponente != std::trunc(esponente))
            fallisci(TipoErrore::ArgomentoNonValido, Fase::PotenzaN);
        if (base == 0.0 && esponente < 0.0) fallisci(TipoErrore::DivisionePerZero, Fase::PotenzaN);
        const double p = std::pow(base, esponente);
        if (std::isinf(p)) fallisci(TipoErrore::Overflow, Fase::PotenzaN);
        return p;
    }
    static double per(double a, double b) {
        const double p = a * b;
        if (std::isinf(p)) fallisci(TipoErrore::Overflow, Fase::Moltiplicazione);
        return p;
    }
};

// ln(z + sqrt(z^2 + 1))
template <class Op>
double parte_arsinh(double z) {
    const double q = Op::quadrato(z);
    const double s = q + 1.0;
    const double r = Op::radice(s);
    const double t = z + r;
    return Op::logaritmo(t);
}

// ln(z + sqrt(z^2 - 1))
template <class Op>
double parte_arcosh(double z) {
    const double q = Op::quadrato(z);
    const double s = q - 1.0;
    const double r = Op::radice(s);
    const double t = z + r;
    return Op::logaritmo(t);
}

// 0.5 * ln((1 + z) / (1 - z))
template <class Op>
double parte_artanh(double z) {
    const double a = 1.0 + z;
    const double b = 1.0 - z;
    const double q = Op::dividi(a, b);
    const double l = Op::logaritmo(q);
    return Op::dimezza(l);
}

template <class Op>
struct Riga1 {
    static double valore(double z, double) { return parte_arsinh<Op>(z); }
};
template <class Op>
struct Riga2 {
    static double valore(double z, double) { return parte_arcosh<Op>(z); }
};
template <class Op>
struct Riga3 {
    static double valore(double z, double) { return parte_artanh<Op>(z); }
};
template <class Op>
struct Riga4 {
    static double valore(double z, double) { return Op::per(z, parte_arsinh<Op>(z)); }
};
template <class Op>
struct Riga5 {
    static double valore(double z, double) { return Op::per(z, parte_arcosh<Op>(z)); }
};
template <class Op>
struct Riga6 {
    static double valore(double z, double) { return Op::per(z, parte_artanh<Op>(z)); }
};
// Rows 7 and 8: the logarithm part first, then z^n, then the product.
template <class Op>
struct Riga7 {
    static double valore(double z, double n) {
        const double parte = parte_arsinh<Op>(z);
        return Op::per(Op::potenza(z, n), parte);
    }
};
template <class Op>
struct Riga8 {
    static double valore(double z, double n) {
        const double parte = parte_artanh<Op>(z);
        return Op::per(Op::potenza(z, n), parte);
    }
};

}  // namespace integrali::detail
