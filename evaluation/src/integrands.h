// The eight integrands, each step one rounded double operation in the order of
// the formulas. A failing step calls fallisci(), which leaves the evaluation.
//
// The checks stand where the platform's arithmetic would raise its run-time
// error or set a status flag that the evaluation examines (overflow, invalid,
// division by zero). They are explicit comparisons rather than reads of the
// floating-point environment, so they hold under any optimisation.
#pragma once

#include <cmath>
#include <limits>

#include "integrali/evaluation.h"

namespace integrali::detail {

// Thrown inside the frame only; the frame turns it into its result.
struct Guasto {
    TipoErrore tipo;
    Fase fase;
};

[[noreturn, gnu::cold, gnu::noinline]] inline void fallisci(TipoErrore tipo, Fase fase) {
    throw Guasto{tipo, fase};
}

constexpr double kMassimo = std::numeric_limits<double>::max();

// Power with the whole exponent 2. The correctly rounded square is z * z; as a
// power it fails when the square overflows.
inline double quadrato(double z) {
    const double q = z * z;
    if (q > kMassimo) fallisci(TipoErrore::Overflow, Fase::Quadrato);
    return q;
}

inline double radice(double x) {
    if (x < 0.0) fallisci(TipoErrore::ArgomentoNonValido, Fase::RadiceQuadrata);
    return std::sqrt(x);
}

inline double logaritmo(double x) {
    if (!(x > 0.0)) fallisci(TipoErrore::ArgomentoNonValido, Fase::Logaritmo);
    return std::log(x);
}

// General power base^esponente: invalid for a negative base with a fractional
// exponent, division by zero for 0 raised to a negative exponent, overflow when
// the result is too large. 0^0 is 1.
inline double potenza(double base, double esponente) {
    if (base < 0.0 && esponente != std::trunc(esponente))
        fallisci(TipoErrore::ArgomentoNonValido, Fase::PotenzaN);
    if (base == 0.0 && esponente < 0.0) fallisci(TipoErrore::DivisionePerZero, Fase::PotenzaN);
    const double p = std::pow(base, esponente);
    if (std::isinf(p)) fallisci(TipoErrore::Overflow, Fase::PotenzaN);
    return p;
}

inline double per(double a, double b) {
    const double p = a * b;
    if (std::isinf(p)) fallisci(TipoErrore::Overflow, Fase::Moltiplicazione);
    return p;
}

// ln(z + sqrt(z^2 + 1))
inline double parte_arsinh(double z) {
    const double q = quadrato(z);
    const double s = q + 1.0;
    const double r = radice(s);
    const double t = z + r;
    return logaritmo(t);
}

// ln(z + sqrt(z^2 - 1))
inline double parte_arcosh(double z) {
    const double q = quadrato(z);
    const double s = q - 1.0;
    const double r = radice(s);
    const double t = z + r;
    return logaritmo(t);
}

// 0.5 * ln((1 + z) / (1 - z)), then the status test after the halving.
inline double parte_artanh(double z) {
    const double a = 1.0 + z;
    const double b = 1.0 - z;
    if (b == 0.0) fallisci(TipoErrore::DivisionePerZero, Fase::Divisione);
    const double q = a / b;
    const double l = logaritmo(q);
    const double h = l * 0.5;
    if (!std::isfinite(h)) fallisci(TipoErrore::ErroreVirgolaMobile, Fase::Dimezzamento);
    return h;
}

struct Riga1 {
    static double valore(double z, double) { return parte_arsinh(z); }
};
struct Riga2 {
    static double valore(double z, double) { return parte_arcosh(z); }
};
struct Riga3 {
    static double valore(double z, double) { return parte_artanh(z); }
};
struct Riga4 {
    static double valore(double z, double) { return per(z, parte_arsinh(z)); }
};
struct Riga5 {
    static double valore(double z, double) { return per(z, parte_arcosh(z)); }
};
struct Riga6 {
    static double valore(double z, double) { return per(z, parte_artanh(z)); }
};
// Rows 7 and 8: the logarithm part first, then z^n, then the product.
struct Riga7 {
    static double valore(double z, double n) {
        const double parte = parte_arsinh(z);
        return per(potenza(z, n), parte);
    }
};
struct Riga8 {
    static double valore(double z, double n) {
        const double parte = parte_artanh(z);
        return per(potenza(z, n), parte);
    }
};

}  // namespace integrali::detail
