// Integral evaluation: the rectangle sums of the eight integrands built on the
// inverse hyperbolic functions, and the two conversions the calculator needs
// (Number entry: text to double; Result text: double to text).
//
// No window code and no global state. Every double operation is rounded on its
// own, in the order the formulas give, so the iteration counts, the sums and the
// shown texts are reproducible to the last digit.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace integrali {

// How a Result text spells its decimal separator and its minus sign (UTF-8).
struct Formato {
    std::string_view separatore = ".";
    std::string_view meno = "-";
};

// The four kinds of run-time error that stop an evaluation.
enum class TipoErrore {
    ArgomentoNonValido,   // square root of a negative, logarithm of x <= 0, invalid power
    Overflow,             // a result too large for a double (and a z that no longer advances)
    DivisionePerZero,     // a divisor of 0, and 0 raised to a negative exponent
    ErroreVirgolaMobile,  // a status test found overflow, invalid or division by zero set
};

// The step at which a run-time error was raised.
enum class Fase {
    Quadrato,         // power z^2 of the arsinh / arcosh part
    RadiceQuadrata,   // square root of the arsinh / arcosh part
    Logaritmo,        // natural logarithm of any part
    Divisione,        // (1 + z) / (1 - z) of the artanh part
    Dimezzamento,     // status test after the halving of the artanh part
    PotenzaN,         // power z^n of rows 7 and 8
    Moltiplicazione,  // outer factor times the logarithm part
    Prodotto,         // status test after valore * passo
    Somma,            // status test after product + somma
    Avanzamento,      // z + 0.000001 gave z back: the loop could never end
    Conversione,      // Number entry: a number above the largest double
};

// The run-time error: raised at the failing step; nothing is returned with it.
class ErroreRuntime : public std::runtime_error {
public:
    ErroreRuntime(TipoErrore tipo, Fase fase);

    TipoErrore tipo() const noexcept { return tipo_; }
    Fase fase() const noexcept { return fase_; }
    // The error number shown in the error box.
    int numero() const noexcept;
    // what() holds the Italian text shown in the error box.

private:
    TipoErrore tipo_;
    Fase fase_;
};

int numero_errore(TipoErrore tipo) noexcept;

// The eight row procedures, one per row of the table. Each returns somma as a
// Result text, or throws ErroreRuntime. Only rows 7 and 8 use n.
std::string prima(double z1, double z2, double n, const Formato& formato = {});    // arsinh z
std::string seconda(double z1, double z2, double n, const Formato& formato = {});  // arcosh z
std::string terza(double z1, double z2, double n, const Formato& formato = {});    // artanh z
std::string quarta(double z1, double z2, double n, const Formato& formato = {});   // z arsinh z
std::string quinta(double z1, double z2, double n, const Formato& formato = {});   // z arcosh z
std::string sesta(double z1, double z2, double n, const Formato& formato = {});    // z artanh z
std::string settima(double z1, double z2, double n, const Formato& formato = {});  // z^n arsinh z
std::string ottava(double z1, double z2, double n, const Formato& formato = {});   // z^n artanh z

using ProceduraRiga = std::string (*)(double z1, double z2, double n, const Formato& formato);

// The row procedure of row 1 to 8; nullptr for any other number.
ProceduraRiga procedura_riga(int riga) noexcept;

// The course of one rectangle sum, as the tests and the benchmarks look at it.
struct Dettaglio {
    std::int64_t iterazioni = 0;  // products added to somma
    double prima_z = 0;           // z1 + 0.0001, the first z tested
    double ultima_z = 0;          // the last z summed (meaningless when iterazioni == 0)
    double somma = 0;             // the sum so far (the result when the sum completed)
    bool fallita = false;
    TipoErrore tipo = TipoErrore::ArgomentoNonValido;  // when fallita
    Fase fase = Fase::Logaritmo;                       // when fallita
    double z_fallita = 0;                              // z of the failing iteration
};

// How a rectangle sum is spread over threads. Whatever the values, the result
// is the one the sum gives on a single thread, bit for bit.
struct Suddivisione {
    int thread = 0;                  // 0: one per processor the process may run on; at most 1024
    std::int64_t blocco = 4096;      // iterations of one block, 1 to 65536
    int blocchi_per_thread = 8;      // blocks laid out per thread in one round, 1 to 64
};

// Runs the rectangle sum of row 1 to 8 and reports its course instead of
// throwing. A long interval is spread over every processor the process may run
// on; a short one runs on the calling thread. Throws std::invalid_argument for
// a row outside 1 to 8.
Dettaglio somma_rettangoli(int riga, double z1, double z2, double n);
// The same, spread as given; the calling thread is one of the threads.
Dettaglio somma_rettangoli(int riga, double z1, double z2, double n, const Suddivisione& suddivisione);
// The sum as it is defined: every iteration in order on the calling thread.
Dettaglio somma_sequenziale(int riga, double z1, double z2, double n);

// The processors the process may run on (its affinity mask); at least 1.
int processori_disponibili() noexcept;

// The threads somma_rettangoli and the row procedures spread the interval from
// z1 to z2 over: 1 (the calling thread alone) below about 131,072 iterations,
// then one per 65,536 iterations up to every processor the process may run on.
int thread_per_intervallo(double z1, double z2) noexcept;

// The z after `passi` advances from z, each one the rounded addition
// z + 0.000001, as the rectangle sum takes them; counted where the advance is
// constant rather than walked.
double avanza(double z, std::int64_t passi) noexcept;

// Number entry: the longest leading part of the text that reads as a number
// (an optional "+" or "-", digits, at most one "."; no exponent, no blanks);
// 0 when there is none. Throws ErroreRuntime (overflow) for a number above the
// largest double; a number too small for a double reads as 0.
double numero_da_testo(std::string_view testo);

// Result text: the pattern "0.#####": at least one integer digit, at most five
// decimals, rounded, trailing zeros dropped, the separator always written.
// A value that rounds to zero shows as "0." without a minus sign.
std::string testo_risultato(double valore, const Formato& formato = {});

}  // namespace integrali
