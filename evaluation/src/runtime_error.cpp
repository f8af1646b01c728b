/*
 * Builds the exception that evaluation raises. Each ErroreRuntime keeps a kind and a phase. Its
 * what() text is put together once, at construction, as the kind's text followed by the phase's
 * text in parentheses. numero() turns the kind into a fixed number through numero_errore.
 */
#include "integrali/evaluation.h"

namespace integrali {
namespace {

const char* testo_tipo(TipoErrore tipo) noexcept {
    switch (tipo) {
    case TipoErrore::ArgomentoNonValido: return "Argomento non valido";
    case TipoErrore::Overflow: return "Overflow";
    case TipoErrore::DivisionePerZero: return "Divisione per zero";
    case TipoErrore::ErroreVirgolaMobile: return "Errore di calcolo in virgola mobile";
    }
    // Reached only for a value outside the four listed kinds, such as one cast from an integer;
    // the generic text is used.
    return "Errore";
}

const char* testo_fase(Fase fase) noexcept {
    switch (fase) {
    case Fase::Quadrato: return "il quadrato di z supera il massimo numero rappresentabile";
    case Fase::RadiceQuadrata: return "radice quadrata di un numero negativo";
    case Fase::Logaritmo: return "logaritmo di un numero non positivo";
    case Fase::Divisione: return "divisione per 1 - z con z = 1";
    case Fase::Dimezzamento: return "risultato non valido nel calcolo di artanh z";
    case Fase::PotenzaN: return "potenza z^n non calcolabile";
    case Fase::Moltiplicazione: return "il prodotto supera il massimo numero rappresentabile";
    case Fase::Prodotto: return "prodotto non valido nella somma dei rettangoli";
    case Fase::Somma: return "la somma supera il massimo numero rappresentabile";
    case Fase::Avanzamento: return "il passo 0.000001 non fa più avanzare z: l'intervallo è troppo lontano da 0";
    case Fase::Conversione: return "il numero inserito supera il massimo numero rappresentabile";
    }
    // A phase outside the list gives an empty text, so the message ends in " ()".
    return "";
}

// For example, Overflow with Fase::Somma gives "Overflow (la somma supera il massimo numero
// rappresentabile)".
std::string messaggio(TipoErrore tipo, Fase fase) {
    std::string testo = testo_tipo(tipo);
    testo += " (";
    testo += testo_fase(fase);
    testo += ")";
    return testo;
}

}  // namespace

int numero_errore(TipoErrore tipo) noexcept {
    switch (tipo) {
    case TipoErrore::ArgomentoNonValido: return 5;
    case TipoErrore::Overflow: return 6;
    case TipoErrore::DivisionePerZero: return 11;
    case TipoErrore::ErroreVirgolaMobile: return 16;
    }
    // A kind outside the list gives 0.
    return 0;
}

// The message is built while the base class is constructed, so what() never changes afterwards.
ErroreRuntime::ErroreRuntime(TipoErrore tipo, Fase fase)
    : std::runtime_error(messaggio(tipo, fase)), tipo_(tipo), fase_(fase) {}

int ErroreRuntime::numero() const noexcept { return numero_errore(tipo_); }

}  // namespace integrali
