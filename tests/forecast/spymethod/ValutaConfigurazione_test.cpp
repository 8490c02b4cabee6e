#include "forecast/spymethod/ValutaConfigurazione.h"

#include "spies/SpieProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

using namespace forecast::metodospia;
using common::RecordEstrazione;

namespace {

bool SulleRuote(const RecordEstrazione& e, std::span<const int> ruote, std::uint32_t posti, int n) {
    for (int r : ruote)
        for (int p = 1; r && p <= 5; ++p)
            if ((posti >> (p - 1) & 1u) && e.Ruote[r - 1][p - 1] == n) return true;
    return false;
}

// The backward walk as the method states it, draw by draw over the records, with the ranking
// list sorted by its key as numbers and the transfer's filters.
std::vector<RigaValutazione> ValutazioneLetterale(const std::vector<RecordEstrazione>& arc, const Configurazione& c,
                                       const ParametriValutazione& p) {
    auto draw = [&](std::int32_t d) -> const RecordEstrazione& { return arc[static_cast<std::size_t>(d - 1)]; };
    std::vector<RigaValutazione> ordin;
    for (int j = 1; j <= 90; ++j) {
        int k = 0, maxP = 0, spaz = 100;
        int pres[91] = {}, conta[6][91] = {};
        for (std::int32_t s = p.Periodo.Fine; s >= p.Periodo.Inizio; --s) {
            ++spaz;
            bool salta = p.DoppieSfaldature && spaz <= p.Colpi;
            if (!salta && !p.Filtro.ValidaEstrazione(std::string_view(draw(s).Data, 8), draw(s).GiornoSettimana)) salta = true;
            if (!salta && SulleRuote(draw(s), c.RuoteRicerca, c.PostiSpia, j)) {
                spaz = 0;
                ++k;
                bool visto[91] = {};
                for (int i = 1; i <= p.Colpi; ++i) {
                    if (s + i > p.Periodo.Fine) continue;
                    for (int g : c.RuoteGioco)
                        for (int q = 1; g && q <= 5; ++q) {
                            if (!(c.PostiSpiati >> (q - 1) & 1u)) continue;
                            int m = draw(s + i).Ruote[g - 1][q - 1];
                            ++conta[q][m];
                            if (!visto[m]) {
                                maxP = std::max(maxP, ++pres[m]);
                                visto[m] = true;
                            }
                        }
                }
            }
            if (p.Sortite > 0 && k >= p.Sortite) break;
        }
        int righe = 0;
        for (int v = maxP; v >= 1; --v)
            for (int n = 1; n <= 90; ++n) {
                if (pres[n] != v || righe >= p.Risultati) continue;
                RigaValutazione r;
                r.Config = c;
                r.Spia = j, r.Spiato = n, r.Presenze = v, r.Sortite = k;
                for (int q = 1; q <= 5; ++q) r.Quantita += (r.PerPosizione[static_cast<std::size_t>(q)] = conta[q][n]);
                ordin.push_back(r);
                ++righe;
            }
    }
    auto chiave = [](const RigaValutazione& r) {
        return std::make_tuple(static_cast<double>(r.Presenze) * 100.0 / r.Sortite, r.Quantita);
    };
    std::stable_sort(ordin.begin(), ordin.end(), [&](const auto& a, const auto& b) {
        // The shown "%" is rounded to a tenth: compare what is shown.
        const int pa = static_cast<int>(std::get<0>(chiave(a)) * 10 + 0.5 + 1e-9), pb = static_cast<int>(std::get<0>(chiave(b)) * 10 + 0.5 + 1e-9);
        return pa != pb ? pa > pb : a.Quantita > b.Quantita;
    });
    std::vector<RigaValutazione> out;
    for (int r = 0; r < p.Risultati && r < static_cast<int>(ordin.size()); ++r) {
        const auto& riga = ordin[static_cast<std::size_t>(r)];
        if (p.SoloInGioco) {
            std::int32_t x = 0, y = 0;
            for (std::int32_t d = p.Periodo.Fine - p.Colpi + 1; d <= p.Periodo.Fine; ++d) {
                if (d < 1) continue;
                if (SulleRuote(draw(d), c.RuoteRicerca, c.PostiSpia, riga.Spia)) x = d;
                if (SulleRuote(draw(d), c.RuoteGioco, c.PostiSpiati, riga.Spiato)) y = d;
            }
            if (x == 0) continue;
            if (p.SfaldatiDopoSpia && y > 0 && y >= x) continue;
            if (!p.SfaldatiDopoSpia && p.EsclusioneSfaldati && y > 0) continue;
        }
        out.push_back(riga);
    }
    return out;
}

std::string Descrivi(const std::vector<RigaValutazione>& righe) {
    std::string s;
    for (const auto& r : righe)
        s += std::to_string(r.Spia) + ">" + std::to_string(r.Spiato) + " " + std::to_string(r.Presenze) + "/" +
             std::to_string(r.Sortite) + " q" + std::to_string(r.Quantita) + " [" + TagPosizioni(r) + "]\n";
    return s;
}

TEST(SpyMethodValutazione, MatchesTheLiteralBackwardWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 60; ++seme) {
        SCOPED_TRACE(seme);
        std::mt19937 rng(seme);
        // Few numbers, so spies come out often and presences tie.
        const int massimo = 12 + static_cast<int>(rng() % 20);
        const auto arc = spieprova::Casuale(rng, 40 + static_cast<int>(rng() % 60), massimo);
        const std::int32_t n = static_cast<std::int32_t>(arc.size());
        auto posti = [&] {
            std::uint32_t m = 0;
            while (m == 0) m = rng() % 32;
            return m;
        };
        Configurazione c;
        c.RuoteRicerca = {1 + static_cast<int>(rng() % 5), rng() % 2 ? 6 + static_cast<int>(rng() % 6) : 0};
        c.RuoteGioco = {1 + static_cast<int>(rng() % 4), rng() % 2 ? 5 + static_cast<int>(rng() % 3) : 0,
                        rng() % 2 ? 8 + static_cast<int>(rng() % 4) : 0};
        c.PostiSpia = posti();
        c.PostiSpiati = posti();
        ParametriValutazione p;
        p.Periodo.Inizio = 1 + static_cast<std::int32_t>(rng() % 10);
        p.Periodo.Fine = n - static_cast<std::int32_t>(rng() % 10);
        p.Colpi = 1 + static_cast<int>(rng() % 9);
        p.Sortite = static_cast<int>(rng() % 4) == 0 ? 0 : static_cast<int>(rng() % 15);
        p.Risultati = 1 + static_cast<int>(rng() % 5);
        p.DoppieSfaldature = rng() % 2;
        p.SoloInGioco = rng() % 2;
        p.EsclusioneSfaldati = rng() % 2;
        p.SfaldatiDopoSpia = rng() % 2;
        if (rng() % 2) p.Filtro = spieprova::FiltroCasuale(rng, massimo);
        const ArchivioSpie a(arc, 1, n, p.Filtro);
        EXPECT_EQ(Descrivi(ValutaConfigurazione(a, c, p)), Descrivi(ValutazioneLetterale(arc, c, p)));
        // A second configuration over the same archive reads the tables the first one built where
        // it shares their wheels, and builds its own elsewhere.
        Configurazione c2 = c;
        if (rng() % 2) c2.RuoteGioco = {1 + static_cast<int>(rng() % 11), 0, 0};
        else c2.PostiSpiati = posti();
        p.Colpi = 1 + static_cast<int>(rng() % 9);
        EXPECT_EQ(Descrivi(ValutaConfigurazione(a, c2, p)), Descrivi(ValutazioneLetterale(arc, c2, p)));
    }
}

// The spacing counter starts at 100 for each spy: with colpi around 100 and the spacing rule the
// first outing counted depends on that start (above 100 colpi the last draws are never outings).
TEST(SpyMethodValutazione, SpacingRuleWithColpiAroundAHundred) {
    std::mt19937 rng(11);
    const auto arc = spieprova::Casuale(rng, 130, 15);
    const std::int32_t n = static_cast<std::int32_t>(arc.size());
    const ArchivioSpie a(arc, 1, n, {});
    Configurazione c;
    c.RuoteRicerca = {1, 0};
    c.RuoteGioco = {2, 0, 0};
    for (int colpi : {98, 99, 100, 101, 102, 110}) {
        SCOPED_TRACE(colpi);
        ParametriValutazione p;
        p.Periodo.Inizio = 1, p.Periodo.Fine = n, p.Colpi = colpi, p.Risultati = 5, p.DoppieSfaldature = true;
        const auto righe = ValutaConfigurazione(a, c, p);
        EXPECT_FALSE(righe.empty());
        EXPECT_EQ(Descrivi(righe), Descrivi(ValutazioneLetterale(arc, c, p)));
    }
}

// Bari only:  d1  5 12 30 40 50 | d2  1  2  3  4  5 | d3 12  7  8  9 10
//             d4  5  7 11 21 31 | d5 60 61 62 63 64 | d6  1  7 20 22 24
TEST(SpyMethodValutazione, HandWorkedSpyFiveOnBari) {
    const auto arc = spieprova::Sei();
    const ArchivioSpie a(arc, 1, 6, {});
    Configurazione c;
    c.RuoteRicerca = {1, 0};
    c.RuoteGioco = {1, 0, 0};
    ParametriValutazione p;
    p.Periodo.Inizio = 1, p.Periodo.Fine = 6, p.Colpi = 2, p.Risultati = 90;
    std::vector<RigaValutazione> cinque;
    for (const auto& r : ValutaConfigurazione(a, c, p))
        if (r.Spia == 5) cinque.push_back(r);
    // Outings of 5: d4 (window d5, d6), d2 (d3, d4), d1 (d2, d3). 7 follows d4 (in d6), d2 (d3 and d4)
    // and d1 (d3): 3 presences over 3 outings, 4 appearances.
    ASSERT_FALSE(cinque.empty());
    EXPECT_EQ(cinque[0].Spiato, 7);
    EXPECT_EQ(cinque[0].Presenze, 3);
    EXPECT_EQ(cinque[0].Sortite, 3);
    EXPECT_EQ(cinque[0].Quantita, 4);
    EXPECT_EQ(TagPosizioni(cinque[0]), "00000004000000000000");
    EXPECT_EQ(Classificazione(cinque[0]), "100,0004");

    // Two outings closer than the colpi: only the later one counts with the spacing rule.
    p.DoppieSfaldature = true;
    // d4 counts, d2 lies within 2 draws of it and is skipped, d1 counts again.
    for (const auto& r : ValutaConfigurazione(a, c, p)) {
        if (r.Spia == 5) {
            EXPECT_EQ(r.Sortite, 2) << r.Spiato;
        }
    }
}

TEST(SpyMethodValutazione, PercentKeyRanksAHundredAboveTenPointNine) {
    struct Caso {
        int presenze, sortite;
        const char* testo;
    } casi[] = {{1, 20, "05,0"}, {20, 20, "100,0"}, {1, 3, "33,3"}, {2, 3, "66,7"}, {0, 5, "-"}, {3, 0, "-"}};
    for (const auto& c : casi) EXPECT_EQ(TestoPercento(c.presenze, c.sortite), c.testo) << c.presenze << "/" << c.sortite;
    // One list's widths: a row of 100 % right-aligns the others' percentages, a count of four
    // figures pads the others' counts, so that their texts rank as their values.
    RigaValutazione cento, novantacinque;
    cento.Presenze = cento.Sortite = 20, cento.Quantita = 43;
    novantacinque.Presenze = 19, novantacinque.Sortite = 20, novantacinque.Quantita = 1037;
    const std::vector<RigaValutazione> lista{novantacinque, cento};
    const LarghezzeValutazione l = Larghezze(lista);
    EXPECT_EQ(Classificazione(cento, l), "100,00043");
    EXPECT_EQ(Classificazione(novantacinque, l), " 95,01037");
    EXPECT_EQ(TestoPercento(19, 20, l.Percento), " 95,0");
    EXPECT_EQ(Classificazione(novantacinque), "95,01037");
    EXPECT_EQ(TestoRuote(std::array{1, 6}), "BA NA");
    EXPECT_EQ(ChiaveRuote(std::array{3, 0, 0}), "030000");
    EXPECT_EQ(TestoPosti(0b101), "1 3 ");
    EXPECT_EQ(TestoPosti(0b11111), "tutte");
}

TEST(SpyMethodRicerca, EnumerationMatchesTheCountAndVisitsDistinctConfigurations) {
    std::mt19937 rng(7);
    for (int prova = 0; prova < 300; ++prova) {
        SceltaRicerca s;
        for (int i = 1; i <= 11; ++i) s.RuoteRicerca[static_cast<std::size_t>(i)] = rng() % 3 == 0;
        for (int i = 1; i <= 11; ++i) s.RuoteGioco[static_cast<std::size_t>(i)] = rng() % 3 == 0;
        s.InsiemeRicerca = 1 + static_cast<int>(rng() % 2);
        s.InsiemeGioco = 1 + static_cast<int>(rng() % 3);
        s.StessaRuota = rng() % 4 == 0;
        s.PostiSpia = rng() % 32;
        s.RuotaPostiSpia = rng() % 2;
        s.PostiSpiati = rng() % 32;
        s.RuotaPostiSpiati = rng() % 2;
        s.GruppoSpiati = 1 + static_cast<int>(rng() % 3);
        const auto tutte = EnumeraConfigurazioni(s);
        EXPECT_EQ(static_cast<std::int32_t>(tutte.size()), ContaIterazioni(s));
        std::set<std::tuple<std::array<int, 2>, std::array<int, 3>, std::uint32_t, std::uint32_t>> diverse;
        for (const auto& c : tutte) diverse.insert({c.RuoteRicerca, c.RuoteGioco, c.PostiSpia, c.PostiSpiati});
        EXPECT_EQ(diverse.size(), tutte.size());
    }
    // Three search wheels in pairs, two game wheels alone: 6; four spied positions two at a time: 36;
    // three spy positions one at a time: 108.
    SceltaRicerca s;
    s.RuoteRicerca[1] = s.RuoteRicerca[2] = s.RuoteRicerca[6] = true;
    s.RuoteGioco[3] = s.RuoteGioco[4] = true;
    s.InsiemeRicerca = 2;
    EXPECT_EQ(ContaIterazioni(s), 6);
    s.RuotaPostiSpiati = true, s.PostiSpiati = 0b1111, s.GruppoSpiati = 2;
    EXPECT_EQ(ContaIterazioni(s), 36);
    s.RuotaPostiSpia = true, s.PostiSpia = 0b10101;
    EXPECT_EQ(ContaIterazioni(s), 108);
    EXPECT_EQ(EnumeraConfigurazioni(s).front().RuoteGioco, (std::array<int, 3>{3, 0, 0}));
    // Same-wheel mode: each search wheel played on itself.
    SceltaRicerca t;
    t.StessaRuota = true;
    t.RuoteRicerca[1] = t.RuoteRicerca[6] = true;
    t.RuoteGioco[2] = true;
    const auto stessa = EnumeraConfigurazioni(t);
    ASSERT_EQ(stessa.size(), 2u);
    EXPECT_EQ(stessa[1].RuoteGioco, (std::array<int, 3>{6, 0, 0}));
}

} // namespace
