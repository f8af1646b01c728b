// Helpers for comparing evaluations with reference values written as text.
#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "integrali/evaluation.h"

namespace integrali::test {

// The double a decimal text stands for (correctly rounded), as the reference
// values write their z1, z2, n and z exactly.
inline double numero(std::string_view testo) {
    double v = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    EXPECT_EQ(errore, std::errc{}) << testo;
    EXPECT_EQ(fine, testo.data() + testo.size()) << testo;
    return v;
}

// The value rounded to ten significant digits, the precision of the reference sums.
inline std::string dieci_cifre(double v) {
    std::array<char, 64> b{};
    const auto r = std::to_chars(b.data(), b.data() + b.size(), v, std::chars_format::scientific, 9);
    return std::string(b.data(), r.ptr);
}

inline std::string nome(TipoErrore tipo) {
    switch (tipo) {
    case TipoErrore::ArgomentoNonValido: return "invalid argument";
    case TipoErrore::Overflow: return "overflow";
    case TipoErrore::DivisionePerZero: return "division by zero";
    case TipoErrore::ErroreVirgolaMobile: return "floating-point fault";
    }
    return "?";
}

}  // namespace integrali::test
