/*
 * Finds the sets of wheels that together hold a list of numbers, going one wheel deeper at each
 * level, and converts a set to a digit key and back. TrovaInsiemiRuote checks the sizes and starts
 * Ricerca, whose Livello calls itself until the last wheel is placed. The mask of matched numbers
 * is passed by value, but the set under construction is shared by all levels and overwritten as
 * the search goes on, so a callback that wants to keep a set must copy it.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/shared/InsiemiRuote.h"

namespace cyclometry {

namespace {

struct Ricerca {
    const common::RecordEstrazione& e;
    std::span<const int> numeri;
    const OpzioniInsiemi& o;
    const std::function<bool(const InsiemeRuote&)>& trovato;
    InsiemeRuote corrente;
    // The mask with one bit for each number of the list, reached when all are matched.
    unsigned completo = 0;
    bool fermo = false;

    // Sets at level livello with wheels from prima on, the list matched as in segnati.
    void Livello(int livello, int prima, unsigned segnati) {
        // Leaves enough wheels for the levels still to come: in a set of four, the first wheel
        // goes no further than 11 - 3 = 8.
        const int ultima = 11 - (o.Ruote - 1 - livello);
        for (int w = prima; w <= ultima && !fermo; ++w) {
            if (!o.Scelte[static_cast<std::size_t>(w)]) continue;
            // A break is enough, since w only grows and later wheels lie even further from the
            // previous one.
            if (o.Consecutive && livello > 0 && w != corrente.Ruote[static_cast<std::size_t>(livello - 1)] + 1) break;
            const auto& ruota = e.Ruote[w - 1];
            if (ruota[0] == 0 || ruota[1] == 0 || ruota[2] == 0 || ruota[3] == 0 || ruota[4] == 0) continue;
            auto& posizioni = corrente.Posizioni[static_cast<std::size_t>(livello)];
            posizioni = {};
            // Each wheel starts from the mask of the wheels before it, so a rejected wheel leaves
            // no trace in the next try. In the list 5, 45, 60 a drawn 45 sets bit 1, and the mask
            // is full at 7.
            unsigned s = segnati;
            for (int p = 0; p < 5; ++p)
                for (std::size_t k = 0; k < numeri.size(); ++k)
                    if (!(s >> k & 1u) && numeri[k] == ruota[p]) {
                        s |= 1u << k;
                        posizioni[k] = p + 1;
                        break;
                    }
            if (s == segnati) continue; // the wheel brings nothing new
            corrente.Ruote[static_cast<std::size_t>(livello)] = w;
            if (livello + 1 < o.Ruote) {
                // A deeper wheel could bring nothing new, so going on would be fruitless.
                if (s == completo) continue; // complete too early
                Livello(livello + 1, w + 1, s);
            } else if (s == completo) {
                if (o.Isotopi && !Isotopo(corrente, static_cast<int>(numeri.size()))) continue;
                // The flag ends the loops of all levels, not just this one.
                if (!trovato(corrente)) fermo = true;
            }
        }
        if (livello < 4) corrente.Posizioni[static_cast<std::size_t>(livello)] = {};
    }
};

} // namespace

// Counts the positions that have a matched number on every wheel. For a pair with positions 1, 3,
// 0, 0 and 0, 0, 3, 1 both 1 and 3 are shared, so it passes with four numbers. Zeros never count,
// as p starts at 1.
bool Isotopo(const InsiemeRuote& insieme, int numeri) {
    int comuni = 0;
    for (int p = 1; p <= 5; ++p) {
        bool ovunque = true;
        for (int r = 0; r < insieme.Quante && ovunque; ++r) {
            bool qui = false;
            for (int k = 0; k < 4; ++k)
                qui = qui || insieme.Posizioni[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] == p;
            ovunque = qui;
        }
        comuni += ovunque ? 1 : 0;
    }
    return comuni >= (insieme.Quante == 2 && numeri == 4 ? 2 : 1);
}

void TrovaInsiemiRuote(const common::RecordEstrazione& estrazione, std::span<const int> numeri,
                       const OpzioniInsiemi& opzioni, const std::function<bool(const InsiemeRuote&)>& trovato) {
    // These limits keep the levels and list indexes within the four places of InsiemeRuote.
    if (numeri.empty() || numeri.size() > 4 || opzioni.Ruote < 2 || opzioni.Ruote > 4) return;
    Ricerca r{estrazione, numeri, opzioni, trovato, {}, (1u << numeri.size()) - 1u};
    r.corrente.Quante = opzioni.Ruote;
    r.Livello(0, 1, 0);
}

// Wheels 1 and 11, with the first number at position 2 on the one and the second at position 5 on
// the other, give "0111", "2000" and "0500" joined together.
std::string CodiceCombinazione(const InsiemeRuote& insieme) {
    std::string s;
    for (int r = 0; r < insieme.Quante; ++r) {
        const int w = insieme.Ruote[static_cast<std::size_t>(r)];
        s += static_cast<char>('0' + w / 10);
        s += static_cast<char>('0' + w % 10);
    }
    for (int r = 0; r < insieme.Quante; ++r)
        for (int k = 0; k < 4; ++k)
            s += static_cast<char>('0' + insieme.Posizioni[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
    return s;
}

bool LeggiCodiceCombinazione(std::string_view codice, InsiemeRuote& insieme) {
    if (codice.size() != 12 && codice.size() != 18 && codice.size() != 24) return false;
    for (char c : codice)
        if (c < '0' || c > '9') return false;
    // Filled apart and copied at the end, so a refused key leaves the caller's set as it was.
    InsiemeRuote i;
    i.Quante = static_cast<int>(codice.size() / 6);
    for (int r = 0; r < i.Quante; ++r) {
        const int w =
            (codice[static_cast<std::size_t>(2 * r)] - '0') * 10 + (codice[static_cast<std::size_t>(2 * r + 1)] - '0');
        if (w < 1 || w > 11) return false;
        i.Ruote[static_cast<std::size_t>(r)] = w;
        for (int k = 0; k < 4; ++k) {
            // The positions start after all the wheel digits: with two wheels, the second number
            // on the second wheel is at 4 + 4 + 1 = 9.
            const int p = codice[static_cast<std::size_t>(2 * i.Quante + 4 * r + k)] - '0';
            if (p > 5) return false;
            i.Posizioni[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = p;
        }
    }
    insieme = i;
    return true;
}

std::string TestoCombinazione(const InsiemeRuote& insieme) {
    std::string s;
    for (int r = 0; r < insieme.Quante; ++r) {
        if (r > 0) s += " - ";
        s += common::SigleRuoteLotto[static_cast<std::size_t>(insieme.Ruote[static_cast<std::size_t>(r)])];
    }
    return s;
}

} // namespace cyclometry
