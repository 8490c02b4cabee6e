#pragma once
// The repetition method: from a chosen draw of one wheel, walk the Lotto archive back and
// find the draws where its numbers, ambi or terni, or the ambi of one decina or quindicina,
// came out again. Each found draw is laid out with the draws at chosen distances around it
// in a 25-row grid (row 0 the found draw, rows 1..12 before it, 13..24 after it); the rows
// the user ticks are counted into rankings of numbers, ambi and decine.
//
// The window drives the walk one found draw at a time (it may wait for the user between two),
// renders the grid this search builds and asks it to count; the tables grow as rows are
// counted and a ranking is one sort of them.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace forecast::trevanza {

inline constexpr int RigheGriglia = 25;

// The kind of search, as the window's state keeps it (6 is the terni choice before a search).
enum class TipoTrevanza : int { Numeri = 1, Ambi = 2, Decine = 3, Terni = 7 };

// How a grid or panel cell is marked; the window turns a mark into colours.
enum Segno : int {
    Nessuno = 0,
    // ambi kinds 1..5: identical isotopic, lateral isotopic, identical other position,
    // lateral other position, one isotopic and one not
    AmboIdentico = 1,
    AmboLaterale = 2,
    AmboIdenticoNonIsotopo = 3,
    AmboLateraleNonIsotopo = 4,
    AmboMisto = 5,
    Ripetuto = 6,      // a repeated number of the numbers and terni searches
    ClasseBase = 10,   // ClasseBase + d - 1: the colour pair of class d
    AmbiUgualiBase = 30 // AmbiUgualiBase + ci: the equal-ambi colour pair ci (0..12)
};

struct ParametriTrevanza {
    TipoTrevanza Tipo = TipoTrevanza::Numeri;
    int Ruota = 1;                  // 1 Bari .. 11 Nazionale
    common::Periodo Periodo;        // the search range
    std::array<int, 5> Scelti{};    // the chosen draw's numbers shown at positions 1..5, 0 = none
    std::int32_t Ripetizioni = 0;   // the repetition target as typed; 0 = the kind's default

    // Numbers search.
    int Modo = 0;                   // 0 all chosen, 1 one of them, 2 in total, 3 one given number
    bool Isotopi = true;            // same position
    bool NonIsotopi = false;        // another position
    std::int32_t NumeroDeterminato = 0;
    std::array<bool, 5> Posizioni{true, true, true, true, true};

    // Ambi search: kinds 1..5 at 0..4.
    std::array<bool, 5> TipiAmbo{true, true, false, false, false};

    // Terni search.
    bool LateraliTerni = false;

    // Decina search and the class colouring.
    bool Quindicine = false;
    int DecinaCercata = 1;          // 1..9 (quindicine 1..6)
    std::array<bool, 9> DecineValutate{true, true, true, true, true, true, true, true, true};
    bool EvidenziazioneAmbi = false; // the equal-ambi highlighting is on: the classes are not coloured
    bool ClassificaDecine = false;   // the decine ranking is the one chosen

    // The grid: distance of each row from the found draw, whether it is shown, counted, and
    // the column it is counted into.
    std::array<int, RigheGriglia> Spostamenti{};
    std::array<bool, RigheGriglia> Vedi{};
    std::array<bool, RigheGriglia> Quale{};
    std::array<int, RigheGriglia> Destinazione{};
    bool ValutaUnaVolta = false;    // a draw is counted once in the whole search
};

// The grid distances of the window's defaults: A..L at -12..-1, M at 0, N..Y at +1..+12.
std::array<int, RigheGriglia> SpostamentiPredefiniti();

struct CellaGriglia {
    int Numero = 0;
    bool Vuota = true;
    bool Grassetto = false;
    int Segno = Nessuno;
};

struct RigaGriglia {
    std::int32_t Estrazione = 0; // the draw shown, 0 when the row is empty
    std::array<CellaGriglia, 5> Celle{};
};

struct Griglia {
    std::array<RigaGriglia, RigheGriglia> Righe{};
    // PesoDecinaRiga: the ambi that class d (1..9) forms in row r.
    std::array<std::array<std::int32_t, RigheGriglia>, 10> Peso{};
};

// The ranking tables of one search.
struct Classifiche {
    std::vector<std::array<std::int32_t, RigheGriglia>> UscitePerRiga =
        std::vector<std::array<std::int32_t, RigheGriglia>>(91); // class 0..90, column
    std::array<std::int32_t, 91> TotaleUscite{};
    std::int32_t MassimoUscite = 0;
    std::vector<std::array<std::int32_t, 6>> UscitePosizione = std::vector<std::array<std::int32_t, 6>>(91);
    // AmbiPerRiga[a * 91 + b][column] for a <= b; TotaleAmbi the same summed over the columns.
    std::vector<std::array<std::int32_t, RigheGriglia>> AmbiPerRiga =
        std::vector<std::array<std::int32_t, RigheGriglia>>(91 * 91);
    std::vector<std::int32_t> TotaleAmbi = std::vector<std::int32_t>(91 * 91);
    std::array<std::array<std::int32_t, RigheGriglia>, 10> PunteggioDecine{};
    std::array<std::int32_t, 6> RicorrenzePosizione{}; // positions 1..5
    std::array<std::int32_t, 6> RicorrenzeAmbi{};      // kinds 1..5
};

enum class ErroreTrevanza {
    Nessuno,
    NessunNumero,        // numbers search, no chosen number
    NumeroDeterminato,   // "del n.": no position or no number above 0
    NessunTipoAmbo,
    NessunaEstrazione,   // ambi search, no chosen number
    NessunaDecina,
    NessunaDecinaValutata,
};

class RicercaTrevanza {
public:
    RicercaTrevanza(std::span<const common::RecordEstrazione> archivio, const ParametriTrevanza& p);

    // Why the search can't run, before the walk.
    ErroreTrevanza Errore() const { return errore_; }
    enum class Passo { Trovata, Fine, Continua };
    // Walks back to the next found draw and lays out its grid: Fine when the stop rule was
    // met after the last visited draw or the range is exhausted, Continua after massimo draws
    // visited without a find (the caller may yield and go on).
    Passo Avanza(int massimo);
    bool Prossima() {
        Passo p;
        while ((p = Avanza(1 << 30)) == Passo::Continua) {}
        return p == Passo::Trovata;
    }
    // The rows counted, and where, as the user may change them between two found draws.
    void ImpostaRigheContate(const std::array<bool, RigheGriglia>& quale,
                             const std::array<int, RigheGriglia>& destinazione, bool valutaUnaVolta) {
        p_.Quale = quale;
        p_.Destinazione = destinazione;
        p_.ValutaUnaVolta = valutaUnaVolta;
    }
    // The draw found last and its grid.
    std::int32_t Corrente() const { return corrente_; }
    Griglia& GrigliaCorrente() { return griglia_; }
    const Griglia& GrigliaCorrente() const { return griglia_; }
    // The kind of match at each position 1..5 of the found draw (ambi search).
    const std::array<int, 6>& TipoAmboPosizione() const { return tipoAmbo_; }
    // The weight of the searched class in the found draw (decina search).
    std::int32_t AmbiDecinaEstrazione() const { return ambiDecina_; }
    // Terni found so far.
    std::int32_t TerniTrovati() const { return terniTrovati_; }
    // Whether the walk has reached a draw yet: a period that leaves none to walk counts nothing.
    bool Visitata() const { return visitato_; }

    // Counts the ticked rows of the grid into the tables (the grid as shown: bold cells hold
    // the repetitions and are not counted as numbers). With the decine ranking chosen, the
    // counted rows' classes are coloured.
    void Conta(Griglia& g);
    void Conta() { Conta(griglia_); }

    const Classifiche& Tabelle() const { return tabelle_; }
    const ParametriTrevanza& Parametri() const { return p_; }
    // The values each kind stops at.
    std::int32_t Soglia() const { return soglia_; }
    // The sum of the repetitions the kind's stop rule reads; the decina search's running total.
    std::int32_t TotaleDecine() const { return tabelle_.UscitePerRiga[0][0]; }

private:
    bool Fermata() const;
    bool Confronta(const std::array<int, 5>& n);
    void CaricaRighe(std::int32_t k);
    void ValutaDecinaRiga(int d, int r, bool primaRiga);
    std::array<int, 5> Numeri(std::int32_t k) const;

    std::span<const common::RecordEstrazione> archivio_;
    ParametriTrevanza p_;
    ErroreTrevanza errore_ = ErroreTrevanza::Nessuno;
    std::int32_t soglia_ = 0;
    std::array<int, 6> cercati_{};            // NumeriCercati / I / T, positions 1..5
    std::array<int, 6> latMeno_{}, latPiu_{}; // laterals, positions 1..5
    std::int32_t prossimo_ = 0;               // the next draw to visit
    bool visitato_ = false;                   // a draw was visited: the stop rule applies
    std::int32_t corrente_ = 0;
    Griglia griglia_;
    std::array<int, 5> segniRiga0_{};
    std::array<int, 6> tipoAmbo_{};
    std::int32_t ambiDecina_ = 0;
    std::int32_t terniTrovati_ = 0;
    std::vector<bool> valutate_;
    Classifiche tabelle_;
};

// The weight of a class among five numbers: the ambi its members form.
std::int32_t PesoClasse(int membri);

// One item of the ranking list: its label, total and one count per grid row.
struct VoceClassifica {
    std::string Etichetta;
    std::string Totale;
    std::array<std::int32_t, RigheGriglia> PerRiga{};
    int Classe = 0; // the number of a numbers-ranking item, 0 otherwise
};

// The list: scelta 0 numbers, 1 ambi, 2 decine (for the kinds 1, 2 and 7); the decina search
// ranks its classes. At most n items (the decine ranking always lists its nine).
std::vector<VoceClassifica> Classifica(const Classifiche& t, TipoTrevanza tipo, int scelta, bool quindicine,
                                       int n);

// The equal-ambi highlighting: the twelve panel lines before the chosen draw (pannello[p],
// p = 1..12, 0 for "--") against grid rows 1..24. Marks both and answers the panel's marks
// (Segno per cell, lines 1..12).
std::array<std::array<int, 5>, 13> EvidenziaAmbiUguali(const std::array<std::array<int, 5>, 13>& pannello,
                                                       Griglia& g, bool laterali);

} // namespace forecast::trevanza
