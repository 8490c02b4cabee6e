#pragma once
// The 117,480 triples of the Lotto numbers as bets for ambo over groups of one, two or
// three wheels: the total delay summed over the group's wheels ("Ritardo totale"), the
// longest delay closed or running ("Ritardo relativo"), and the least and most frequent
// triples. A triple wins an ambo on a wheel when two of its numbers come out there,
// three ambi when all three do. A triple's delay is the counted draws since its last
// outing; the delay analyses follow each triple through the outings of its three pairs,
// and a triple's ambi are the outings of its three pairs added up.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace stats {

enum class AnalisiTerzine : int { RitardoRelativo = 0, RitardoTotale = 1, MenoFrequente = 2, PiuFrequente = 3 };

struct ParametriTerzineAmbo {
    common::Periodo Periodo;           // draw indexes, from 1
    std::array<bool, 12> Ruote{};      // wheels 1 to 11; element 0 unused
    int Contemporanee = 1;             // wheels searched together, 1 to 3
    AnalisiTerzine Analisi = AnalisiTerzine::RitardoRelativo;
    std::int32_t SogliaMinima = 0; // "Ritardo totale" with two or three wheels; 0: none
    common::Filtro Filtro;
};

// The triples a < b < c of 1..90.
inline constexpr std::size_t TerzineTotali = 117480;

// The groups of chosen wheels, in the order they are searched.
std::vector<std::vector<int>> GruppiRuote(const std::array<bool, 12>& ruote, int contemporanee);

// One list row: the triple, the value, the wheels, from, to, the current maximum.
struct RigaTerzine {
    std::string Terzina, Valore, Ruote, Dal, Al, Attuale;
    bool InCorso = false; // "Al" reads "In corso" (red, bold)
    // The text of the list's column c (0 the triple, 5 the current maximum; "" past them): what
    // the list shows, sorts and prints.
    const std::string& Colonna(int c) const;
};

// Triples by rank (ascending order from 0), as a bitset: which ones a group lists.
class InsiemeTerzine {
public:
    InsiemeTerzine();
    // In ascending order of rank.
    void Aggiungi(std::uint32_t terzina);
    std::size_t Quante() const { return quante_; }
    // The i-th triple of the set (from 0), and the place of one of the set.
    std::uint32_t Terzina(std::size_t i) const;
    std::size_t Rango(std::uint32_t terzina) const;
    bool Contiene(std::uint32_t terzina) const {
        return terzina / 64 < bit_.size() && (bit_[terzina / 64] >> (terzina % 64) & 1) != 0;
    }
    // visita(rank) for every triple of the set, in order.
    template <class Visita>
    void Ogni(Visita&& visita) const {
        for (std::size_t w = 0; w < bit_.size(); ++w)
            for (std::uint64_t b = bit_[w]; b != 0; b &= b - 1)
                visita(static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(b))));
    }

private:
    std::vector<std::uint64_t> bit_;
    std::vector<std::uint32_t> prima_; // the set's triples before each word, up to fino_
    std::size_t quante_ = 0, fino_ = 0;
};

// The numbers of the triple of rank r, and its texts: " 1. 2.33" (each number in two
// columns) or "1.2.33".
std::array<int, 3> NumeriTerzina(std::uint32_t r);
std::string TerzinaAllineata(int a, int b, int c);
std::string TerzinaSemplice(int a, int b, int c);
// The triple of rank r as a tied row writes it: aligned in the delay rows, plain in the others.
std::string TestoTerzinaPari(bool allineata, std::uint32_t r);

// A wheel's state of every triple (by rank) after the searched period: its delay there (the
// draws the wheel drew since the triple's last ambo on it) and its frequency (the draws with one).
// The same in every group holding the wheel, which counts every draw the wheel drew.
struct FigureRuota {
    std::vector<std::int32_t> Ritardo, Frequenza;
};

// A triple's figures over two or three wheels, "total-frequencies (delay-frequency + ...)": the
// total of the delays in five columns, every other number plainly, each followed by a mark that
// sorts below the digits and the whole ending at its only ")"; so two of these texts compare as
// their numbers' texts, one after the other.
std::string TestoFigure(std::span<const std::int32_t> ritardi, std::span<const std::int32_t> frequenze);
std::string TestoTotaleVoce(std::int32_t totale);
std::string TestoNumeroVoce(std::int32_t n);

// A group's rows. "Ritardo totale" lists a row of its own, and with a minimum a row for each
// further triple reaching it. The other analyses list every triple that ties at the group's
// extreme. Over a short period either is nearly every one of the 117,480: those rows are held
// as the set of their triples and what they share, and a row's text is made when it is asked
// for.
struct GruppoTerzine {
    std::vector<int> Ruote;
    std::int32_t Conteggiate = 0; // counted draws of the group
    std::vector<RigaTerzine> Proprie;

    InsiemeTerzine Pari;
    bool Ritardi = false; // "Ritardo relativo": the triple aligned, its delay's dates
    std::string Valore, TestoRuote, Attuale;
    // A delay still running as long as the extreme began after the same win for every triple.
    std::string DalInCorso;
    // The tied triples whose extreme is a closed delay, by rank: its first and last draws.
    struct Chiusa {
        std::uint32_t Terzina = 0;
        std::string Dal, Al;
    };
    std::vector<Chiusa> Chiuse;

    // "Ritardo totale" with a minimum over two or three wheels: every triple whose current total
    // reaches it, in order, each with its entry (Voce); the first one's is in the group's own row,
    // each further one is a row of its own, a tied row here. Their figures are their wheels'.
    bool Voci = false;
    std::optional<std::uint32_t> PrimaVoce;
    std::vector<std::shared_ptr<const FigureRuota>> Figure; // by the group's wheels, in order
    // The figures of triple r (TestoFigure), ": " and the triple aligned.
    std::string Voce(std::uint32_t r) const;

    std::size_t Quante() const { return Proprie.size() + Pari.Quante(); }
    // The i-th row (from 0): its own rows first, then the tied triples in order.
    RigaTerzine Riga(std::size_t i) const;
    // The row of the tied triple of rank r.
    RigaTerzine RigaPari(std::uint32_t r) const;
    // Every row, made at once (for few rows).
    std::vector<RigaTerzine> Righe() const;

    // What the text of a column of the tied rows depends on, so that a million of them are
    // sorted by the texts of a few: nothing but the group (every tied row the same text), the
    // triple alone (TestoTerzinaPari), or whether its extreme is a closed delay and which; or
    // the column is the entries (Voce) of the triples of a minimum total, the group's own row
    // holding the first.
    enum class Variazione { Nessuna, Terzina, Chiusa, Voce };
    Variazione Varia(int colonna) const;
};

struct RisultatoTerzineAmbo {
    std::vector<GruppoTerzine> Gruppi; // the finished groups
    bool Interrotta = false;
};

// Runs the analysis over every group. controllo, when given, is called at every draw
// index that is a multiple of 50 with that index and the group's position; true stops
// the run, keeping the groups already finished. inizioGruppo is told each group first.
RisultatoTerzineAmbo CercaTerzine(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                              const std::function<bool(std::int32_t)>& controllo = {},
                              const std::function<void(const std::vector<int>&)>& inizioGruppo = {});

// "BA - CA" (or "BA-CA-FI" in the list's column for three wheels when compatto).
std::string TestoGruppo(const std::vector<int>& ruote, bool compatto = false);

} // namespace stats
