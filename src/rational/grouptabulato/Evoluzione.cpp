/*
 * Replays a group's forecast draw by draw and lays the result out as fixed-width text.
 * CalcolaEvoluzione repeats the follow-up count for each row inside the archive with that row's
 * draw as its end, picks the foreseen members and then looks ahead for their outcome.
 * RigheEvoluzione works from the finished Evoluzione: it writes a table of the members drawn and
 * then a table of the forecasts, both placed by column number through Metti.
 */
#include "common/SoloCalcolo.h"
#include "rational/grouptabulato/Evoluzione.h"

#include "vb/vb.h"

#include <algorithm>
#include <cstdio>

namespace rational::tabulatogruppi {

namespace {

// Writes s into the line from column (from 1), growing the line as needed.
void Metti(std::string& riga, std::size_t colonna, const std::string& s) {
    // Growing comes first because replace throws when its start lies past the end. Columns count
    // from 1, so column 27 writes at index 26.
    if (riga.size() < colonna - 1 + s.size()) riga.resize(colonna - 1 + s.size(), ' ');
    riga.replace(colonna - 1, s.size(), s);
}

} // namespace

std::string Maiuscolo(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

Evoluzione CalcolaEvoluzione(const SorgenteTabulato& s, const ParametriEvoluzione& p) {
    Evoluzione e;
    const int g = std::clamp(p.Gruppo, PrimoGruppo(p.Tipo), UltimoGruppo(p.Tipo));
    e.Membri = MembriDi(p.Tipo, g);
    e.Descrizione = std::string(ParolaGruppo(p.Tipo)) + " " + std::to_string(g);
    const auto& t = s.Tabella();
    const int ruota = std::clamp(p.Ruota, 1, t.Ruote);
    const seguito::Indici& ix = s.Indici({ruota}, p.Tipo);
    const std::int32_t ultima = s.Ultima();
    auto posto = [&](int x) {
        const auto i = std::find(e.Membri.begin(), e.Membri.end(), x);
        return i == e.Membri.end() ? -1 : static_cast<int>(i - e.Membri.begin());
    };
    for (int r = 1; r <= 18; ++r) {
        RigaEvoluzione riga;
        // With Fine at 100 the rows run from draw 83 to draw 100.
        riga.Estrazione = p.Fine - 18 + r;
        const std::int32_t d = riga.Estrazione;
        // A row outside the archive is still added, with its number and no members, so that Righe
        // holds 18 entries.
        if (d < 1 || d > ultima) {
            e.Righe.push_back(riga);
            continue;
        }
        // Numeri keeps the drawing order, while Presenze is indexed by the member's place in the
        // group, so the blocks below are filled in member order. It has room for ten members.
        for (int k = 0; k < 5; ++k) riga.Numeri[static_cast<std::size_t>(k)] = t.Ruota(d, ruota)[k];
        for (int x : riga.Numeri)
            if (const int j = posto(x); j >= 0) riga.Presenze[static_cast<std::size_t>(j)] = x;
        // The count up to this draw, the members as subjects of their own group.
        seguito::Parametri q;
        q.Fine = d;
        q.Soggetti = e.Membri;
        q.Volte = std::max(p.Volte, 0);
        const auto conti = seguito::Tabella91(ix, seguito::ContaSeguiti(ix, q));
        // The count is a flat table with 91 entries a row, so the lotto numbers serve as indices:
        // the pair 3 and 10 is at 283.
        auto successioni = [&](int a, int b) { return conti[static_cast<std::size_t>(a * 91 + b)]; };
        int blocco = 0;
        for (int x : riga.Presenze) {
            if (x == 0 || blocco == 3) continue;
            PrevisioneEvoluzione& b = riga.Blocchi[static_cast<std::size_t>(blocco++)];
            b.Uscito = x;
            std::int32_t m = 0;
            // By row the question is who followed x, by column whom x followed. When m stays 0
            // each member equals it, and all of them are foreseen.
            for (int f : e.Membri) m = std::max(m, p.Verticale ? successioni(f, x) : successioni(x, f));
            for (int f : e.Membri) {
                const std::int32_t c = p.Verticale ? successioni(f, x) : successioni(x, f);
                // Reading by row also proposes the members that never followed the drawn one.
                if (c == m || (!p.Verticale && c == 0)) b.Previsti.push_back(f);
            }
            b.Percentuale = seguito::PercentualeTabulato(m);
            for (int f : b.Previsti) {
                std::int32_t colpo = 0;
                // The search starts after the row's draw and may pass Fine. A hit at draw 105 for
                // a row at 100 gives colpo 5, and the loop ends at the first hit.
                for (std::int32_t k = d + 1; k <= ultima && colpo == 0; ++k) {
                    const std::uint8_t* v = t.Ruota(k, ruota);
                    if (std::find(v, v + 5, f) != v + 5) colpo = k - d;
                }
                b.Colpi.push_back(colpo);
            }
        }
        e.Righe.push_back(riga);
    }
    return e;
}

std::string EsitoColpo(std::int32_t colpo) {
    if (colpo <= 0) return "Ic ";
    // The blank keeps colpi 1 to 99 at three characters, so outcomes line up.
    return std::to_string(colpo) + (colpo < 10 ? "' " : "'");
}

std::vector<std::string> RigheEvoluzione(const Evoluzione& e, const std::string& ruota,
                                         const std::function<std::string(std::int32_t)>& data) {
    const std::string dieci(10, ' ');
    std::vector<std::string> righe{"   Evoluzione " + e.Descrizione + " su " + Maiuscolo(ruota), dieci};
    std::string testa(80, ' ');
    for (std::size_t i = 1; i <= 10; ++i)
        Metti(testa, 4 * i + 12, vb::ADestra(i <= e.Membri.size() ? std::to_string(e.Membri[i - 1]) : "-", 2));
    righe.push_back(testa);
    righe.push_back(dieci);
    for (const auto& r : e.Righe) {
        std::string l(80, ' ');
        if (r.Estrazione >= 1) Metti(l, 4, data(r.Estrazione));
        for (std::size_t j = 1; j <= 10; ++j) {
            const int x = r.Presenze[j - 1];
            Metti(l, 4 * j + 12, vb::ADestra(x ? std::to_string(x) : "", 2));
        }
        Metti(l, 27, "|");
        Metti(l, 43, "|");
        righe.push_back(l);
    }
    righe.push_back(dieci);
    std::string titoli(135, ' '), colonne(135, ' ');
    for (std::size_t b = 0; b < 3; ++b) {
        Metti(titoli, 17 + 40 * b, std::to_string(b + 1) + "'  NUMERO  ");
        Metti(colonne, 17 + 40 * b, "N. Numeri previsti %   Esito");
    }
    righe.push_back(titoli);
    righe.push_back(dieci);
    righe.push_back(colonne);
    righe.push_back(dieci);
    for (const auto& r : e.Righe) {
        std::string l(135, ' ');
        if (r.Estrazione >= 1) Metti(l, 4, data(r.Estrazione));
        for (std::size_t b = 0; b < 3; ++b) {
            const auto& p = r.Blocchi[b];
            // Each block is 40 columns wide, so the first fields start at columns 17, 57 and 97.
            const std::size_t o = 40 * b;
            std::string previsti, esiti;
            for (std::size_t i = 0; i < p.Previsti.size(); ++i) {
                previsti += std::to_string(p.Previsti[i]) + " ";
                esiti += EsitoColpo(p.Colpi[i]);
            }
            Metti(l, 17 + o, vb::ADestra(p.Uscito ? std::to_string(p.Uscito) : "-", 2));
            // Fifteen characters hold five two-digit numbers with their blanks, or five outcomes;
            // what goes beyond is cut to keep the next column free.
            Metti(l, 19 + o, (p.Uscito ? previsti : "-").substr(0, 15) + "|");
            Metti(l, 36 + o, p.Uscito ? std::to_string(p.Percentuale) : "-");
            Metti(l, 40 + o, (p.Uscito ? esiti : "-").substr(0, 15));
        }
        righe.push_back(l);
    }
    righe.push_back(std::string(16, ' ') + std::string(116, '-') + std::string(3, ' '));
    return righe;
}

} // namespace rational::tabulatogruppi
