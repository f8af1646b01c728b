#include <charconv>
#include <cstddef>
#include <system_error>

#include "integrali/evaluation.h"

namespace integrali {
namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double numero_da_testo(std::string_view testo) {
    // Find the longest leading part of the form [+-] digits [. digits] with at
    // least one digit; anything after it is ignored.
    std::size_t i = 0;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        negativo = testo[i] == '-';
        ++i;
    }
    const std::size_t inizio_cifre = i;
    std::size_t cifre = 0;
    std::size_t cifre_intere_non_zero = 0;
    while (i < testo.size() && cifra(testo[i])) {
        if (testo[i] != '0' || cifre_intere_non_zero > 0) ++cifre_intere_non_zero;
        ++cifre;
        ++i;
    }
    if (i < testo.size() && testo[i] == '.') {
        std::size_t j = i + 1;
        while (j < testo.size() && cifra(testo[j])) {
            ++cifre;
            ++j;
        }
        // A lone "." after the digits belongs to the number ("5." is 5).
        if (cifre > 0) i = j;
    }
    if (cifre == 0) return 0.0;

    // from_chars reads the unsigned part; the sign is applied afterwards, so a
    // "+" needs no special case and "-0" keeps its sign.
    const char* primo = testo.data() + inizio_cifre;
    const char* ultimo = testo.data() + i;
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(primo, ultimo, valore, std::chars_format::fixed);
    if (errore == std::errc::result_out_of_range) {
        // Out of range: too large when the integer part is not all zeros,
        // otherwise too small, which reads as 0.
        if (cifre_intere_non_zero > 0) throw ErroreRuntime(TipoErrore::Overflow, Fase::Conversione);
        valore = 0.0;
    } else if (errore != std::errc{} || fine != ultimo) {
        return 0.0;  // cannot happen for the prefix found above
    }
    return negativo ? -valore : valore;
}

}  // namespace integrali
