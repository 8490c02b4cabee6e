/*
 * Counts the tabulato of one wheel and presents it as text lines or as a highlighted grid.
 * ContaTabulatoRuota runs the follow-up engine and returns a flat table of 91 by 91 counts;
 * RigheTabulatoRuota and GrigliaDelGruppo read that table together with the family's groups, which
 * must be those it was counted for. NumeriSegnalati then picks the marked numbers out of a
 * finished grid. No state is kept, so the caller holds the table between these steps.
 */
#include "common/SoloCalcolo.h"

#include "rational/grouptabulato/TabulatoRuota.h"

#include <algorithm>
#include <cstdio>

namespace rational::grouptabulato {

using seguito::Famiglia;

// The indexes are built for this call and dropped at its end, so every count pays for them again.
// Only Volte is adjusted, a negative value becoming 0; Fine and LimiteColpi reach the engine as
// given.
std::vector<std::int32_t> ContaTabulatoRuota(const forecast::spie::TabellaSpie& t, const ParametriTabulatoRuota& p) {
    const seguito::Indici ix(t, {p.Ruota}, seguito::GruppiDi(p.Tipo));
    seguito::Parametri q;
    q.Fine = p.Fine;
    q.Volte = std::max(p.Volte, 0);
    q.LimiteColpi = p.LimiteColpi;
    return seguito::Tabella91(ix, seguito::ContaSeguiti(ix, q));
}

namespace {

// The empty first entry lets g index the table directly: decina 2 reads "11 a 20 ". A decina
// outside 1..9 gives a title without a range.
std::string TitoloGruppo(Famiglia f, int g) {
    static constexpr std::string_view kDecine[] = {"",         " 1 a 10 ", "11 a 20 ", "21 a 30", "31 a 40 ",
                                                   "41 a 50 ", "51 a 60 ", "61 a 70 ", "71 a 80 ", "81 a 90 "};
    switch (f) {
    case Famiglia::Decine: return " Probabilità d'uscita dei numeri da " + std::string(g >= 1 && g <= 9 ? kDecine[g] : "");
    case Famiglia::Cadenze: return " Probabilità d'uscita dei numeri in cadenza " + std::to_string(g);
    case Famiglia::Figure: return " Probabilità d'uscita dei numeri in figura " + std::to_string(g);
    default: return " Probabilità d'uscita dei numeri in sestina Lumira " + std::to_string(g);
    }
}

} // namespace

// The table is read at r * 91 + c without a bounds check, so it must hold all 91 * 91 values.
std::vector<std::string> RigheTabulatoRuota(std::span<const std::int32_t> tabella, const seguito::Gruppi& famiglia,
                                            std::string_view ruota) {
    std::vector<std::string> righe;
    char buf[16];
    // Goes by position and takes the label from Etichette, so the same loop serves families whose
    // labels start at 0 or at 1.
    for (int i = 0; i < famiglia.Quanti(); ++i) {
        const auto& membri = famiglia.Membri[static_cast<std::size_t>(i)];
        righe.push_back(std::string(ruota) + TitoloGruppo(famiglia.Tipo, famiglia.Etichette[static_cast<std::size_t>(i)]));
        righe.emplace_back(" ");
        std::string regola = "   ";
        for (std::size_t k = 0; k < membri.size(); ++k) regola += "  --";
        for (int r : membri) {
            // buf is used again for every column, so its text is copied into testa before the
            // inner loop overwrites it.
            std::snprintf(buf, sizeof buf, "%2d)  ", r);
            std::string testa = buf;
            std::string valori = "    ";
            for (int c : membri) {
                std::snprintf(buf, sizeof buf, "%2d  ", c);
                testa += buf;
                valori += seguito::CellaTabulato(tabella[static_cast<std::size_t>(r) * 91 + static_cast<std::size_t>(c)]);
            }
            righe.push_back(std::move(testa));
            righe.push_back(regola);
            righe.push_back(valori + "  %");
            righe.emplace_back(" ");
        }
        righe.emplace_back(" ");
        righe.emplace_back(" ");
    }
    return righe;
}

std::string DescrizioneGruppo(Famiglia f, int etichetta) {
    const char* parola = f == Famiglia::Decine    ? "Decina "
                         : f == Famiglia::Cadenze ? "Cadenza "
                         : f == Famiglia::Figure  ? "Figura "
                                                  : "Sestina Lumira ";
    // The word already ends in a blank and a second stands in the sign's place, so cadenza 3 reads
    // "Cadenza  3".
    return parola + std::string(etichetta >= 0 ? " " : "") + std::to_string(etichetta);
}

seguito::Griglia GrigliaGruppo::Valori() const {
    seguito::Griglia g;
    g.Righe.assign(10, 0);
    g.Colonne.assign(10, 0);
    // Righe and Colonne have ten places each, so members past the tenth are left out and unused
    // places stay 0.
    for (std::size_t k = 0; k < Membri.size() && k < 10; ++k) g.Righe[k] = g.Colonne[k] = Membri[k];
    g.Percentuali = Percentuali;
    return g;
}

GrigliaGruppo GrigliaDelGruppo(std::span<const std::int32_t> tabella, const seguito::Gruppi& famiglia, int etichetta,
                               bool verticale) {
    // All three lists get their 100 cells before the label is looked up, so an unknown label still
    // returns a grid that can be indexed, with blank captions, no marks and no members.
    GrigliaGruppo g;
    g.Celle.assign(100, "");
    g.Evidenziate.assign(100, false);
    g.Percentuali.assign(100, 0);
    const auto it = std::find(famiglia.Etichette.begin(), famiglia.Etichette.end(), etichetta);
    if (it == famiglia.Etichette.end()) return g;
    g.Membri = famiglia.Membri[static_cast<std::size_t>(it - famiglia.Etichette.begin())];
    const std::size_t m = std::min<std::size_t>(g.Membri.size(), 10);
    for (std::size_t r = 0; r < m; ++r)
        for (std::size_t c = 0; c < m; ++c) {
            // The row member is the number that came out and the column member the one that
            // followed, so swapping the two reads a different count.
            const auto v = tabella[static_cast<std::size_t>(g.Membri[r]) * 91 + static_cast<std::size_t>(g.Membri[c])];
            g.Percentuali[r * 10 + c] = seguito::PercentualeTabulato(v);
            g.Celle[r * 10 + c] = std::to_string(g.Percentuali[r * 10 + c]);
        }
    for (std::size_t a = 0; a < 10; ++a) {
        auto cella = [&](std::size_t b) { return verticale ? b * 10 + a : a * 10 + b; };
        // The search runs on the stored percentages, not on the captions. Cells outside the block
        // hold 0 and only a highest value above 0 is marked, so they can never be highlighted,
        // while ties within the block all are.
        std::int32_t massimo = 0;
        for (std::size_t b = 0; b < 10; ++b) massimo = std::max(massimo, g.Percentuali[cella(b)]);
        if (massimo > 0)
            for (std::size_t b = 0; b < 10; ++b)
                if (g.Percentuali[cella(b)] == massimo) g.Evidenziate[cella(b)] = true;
    }
    return g;
}

std::vector<int> NumeriSegnalati(const GrigliaGruppo& g, int riga) {
    std::vector<int> out;
    if (riga < 0 || riga >= 10) return out;
    // The scan stops at the sixth number, so in a row with more ties the rightmost are left out. A
    // row outside 0..9 gives an empty list.
    for (std::size_t c = 0; c < 10 && out.size() < 6; ++c)
        if (g.Evidenziate[static_cast<std::size_t>(riga) * 10 + c] && c < g.Membri.size()) out.push_back(g.Membri[c]);
    return out;
}

} // namespace rational::grouptabulato
