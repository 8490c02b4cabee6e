/*
 * Scores the numbers of one decina by how often they followed the decina's latest outings on a
 * wheel, and words the result as lists and messages. VerificaSegnali computes in a fixed order:
 * the follow-up table, the latest outings, the exclusions, then a score for each cell that tops
 * its row or column. The remaining functions either serve it on the way or format the Verifica it
 * returns.
 */
#include "common/SoloCalcolo.h"

#include "rational/signals/VerificaSegnalazioni.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::segnali {

// The two branches meet without a gap: 9 gives 90, 10 gives 91, 18 gives 99. A larger count gives
// a larger value, so maxima taken on this scale are also the maxima of the counts.
std::int32_t Percentuale(std::int32_t c) { return c <= 9 ? c * 10 : c + 81; }

std::array<std::array<bool, 10>, 10> Evidenziate(const std::array<std::array<std::int32_t, 10>, 10>& v,
                                                 bool orizzontale) {
    std::array<std::array<bool, 10>, 10> e{};
    for (std::size_t i = 0; i < 10; ++i) {
        // Equal maxima are all marked: a row of 30, 50, 50 and zeros marks both cells of 50.
        std::int32_t massimo = 0;
        for (std::size_t j = 0; j < 10; ++j) massimo = std::max(massimo, orizzontale ? v[i][j] : v[j][i]);
        if (massimo <= 0) continue; // a row or column of zeros gets none
        for (std::size_t j = 0; j < 10; ++j) {
            if (orizzontale) e[i][j] = v[i][j] == massimo;
            else e[j][i] = v[j][i] == massimo;
        }
    }
    return e;
}

Verifica VerificaSegnali(const seguito::Indici& ix, const ParametriVerifica& p) {
    const auto& t = ix.Tabella();
    const int ruota = ix.Ruote()[0];
    Verifica v;
    v.Decina = p.Decina;
    const int primo = 10 * p.Decina + 1;

    // With Volte 0 the table stays at zero and Evidenziate marks nothing, so signals are still
    // listed but carry no follow-ups and give no scores.
    if (p.Volte > 0) {
        seguito::Parametri sp;
        sp.Fine = p.Fine;
        sp.Volte = p.Volte;
        const auto r = seguito::ContaSeguiti(ix, sp);
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b)
                v.Valori[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                    Percentuale(r.Conteggio(ix, primo + a, primo + b));
    }

    // The signals: the decina's numbers of the latest draws, whole draws, until K are found.
    std::array<int, 10> uscite{};
    int trovati = 0;
    for (std::int32_t a = std::min(p.Fine, t.Fine); a >= std::max(1, t.Inizio); --a) {
        const std::uint8_t* w = t.Ruota(a, ruota);
        for (int k = 0; k < t.Posizioni; ++k)
            if (w[k] != 0 && common::EtichettaDi(common::TipoGruppi::DecinaNaturale, w[k]) == p.Decina) {
                ++uscite[static_cast<std::size_t>(w[k] - primo)];
                ++trovati;
            }
        // Tested after the whole draw, so the total can pass K: with K 3, two numbers in one draw
        // and two in the next one back give four.
        if (trovati >= p.Segnali) break;
    }

    // The draws after the end draw, or the archive's last ones when it has no more than E after it.
    std::array<bool, 91> esclusi{};
    if (p.Esclusione > 0) {
        // With Fine 100 and E 5, an archive ending at 110 gives draws 101 to 105. One ending at
        // 103 gives 99 to 103, so the window then takes in the end draw and one before it.
        const std::int32_t ultima = t.Fine - p.Fine > p.Esclusione ? p.Fine + p.Esclusione : t.Fine;
        for (std::int32_t d = std::max(ultima - p.Esclusione + 1, std::max(1, t.Inizio)); d <= ultima; ++d)
            for (int k = 0; k < t.Posizioni; ++k) esclusi[t.Ruota(d, ruota)[k]] = true;
    }

    const auto righe = Evidenziate(v.Valori, true), colonne = Evidenziate(v.Valori, false);
    for (int a = 0; a < 10; ++a) {
        const int m = primo + a;
        const int u = uscite[static_cast<std::size_t>(a)];
        // From here on, a number that came out ends up in exactly one list, Esclusi or Segnali;
        // AvvisoNessunSegnale relies on this.
        if (u == 0) continue;
        if (esclusi[static_cast<std::size_t>(m)]) {
            v.Esclusi.push_back(m);
            continue;
        }
        Segnale s;
        s.Numero = m;
        s.Uscite = u;
        s.Riga = " " + std::to_string(m) + (u == 1 ? " ---> " : "(" + std::to_string(u) + ") ---> ");
        // A cell scores once, whether it tops its row, its column or both.
        std::array<bool, 10> usata{};
        for (int passo = 0; passo < 2; ++passo)
            for (std::size_t b = 0; b < 10; ++b) {
                const bool alta = passo == 0 ? righe[static_cast<std::size_t>(a)][b] : colonne[static_cast<std::size_t>(a)][b];
                if (!alta || usata[b]) continue;
                usata[b] = true;
                const int x = primo + static_cast<int>(b);
                s.Seguiti.push_back(x);
                s.Riga += std::to_string(x) + " ";
                // The cell is weighted by the signal's outings and added to what other signals
                // gave x: two outings and a cell of 70 add 140.
                v.Punteggi[static_cast<std::size_t>(x)] += u * v.Valori[static_cast<std::size_t>(a)][b];
            }
        v.Segnali.push_back(std::move(s));
    }

    for (int i = 1; i <= 90; ++i)
        if (v.Punteggi[static_cast<std::size_t>(i)] > 0) v.Classifica.emplace_back(i, v.Punteggi[static_cast<std::size_t>(i)]);
    // No number appears twice in the list, so score and then number settle the order completely.
    std::sort(v.Classifica.begin(), v.Classifica.end(), [](const auto& x, const auto& y) {
        return x.second != y.second ? x.second > y.second : x.first > y.first;
    });
    return v;
}

std::vector<std::string> RigheClassifica(const Verifica& v) {
    std::vector<std::string> r{" N.  Valore", " "};
    for (const auto& [n, s] : v.Classifica) r.push_back(vb::FormatText(std::to_string(n), "@@") + ": " + vb::FormatText(std::to_string(s), "@@@@"));
    return r;
}

std::string AvvisoNessunSegnale(const Verifica& v, int esclusione, const std::string& dopoEsclusione,
                                const std::string& data) {
    if (!v.Segnali.empty()) return {};
    const std::string decina = "decina " + std::to_string(v.Decina);
    // With both lists empty no outing was found at all, so there are no excluded numbers to name.
    if (v.Esclusi.empty()) return "Nessun numero sortito in " + decina + " fino al " + data + ".";
    std::string numeri;
    for (int n : v.Esclusi) numeri += (numeri.empty() ? "" : ", ") + std::to_string(n);
    // The caption is joined straight to the count of draws, so a blank between them has to come
    // with dopoEsclusione.
    return "Nessun numero segnalato: gli ultimi numeri sortiti in " + decina + " (" + numeri +
           ") sono usciti nelle " + std::to_string(esclusione) + dopoEsclusione +
           ".\r\nPer vederli segnalati togliere la spunta a \"Non segnalare numeri usciti nelle\".";
}

std::string TitoloVerifica(const std::string& segnali, const std::string& decina, const std::string& data) {
    return "Quintara - Verifica degli ultimi " + segnali + " numeri sortiti in decina " + decina + " al " + data;
}

std::vector<std::string> RigheRapportoVerifica(const std::string& titolo, const Verifica& v) {
    const std::string vuota(10, ' ');
    std::vector<std::string> r{vuota, titolo, vuota};
    for (const auto& g : v.Segnali) r.push_back(g.Riga);
    r.push_back(vuota);
    for (auto& x : RigheClassifica(v)) r.push_back(std::move(x));
    return r;
}

} // namespace rational::segnali
