#include <array>
#include <charconv>
#include <string_view>

#include "integrali/evaluation.h"

namespace integrali {

std::string testo_risultato(double valore, const Formato& formato) {
    // Fixed notation with five decimals, correctly rounded from the double's
    // exact value; a double above 2^53 shows its own integer digits. The
    // largest double has 309 integer digits.
    std::array<char, 400> buffer{};
    const auto [fine, errore] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), valore, std::chars_format::fixed, 5);
    if (errore != std::errc{}) return std::string(formato.separatore);  // not reached for finite values
    std::string_view testo(buffer.data(), static_cast<std::size_t>(fine - buffer.data()));

    // Drop the trailing zeros of the decimals, keep the separator.
    while (testo.back() == '0') testo.remove_suffix(1);

    bool negativo = false;
    if (!testo.empty() && testo.front() == '-') {
        testo.remove_prefix(1);
        negativo = testo != "0.";  // a value that rounds to zero shows no minus sign
    }

    std::string risultato;
    risultato.reserve(testo.size() + 8);
    if (negativo) risultato += formato.meno;
    for (const char c : testo) {
        if (c == '.')
            risultato += formato.separatore;
        else
            risultato += c;
    }
    return risultato;
}

}  // namespace integrali
