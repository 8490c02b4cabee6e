// The spy-number search: hand-worked cases on six Bari draws, then the search against a literal
// walk of the draws (draw loop, wheel step, following draws) on random archives.
#include "SpieProva.h"

#include "common/Deriva10eLotto.h"
#include "forecast/spies/NumeriSimpatici.h"

#include <algorithm>
#include <map>

namespace {

using namespace forecast::spie;

// Checks CercaSimpatici in two ways: against result strings worked out by hand, and against plain
// loops over the same archive. Righe and Gruppi flatten the two result lists into one string, so a
// single comparison covers rows, counts and their order. For random input, an archive and its
// parameters are drawn from a seed, turned into a table for the search, and walked raw by Cammina
// or CamminaGemello into a Letterale, whose Confronta compares the two. The table takes the period
// and the filter from the parameters, so these must be final before it is built.
std::string Righe(const std::vector<RigaSpiata>& righe) {
    std::string s;
    for (const auto& r : righe) {
        for (int i = 0; i < r.Quanti; ++i) s += std::to_string(r.Numeri[static_cast<std::size_t>(i)]) + (i + 1 < r.Quanti ? "-" : "");
        s += ":" + std::to_string(r.Sortite) + " ";
    }
    return s;
}
// The brackets make the padding of the text visible: 5 alone prints as "[ 5]", and 5 with 12 as "[
// 5-12]".
std::string Gruppi(const std::vector<RigaCombinazione>& righe) {
    std::string s;
    for (const auto& r : righe) s += "[" + r.Testo + "]" + std::to_string(r.Sortite) + " ";
    return s;
}

// Sets only the spies, the number of following draws and the period 1 to 6. Wheels, positions,
// Minimo and Tipo keep the defaults of ParametriSimpatici, so the expected strings below depend on
// those defaults.
ParametriSimpatici SuBari(std::vector<int> spie, std::int32_t successive) {
    ParametriSimpatici p;
    p.Spie = std::move(spie);
    p.Successive = successive;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 6;
    return p;
}

TEST(SpieSimpaticiCalcolo, HandWorkedOnSixBariDraws) {
    const auto archivio = spieprova::Sei();
    const TabellaEstrazioni t = TabellaLotto(archivio, 1, 6, {});

    // Same draw: the spies themselves never counted; 7 twice at position 2.
    auto r = CercaSimpatici(t, SuBari({5, 12}, 0));
    EXPECT_EQ(r.Considerate, 6);
    // Four draws hold a spy, which makes 20 numbers. Taking off the five spy outings (5 twice, 12
    // once, both once) leaves 15: 7 twice and thirteen others once. Equal counts are listed in
    // ascending number order.
    EXPECT_EQ(Righe(r.Spiati), "7:2 1:1 2:1 3:1 4:1 8:1 9:1 10:1 11:1 21:1 30:1 31:1 40:1 50:1 ");
    EXPECT_EQ(r.Spiati[0].PerPosizione[2], 2);
    // Equal counts come in descending text order, so "12" stands before " 5-12", which starts with
    // a space.
    EXPECT_EQ(Gruppi(r.Ricercati), "[ 5]2 [12]1 [ 5-12]1 ");

    // Two following draws: the last two draws only follow, and the spies count like any number.
    r = CercaSimpatici(t, SuBari({5, 12}, 2));
    // The search ends at draw 6 - 2 = 4, so that two draws can still follow.
    EXPECT_EQ(r.Considerate, 4);
    ASSERT_GE(r.Spiati.size(), 3u);
    EXPECT_EQ(Righe({r.Spiati.begin(), r.Spiati.begin() + 3}), "7:5 5:3 1:2 ");

    // Only the second following draw.
    auto p = SuBari({5, 12}, 2);
    p.SoloUltima = true;
    r = CercaSimpatici(t, p);
    EXPECT_EQ(Righe({r.Spiati.begin(), r.Spiati.begin() + 2}), "7:3 1:1 ") << Righe(r.Spiati);

    // Two consecutive outings: 5 in d1 and d2, 7 in d3 and d4; the following draws start after the second.
    p = SuBari({5, 7}, 1);
    p.Consecutive = true;
    r = CercaSimpatici(t, p);
    // With one following draw the search ends at 5 and the second outing must come before it, so
    // d3 is the last possible start. The starts d1 and d3 count d3 and d5, five numbers each,
    // which gives the ten rows.
    EXPECT_EQ(Gruppi(r.Ricercati), "[ 7]1 [ 5]1 ");
    EXPECT_EQ(Righe(r.Spiati), "7:1 8:1 9:1 10:1 12:1 60:1 61:1 62:1 63:1 64:1 ");

    // Searched position 1 only, numeric order: 5 is the smallest of d1 and d4 but not of d2.
    p = SuBari({5}, 0);
    p.PostiCercati = Posto(1);
    // The last argument puts the numbers of a wheel in ascending order, so position 1 means the
    // smallest number and not the first drawn.
    r = CercaSimpatici(TabellaLotto(archivio, 1, 6, {}, true), p);
    EXPECT_EQ(Gruppi(r.Ricercati), "[ 5]2 ");

    // Ambi at spied positions 1 and 2: one ambo per following draw.
    p = SuBari({5}, 1);
    p.Tipo = Sorte::Ambi;
    p.PostiSpiati = Posto(1) | Posto(2);
    r = CercaSimpatici(t, p);
    // 5 comes out in d1, d2 and d4, so the pairs are those of d2, d3 and d5.
    EXPECT_EQ(Righe(r.Spiati), "1-2:1 7-12:1 60-61:1 ");

    // k above the spies found, and a number restriction: refused numbers are never listed.
    p = SuBari({5, 12}, 0);
    p.Minimo = 2;
    p.Filtro.Numeri[30] = false;
    r = CercaSimpatici(t, p);
    // Only one draw holds both spies. Of its other numbers 30, 40 and 50, the filter removes 30.
    EXPECT_EQ(Gruppi(r.Ricercati), "[ 5-12]1 ");
    EXPECT_EQ(Righe(r.Spiati), "40:1 50:1 ");
}

TEST(SpieSimpaticiCalcolo, StopDropsTheListsAndKeepsTheCount) {
    const auto archivio = spieprova::Sei();
    const TabellaEstrazioni t = TabellaLotto(archivio, 1, 6, {});
    int chieste = 0;
    // The callback answers true on its fourth call, by which time three of the six draws have been
    // counted.
    const auto r = CercaSimpatici(t, SuBari({5, 12}, 0), [&] { return ++chieste == 4; });
    EXPECT_TRUE(r.Interrotta);
    EXPECT_EQ(r.Considerate, 3);
    EXPECT_TRUE(r.Spiati.empty());
    EXPECT_TRUE(r.Ricercati.empty());
}

// The search as the window's draw loop reads it, one draw and one wheel at a time.
using spieprova::Letterale;

// Wheel w is counted from 1. Sorting moves a missing number, stored as 0, to the front: 7, 0, 3,
// 9, 5 becomes 0, 3, 5, 7, 9, so the gap lands on position 1.
std::array<int, 5> Numeri(const common::RecordEstrazione& e, int w, bool ordinate) {
    std::array<int, 5> n{};
    for (int p = 0; p < 5; ++p) n[static_cast<std::size_t>(p)] = e.Ruote[w - 1][p];
    if (ordinate) std::sort(n.begin(), n.end());
    return n;
}

// Tallies the expected result from the raw records, without a table: draws examined, spy texts,
// and outings of numbers or groups. Draws count from 1, so draw d is a[d - 1], and the period must
// lie inside the archive because no index is checked.
Letterale Cammina(const std::vector<common::RecordEstrazione>& a, const ParametriSimpatici& p, bool ordinate) {
    Letterale l;
    const auto valida = [&](std::int32_t d) {
        const auto& e = a[static_cast<std::size_t>(d - 1)];
        return p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
    };
    const auto spia = [&](int x) { return std::find(p.Spie.begin(), p.Spie.end(), x) != p.Spie.end(); };
    const std::int32_t E = p.Periodo.Fine - p.Successive;
    for (std::int32_t d = p.Periodo.Inizio; d <= E; ++d) {
        if (!valida(d)) continue;
        // A draw is counted once however many wheels are read, at the first searched position that
        // holds a number. A wheel that starts with 3 and then has a gap still counts the draw,
        // though the wheel itself is dropped.
        bool contata = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            const auto n = Numeri(a[static_cast<std::size_t>(d - 1)], w, ordinate);
            std::vector<int> trovati;
            bool vuota = false;
            for (int q = 1; q <= 5 && !vuota; ++q) {
                if (!(p.PostiCercati & Posto(q))) continue;
                const int x = n[static_cast<std::size_t>(q - 1)];
                if (x == 0) {
                    vuota = true;
                    break;
                }
                if (!contata) {
                    contata = true;
                    ++l.Considerate;
                }
                if (spia(x)) trovati.push_back(x);
            }
            if (vuota || static_cast<int>(trovati.size()) < p.Minimo) continue;
            std::vector<int> testo;
            if (p.Consecutive) {
                // The next archive draw is used as it stands, without asking the filter. It must
                // come before E: with E = 5, d = 3 is the last start.
                if (!(d + 1 < E)) continue;
                const auto dopo = Numeri(a[static_cast<std::size_t>(d)], w, ordinate);
                for (int x : trovati)
                    for (int q = 1; q <= 5; ++q)
                        if ((p.PostiCercati & Posto(q)) && dopo[static_cast<std::size_t>(q - 1)] == x) testo.push_back(x);
                if (static_cast<int>(testo.size()) < p.Minimo) continue;
            } else {
                testo = trovati;
                // trovati follows the positions, so 12 then 5 and 5 then 12 would give two texts;
                // sorting makes them one. The consecutive branch keeps position order.
                std::sort(testo.begin(), testo.end());
            }
            ++l.Testi[TestoCombinazione(testo)];
            // Reads one draw of the wheel at the spied positions. With 4, 9, 0, 7, 8 and all
            // positions, a following draw counts 4 and 9 as single numbers but gives no pair or
            // triple, because the early return skips Formazioni.
            const auto conta = [&](const std::array<int, 5>& v, bool stessa) {
                std::vector<int> presi;
                for (int q = 1; q <= 5; ++q) {
                    if (!(p.PostiSpiati & Posto(q))) continue;
                    const int x = v[static_cast<std::size_t>(q - 1)];
                    if (x == 0) {
                        // In the same draw the searched positions are known to be filled, so a 0
                        // can only stand at a position that was not searched; the rest of the
                        // wheel is still read.
                        if (stessa) continue;
                        if (p.Tipo == Sorte::Estratti) break;
                        return;
                    }
                    if (stessa && spia(x)) continue;
                    if (!p.Filtro.NumeroConsentito(x)) continue;
                    if (p.Tipo == Sorte::Estratti) l.Estratto(x, q);
                    presi.push_back(x);
                }
                l.Formazioni(presi, p.Tipo);
            };
            if (p.Successive == 0) {
                conta(n, true);
                continue;
            }
            int passate = 0;
            // After two consecutive outings, d + 1 is already used, so the window starts at d + 2.
            for (std::int32_t e = d + (p.Consecutive ? 2 : 1); e <= p.Periodo.Fine && passate < p.Successive; ++e) {
                if (!valida(e)) continue;
                // Refused draws take no place in the window, but a draw with a gap does. With
                // Successive = 3 and draw 8 refused, a start at 7 reads 9, 10 and 11.
                ++passate;
                // If the period ends before the last place is reached, nothing is counted for this
                // start.
                if (p.SoloUltima && passate != p.Successive) continue;
                conta(Numeri(a[static_cast<std::size_t>(e - 1)], w, ordinate), false);
            }
        }
    }
    return l;
}

TEST(SpieSimpaticiCalcolo, MatchesALiteralWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 150; ++seme) {
        // The seed fixes the archive and the parameters, so a failing case can be repeated; adding
        // or moving an rng() call changes the values drawn after it.
        std::mt19937 rng(seme);
        const int massimo = 12 + static_cast<int>(rng() % 10);
        const auto archivio = spieprova::Casuale(rng, 40, massimo);
        ParametriSimpatici p;
        const int quante = 1 + static_cast<int>(rng() % 10);
        for (int x = 1; x <= massimo && static_cast<int>(p.Spie.size()) < quante; ++x)
            if (rng() % 2) p.Spie.push_back(x);
        // The loop above can leave the list empty, and the modulo for Minimo would then divide by
        // zero.
        if (p.Spie.empty()) p.Spie.push_back(1);
        p.Minimo = 1 + static_cast<int>(rng() % std::min<std::size_t>(3, p.Spie.size()));
        p.Tipo = static_cast<Sorte>(1 + rng() % 3);
        // 0, the same draw, is produced only for single numbers; the other types get 1 to 6
        // following draws.
        p.Successive = p.Tipo == Sorte::Estratti && rng() % 3 == 0 ? 0 : 1 + static_cast<std::int32_t>(rng() % 6);
        p.Periodo.Inizio = 1 + static_cast<std::int32_t>(rng() % 5);
        p.Periodo.Fine = 30 + static_cast<std::int32_t>(rng() % 11);
        p.PostiCercati = 1 + rng() % 31;
        // Single numbers take any non-empty mask from 1 to 31. For the others, * binds tighter
        // than ^, so at most one bit is cleared: 31 ^ 4 = 27. At least four positions remain,
        // enough for a triple.
        p.PostiSpiati = p.Tipo == Sorte::Estratti ? 1 + rng() % 31 : 31 ^ (1u << (rng() % 5)) * (rng() % 2);
        p.Ruote = {};
        for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = rng() % 3 == 0;
        // Guarantees at least one wheel, whatever the loop above chose; index 0 is not used.
        p.Ruote[1 + rng() % 11] = true;
        p.Consecutive = p.Successive > 0 && rng() % 3 == 0;
        p.SoloUltima = p.Successive > 0 && rng() % 4 == 0;
        p.Filtro = spieprova::FiltroCasuale(rng, massimo);
        const bool ordinate = rng() % 3 == 0;

        const auto r = CercaSimpatici(TabellaLotto(archivio, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro, ordinate), p);
        const auto l = Cammina(archivio, p, ordinate);
        SCOPED_TRACE("seed " + std::to_string(seme));
        l.Confronta(r, p.Tipo);
    }
}

} // namespace

namespace {

// The twins' search read literally: every usable draw is examined, an outing is a draw with at
// least k spies among all its numbers, and its window is the next N usable draws of the period.
Letterale CamminaGemello(const std::vector<std::vector<int>>& estrazioni, const std::vector<bool>& usabili,
                         const ParametriSimpatici& p) {
    Letterale l;
    const auto usabile = [&](std::int32_t d) { return usabili[static_cast<std::size_t>(d - 1)]; };
    const auto spia = [&](int x) { return std::find(p.Spie.begin(), p.Spie.end(), x) != p.Spie.end(); };
    const auto consentiti = [&](std::int32_t d, bool senzaSpie) {
        std::vector<int> n;
        for (int x : estrazioni[static_cast<std::size_t>(d - 1)])
            if (p.Filtro.NumeroConsentito(x) && !(senzaSpie && spia(x))) n.push_back(x);
        return n;
    };
    const auto conta = [&](const std::vector<int>& numeri) {
        // These draws have no positions, so the count goes into slot 0 rather than through
        // Estratto, which takes a position.
        if (p.Tipo == Sorte::Estratti)
            for (int x : numeri) ++l.Conti[{x}][0];
        else
            l.Formazioni(numeri, p.Tipo);
    };
    for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine - p.Successive; ++d) {
        if (!usabile(d)) continue;
        // Counted before looking for spies, so a usable draw without any counts too.
        ++l.Considerate;
        std::vector<int> presenti;
        for (int x : estrazioni[static_cast<std::size_t>(d - 1)])
            if (spia(x)) presenti.push_back(x);
        if (static_cast<int>(presenti.size()) < p.Minimo) continue;
        std::sort(presenti.begin(), presenti.end());
        ++l.Testi[TestoCombinazione(presenti)];
        if (p.Successive == 0) {
            conta(consentiti(d, true));
            continue;
        }
        int presi = 0;
        for (std::int32_t e = d + 1; e <= p.Periodo.Fine && presi < p.Successive; ++e)
            if (usabile(e)) {
                ++presi;
                conta(consentiti(e, false));
            }
    }
    return l;
}

// Fills only the fields CamminaGemello reads; wheels, positions, Consecutive and SoloUltima stay
// at their defaults. If no spy is drawn the largest number is used, so the cap on Minimo is at
// least 1.
ParametriSimpatici GemelloCasuale(std::mt19937& rng, int massimo, std::int32_t quante) {
    ParametriSimpatici p;
    const int spie = 1 + static_cast<int>(rng() % 10);
    for (int x = 1; x <= massimo && static_cast<int>(p.Spie.size()) < spie; ++x)
        if (rng() % 3 == 0) p.Spie.push_back(x);
    if (p.Spie.empty()) p.Spie.push_back(massimo);
    p.Minimo = 1 + static_cast<int>(rng() % std::min<std::size_t>(4, p.Spie.size()));
    p.Tipo = static_cast<Sorte>(1 + rng() % 3);
    p.Successive = p.Tipo == Sorte::Estratti && rng() % 3 == 0 ? 0 : 1 + static_cast<std::int32_t>(rng() % 6);
    p.Periodo.Inizio = 1 + static_cast<std::int32_t>(rng() % 4);
    p.Periodo.Fine = quante - static_cast<std::int32_t>(rng() % 4);
    p.Filtro = spieprova::FiltroCasuale(rng, massimo);
    return p;
}

// Twenty and six numbers a draw: the rows the 10eLotto and SuperEnalotto windows list, against the
// literal walk, on random archives with unreadable and refused draws and refused numbers.
TEST(SpieSimpaticiCalcolo, TwinsMatchALiteralWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 60; ++seme) {
        SCOPED_TRACE("seed " + std::to_string(seme));
        std::mt19937 rng(seme);
        constexpr std::int32_t quante = 30;

        // 10eLotto: numbers of 1..34 on the Lotto wheels, so some draws repeat too many of them to
        // give twenty distinct numbers.
        const auto lotto = spieprova::Casuale(rng, quante, 34);
        ParametriSimpatici p = GemelloCasuale(rng, 34, quante);
        std::vector<std::vector<int>> estrazioni;
        std::vector<bool> usabili;
        for (const auto& e : lotto) {
            std::array<std::int32_t, 21> venti{};
            const bool letta = common::Deriva10eLotto(e, venti) >= 0;
            // The row is added even when the derivation fails, so that index d - 1 stays draw d;
            // usabili marks it as not to be read. Entry 0 of venti is left out, since the numbers
            // are at 1 to 20.
            estrazioni.emplace_back(venti.begin() + 1, venti.end());
            usabili.push_back(letta && p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana));
        }
        auto r = CercaSimpatici(Tabella10eLotto(lotto, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro), p);
        CamminaGemello(estrazioni, usabili, p).Confronta(r, p.Tipo);

        // SuperEnalotto: six of 1..14, one draw in ten missing a number.
        std::vector<common::RecordSuperEnalotto> super;
        std::vector<int> tutti(14);
        for (int i = 0; i < 14; ++i) tutti[static_cast<std::size_t>(i)] = i + 1;
        // Without the clearing, the walk would read the 10eLotto draws, which stand first in both
        // lists.
        estrazioni.clear();
        usabili.clear();
        p = GemelloCasuale(rng, 14, quante);
        for (std::int32_t i = 0; i < quante; ++i) {
            // The shuffle gives six different numbers, and two more outside them for the last
            // arguments of Super.
            std::shuffle(tutti.begin(), tutti.end(), rng);
            std::array<int, 6> sei{};
            std::copy(tutti.begin(), tutti.begin() + 6, sei.begin());
            if (rng() % 10 == 0) sei[rng() % 6] = 0;
            auto s = prova::Super("05/01/2021", sei, tutti[6], tutti[7]);
            // The second character of the date runs through '1' to '9' and the weekday through '1'
            // to '7', as text digits, so the filter meets varied values.
            s.Data[1] = static_cast<char>('1' + i % 9);
            s.GiornoSettimana = static_cast<char>('1' + rng() % 7);
            estrazioni.emplace_back(sei.begin(), sei.end());
            // A single 0 makes the whole draw unusable, while in the Lotto walk it affects one
            // wheel only.
            usabili.push_back(std::find(sei.begin(), sei.end(), 0) == sei.end() &&
                              p.Filtro.ValidaEstrazione(std::string_view(s.Data, 8), s.GiornoSettimana));
            super.push_back(s);
        }
        r = CercaSimpatici(TabellaSuperEnalotto(super, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro), p);
        CamminaGemello(estrazioni, usabili, p).Confronta(r, p.Tipo);
    }
}

} // namespace
