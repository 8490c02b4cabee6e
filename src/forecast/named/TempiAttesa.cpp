/*
 * Computes the waiting-times rows for one wheel and formats them as list cells and as a text
 * report. For each spy, CalcolaTempiAttesa walks the archive backwards from draw E, gathers up to
 * N waits per number, and keeps the pairs whose expected draw lies close enough to E. CelleAttesa
 * turns a row into nine cells, and RigaTestoAttesa and RapportoAttesa place those cells under the
 * fixed heading. The cell order is shared by all three and by the heading text.
 */
#include "common/SoloCalcolo.h"
#include "forecast/named/TempiAttesa.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace forecast::named {

namespace {

// Draws and wheels count from 1, the arrays from 0. The draw must lie between 1 and the archive's
// size, as nothing is checked here.
const std::uint8_t* RuotaAttesa(std::span<const common::RecordEstrazione> a, std::int32_t d, int ruota) {
    return a[static_cast<std::size_t>(d - 1)].Ruote[ruota - 1];
}

bool HaNumero(const std::uint8_t* r, int n) { return std::find(r, r + 5, n) != r + 5; }

std::string DataDi(const common::RecordEstrazione& r) {
    // The length is given explicitly, so no terminator is needed: "05031998" becomes "05/03/1998".
    const std::string d(r.Data, 8);
    return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4);
}

// Running total of the waits of one number. Waits arrive latest first, so the first one added sets
// Ultima and the n-th sets Prima. With fewer than n waits Prima stays 0, which CelleAttesa shows
// as "N.D.".
struct Conta {
    std::int32_t Conteggio = 0, Somma = 0, Prima = 0, Ultima = 0;
    void Aggiungi(std::int32_t attesa, std::int32_t uscita, std::int32_t n) {
        ++Conteggio;
        Somma += attesa;
        if (Conteggio == 1) Ultima = uscita;
        else if (Conteggio == n) Prima = uscita;
    }
};

} // namespace

std::vector<RigaAttesa> CalcolaTempiAttesa(std::span<const common::RecordEstrazione> a, const ParametriAttesa& p,
                                           const std::function<void(double)>& avanzamento,
                                           const std::function<bool()>& stop) {
    std::vector<RigaAttesa> righe;
    const std::int32_t e = p.Estrazione;
    const int w = p.Ruota;
    // The last outing of every number up to E, at any position.
    std::array<std::int32_t, 91> ultimaUscita{};
    // Walking backwards, the first sighting of a number is its last outing, and the walk ends once
    // all 90 are found. A number that never came out keeps 0.
    for (std::int32_t d = e, mancano = 90; d >= 1 && mancano > 0; --d)
        for (int i = 0; i < 5; ++i) {
            const int n = RuotaAttesa(a, d, w)[i];
            if (n >= 1 && n <= 90 && ultimaUscita[static_cast<std::size_t>(n)] == 0) {
                ultimaUscita[static_cast<std::size_t>(n)] = d;
                --mancano;
            }
        }

    double fatte = 0;
    for (const SpiaAttesa& spia : p.Spie) {
        if (avanzamento) avanzamento(90 * fatte++);
        if (stop && stop()) return righe;
        const int s = spia.Numero;
        // The spy's outings at any position, latest first.
        std::vector<std::int32_t> uscite;
        // Ignores StessaPosizione: both the spy's own gaps and the outing a forecast starts from
        // use this list.
        for (std::int32_t d = e; d >= 1; --d)
            if (HaNumero(RuotaAttesa(a, d, w), s)) uscite.push_back(d);

        // One backward walk serves all 90 numbers: the next outing of each at or after the
        // draw is known before the draw's own spy outing is looked at.
        std::array<Conta, 91> conta{};
        std::array<std::int32_t, 91> prossima{};
        int completi = 0;
        // 89 is every number but the spy, whose own gaps are counted separately below; once all
        // have N waits, older draws cannot change anything.
        for (std::int32_t d = e; d >= 1 && completi < 89; --d) {
            const std::uint8_t* ru = RuotaAttesa(a, d, w);
            // Must come before the spy test, so that a number drawn together with the spy counts
            // as a wait of 0.
            for (int i = 0; i < 5; ++i) prossima[ru[i]] = d;
            const bool uscita = p.StessaPosizione ? ru[spia.Posizione - 1] == s : HaNumero(ru, s);
            if (!uscita) continue;
            for (int n = 1; n <= 90; ++n) {
                Conta& c = conta[static_cast<std::size_t>(n)];
                if (n == s || c.Conteggio >= p.Uscite || prossima[static_cast<std::size_t>(n)] == 0) continue;
                // Several spy outings can share one next outing: a spy at 100 and 90 with the
                // number at 110 gives waits of 10 and 20.
                c.Aggiungi(prossima[static_cast<std::size_t>(n)] - d, d, p.Uscite);
                if (c.Conteggio == p.Uscite) ++completi;
            }
        }
        // The spy's own gaps, at any position whatever the option.
        // A spy reaching draw 1 before N gaps divides by the gaps it found.
        Conta& propria = conta[static_cast<std::size_t>(s)];
        // Each gap is credited to its older outing: outings at 100, 90 and 75 give gaps of 10 and
        // 15, a mean of 12.5, with Ultima 90.
        for (std::size_t j = 1; j < uscite.size() && propria.Conteggio < p.Uscite; ++j)
            propria.Aggiungi(uscite[j - 1] - uscite[j], uscite[j], p.Uscite);

        for (int n = 1; n <= 90; ++n) {
            const Conta& c = conta[static_cast<std::size_t>(n)];
            std::int32_t b = 0, cc = 0;
            if (n == s) {
                // b stays 0 for the spy itself, so any outing at all passes the b < cc test.
                cc = uscite.empty() ? 0 : uscite.front();
            } else {
                b = ultimaUscita[static_cast<std::size_t>(n)];
                // The spy's first outing at or after the number's last one.
                const auto it = std::find_if(uscite.rbegin(), uscite.rend(), [b](std::int32_t o) { return o >= b; });
                cc = it == uscite.rend() ? 0 : *it;
            }
            const float media = c.Somma < 1 || c.Conteggio < 1 ? 0.0f : static_cast<float>(c.Somma) / static_cast<float>(c.Conteggio);
            // Drops the pairs with no spy outing after b to wait from (cc is 0 or equals b) and
            // those with no mean wait, which include numbers never drawn.
            if (!(b < cc) || !(media > 0)) continue;
            // With the spy at 100 and a mean of 12.4 the expected draw is 112; for E 111 and a
            // threshold of 2 the distance of 1 keeps the row.
            const std::int32_t f = cc + static_cast<std::int32_t>(vb::Round(static_cast<double>(media)));
            if (std::abs(f - e) > p.Soglia) continue;
            RigaAttesa r;
            r.Spia = s;
            r.Numero = n;
            r.Conteggio = c.Conteggio;
            r.Prima = c.Prima;
            r.Ultima = c.Ultima;
            r.Media = media;
            r.Prevista = f;
            // Past E there is no date to give. The index holds because cc is at least 1 here, so f
            // is too.
            if (f <= e) r.DataPrevista = DataDi(a[static_cast<std::size_t>(f - 1)]);
            righe.push_back(std::move(r));
        }
    }
    return righe;
}

std::array<std::string, 9> CelleAttesa(const RigaAttesa& r, std::int32_t e, int ruota) {
    const auto estrazione = [](std::int32_t d) { return d == 0 ? std::string("N.D.") : vb::ADestra(d, 4); };
    // Minus marks draws still to come and plus draws already gone by: 112 expected at E 111 gives
    // 1-, and 109 gives 2+.
    std::string distanza = r.Prevista > e    ? vb::ADestra(r.Prevista - e, 5) + "- "
                           : r.Prevista == e ? "In sortita "
                                             : vb::ADestra(e - r.Prevista, 5) + "+ ";
    return {vb::ADestra(r.Spia, 5),
            std::string(common::SigleRuoteLotto[static_cast<std::size_t>(ruota)]),
            vb::ADestra(r.Conteggio, 3),
            estrazione(r.Prima),
            estrazione(r.Ultima),
            vb::ADestra(r.Numero, 5),
            vb::ADestra(vb::Format(static_cast<double>(r.Media), "0.0", true), 5),
            r.Prevista > e ? vb::ADestra(r.Prevista, 4) : r.DataPrevista,
            std::move(distanza)};
}

std::string RigaTestoAttesa(const std::array<std::string, 9>& celle) {
    static constexpr std::array<std::size_t, 9> Colonne{2, 13, 18, 25, 38, 49, 62, 72, 85};
    std::string riga(100, ' ');
    for (std::size_t i = 0; i < 9; ++i) common::MettiInColonna(riga, Colonne[i], celle[i]);
    // A long last cell can push the line past 100 characters, so it is cut back here.
    riga.resize(100); // the fields stop at the line's end
    return riga;
}

std::string TitoloAttesa(const std::string& data) { return "Quintara - Tempi di attesa al " + data; }

std::array<std::string, 3> TestataAttesa() {
    const std::string trattini = "*------*-------*---*---------*-------------*-----------*------------*------------*-----------*";
    return {trattini, "| Spia | Ruota | S | 1'Prev. | Ultima Prev.| Segnalato | Media rit. | Sort. prev.| N. estraz.|", trattini};
}

std::vector<std::string> RapportoAttesa(const std::string& titolo, const std::vector<std::array<std::string, 9>>& righe) {
    const std::string dieci(10, ' ');
    std::vector<std::string> r{dieci, vb::Centrato(titolo), dieci};
    // The leading blank is added here, so TestataAttesa's lines can be used without it elsewhere.
    for (const std::string& t : TestataAttesa()) r.push_back(" " + t);
    r.push_back(dieci);
    for (const auto& c : righe) r.push_back(RigaTestoAttesa(c));
    return r;
}

} // namespace forecast::named
