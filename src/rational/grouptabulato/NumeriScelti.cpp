/*
 * Counts how often the members of a group follow each typed number, and turns the counts into a
 * grid and a text list. ContaNumeriScelti runs the engine and stores its parameters with the
 * counts, so GrigliaDeiScelti and RigheScelti can lay out the same boxes later. The engine sees
 * compact lists without blanks or repeats, while the results keep the box positions.
 */
#include "common/SoloCalcolo.h"
#include "rational/grouptabulato/NumeriScelti.h"

#include "rational/followup/Prodotti.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdio>

namespace rational::tabulatogruppi {

// Doubles are looked for only once every box has passed the limit of 90. Zeros are passed over, so
// boxes 5, 0, 5 give Doppio = 2 and several empty boxes are no double.
VerificaScelti Verifica(const Scelti& scelti) {
    VerificaScelti v;
    for (int c = 0; c < 10; ++c)
        if (scelti[static_cast<std::size_t>(c)] > 90) {
            v.NonValido = c;
            return v;
        }
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            if (scelti[static_cast<std::size_t>(a)] > 0 && scelti[static_cast<std::size_t>(a)] == scelti[static_cast<std::size_t>(b)]) {
                v.Doppio = b;
                return v;
            }
    return v;
}

RisultatoScelti ContaNumeriScelti(const SorgenteTabulato& s, const ParametriScelti& p) {
    RisultatoScelti r;
    r.Parametri = p;
    std::vector<int> membri;
    for (int m : p.Membri)
        if (m >= 1 && m <= 90 && std::find(membri.begin(), membri.end(), m) == membri.end()) membri.push_back(m);
    std::vector<int> soggetti;
    for (int n : p.Numeri)
        if (n >= 1 && n <= 90 && std::find(soggetti.begin(), soggetti.end(), n) == soggetti.end()) soggetti.push_back(n);
    // Nothing to count: the result leaves with its parameters set and all counts at zero.
    if (membri.empty() || soggetti.empty() || p.Volte <= 0) return r;
    std::vector<int> ruote = p.Ruote;
    std::erase_if(ruote, [&](int w) { return w < 1 || w > s.Tabella().Ruote; });
    // The members form a single free group, which is why Conteggio below is asked for group 0.
    const seguito::Indici ix(s.Tabella(), ruote, seguito::GruppiLiberi({membri}));
    seguito::Parametri q;
    q.Fine = std::clamp<std::int32_t>(p.Fine, 0, s.Ultima());
    q.Soggetti = soggetti;
    q.OgniGruppo = true;
    q.Volte = p.Volte;
    q.LimiteColpi = std::clamp(p.LimiteColpi, 0, 3);
    const seguito::Risultato conti = seguito::ContaSeguiti(ix, q);
    for (std::size_t i = 0; i < 10; ++i) {
        // Maps a box to its place in the compact list: with boxes 0, 7, 12 the subjects are {7,
        // 12}, so box 2 reads subject 1. An empty box is not found and keeps its zeros.
        const auto k = std::find(soggetti.begin(), soggetti.end(), p.Numeri[i]);
        if (k == soggetti.end()) continue;
        for (std::size_t c = 0; c < 10 && c < p.Membri.size(); ++c)
            if (p.Membri[c] >= 1 && p.Membri[c] <= 90)
                r.Conteggi[i][c] = conti.Conteggio(ix, static_cast<int>(k - soggetti.begin()), 0, p.Membri[c]);
    }
    return r;
}

GrigliaScelti GrigliaDeiScelti(const RisultatoScelti& r, bool verticale) {
    GrigliaScelti g;
    const auto& p = r.Parametri;
    for (std::size_t i = 0; i < 10; ++i) {
        if (p.Numeri[i] < 1 || p.Numeri[i] > 90) continue;
        for (std::size_t c = 0; c < 10 && c < p.Membri.size(); ++c)
            if (p.Membri[c] > 0) {
                const std::int32_t n = r.Conteggi[i][c];
                g.Celle[i * 10 + c] = n == 0 ? "S" : std::to_string(seguito::PercentualeTabulato(n));
            }
    }
    // Totals are summed from the cell texts, not from the counts, so they agree with what is
    // shown. Index 37 adds to row 3 and column 7.
    for (std::size_t i = 0; i < 100; ++i) {
        g.TotaliColonne[i % 10] += ValoreCella(g.Celle[i]);
        g.TotaliRighe[i / 10] += ValoreCella(g.Celle[i]);
    }
    g.Evidenziate = Evidenzia(g.Celle, verticale);
    return g;
}

std::vector<std::string> RigheScelti(const RisultatoScelti& r, const GrigliaScelti& g, const std::string& descrizioneRuote) {
    const auto& p = r.Parametri;
    std::vector<std::size_t> colonne;
    for (std::size_t c = 0; c < 10 && c < p.Membri.size(); ++c)
        if (p.Membri[c] > 0) colonne.push_back(c);
    // Five characters of row heading plus four per column: three columns give 17 blanks.
    const std::string vuota(5 + 4 * colonne.size(), ' ');
    std::vector<std::string> righe{descrizioneRuote + " - probabilità d'uscita dei numeri:", vuota};
    for (std::size_t i = 0; i < 10; ++i) {
        if (p.Numeri[i] == 0) continue;
        // valori starts one blank shorter than regola because its cells are three wide, not two;
        // each value thus ends under the last digit of its member.
        std::string numeri = vb::ADestra(std::to_string(p.Numeri[i]), 2) + ")  ", regola = "     ", valori = "    ";
        for (std::size_t c : colonne) {
            numeri += vb::ADestra(std::to_string(p.Membri[c]), 2) + "  ";
            regola += "--  ";
            valori += vb::ADestra(g.Celle[i * 10 + c], 3) + " ";
        }
        righe.push_back(numeri);
        righe.push_back(regola);
        righe.push_back(valori + " %");
        righe.push_back(vuota);
    }
    return righe;
}

} // namespace rational::tabulatogruppi
