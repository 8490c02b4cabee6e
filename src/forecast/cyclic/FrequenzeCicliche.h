#pragma once
// Cyclic frequencies: the period cut into cycles (runs of N draws, the N draws after each
// outing of a pilot number, or calendar months, grouped or not), and for every number, pair,
// terzina, quartina, ambo or terzina/quartina counted by ambo its outings in each cycle, its
// current delay, its cycles of presence and its outings in the cycle after the period; the
// rows ranked by the chosen key and cut to the chosen number. Lotto and SuperEnalotto draws
// go through the one calculation: the six SuperEnalotto numbers are read as one wheel of six.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace forecast::cicliche {

// What is counted, in the order of the window's list.
enum class Sorte { Estratti, Coppie, TerzinePerEstratto, QuartinePerEstratto, Ambi, TerzinePerAmbo, QuartinePerAmbo };

// How many numbers an element of the kind holds, and whether its outings are counted by ambo.
int NumeriPerSorte(Sorte s);
bool PerAmbo(Sorte s);

// The ordering key: none (numeric order), current delay, total outings, cycles of presence,
// or the outings of one month (cycle Mese of the grouped months).
enum class Criterio { Numerico, Ritardo, Frequenza, Presenze, FrequenzaMese };

enum class Suddivisione { Cicli, Mesi };

struct ParametriCicli {
    common::Periodo Periodo; // the period as the period check settled it
    Sorte Tipo = Sorte::Estratti;
    // Lotto only: the SuperEnalotto draws are read whole.
    std::array<bool, 12> Ruote{};                                      // 1 to 11
    std::array<bool, 6> Posizioni{false, true, true, true, true, true}; // 1 to 5, number kinds only
    Suddivisione Divisione = Suddivisione::Cicli;
    std::int32_t EstrazioniPerCiclo = 18;
    std::int32_t Pilota = 0; // 1 to 90 starts a cycle after each of its outings; 0 = none
    std::array<bool, 13> Mesi{};  // 1 to 12, month division only
    bool Raggruppa = false;       // the same month of every year is one cycle
    bool OnniPresenti = false;    // only elements with outings in every cycle
    Criterio Ordine = Criterio::Frequenza;
    int Mese = 1;                 // 1 to 12, for Criterio::FrequenzaMese
    std::int32_t QuantiRisultati = 100;
    common::Filtro Filtro;
    // Polled between blocks of work; true cuts the run short.
    std::function<bool()> Stop;
    // Told the progress bar's value at each first number of the walk (ValoreAvanzamento).
    std::function<void(int)> Avanzamento;
};

// The outings of one row in cycles 1..NumeroCicli. The rows of a result read them from one
// table of their own, which they share: 4005 rows of 600 cycles hold no vector each. The table
// holds the outings of the units the rows are made of (a pair's two numbers, a quartina's six
// ambi), the units of a cycle side by side; a row adds its units' outings as it is read. The
// table lives as long as a row that reads it.
class CicliRiga {
public:
    static constexpr std::size_t kParti = 6;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::int32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::int32_t*;
        using reference = std::int32_t;
        const_iterator() = default;
        const_iterator(const CicliRiga* riga, std::size_t i) : riga_(riga), i_(i) {}
        std::int32_t operator*() const { return (*riga_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator prima = *this;
            ++i_;
            return prima;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        const CicliRiga* riga_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::int32_t;

    CicliRiga() = default;
    // `quanti` sums of the cells of tabella at inizi[0..parti-1], then passo cells further
    // for each next cycle.
    CicliRiga(std::shared_ptr<const std::vector<std::int32_t>> tabella, const std::array<std::size_t, kParti>& inizi,
              std::size_t parti, std::size_t passo, std::size_t quanti)
        : tabella_(std::move(tabella)), inizi_(inizi), parti_(parti), passo_(passo), quanti_(quanti) {}

    std::size_t size() const { return quanti_; }
    bool empty() const { return quanti_ == 0; }
    std::int32_t operator[](std::size_t i) const {
        std::int32_t s = 0;
        for (std::size_t k = 0; k < parti_; ++k) s += (*tabella_)[inizi_[k] + i * passo_];
        return s;
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, quanti_}; }
    std::vector<std::int32_t> Vettore() const { return {begin(), end()}; }

    friend bool operator==(const CicliRiga& a, const std::vector<std::int32_t>& b) { return a.Vettore() == b; }
    friend bool operator==(const CicliRiga& a, const CicliRiga& b) { return a.Vettore() == b.Vettore(); }

private:
    std::shared_ptr<const std::vector<std::int32_t>> tabella_;
    std::array<std::size_t, kParti> inizi_{};
    std::size_t parti_ = 0, passo_ = 1, quanti_ = 0;
};

// One result row. Prossimo is -1 when the archive does not hold the whole next cycle.
struct RigaCiclica {
    std::array<std::uint8_t, 4> Numeri{};
    int Quanti = 0;
    std::string Testo; // the element as the list shows it
    std::int32_t Ritardo = 0;
    std::int64_t Totale = 0;
    std::int32_t Presenze = 0;
    std::int64_t Prossimo = -1;
    CicliRiga Cicli; // outings in cycles 1..NumeroCicli
};

struct RisultatoCicli {
    std::vector<RigaCiclica> Righe; // ranked, at most QuantiRisultati
    std::int32_t NumeroCicli = 0;
    std::int32_t EstrazioniValide = 0;
    std::int32_t CicliRaggruppati = 0; // the first cycles that share one column beyond the last 100
    bool ProssimoDisponibile = false;
    bool Interrotto = false;
    std::string Errore; // a refused run: the message, and nothing computed
    // Month division: the label of each cycle ("mm/yy" not grouped, "mm" grouped).
    std::vector<std::string> EtichetteMesi;
    // "Estratti": the record lines, most outings in one cycle and longest absence (the only
    // kind whose window shows them).
    std::vector<std::string> RigheMassimo, RigheAssenza;
};

// Outings of a preset group or a personal formation element: its row text and numbers.
struct FormazioneCiclica {
    std::string Testo;
    std::vector<std::int32_t> Numeri;
};

struct TabelleCicli;

// The counting space of the calculation: the count table of the cycles (about 10 MB for the
// ambi over the Lotto archive) and the tables the ranking reads, kept from one run to the next
// so that a run fills them again instead of allocating and zeroing them anew. The window that
// runs the calculation keeps one; a result never refers to it, its rows hold their own copy of
// what they read. A run that starts while another counts into it (a stop check that lets the
// message loop run) counts into a space of its own.
class SpazioCicli {
public:
    SpazioCicli();
    ~SpazioCicli();
    SpazioCicli(SpazioCicli&&) noexcept;
    SpazioCicli& operator=(SpazioCicli&&) noexcept;
    SpazioCicli(const SpazioCicli&) = delete;
    SpazioCicli& operator=(const SpazioCicli&) = delete;

    TabelleCicli& Tabelle() { return *tabelle_; }

private:
    std::unique_ptr<TabelleCicli> tabelle_;
};

// The draws of every cycle, the per-number and per-ambo outings follow from it. The game is
// the archive's: the Lotto wheels and positions of the record, or the six SuperEnalotto
// numbers (a SuperEnalotto pilot cycle of the number kinds ends at a draw missing a number).
// The forms without a space count into one of their own.
RisultatoCicli CalcolaFrequenzeCicliche(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p,
                                        SpazioCicli& spazio);
RisultatoCicli CalcolaFrequenzeCicliche(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCicli& p,
                                        SpazioCicli& spazio);
RisultatoCicli CalcolaFrequenzeCicliche(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p);
RisultatoCicli CalcolaFrequenzeCicliche(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCicli& p);
// Formations counted per estratto: every formation listed, ranked, with delay starting from
// 50000 and no next cycle.
RisultatoCicli CalcolaFormazioniCicliche(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p,
                                         const std::vector<FormazioneCiclica>& formazioni, SpazioCicli& spazio);
RisultatoCicli CalcolaFormazioniCicliche(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCicli& p,
                                         const std::vector<FormazioneCiclica>& formazioni, SpazioCicli& spazio);
RisultatoCicli CalcolaFormazioniCicliche(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p,
                                         const std::vector<FormazioneCiclica>& formazioni);
RisultatoCicli CalcolaFormazioniCicliche(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCicli& p,
                                         const std::vector<FormazioneCiclica>& formazioni);

// The cycles of N draws over a period of D draws: how many, the draws of the running cycle
// and how many of the oldest draws the adjustment leaves out.
struct DivisioneCicli {
    std::int32_t Cicli = 0, InCorso = 0, Tolte = 0;
};
DivisioneCicli DividiInCicli(std::int32_t estrazioni, std::int32_t perCiclo, bool adegua);

// The progress bar's value when the walk reaches first number a: a itself for numbers and
// pairs (bar of 90), steps of ten by the kind's thresholds for the larger kinds (bar of 100),
// which spread the bar evenly over a walk whose low first numbers hold most formations.
int ValoreAvanzamento(Sorte s, int a);

// Draws in which one element of the kind is expected once on W wheels and p positions.
float DivisoreTeorico(Sorte s, int posizioni, int ruote);
// The same for the SuperEnalotto: 15 draws for a number (six of 90 drawn), 267 for an ambo
// (15 of 4005), a third of that for the three ambi of a terzina, 44 for the six of a quartina.
float DivisoreTeoricoSuperEnalotto(Sorte s);

} // namespace forecast::cicliche
