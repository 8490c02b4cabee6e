#pragma once
// The group tabulato of decine, cadenze, figure and Lumira sestine: for every number 1 to 90,
// over its last N outings on a pool of wheels, which members of its own group came out first
// after each outing. The multi-wheel window passes its chosen wheels or seat, the single-wheel
// forms one wheel; the family is a parameter of both. The counts come from the follow-up engine.
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Prodotti.h"
#include "rational/followup/Seguito.h"
#include "rational/followup/StatoArchivio.h"

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rational::tabulatogruppi {

using seguito::Famiglia;

// The family of the window's option buttons: 0 decine, 1 cadenze, 2 figure, 3 Lumira sestine.
Famiglia FamigliaDiIndice(int indice);
int IndiceDiFamiglia(Famiglia f);

// The groups of a family: decine 1..9, cadenze 0..9, figure 1..9, sestine 1..15.
int PrimoGruppo(Famiglia f);
int UltimoGruppo(Famiglia f);
// The group of n (1..90) in the family, -1 outside 1..90.
int GruppoDi(Famiglia f, int n);
// The members of group g, ascending (empty for a group the family lacks).
const std::vector<int>& MembriDi(Famiglia f, int g);
// "Decina", "Cadenza", "Figura", "Sestina Lumira".
const char* ParolaGruppo(Famiglia f);
// The grid's group label: the word, two blanks and the group ("Decina  1").
std::string DescrizioneGruppo(Famiglia f, int g);

// The Lotto table of the whole archive, with the engine's indexes for the last wheel set and
// family asked (built again only when either changes).
class SorgenteTabulato {
public:
    // The table of one state of the archive, the one the windows built on the engine share
    // (rational/followup/ArchiviAperti.h).
    explicit SorgenteTabulato(std::shared_ptr<const seguito::StatoArchivio> stato);
    // A table of its own.
    explicit SorgenteTabulato(common::TabellaEstrazioni tabella);
    ~SorgenteTabulato();
    SorgenteTabulato(const SorgenteTabulato&) = delete;
    SorgenteTabulato& operator=(const SorgenteTabulato&) = delete;

    const seguito::StatoArchivio& Stato() const { return *stato_; }
    const common::TabellaEstrazioni& Tabella() const { return stato_->Tabella(); }
    std::int32_t Ultima() const { return Tabella().Fine; }
    // Wheels 1..11; duplicates and wheels outside the table are dropped.
    const seguito::Indici& Indici(std::vector<int> ruote, Famiglia f) const;

private:
    std::shared_ptr<const seguito::StatoArchivio> stato_;
    mutable std::vector<int> ruote_;
    mutable Famiglia famiglia_ = Famiglia::Decine;
    mutable std::unique_ptr<seguito::Indici> indici_;
};

struct ParametriTabulato {
    std::vector<int> Ruote;           // the pool of wheels, 1..11
    Famiglia Tipo = Famiglia::Decine;
    std::int32_t Fine = 0;            // end draw: an outing there is never examined
    int Volte = 27;                   // N; 0 or less counts nothing
    int LimiteColpi = 0;              // 0 no limit, 1..3
    bool EstrazioneZero = false;      // the outing's own draw and the backward search credit too
};

struct TabulatoGruppi {
    Famiglia Tipo = Famiglia::Decine;
    std::vector<int> Ruote;
    std::int32_t Fine = 0;
    int Volte = 0;
    // [n * 91 + x]: hits of x after the counted outings of n (x in n's group).
    std::vector<std::int32_t> Conteggi = std::vector<std::int32_t>(91 * 91, 0);

    std::int32_t Conteggio(int n, int x) const {
        return n >= 0 && n <= 90 && x >= 0 && x <= 90 ? Conteggi[static_cast<std::size_t>(n * 91 + x)] : 0;
    }
    bool Vuoto() const { return Fine <= 0; }
};

// numero, where given, is told each number 1..90 as its count begins.
TabulatoGruppi CalcolaTabulato(const SorgenteTabulato& s, const ParametriTabulato& p,
                               const std::function<void(int numero)>& numero = {});

// The text lines of the tabulato, group after group, headed by the wheel description.
std::vector<std::string> RigheTabulato(const TabulatoGruppi& t, const std::string& descrizioneRuote);
// The heading of group g: the wheel description followed by the family's title.
std::string IntestazioneGruppo(Famiglia f, int g, const std::string& descrizioneRuote);

// The text report: the title with the end date, a line of ten blanks, then one line per number
// with its cells against every member of its group.
std::vector<std::string> RigheRapporto(const TabulatoGruppi& t, const std::string& descrizioneRuote,
                                       const std::string& dataFine);

// The group grid: rows and columns are the members of the group shown (at most ten); cell
// 10 r + c holds the percentage of (row member, column member), "" outside the family's block.
struct GrigliaGruppo {
    Famiglia Tipo = Famiglia::Decine;
    int Gruppo = 1;
    std::vector<int> Membri;
    std::array<std::string, 100> Celle{};
    std::array<bool, 100> Evidenziate{};
    // The cells as the probable pairings and the table of sums read them.
    seguito::Griglia Valori() const;
};
// A group outside the family's range is brought into it (a sestina 0 becomes 1). Without a
// tabulato every cell of the block reads "0".
GrigliaGruppo Griglia(const TabulatoGruppi* t, Famiglia f, int g, bool verticale);
// The value a grid caption reads as: its leading number, 0 for an empty caption or "S".
int ValoreCella(const std::string& caption);
// The highest value of each row (or column) when above 0, every tie marked.
std::array<bool, 100> Evidenzia(const std::array<std::string, 100>& celle, bool verticale);
// The probable pairings of the grid, one line per member with a pairing ("12: 15,11,18");
// the Lumira sestine keep the second value at its floor and read a paired column's highest
// value as 0.
std::vector<std::string> RigheProbabili(const GrigliaGruppo& g);
// The group the caption of the grid label names: its last two characters' number.
int GruppoDellaDescrizione(const std::string& descrizione);

} // namespace rational::tabulatogruppi
