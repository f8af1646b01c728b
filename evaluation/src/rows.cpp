#include <stdexcept>

#include "integrali/evaluation.h"
#include "rectangle_sum.h"

namespace integrali {
namespace {

template <template <class> class Riga>
std::string procedura(double z1, double z2, double n, const Formato& formato) {
    const Dettaglio d = detail::somma<Riga>(z1, z2, n);
    if (d.fallita) throw ErroreRuntime(d.tipo, d.fase);
    return testo_risultato(d.somma, formato);
}

}  // namespace

std::string prima(double z1, double z2, double n, const Formato& f) { return procedura<detail::Riga1>(z1, z2, n, f); }
std::string seconda(double z1, double z2, double n, const Formato& f) { return procedura<detail::Riga2>(z1, z2, n, f); }
std::string terza(double z1, double z2, double n, const Formato& f) { return procedura<detail::Riga3>(z1, z2, n, f); }
std::string quarta(double z1, double z2, double n, const Formato& f) { return procedura<detail::Riga4>(z1, z2, n, f); }
std::string quinta(double z1, double z2, double n, const Formato& f) { return procedura<detail::Riga5>(z1, z2, n, f); }
std::string sesta(double z1, double z2, double n, const Formato& f) { return procedura<detail::Riga6>(z1, z2, n, f); }
std::string settima(double z1, double z2, double n, const Formato& f) { return procedura<detail::Riga7>(z1, z2, n, f); }
std::string ottava(double z1, double z2, double n, const Formato& f) { return procedura<detail::Riga8>(z1, z2, n, f); }

ProceduraRiga procedura_riga(int riga) noexcept {
    static constexpr ProceduraRiga righe[] = {prima, seconda, terza, quarta, quinta, sesta, settima, ottava};
    if (riga < 1 || riga > 8) return nullptr;
    return righe[riga - 1];
}

Dettaglio somma_rettangoli(int riga, double z1, double z2, double n) {
    switch (riga) {
    case 1: return detail::somma<detail::Riga1>(z1, z2, n);
    case 2: return detail::somma<detail::Riga2>(z1, z2, n);
    case 3: return detail::somma<detail::Riga3>(z1, z2, n);
    case 4: return detail::somma<detail::Riga4>(z1, z2, n);
    case 5: return detail::somma<detail::Riga5>(z1, z2, n);
    case 6: return detail::somma<detail::Riga6>(z1, z2, n);
    case 7: return detail::somma<detail::Riga7>(z1, z2, n);
    case 8: return detail::somma<detail::Riga8>(z1, z2, n);
    default: throw std::invalid_argument("row must be 1 to 8");
    }
}

}  // namespace integrali
