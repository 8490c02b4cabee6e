// Tris per tre: delays worked by hand on eight draws, and every type, ranking and filter
// against a walk over the cell codes on small random archives.
#include "TrisProva.h"

#include "forecast/named/TrisPerTre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace {

using forecast::named::CalcolaTris;
using forecast::named::ErroreTris;
using forecast::named::ParametriTris;
using forecast::named::RigaTris;
using forecast::named::TipoTris;

ParametriTris Base(std::initializer_list<int> ruote, std::initializer_list<int> numeri, TipoTris tipo) {
    ParametriTris p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 8;
    for (int r : ruote) p.Ruote[static_cast<std::size_t>(r)] = true;
    for (int n : numeri) p.Numeri[static_cast<std::size_t>(n)] = true;
    p.Tipo = tipo;
    p.Risultati = 99;
    p.Globale = 2;
    p.PrimaEstrazioneRuota.fill(1);
    return p;
}

const RigaTris& Trova(const std::vector<RigaTris>& righe, std::string_view numeri, std::string_view ruote) {
    for (const auto& r : righe)
        if (forecast::named::CellaNumeriTris(r) == numeri && forecast::named::CellaRuoteTris(r) == ruote) return r;
    ADD_FAILURE() << "no row " << numeri << " " << ruote;
    static const RigaTris nessuna;
    return nessuna;
}

TEST(TrisPerTreCalcolo, DelaysWorkedByHand) {
    struct Caso {
        TipoTris tipo;
        std::vector<int> ruote;
        std::string numeri, sigle;
        std::int32_t f, c, m, g;
    };
    // Draw 3 (Bari silent) is neutral on Bari; over Bari and Cagliari, which drew, it counts:
    // an outing of 1 and a blank draw for 2; draw 5 (Cagliari silent) is a blank draw for
    // the pairs of wheels, Bari drew.
    const Caso casi[] = {
        {TipoTris::UnNumeroUnaRuota, {1}, "  1", "BA", 2, 2, 3, 5},
        {TipoTris::UnNumeroUnaRuota, {1}, "  2", "BA", 3, 2, 1, 3},
        {TipoTris::UnNumeroUnaRuota, {1}, " 10", "BA", 0, 7, 0, 7}, // never out: every blank draw
        {TipoTris::DueNumeriUnaRuota, {1}, "  1 -  2", "BA", 3, 2, 1, 3}, // both in one draw: one outing
        {TipoTris::TreNumeriUnaRuota, {1}, "  1 -  2 - 10", "BA", 3, 2, 1, 3},
        {TipoTris::UnNumeroDueRuote, {1, 2}, "      1", "BA CA ", 3, 2, 2, 4},
        {TipoTris::UnNumeroDueRuote, {1, 2}, "      2", "BA CA ", 3, 2, 2, 3},
    };
    for (const Caso& c : casi) {
        ParametriTris p = Base({}, {1, 2, 10}, c.tipo);
        for (int r : c.ruote) p.Ruote[static_cast<std::size_t>(r)] = true;
        const auto ris = CalcolaTris(trisprova::Otto(), p);
        ASSERT_EQ(ris.Errore, ErroreTris::Nessuno);
        const auto& r = Trova(ris.Righe, c.numeri, c.sigle);
        EXPECT_EQ(std::tie(r.Frequenza, r.RitardoAttuale, r.RitardoMassimo, r.Globale), std::tie(c.f, c.c, c.m, c.g))
            << c.numeri << " " << c.sigle;
    }
    // Bari alone: its silent draw is not a valid draw; with Cagliari every draw has numbers.
    EXPECT_EQ(CalcolaTris(trisprova::Otto(), Base({1}, {1}, TipoTris::UnNumeroUnaRuota)).EstrazioniValide, 7);
    EXPECT_EQ(CalcolaTris(trisprova::Otto(), Base({1, 2}, {1}, TipoTris::UnNumeroUnaRuota)).EstrazioniValide, 8);
}

TEST(TrisPerTreCalcolo, PositionsGlobalDelayAndFilters) {
    // Only position 1: the 2 drawn second in draws 1 and 6 does not count.
    ParametriTris p = Base({1}, {2}, TipoTris::UnNumeroUnaRuota);
    p.Posizioni = {false, true, false, false, false, false};
    auto r = CalcolaTris(trisprova::Otto(), p).Righe.at(0);
    EXPECT_EQ(std::tie(r.Frequenza, r.RitardoAttuale, r.RitardoMassimo), std::make_tuple(1, 4, 2));

    // K = 1 is the current delay; K = 0 switches it off.
    p = Base({1}, {1}, TipoTris::UnNumeroUnaRuota);
    p.Globale = 1;
    EXPECT_EQ(CalcolaTris(trisprova::Otto(), p).Righe.at(0).Globale, 2);
    p.Globale = 0;
    r = CalcolaTris(trisprova::Otto(), p).Righe.at(0);
    EXPECT_EQ(r.Globale, -1);
    EXPECT_EQ(forecast::named::CellaGlobaleTris(r), "  -");
    EXPECT_EQ(forecast::named::IntestazioneGlobaleTris(0), "Globale");
    EXPECT_EQ(forecast::named::IntestazioneGlobaleTris(12), "Globale  12");

    // Refusing the Saturdays (draws 2 and 7 fall on Thursday 7 and Tuesday 19; 09/01 and
    // 16/01 are Saturdays) makes draws 3 and 6 neutral: 1 on Bari is out in draw 1 only.
    p = Base({1}, {1}, TipoTris::UnNumeroUnaRuota);
    p.Giorni[7] = false;
    const auto filtrata = CalcolaTris(trisprova::Otto(), p);
    EXPECT_EQ(filtrata.EstrazioniValide, 6);
    r = filtrata.Righe.at(0);
    EXPECT_EQ(std::tie(r.Frequenza, r.RitardoAttuale, r.RitardoMassimo), std::make_tuple(1, 5, 0));
    p.Giorni[7] = true;
    p.Mesi[1] = false;
    EXPECT_EQ(CalcolaTris(trisprova::Otto(), p).Righe.at(0).Frequenza, 0);
}

TEST(TrisPerTreCalcolo, RefusalsAndStop) {
    // A wheel that starts after the period's first draw, and a start before draw 1.
    ParametriTris p = Base({1, 2}, {1}, TipoTris::UnNumeroUnaRuota);
    p.PrimaEstrazioneRuota[2] = 3;
    p.Periodo.Inizio = 2;
    auto ris = CalcolaTris(trisprova::Otto(), p);
    EXPECT_EQ(ris.Errore, ErroreTris::RuotaNonAttiva);
    EXPECT_EQ(ris.RuotaNonAttiva, 2);
    p = Base({1}, {1}, TipoTris::UnNumeroUnaRuota);
    p.Periodo.Inizio = 0;
    EXPECT_EQ(CalcolaTris(trisprova::Otto(), p).Errore, ErroreTris::RuotaNonAttiva);

    EXPECT_EQ(CalcolaTris(trisprova::Otto(), Base({1}, {1}, TipoTris::UnNumeroDueRuote)).Errore, ErroreTris::AlmenoDueRuote);
    EXPECT_EQ(CalcolaTris(trisprova::Otto(), Base({1, 2}, {1}, TipoTris::UnNumeroTreRuote)).Errore,
              ErroreTris::AlmenoTreRuote);

    // No ticked number: no rows, the valid draws still counted.
    ris = CalcolaTris(trisprova::Otto(), Base({1}, {}, TipoTris::UnNumeroUnaRuota));
    EXPECT_TRUE(ris.Righe.empty());
    EXPECT_EQ(ris.EstrazioniValide, 7);

    // A stop after the first number of type 2 lists the formations led by it.
    int chiamate = 0;
    ris = CalcolaTris(trisprova::Otto(), Base({1}, {1, 2, 10, 40}, TipoTris::TreNumeriUnaRuota),
                      [&] { return ++chiamate == 2; });
    EXPECT_TRUE(ris.Fermato);
    ASSERT_EQ(ris.Righe.size(), 3u);
    for (const auto& r : ris.Righe) EXPECT_EQ(r.Numeri[0], 1);
}

TEST(TrisPerTreCalcolo, TiesFavourNumbersInTheDirectionOfTheRanking) {
    // By current delay 1 and 2 on Bari tie at 2; the highest direction takes 2, the lowest 1.
    ParametriTris p = Base({1}, {1, 2}, TipoTris::UnNumeroUnaRuota);
    p.Ordinamento = 1;
    p.Risultati = 1;
    p.DalPiuAlto = true;
    EXPECT_EQ(CalcolaTris(trisprova::Otto(), p).Righe.at(0).Numeri[0], 2);
    p.DalPiuAlto = false;
    EXPECT_EQ(CalcolaTris(trisprova::Otto(), p).Righe.at(0).Numeri[0], 1);
}

// The cell codes of the table the statistics are defined on: 1 drawn and ticked, 0 blank,
// -1 silent wheel, -2 refused draw, -3 drawn and not ticked.
struct RiferimentoTris {
    const ParametriTris& p;
    std::vector<std::array<std::array<int, 91>, 12>> celle;
    std::int32_t valide = 0;

    RiferimentoTris(const std::vector<common::RecordEstrazione>& a, const ParametriTris& par) : p(par) {
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
            std::array<std::array<int, 91>, 12> c{};
            const auto& e = a[static_cast<std::size_t>(d - 1)];
            const int mese = (e.Data[2] - '0') * 10 + (e.Data[3] - '0');
            if (!p.Mesi[static_cast<std::size_t>(mese)] || !p.Giorni[static_cast<std::size_t>(e.GiornoSettimana - '0')]) {
                for (int r = 1; r <= 11; ++r) c[static_cast<std::size_t>(r)].fill(-2);
            } else {
                ++valide;
                int mute = 0, scelte = 0;
                for (int r = 1; r <= 11; ++r) {
                    if (!p.Ruote[static_cast<std::size_t>(r)]) continue;
                    ++scelte;
                    if (e.Ruote[r - 1][0] == 0) {
                        c[static_cast<std::size_t>(r)].fill(-1);
                        ++mute;
                        continue;
                    }
                    for (int pos = 1; pos <= 5; ++pos)
                        if (p.Posizioni[static_cast<std::size_t>(pos)]) {
                            const int n = e.Ruote[r - 1][pos - 1];
                            c[static_cast<std::size_t>(r)][static_cast<std::size_t>(n)] = p.Numeri[static_cast<std::size_t>(n)] ? 1 : -3;
                        }
                }
                if (mute == scelte) --valide;
            }
            celle.push_back(c);
        }
    }

    RigaTris Riga(std::vector<int> ns, std::vector<int> rs) const {
        RigaTris riga;
        for (int n : ns) riga.Numeri[static_cast<std::size_t>(riga.QuantiNumeri++)] = n;
        for (int r : rs) riga.Ruote[static_cast<std::size_t>(riga.QuanteRuote++)] = r;
        // 1 outing, 0 blank, -1 neutral: refused, or none of the formation's wheels drawn (over
        // several wheels a draw counts where one of them drew).
        const auto ruolo = [&](std::size_t i) {
            bool rifiutata = false, muta = true;
            for (int r : rs)
                for (int n : ns) {
                    const int v = celle[i][static_cast<std::size_t>(r)][static_cast<std::size_t>(n)];
                    if (v == 1) return 1;
                    rifiutata = rifiutata || v == -2;
                    muta = muta && v == -1;
                }
            return rifiutata || muta ? -1 : 0;
        };
        std::int32_t corsa = 0;
        for (std::size_t i = 0; i < celle.size(); ++i) {
            const int x = ruolo(i);
            if (x == 0) ++corsa;
            if (x == 1) {
                riga.RitardoMassimo = std::max(riga.RitardoMassimo, corsa);
                corsa = 0;
                ++riga.Frequenza;
            }
        }
        riga.RitardoAttuale = corsa;
        if (p.Globale >= 1) {
            riga.Globale = 0;
            int uscite = 0;
            for (std::size_t i = celle.size(); i-- > 0;) {
                const int x = ruolo(i);
                if (x == 0) ++riga.Globale;
                if (x == 1 && ++uscite == p.Globale) break;
            }
        }
        return riga;
    }

    std::vector<RigaTris> Tutte() const {
        std::vector<int> ns, rs;
        for (int n = 1; n <= 90; ++n)
            if (p.Numeri[static_cast<std::size_t>(n)]) ns.push_back(n);
        for (int r = 1; r <= 11; ++r)
            if (p.Ruote[static_cast<std::size_t>(r)]) rs.push_back(r);
        std::vector<RigaTris> v;
        const auto m = ns.size(), w = rs.size();
        for (std::size_t a = 0; a < (p.Tipo <= TipoTris::TreNumeriUnaRuota ? w : m); ++a) {
            switch (p.Tipo) {
            case TipoTris::UnNumeroUnaRuota:
                for (int n : ns) v.push_back(Riga({n}, {rs[a]}));
                break;
            case TipoTris::DueNumeriUnaRuota:
                for (std::size_t i = 0; i < m; ++i)
                    for (std::size_t j = i + 1; j < m; ++j) v.push_back(Riga({ns[i], ns[j]}, {rs[a]}));
                break;
            case TipoTris::TreNumeriUnaRuota:
                for (std::size_t i = 0; i < m; ++i)
                    for (std::size_t j = i + 1; j < m; ++j)
                        for (std::size_t k = j + 1; k < m; ++k) v.push_back(Riga({ns[i], ns[j], ns[k]}, {rs[a]}));
                break;
            case TipoTris::UnNumeroDueRuote:
                for (std::size_t i = 0; i < w; ++i)
                    for (std::size_t j = i + 1; j < w; ++j) v.push_back(Riga({ns[a]}, {rs[i], rs[j]}));
                break;
            case TipoTris::UnNumeroTreRuote:
                for (std::size_t i = 0; i < w; ++i)
                    for (std::size_t j = i + 1; j < w; ++j)
                        for (std::size_t k = j + 1; k < w; ++k) v.push_back(Riga({ns[a]}, {rs[i], rs[j], rs[k]}));
                break;
            }
        }
        // The ranked list: value, numbers, wheels, in the ranking's direction, cut to V.
        const auto chiave = [&](const RigaTris& r) {
            return std::make_tuple(forecast::named::ValoreTris(r, p.Ordinamento), r.Numeri, r.Ruote);
        };
        std::sort(v.begin(), v.end(), [&](const RigaTris& x, const RigaTris& y) {
            return p.DalPiuAlto ? chiave(y) < chiave(x) : chiave(x) < chiave(y);
        });
        if (v.size() > static_cast<std::size_t>(p.Risultati)) v.resize(static_cast<std::size_t>(p.Risultati));
        return v;
    }
};

TEST(TrisPerTreCalcolo, MatchesTheCellWalkOnRandomArchives) {
    // Seeds past 60 rank terzine by maximum delay, whose search skips most terzine once the
    // list is full.
    for (unsigned seme = 1; seme <= 120; ++seme) {
        std::mt19937 g(seme);
        const auto tira = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
        // Numbers from a small range so formations come out often and values tie.
        auto archivio = prova::ArchivioCasuale(tira(20, 150), "20/11/2020", seme);
        for (auto& e : archivio)
            for (auto& ruota : e.Ruote) {
                std::vector<int> pool;
                for (int n = 1; n <= 14; ++n) pool.push_back(n);
                std::shuffle(pool.begin(), pool.end(), g);
                for (int k = 0; k < 5; ++k) ruota[k] = static_cast<std::uint8_t>(tira(0, 9) == 0 ? 0 : pool[static_cast<std::size_t>(k)]);
                if (tira(0, 12) == 0) std::fill(std::begin(ruota), std::end(ruota), std::uint8_t{0});
            }
        ParametriTris p;
        p.Periodo.Inizio = tira(1, 10);
        p.Periodo.Fine = static_cast<std::int32_t>(archivio.size()) - tira(0, 5);
        p.PrimaEstrazioneRuota.fill(1);
        p.Tipo = static_cast<TipoTris>(seme % 5);
        const int quanteRuote = p.Tipo == TipoTris::UnNumeroTreRuote ? tira(3, 6) : tira(2, 5);
        while (std::count(p.Ruote.begin(), p.Ruote.end(), true) < quanteRuote) p.Ruote[static_cast<std::size_t>(tira(1, 11))] = true;
        for (int n = 1; n <= 14; ++n) p.Numeri[static_cast<std::size_t>(n)] = tira(0, 2) != 0;
        for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = tira(0, 3) != 0;
        p.Ordinamento = tira(0, 2);
        p.DalPiuAlto = tira(0, 1) == 1;
        p.Risultati = tira(1, 40);
        p.Globale = tira(0, 4);
        if (seme % 3 == 0) p.Giorni[static_cast<std::size_t>(tira(3, 7))] = false;
        if (seme % 4 == 0) p.Mesi[static_cast<std::size_t>(tira(1, 12))] = false;
        if (seme > 60) {
            p.Tipo = TipoTris::TreNumeriUnaRuota;
            p.Ordinamento = 2;
        }

        const auto ris = CalcolaTris(archivio, p);
        const RiferimentoTris rif(archivio, p);
        const auto attese = rif.Tutte();
        EXPECT_EQ(ris.EstrazioniValide, rif.valide) << "seed " << seme;
        ASSERT_EQ(ris.Righe.size(), attese.size()) << "seed " << seme;
        for (std::size_t i = 0; i < attese.size(); ++i) {
            const auto& a = attese[i];
            const auto& b = ris.Righe[i];
            EXPECT_EQ(std::tie(b.Numeri, b.Ruote, b.Frequenza, b.RitardoAttuale, b.RitardoMassimo, b.Globale),
                      std::tie(a.Numeri, a.Ruote, a.Frequenza, a.RitardoAttuale, a.RitardoMassimo, a.Globale))
                << "seed " << seme << " row " << i;
        }
    }
}

} // namespace
