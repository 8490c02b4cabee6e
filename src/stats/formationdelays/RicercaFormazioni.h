#pragma once
// Formations of a group of Lotto numbers rated for ambo (any two of their numbers out
// together on one chosen wheel) or for terno (any three): the formations absent longest
// and those whose ambi or terni came out most often over the period.
//
// One reading pass turns the period into tables of the last outing and the frequency of
// every ambo or terno; the searches then walk the formations of the group in a fixed
// order (groups by ascending digit, positions in lexicographic order) and keep the best
// N in one pass. The delay search keeps, among the formations of least "last outing",
// the one met last first, exactly as a rank-by-rank search repeated N times would; the
// frequency searches keep the ranking of a list that is topped up formation by
// formation, ties included.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "stats/formationdelays/InsiemiTerni.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats::ritformazioni {

// The group kinds by the index of their button; 4 has no group.
enum class Gruppo : int { Cadenza = 0, Decina = 1, Figura = 2, Quindicina = 3, Gemelli = 5, Tutti = 6 };

struct ParametriFormazioni {
    int Sorte = 2;                     // 2 ambo, 3 terno
    common::Periodo Periodo;           // draw indexes, from 1
    std::array<bool, 12> Ruote{};      // wheels 1..11; element 0 unused
    Gruppo Tipo = Gruppo::Tutti;
    int Cifra = 0;       // the group digit; -1 every group of the kind in turn
    int Dimensione = 3;  // numbers per formation
    int Risultati = 10;  // formations wanted, 5 to 50
    int Capogioco = 0;   // a number every formation holds; 0 none
    int Precisione = 70; // 60..100: the frequency search over all 90 numbers takes Precisione - 10 candidates
    int Algoritmo = 1;   // 1..4: the window of recent draws that orders the delay search's candidates
    bool Frequenze = false; // the frequency search, else the delay search
    common::Filtro Filtro;

    int QuanteRuote() const; // the chosen wheels
};

// The tables of one reading pass.
class TabelleFormazioni {
public:
    explicit TabelleFormazioni(int sorte);
    int Sorte() const { return sorte_; }
    std::int32_t EstrazioniValide = 0; // T, the analysed draws
    // Candidate scores, for the kind "Tutti" only.
    std::array<std::int32_t, 91> FrequenzaNumeri{};
    std::int32_t MaxFrequenzaNumeri = 0;

    // The ordinal of the last analysed draw with the ambo / terno out, 0 when never.
    std::int32_t Ultima(int a, int b) const { return uu_[Indice(a, b)]; }
    std::int32_t Ultima(int a, int b, int c) const { return uu_[Indice(a, b, c)]; }
    std::int32_t Frequenza(int a, int b) const { return fr_[Indice(a, b)]; }
    std::int32_t Frequenza(int a, int b, int c) const { return fr_[Indice(a, b, c)]; }
    // The rows of the tables: element x of the row of a (or of a, b) is the value of (a, x) or (a, b, x).
    const std::int32_t* RigaUltima(int a, int b = 0) const { return uu_.data() + Riga(a, b); }
    const std::int32_t* RigaFrequenza(int a, int b = 0) const { return fr_.data() + Riga(a, b); }

    // Records an outing of the numbers (distinct, 1..90) at ordinal t.
    void Segna(const int* numeri, int quanti, std::int32_t t);
    // The same for a terno of ascending numbers (1..90) under that order only, for a reading pass
    // that writes each cell once instead of six times; Specchia, after the pass, copies
    // every such cell under the other five orders.
    void SegnaInOrdine(const int* terno, std::int32_t t);
    void Specchia();

private:
    int sorte_;
    std::vector<std::int32_t> uu_, fr_;
    static std::size_t Indice(int a, int b) { return static_cast<std::size_t>(a * 91 + b); }
    static std::size_t Indice(int a, int b, int c) { return static_cast<std::size_t>((a * 91 + b) * 91 + c); }
    std::size_t Riga(int a, int b) const {
        return sorte_ == 2 ? static_cast<std::size_t>(a * 91) : static_cast<std::size_t>((a * 91 + b) * 91);
    }
    void Poni(int a, int b, int c, std::int32_t t);
};

// The reading pass over the period. controllo, when given, is asked before each draw
// index; true stops the pass and gives nothing.
std::optional<TabelleFormazioni> LeggiTabelle(std::span<const common::RecordEstrazione> archivio,
                                              const ParametriFormazioni& p,
                                              const std::function<bool()>& controllo = {});

// The numbers of the groups of the kind and digit, each in walk order, in the order the
// searches take them; candidati are the walk order of "Tutti".
std::vector<std::vector<int>> GruppiFormazioni(Gruppo tipo, int cifra, const std::vector<int>& candidati);
// The walk order of "Tutti" for the search of the parameters.
std::vector<int> CandidatiTutti(const TabelleFormazioni& t, const ParametriFormazioni& p);
// Whether the capogioco is accepted for the kind and digit (a digit from 1, or Gemelli,
// asks it to be one of the group's numbers).
bool CapogiocoAmmesso(Gruppo tipo, int cifra, int capogioco);

// Where a search is when it asks whether to stop: the group (from 0) and the positions
// (indexes into the group's walk order, from 0) taken so far.
struct PuntoRicerca {
    int Gruppo = 0;
    int Profondita = 0; // positions taken, 1 at each value of the first position
    std::array<int, 10> Posizioni{};
    int QuantiNumeri = 0; // numbers of the group's walk
    bool Fermabile = false; // a stop asked here ends the search
    double Avanzamento = 0; // the share of the whole search done, 0 to 1
};
// Asked at each value of the first position, at each stop point and, below the stop
// points, every so many steps, so that a stop is heard at once whatever the size; true
// stops the search when the point is Fermabile.
using ControlloRicerca = std::function<bool(const PuntoRicerca&)>;

// A formation found: its numbers in walk order and the search's value.
struct FormazioneTrovata {
    std::vector<int> Numeri;
    std::int64_t Valore = 0; // the last outing (delay search) or the frequency
};

struct EsitoRicerca {
    std::vector<FormazioneTrovata> Trovate; // in the order the rows are written
    bool Interrotta = false;
    PuntoRicerca Arresto; // where it stopped
};

// The search of the parameters over the tables: the best formations, the first row first
// (the delay search: by rank; the frequency search for ambo: from the greatest frequency;
// for terno: in the order of its classification).
EsitoRicerca CercaFormazioni(const TabelleFormazioni& t, const ParametriFormazioni& p,
                             const ControlloRicerca& controllo = {});
// The same within other limits for the lists of best sets that bound the terno searches (the
// window's are the defaults).
EsitoRicerca CercaFormazioni(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& controllo,
                             const LimitiInsiemi& limiti);

// The values of a row.
struct RigaFormazione {
    std::string Testo; // the numbers ascending, "@@" joined by "."
    std::int32_t Ritardo = 0, Frequenza = 0, RitardoMedio = 0;
    std::int32_t RitardoMassimo = 0; // ambo only
};
// The row of a formation: delay, frequency and mean delay from the tables; for ambo the
// greatest past delay from a pass over the archive, which counts the numbers the number
// restriction refuses only when contaRifiutati.
RigaFormazione RigaDiFormazione(std::span<const common::RecordEstrazione> archivio, const ParametriFormazioni& p,
                                const TabelleFormazioni& t, std::vector<int> numeri, bool contaRifiutati);
// The greatest stretch of analysed draws between two outings for ambo of the numbers.
std::int32_t RitardoMassimoFormazione(std::span<const common::RecordEstrazione> archivio,
                                      const ParametriFormazioni& p, const std::vector<int>& numeri,
                                      bool contaRifiutati);

// "@@" joined by ".".
std::string TestoFormazione(const std::vector<int>& numeri);

// Each draw of the period that the draw restrictions accept, in index order: visita(d, record).
template <class Visita>
void PerOgniEstrazione(std::span<const common::RecordEstrazione> archivio, const ParametriFormazioni& p,
                       Visita&& visita) {
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = std::max<std::int32_t>(1, p.Periodo.Inizio); d <= fine; ++d) {
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) visita(d, rec);
    }
}
// The chosen wheels of the draw that have numbers, in wheel order: ruota(five numbers)
// answers false to leave the others. Gives the chosen wheels without numbers met.
template <class Ruota>
int PerOgniRuota(const ParametriFormazioni& p, const common::RecordEstrazione& rec, Ruota&& ruota) {
    int vuote = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        const std::uint8_t* numeri = rec.Ruote[w - 1];
        if (numeri[0] == 0) {
            ++vuote;
            continue;
        }
        if (!ruota(numeri)) break;
    }
    return vuote;
}

// The groups searched when no digit is chosen.
std::vector<int> CifreGruppo(Gruppo tipo);

} // namespace stats::ritformazioni
