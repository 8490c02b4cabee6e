#pragma once
// What follows a number's last N outings. For each subject n, walking back from the end draw
// over n's outings on a draw source, each outing is followed forward (optionally within one,
// two or three colpi) to the first draw bringing a member of a target group; every member found
// there is credited to (n, member). The tabulati, books and their products all read these counts.
//
// The walks are answered from indexes built once per archive load: each number's outings on
// the source and, per group, the next and previous draw holding a member. A count so costs
// subjects x N x groups steps, whatever the archive's length.
#include "common/TabellaEstrazioni.h"

#include <array>
#include <functional>
#include <cstdint>
#include <span>
#include <vector>

namespace rational::seguito {

enum class Famiglia { Decine, Cadenze, Figure, SestineLumira, Quindicine, Libere };

// A family's groups in list order. A number may belong to several free groups; in the other
// families to exactly one.
struct Gruppi {
    Famiglia Tipo = Famiglia::Decine;
    std::vector<int> Etichette;           // decine 1..9, cadenze 0..9, figure 1..9, sestine 1..15, quindicine 1..6
    std::vector<std::vector<int>> Membri; // ascending
    std::array<std::int8_t, 91> Proprio{}; // index of n's (first) group, -1 for none (0 belongs to none)

    int Quanti() const { return static_cast<int>(Membri.size()); }
};

Gruppi GruppiDi(Famiglia f);
// Free groups of 1 to 15 distinct numbers 1..90 each; anything else is refused with
// std::invalid_argument.
Gruppi GruppiLiberi(const std::vector<std::vector<int>>& gruppi);
// The decina that pass 1 or 2 of the SuperEnalotto quindicine book looks for in quindicina k
// (1..6); every number of the quindicina lies in one of its two decine.
int DecinaDelPasso(int quindicina, int passo);

// A draw source with the indexes of one group family. The table is one Lotto table with its
// chosen wheels (a wheel named twice counts twice) or the SuperEnalotto table (one wheel of six).
class Indici {
public:
    Indici(const common::TabellaEstrazioni& tabella, std::vector<int> ruote, Gruppi famiglia);

    const common::TabellaEstrazioni& Tabella() const { return *tabella_; }
    std::span<const int> Ruote() const { return ruote_; }
    // The memory the index takes, for the cache that keeps indexes.
    std::size_t Byte() const;
    const Gruppi& Famiglia() const { return famiglia_; }
    // The outings of n (1..90) on the source, ascending, with how many positions hold it.
    std::span<const common::PresenzaPesata> Uscite(int n) const;
    const common::IndiceProssimaPresenza& Gruppo(int g) const { return gruppi_[static_cast<std::size_t>(g)]; }
    // Whether x is a member of group g, and its place among the members (-1 when not).
    int Posto(int g, int x) const {
        return x >= 1 && x <= 90 ? posto_[static_cast<std::size_t>(g) * 91 + static_cast<std::size_t>(x)] : -1;
    }
    // The places of the members of group g standing on the source in draw d (a table draw), one
    // per wheel position holding one.
    std::span<const std::uint8_t> MembriIn(int g, std::int32_t d) const {
        const std::size_t i =
            static_cast<std::size_t>(d - tabella_->Inizio) * static_cast<std::size_t>(famiglia_.Quanti()) +
            static_cast<std::size_t>(g);
        return {membri_.data() + inizioMembri_[i], inizioMembri_[i + 1] - inizioMembri_[i]};
    }

private:
    const common::TabellaEstrazioni* tabella_;
    std::vector<int> ruote_;
    Gruppi famiglia_;
    std::vector<common::PresenzaPesata> uscite_; // n's outings at [inizioUscite_[n], inizioUscite_[n + 1])
    std::array<std::uint32_t, 92> inizioUscite_{};
    std::vector<common::IndiceProssimaPresenza> gruppi_;
    std::vector<std::int8_t> posto_;          // [g * 91 + x]
    std::vector<std::uint8_t> membri_;        // places, draw by draw, group by group
    std::vector<std::uint32_t> inizioMembri_; // [(d - Inizio) * groups + g], one more at the end
};

// Whose outings count toward the ambi of the next draw.
enum class QuotaAmbi {
    PrimoGruppo,      // the outings the subject's first target group credits (decine tabulato)
    UsciteIncontrate, // the subject's last N outings before the end draw, open ones too (book)
};

struct Parametri {
    std::int32_t Fine = 0;      // end draw: an outing there is never examined
    std::vector<int> Soggetti;  // empty: the 90 numbers
    bool OgniGruppo = false;    // every group of the family, each with its own quota; else the subject's own
    int Volte = 27;             // N, outings counted per (subject, group)
    int LimiteColpi = 0;        // 0 no limit, 1..3
    bool EstrazioneZero = false; // the outing's own draw and the backward search credit too
    int Differenza = -1;        // >= 0: the comparison table over the outings after the first Differenza met
    bool Ambi = false;          // the ambi of the draw after an outing
    QuotaAmbi ContaAmbi = QuotaAmbi::PrimoGruppo;
};

struct Ambo {
    int A = 0, B = 0; // A < B
    std::int32_t Volte = 0;
};

struct Risultato {
    std::vector<int> Soggetti;
    std::vector<int> Inizio;              // [g]: first cell of group g within a subject's row
    int Larghezza = 0;                    // cells per subject: every member of every group
    std::vector<std::int32_t> Conteggi;   // [s * Larghezza + Inizio[g] + place of x in g]
    std::vector<std::int32_t> Confronto;  // the same layout, filled when Differenza >= 0
    std::vector<std::int32_t> Contate;    // [s * groups + g]: outings counted toward N
    std::vector<std::vector<Ambo>> Ambi;  // [s]: nonzero, by A then B
    std::vector<std::int32_t> MassimoAmbo; // [s]

    std::int32_t Conteggio(const Indici& ix, int s, int g, int x) const { return Cella(Conteggi, ix, s, g, x); }
    std::int32_t Confrontato(const Indici& ix, int s, int g, int x) const { return Cella(Confronto, ix, s, g, x); }
    // The count of (n, x) in a family where x has one group.
    std::int32_t Conteggio(const Indici& ix, int n, int x) const;

private:
    std::int32_t Cella(const std::vector<std::int32_t>& v, const Indici& ix, int s, int g, int x) const;
};

// numero, where given, is told each subject as its count begins (a window's bar steps with it).
Risultato ContaSeguiti(const Indici& ix, const Parametri& p, const std::function<void(int numero)>& numero = {});

} // namespace rational::seguito
