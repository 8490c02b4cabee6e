#pragma once
// The lunghetta of one Lotto wheel: a run of N tabulati over consecutive search draws. Each
// tabulato appends to two texts per number: the Omnia side (the numbers paired, in the draws
// before the search draw, with three numbers of its cinquine: the pairing search) and the
// tabulato side (how often each number was the first follower, in its group, of the five
// numbers of the search draw: the follow-up engine).
#include "common/RecordEstrazione.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rational::lunghette {

// The minimum percentages offered: the tabulato scale of the counts 1 to 18.
inline constexpr std::array<std::string_view, 18> PercentualiMinime{
    "10", "20", "30", "40", "50", "60", "70", "80", "90", "91", "92", "93", "94", "95", "96", "97", "98", "99"};

// How one tabulato counts: on wheel W, the last V outings of each number up to the tabulato
// draw, within a colpi limit, towards its own group or every group, plain or by the decina
// pairs of the quindicine ("Libro").
struct OpzioniTabulato {
    int Ruota = 1;        // wheel W, 1..11
    int Volte = 27;       // V
    int LimiteColpi = 0;  // 0 none, 1..3
    int Ampiezza = 15;    // 10 decine, 15 quindicine
    bool Tutti90 = false; // followers in every group, not only in the number's own
    bool Libro = false;
};

// The counts a tabulato is marked from: [m * 91 + n], how often n followed m. With every group
// and the book this is the slot of n's quindicina, the only one the marking reads.
using ConteggiTabulato = std::vector<std::int32_t>;

// The counting of the four variants over one table, its indexes built once for a run.
class ContatoreTabulati {
public:
    ContatoreTabulati(const common::TabellaEstrazioni& tabella, const OpzioniTabulato& o);
    ConteggiTabulato Conta(std::int32_t tabulato) const;

private:
    OpzioniTabulato opzioni_;
    rational::seguito::Indici indici_;
};

// The group 1..9 or 1..6 of n for a group width of 10 or 15.
int GruppoDi(int n, int ampiezza);

// The mark a count leaves on the tabulato text: "0" up to 5, "1" to "4" for 6 to 9, "5" from 10
// (counts above 100 included).
char MarcaConteggio(std::int64_t v);
// The one-character code of a count in the summary grid: "." for 0, the digit, "A".."Z" and
// the six characters after "Z", "a".."z" for 10..67, "*" from 68; empty below 0.
std::string CarattereConteggio(std::int64_t v);

// The texts a run (or a file) holds per number 1..90.
struct TestiLunghetta {
    std::array<std::string, 91> Omnia, Tabulati, EstrattiOmnia;
    std::array<std::int32_t, 91> Segnalazioni{};
};

// Appends the tabulato's marks: for every n and each search number m (in n's group unless every
// group counts), "S" when n never followed m, the mark of the count when it reaches the
// threshold (1..18, the position of the minimum percentage).
void SegnaTabulato(const ConteggiTabulato& c, const std::array<int, 5>& numeri, const OpzioniTabulato& o,
                   int indicePercMinima, TestiLunghetta& l);

// Appends the Omnia marks of tabulato `contatore` from the pairing search of its search draw:
// the five numbers of wheel W get the counter, their correlated numbers a point each (the
// counter's first digit), numbers without any correlated one a "0". Totale reads the pairs of
// every calculation wheel, else those of W. Returns the five numbers.
std::array<int, 5> ElaboraEstrattiOmnia(const forecast::pairingsearch::AbbinamentiTrovati& a, int ruota, bool totale,
                                        int contatore, TestiLunghetta& l);

struct ParametriLunghetta {
    OpzioniTabulato Opzioni;
    std::array<bool, 12> Ruote{};                       // calculation wheels 1..11
    int NumeroRuote = 0;                                // as counted for the progress (10 for all wheels)
    forecast::pairingsearch::Scostamenti Scostamenti{}; // the offsets the Omnia step analyses
    std::int32_t Inizio = 1;                            // first draw of the period
    std::int32_t Ricerca = 0;                           // the search draw before the run
    std::int32_t Tabulato = 0;                          // the tabulato draw before the run
    int NumeroTabulati = 5;
    bool Unica = false;  // one tabulato at the tabulato draw serves every search draw
    bool Totale = false; // the Omnia correlations over every calculation wheel
    int IndicePercMinima = 6;
};

struct Lunghetta {
    TestiLunghetta Testi;
    int Fatti = 0;           // tabulati completed
    bool ErroreData = false; // a search draw fell before the period's start
    bool Fermata = false;
    std::int32_t Ricerca = 0;  // where the search draw ended
    std::int32_t Tabulato = 0; // where the tabulato draw ended
};

// The search draws of the run: each step back refuses to go below draw 1, each step forward
// beyond the last draw, as the date buttons do.
std::vector<std::int32_t> PassiLunghetta(std::int32_t da, int n, std::int32_t ultima);

// Where a run stands: the tabulato under way, its search and tabulato draws, the five numbers
// of the search draw.
struct PassoLunghetta {
    int Contatore = 0;
    std::int32_t Ricerca = 0, Tabulato = 0;
    std::array<int, 5> Numeri{};
};

// The run. progresso gets the progress value (the maximum is N x NumeroRuote x 2); passo is told
// of each tabulato as it starts, before its period check; stop is asked then and ends the run
// with the tabulati done so far.
Lunghetta GeneraLunghetta(std::span<const common::RecordEstrazione> archivio,
                          const common::TabellaEstrazioni& tabella, const ParametriLunghetta& p,
                          const std::function<void(double)>& progresso = {}, const std::function<bool()>& stop = {},
                          const std::function<void(const PassoLunghetta&)>& passo = {});

} // namespace rational::lunghette
