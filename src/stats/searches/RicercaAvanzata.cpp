/*
 * Slides a stretch of consecutive draws over the period and tests each against the criteria. The
 * hits are first gathered into a table by draw and wheel, together with a text of the found
 * numbers in the order they turned up. Quantity and, when asked for, order are then judged on
 * these, and only a stretch that qualifies is read again to build its rows and count its sorti.
 * How far the start moves depends on the outcome, so the stretches overlap until an occurrence is
 * found.
 */
#include "common/SoloCalcolo.h"
#include "stats/searches/RicercaAvanzata.h"

#include <algorithm>
#include <string>

namespace stats {

namespace {

// The leading zero gives each number from 1 to 90 exactly two characters, which the order test
// relies on when it steps through the text by twos.
std::string DueCifre(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// With the order option: some 2q characters of the found text, from an odd character,
// stand in the entries' text at or after that character.
bool InOrdine(const std::string& trovati, const std::string& inseriti, int minimo) {
    // With a minimum of 2 the pieces are four characters long. Entries 5, 12, 33 make "051233":
    // found text "0512" matches at once, while "1205" matches nowhere and fails.
    const std::size_t lunghezza = 2 * static_cast<std::size_t>(minimo);
    for (std::size_t c = 0; c < lunghezza; c += 2) {
        if (c + lunghezza > trovati.size()) continue;
        if (inseriti.find(trovati.substr(c, lunghezza), c) != std::string::npos) return true;
    }
    return false;
}

} // namespace

RisultatoRicercaAvanzata CercaAvanzata(std::span<const common::RecordEstrazione> archivio,
                                       const ParametriRicercaAvanzata& p,
                                       const std::function<void(std::int32_t)>& avanzamento) {
    RisultatoRicercaAvanzata r;
    const int h = std::max(p.Passi, 0);
    const std::size_t voci = p.Criteri.size();
    std::string inseriti;
    for (const CriterioNumero& c : p.Criteri) inseriti += DueCifre(c.Numero);
    // The end is held within the archive because draws count from 1 and are read at index d - 1.
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const auto numero = [&](std::int32_t d, int w, int q) -> int {
        const int n = archivio[static_cast<std::size_t>(d - 1)].Ruote[w - 1][q - 1];
        // A stored number outside 1..90 is no number to find.
        return n >= 1 && n <= 90 ? n : 0;
    };
    // The last start leaves room for the whole stretch: with fine 100 and h 2 it is 98, covering
    // draws 98 to 100.
    for (std::int32_t s = std::max<std::int32_t>(p.Periodo.Inizio, 1); s <= fine - h;) {
        ++r.Tratti;
        if (avanzamento) avanzamento(s - p.Periodo.Inizio);
        std::vector<std::array<bool, 12>> colpi(static_cast<std::size_t>(h) + 1);
        std::vector<bool> trovato(voci);
        std::string trovati;
        // The offsets primo and ultimo count from s, and -1 means no hit so far.
        int primo = -1, ultimo = -1, volte = 0;
        for (int t = 0; t <= h; ++t)
            for (std::size_t e = 0; e < voci; ++e) {
                const CriterioNumero& c = p.Criteri[e];
                for (int w = 1; w <= 11; ++w) {
                    if (!c.Ruota[static_cast<std::size_t>(w)]) continue;
                    for (int q = 1; q <= 5; ++q) {
                        if (!c.Posizione[static_cast<std::size_t>(q)] || numero(s + t, w, q) != c.Numero) continue;
                        colpi[static_cast<std::size_t>(t)][static_cast<std::size_t>(w)] = true;
                        trovato[e] = true;
                        // The text grows by draw first and by entry within a draw, so entries hit
                        // in the same draw stand in entry order whatever their wheels. A number
                        // that comes out again is appended again, though trovato marks it once.
                        trovati += DueCifre(c.Numero);
                        if (primo < 0) primo = t;
                        ultimo = t;
                        if (voci == 1) ++volte;
                    }
                }
            }
        const auto quanti = std::count(trovato.begin(), trovato.end(), true);
        // A lone entry is judged by how many times it came out, several entries by how many
        // different ones did, so repeats of one number do not help them.
        bool valido = voci == 1 ? volte >= p.Minimo : quanti >= p.Minimo;
        if (valido && p.Sequenza && voci > 1) valido = InOrdine(trovati, inseriti, p.Minimo);
        // A qualifying stretch always has a hit: a minimum below 1 finds nothing.
        if (!valido || primo < 0) {
            ++s;
            continue;
        }
        ++r.Occorrenze;
        bool primaRiga = true;
        for (int t = primo; t <= ultimo; ++t)
            for (int w = 1; w <= 11; ++w) {
                if (!colpi[static_cast<std::size_t>(t)][static_cast<std::size_t>(w)]) continue;
                RigaRicercaAvanzata riga;
                riga.Estrazione = s + t;
                riga.Ruota = w;
                riga.Passo = t - primo + 1;
                riga.Occorrenza = primaRiga ? r.Occorrenze : 0;
                primaRiga = false;
                int colpite = 0;
                for (int q = 1; q <= 5; ++q) {
                    const auto iq = static_cast<std::size_t>(q - 1);
                    // The row shows the number as stored, even one that numero() turns into 0 for
                    // the comparison.
                    riga.Numeri[iq] = archivio[static_cast<std::size_t>(s + t - 1)].Ruote[w - 1][q - 1];
                    const int n = numero(s + t, w, q);
                    // The loop ends at the first matching entry, so a cell wanted by two entries
                    // is still one hit in colpite.
                    for (std::size_t e = 0; e < voci && !riga.Colpiti[iq]; ++e) {
                        const CriterioNumero& c = p.Criteri[e];
                        riga.Colpiti[iq] = trovato[e] && n != 0 && c.Numero == n &&
                                           c.Ruota[static_cast<std::size_t>(w)] && c.Posizione[static_cast<std::size_t>(q)];
                    }
                    colpite += riga.Colpiti[iq] ? 1 : 0;
                }
                // The sorti that so many hit cells make: C(c, 1) .. C(c, 5).
                std::int64_t comb = 1;
                // The division leaves no remainder at any step. Two hit cells give 2, then 2 * 1 /
                // 2 = 1, then 0, which ends the loop: two estratti and one ambo.
                for (int j = 1; j <= 5; ++j) {
                    comb = comb * (colpite - j + 1) / j;
                    if (comb <= 0) break;
                    r.Uscite[static_cast<std::size_t>(j)] += comb;
                }
                r.Righe.push_back(riga);
            }
        RigaRicercaAvanzata separatore;
        separatore.Separatore = true;
        r.Righe.push_back(separatore);
        // Since ultimo is an offset, a stretch from draw 10 with its last hit at offset 2 resumes
        // at 13. Draws of the stretch after that hit are examined again as part of the next one.
        s += ultimo + 1;
    }
    return r;
}

} // namespace stats
