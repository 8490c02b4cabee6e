#pragma once
// The draws the synchronous level delays read, in either game: the records of a period that
// are draws (a Lotto wheel that drew, a complete SuperEnalotto draw), each with its group of
// up to six numbers, and for each number of each draw the next draw that brings it out
// again. Every question of the situation and of RLS1 is answered from those next
// appearances: a group loses a number at that number's next appearance.
#include "stats/delays/RitardoSincrono.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace stats {

// Where the two games' RLS1 Globale counts differ.
struct RegoleRls1 {
    // The RLS1 length counts every record after the last companion came out, draw or not
    // (SuperEnalotto), instead of the draws only (Lotto).
    bool OgniRecord = false;
    // A number that came out in the last draw of the period: its newest interval runs
    // through that draw and is the current one (SuperEnalotto); otherwise it has no open
    // interval (Lotto).
    bool FinoAllUltimaUscita = false;
};

class SequenzaSincrona {
public:
    // A draw's numbers: 0 is no number. A value above 90, which only a damaged record
    // holds, leaves a situation group when the same value comes again, and never leaves
    // an RLS1 group.
    using Gruppo = std::array<int, 6>;

    // Records inizio..fine; leggi(d, gruppo) says whether record d is a draw and fills its
    // numbers when it is.
    template <class Leggi>
    static SequenzaSincrona Da(std::int32_t inizio, std::int32_t fine, Leggi&& leggi) {
        SequenzaSincrona s(fine);
        for (std::int32_t d = inizio; d <= fine; ++d) {
            Gruppo g{};
            if (leggi(d, g)) s.Aggiungi(d, g);
        }
        s.Chiudi();
        return s;
    }

    // The last record read: an open interval runs to it.
    std::int32_t Fine() const { return fine_; }
    int Conta() const { return static_cast<int>(estrazioni_.size()); }
    std::int32_t Estrazione(int k) const { return estrazioni_[static_cast<std::size_t>(k)]; }
    const Gruppo& Numeri(int k) const { return numeri_[static_cast<std::size_t>(k)]; }
    // The next draw that brings out again the number at slot p of draw k; Conta() for none.
    int Prossima(int k, int p) const { return prossime_[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)]; }
    // The RLS1 length of the interval opened by the number at slot p of draw k and ending
    // at draw ultimo, whose last record is ultimoRecord: the draws (or, with
    // ogniRecord, the records) after the one in which its last companion came out. A group
    // without companions is alone from its own draw.
    int LunghezzaRls1(int k, int p, int ultimo, std::int32_t ultimoRecord, bool ogniRecord) const;

private:
    explicit SequenzaSincrona(std::int32_t fine) : fine_(fine) {}
    void Aggiungi(std::int32_t d, const Gruppo& g);
    void Chiudi();

    std::int32_t fine_;
    std::vector<std::int32_t> estrazioni_;
    std::vector<Gruppo> numeri_;
    std::vector<Gruppo> prossime_;
};

// One group of the situation: its numbers still waiting (0 once drawn again), how many,
// and its synchronous delay (draws since it last lost a number, or since its own draw; 0
// when empty).
struct GruppoLetto {
    SequenzaSincrona::Gruppo Numeri{};
    int Livello = 0;
    int Sincrono = 0;
};

// The group of every draw, oldest first; stop, when given, is asked before each: a true
// answer ends the calculation there, with the groups done.
std::vector<GruppoLetto> GruppiSincroni(const SequenzaSincrona& s, const std::function<bool()>& stop);

// RLS1 Globale of the numbers 1 to 90 over the draws of s at level livello (1 or more).
// Before number x, avanzamento (when given) is told x - 1 and then stop is asked: a true
// answer ends the calculation there.
RisultatoRls1Globale Rls1Sequenza(const SequenzaSincrona& s, int livello, RegoleRls1 regole,
                                  const std::function<void(double)>& avanzamento, const std::function<bool()>& stop);

} // namespace stats
