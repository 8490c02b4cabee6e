// The positional delays of the ambi: the formations, the start of the pass, and the pass
// itself checked against a plain simulation of the ranking list from the first draw.
#include "RitPosAmbiProva.h"
#include "SceltaProva.h"

#include "quintara-demo/demo_folder.h"
#include "stats/multilevel/RitardiPosizioneAmbi.h"

#include <random>
#include <set>

using stats::AmboTabella;
using stats::FamigliaAmbi;
using stats::RigaPosizioneAmbo;

namespace {

using sceltaprova::Ruote;

// The list as the window keeps it: rows of text with three counters, moved one at a time.
struct RigaLista {
    std::string Ambo;
    std::int32_t RP = 0, RC = 0, Posizione = 0;
};

// The list's text of an ambo, made once.
const std::string& Testo(int a, int b) {
    static const auto testi = [] {
        std::vector<std::string> t(91 * 91);
        for (int x = 1; x <= 90; ++x)
            for (int y = 1; y <= 90; ++y) t[static_cast<std::size_t>(x * 91 + y)] = stats::TestoAmboPosizione({x, y});
        return t;
    }();
    return testi[static_cast<std::size_t>(a * 91 + b)];
}

// Every draw from 1 to fine, as the ranking list is worked draw by draw: the drawn ambi of
// the wheels with five numbers; matching by text; each match taken out and put at the end;
// then every row's counters by its place.
std::vector<RigaLista> SimulaDallaPrima(const std::vector<common::RecordEstrazione>& archivio,
                                        const std::vector<AmboTabella>& formazione, const std::array<bool, 12>& ruote,
                                        std::int32_t fine, bool soloFormazione) {
    std::vector<RigaLista> lista;
    std::set<std::string> testi;
    for (const auto& a : formazione) {
        lista.push_back({stats::TestoAmboPosizione(a), 0, 0, static_cast<std::int32_t>(lista.size()) + 1});
        testi.insert(lista.back().Ambo);
    }
    static const int coppie[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    std::vector<std::string> estratti, trovati;
    estratti.reserve(110);
    trovati.reserve(110);
    for (std::int32_t t = 1; t <= fine; ++t) {
        const auto& r = archivio[static_cast<std::size_t>(t - 1)];
        estratti.clear();
        trovati.clear();
        for (int w = 1; w <= 11; ++w) {
            if (!ruote[static_cast<std::size_t>(w)]) continue;
            const auto& n = r.Ruote[w - 1];
            if (std::any_of(std::begin(n), std::end(n), [](int x) { return x == 0; })) continue;
            for (const auto& c : coppie) {
                const int x = n[c[0]], y = n[c[1]];
                estratti.push_back(Testo(std::min(x, y), std::max(x, y)));
            }
        }
        if (estratti.empty()) continue;
        for (const auto& e : estratti)
            if (testi.count(e)) trovati.push_back(e);
        if (soloFormazione && trovati.empty()) continue;
        for (const auto& e : trovati) {
            const auto it = std::find_if(lista.begin(), lista.end(), [&](const RigaLista& l) { return l.Ambo == e; });
            const RigaLista riga = *it;
            lista.erase(it);
            lista.push_back(riga);
        }
        for (std::size_t i = 0; i < lista.size(); ++i) {
            auto& l = lista[i];
            const auto posto = static_cast<std::int32_t>(i) + 1;
            if (std::find(trovati.begin(), trovati.end(), l.Ambo) != trovati.end()) {
                l.RP = l.RC = 0;
            } else {
                ++l.RC;
                l.RP = posto == l.Posizione ? l.RP + 1 : 0;
            }
            l.Posizione = posto;
        }
    }
    return lista;
}

std::vector<RigaLista> TestiLista(const std::vector<RigaPosizioneAmbo>& righe) {
    std::vector<RigaLista> out;
    for (const auto& r : righe) out.push_back({stats::TestoAmboPosizione(r.Ambo), r.RP, r.RC, r.Posizione});
    return out;
}

std::string Mostra(const std::vector<RigaLista>& righe) {
    std::string s;
    for (const auto& r : righe)
        s += r.Ambo + " " + std::to_string(r.RP) + " " + std::to_string(r.RC) + " " + std::to_string(r.Posizione) + "\n";
    return s;
}

// The pass from the computed start, up to fine.
stats::RisultatoPosizioneAmbi Calcola(const std::vector<common::RecordEstrazione>& archivio,
                                         const std::vector<AmboTabella>& formazione, const std::array<bool, 12>& ruote,
                                         std::int32_t fine, bool soloFormazione,
                                         const stats::AvvisiPosizioneAmbi& avvisi = {}) {
    const std::int32_t inizio = stats::InizioRitardiPosizioneAmbi(archivio, fine, ruote);
    return stats::CalcolaRitardiPosizioneAmbi(archivio, formazione,
                                              {{.Inizio = inizio, .Fine = fine}, ruote, soloFormazione}, avvisi);
}

bool operator==(const RigaLista& a, const RigaLista& b) {
    return a.Ambo == b.Ambo && a.RP == b.RP && a.RC == b.RC && a.Posizione == b.Posizione;
}

// A random archive: each wheel of a draw has five distinct numbers, or none (about one
// wheel in eight), or, rarely, numbers with a gap, which leave the wheel out. With
// copertura, the draws that hold every ambo stand among them (their wheels shuffled), so
// the ambo of longest absence came out somewhere in the middle.
std::vector<common::RecordEstrazione> ArchivioCasuale(std::mt19937& rng, int estrazioni, bool copertura = false) {
    std::vector<std::vector<prova::Ruota>> draws;
    std::array<int, 90> numeri;
    std::iota(numeri.begin(), numeri.end(), 1);
    auto casuali = [&](int quante) {
        for (int i = 0; i < quante; ++i) {
            std::vector<prova::Ruota> ruote;
            for (int w = 0; w < 11; ++w) {
                const auto caso = rng() % 40;
                prova::Ruota r{};
                if (caso >= 5) {
                    std::shuffle(numeri.begin(), numeri.end(), rng);
                    std::copy_n(numeri.begin(), 5, r.begin());
                    if (caso == 5) r[rng() % 5] = 0;
                }
                ruote.push_back(r);
            }
            draws.push_back(ruote);
        }
    };
    casuali(static_cast<int>(rng() % 30));
    if (copertura) {
        static const auto tutte = ritposprova::Copertura();
        auto ruote = tutte;
        std::shuffle(ruote.begin(), ruote.end(), rng);
        for (const auto& d : ritposprova::InEstrazioni(ruote)) draws.push_back(d);
    }
    casuali(estrazioni);
    return ritposprova::Archivio(draws);
}

} // namespace

TEST(frmRitPosAmbiCalcolo, FormationsListTheirAmbiInOrder) {
    const auto tabella = stats::TabellaAmbi::Leggi(demo::MakeAmbiTable());
    ASSERT_TRUE(tabella);
    const struct {
        FamigliaAmbi f;
        int numero;
        std::size_t ambi;
        AmboTabella primo, ultimo;
    } casi[] = {
        {FamigliaAmbi::Cadenza, -1, 360, {10, 20}, {79, 89}}, {FamigliaAmbi::Cadenza, 0, 36, {10, 20}, {80, 90}},
        {FamigliaAmbi::Cadenza, 3, 36, {3, 13}, {73, 83}},    {FamigliaAmbi::Decina, -1, 405, {1, 2}, {89, 90}},
        {FamigliaAmbi::Decina, 8, 45, {81, 82}, {89, 90}},    {FamigliaAmbi::Decina, 0, 45, {1, 2}, {9, 10}},
        {FamigliaAmbi::Figura, -1, 405, {1, 10}, {81, 90}},   {FamigliaAmbi::Figura, 9, 45, {9, 18}, {81, 90}},
        {FamigliaAmbi::Quindicina, 6, 105, {76, 77}, {89, 90}}, {FamigliaAmbi::Quindicina, -1, 630, {1, 2}, {89, 90}},
        {FamigliaAmbi::Vertibili, -1, 28, {12, 21}, {78, 87}}, {FamigliaAmbi::Complementari, -1, 44, {1, 89}, {44, 46}},
        {FamigliaAmbi::Simmetrici, -1, 45, {1, 46}, {45, 90}}, {FamigliaAmbi::Gemelli, -1, 28, {11, 22}, {77, 88}},
        {FamigliaAmbi::TuttiGliAmbi, -1, 4005, {1, 2}, {89, 90}},
    };
    for (const auto& c : casi) {
        const auto ambi = stats::AmbiFormazione(c.f, c.numero, &*tabella);
        ASSERT_EQ(ambi.size(), c.ambi) << static_cast<int>(c.f) << " " << c.numero;
        EXPECT_EQ(ambi.front(), c.primo) << static_cast<int>(c.f) << " " << c.numero;
        EXPECT_EQ(ambi.back(), c.ultimo) << static_cast<int>(c.f) << " " << c.numero;
    }
    // Cadenza 0 leads the whole family; a family number out of range takes the whole family.
    const auto cadenze = stats::AmbiFormazione(FamigliaAmbi::Cadenza, -1, nullptr);
    EXPECT_EQ(std::vector<AmboTabella>(cadenze.begin(), cadenze.begin() + 36),
              stats::AmbiFormazione(FamigliaAmbi::Cadenza, 0, nullptr));
    EXPECT_EQ(stats::AmbiFormazione(FamigliaAmbi::Figura, 0, nullptr).size(), 405u);
    EXPECT_TRUE(stats::AmbiFormazione(FamigliaAmbi::Vertibili, -1, nullptr).empty());
    EXPECT_EQ(stats::TestoAmboPosizione({5, 15}), " 5-15");
    EXPECT_EQ(stats::RapportoPosizioneAmbo(1, 3), "0,333");
    EXPECT_EQ(stats::RapportoPosizioneAmbo(0, 0), "0,000");
}

// The pass from the computed start ends exactly where a pass over the whole archive ends,
// for every ambo of the formation: RP, RC and place, on random archives.
TEST(frmRitPosAmbiCalcolo, PassFromTheComputedStartMatchesTheWholeArchive) {
    const std::vector<std::pair<FamigliaAmbi, int>> formazioni = {
        {FamigliaAmbi::Decina, 0}, {FamigliaAmbi::Gemelli, -1}, {FamigliaAmbi::Cadenza, 7}};
    int partenzeTardive = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 rng(seed);
        // Even seeds: every ambo comes out on Bari to Venezia.
        const bool copertura = seed % 2 == 0;
        const auto archivio = ArchivioCasuale(rng, 30 + static_cast<int>(rng() % 60), copertura);
        std::array<bool, 12> ruote{};
        if (copertura) {
            ruote = Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
            ruote[11] = rng() % 2 != 0;
        } else {
            for (int w = 1; w <= 11; ++w) ruote[static_cast<std::size_t>(w)] = rng() % 3 != 0;
            ruote[1 + rng() % 11] = true;
        }
        const auto fine = static_cast<std::int32_t>(archivio.size() - rng() % 20);
        const auto inizio = stats::InizioRitardiPosizioneAmbi(archivio, fine, ruote);
        // The first counted draw, where the pass starts when some ambo never came out.
        std::int32_t prima = 1;
        while (prima < fine && std::none_of(ruote.begin() + 1, ruote.end(), [&, w = 0](bool scelta) mutable {
                   const auto& n = archivio[static_cast<std::size_t>(prima - 1)].Ruote[w++];
                   return scelta && std::none_of(std::begin(n), std::end(n), [](int x) { return x == 0; });
               }))
            ++prima;
        partenzeTardive += inizio > prima;
        for (const auto& [f, numero] : formazioni)
            for (bool solo : {false, true}) {
                const auto ambi = stats::AmbiFormazione(f, numero, nullptr);
                const auto atteso = SimulaDallaPrima(archivio, ambi, ruote, fine, solo);
                const auto r =
                    stats::CalcolaRitardiPosizioneAmbi(archivio, ambi, {{.Inizio = inizio, .Fine = fine}, ruote, solo});
                ASSERT_EQ(Mostra(TestiLista(r.Righe)), Mostra(atteso))
                    << "seed " << seed << " formation " << static_cast<int>(f) << " option " << solo << " start "
                    << inizio;
                EXPECT_FALSE(r.Interrotta);
                EXPECT_EQ(r.Ultima, fine);
            }
    }
    // The archives with the covering draws start their pass after the first counted draw.
    EXPECT_GE(partenzeTardive, 10);
}

// All 4005 ambi matched on every drawn ambo, on archives short enough for the plain list.
TEST(frmRitPosAmbiCalcolo, AllAmbiMatchTheWholeArchiveOnShortArchives) {
    const auto tutti = stats::AmbiFormazione(FamigliaAmbi::TuttiGliAmbi, -1, nullptr);
    for (unsigned seed = 100; seed < 102; ++seed) {
        std::mt19937 rng(seed);
        const auto archivio = ArchivioCasuale(rng, 12);
        const auto ruote = Ruote({1, 4, 11});
        const auto r = Calcola(archivio, tutti, ruote, 12, false);
        EXPECT_EQ(Mostra(TestiLista(r.Righe)), Mostra(SimulaDallaPrima(archivio, tutti, ruote, 12, false))) << seed;
    }
}

// The start is the draw in which the ambo of longest absence last came out, however many
// draws without numbers follow it: with 1-2 last out in draw 3 and twenty empty draws
// after it, a start taken as "end - largest delay - ten skipped draws" would fall after
// draw 3 and leave 1-2 as never out.
TEST(frmRitPosAmbiCalcolo, StartIsTheDrawOfTheOldestLatestOuting) {
    std::vector<std::vector<prova::Ruota>> draws = {{{1, 2, 3, 4, 5}}, {}, {{1, 2, 6, 7, 8}}};
    for (int i = 0; i < 20; ++i) draws.push_back({});
    for (const auto& d : ritposprova::InEstrazioni(ritposprova::Copertura({{1, 2}}))) draws.push_back(d);
    const auto archivio = ritposprova::Archivio(draws);
    const auto fine = static_cast<std::int32_t>(archivio.size());
    const auto ruote = Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(stats::InizioRitardiPosizioneAmbi(archivio, fine, ruote), 3);
    // Nazionale has no numbers here: it never counts, and with it alone no draw does.
    EXPECT_EQ(stats::InizioRitardiPosizioneAmbi(archivio, fine, Ruote({11})), 1);
    // Up to draw 2 the ambi of draw 1 are the only ones out: the first counted draw.
    EXPECT_EQ(stats::InizioRitardiPosizioneAmbi(archivio, 2, ruote), 1);
    // Nazionale alone: the draws before it had numbers count for nothing, the pass starts
    // at its first draw.
    std::vector<prova::Ruota> nazionale(11, prova::Ruota{});
    nazionale[10] = {1, 2, 3, 4, 5};
    const auto conNazionale = ritposprova::Archivio({{{1, 2, 3, 4, 5}}, {{6, 7, 8, 9, 10}}, nazionale, nazionale});
    EXPECT_EQ(stats::InizioRitardiPosizioneAmbi(conNazionale, 4, Ruote({11})), 3);

    const auto decina = stats::AmbiFormazione(FamigliaAmbi::Decina, 0, nullptr);
    const auto r = Calcola(archivio, decina, ruote, fine, false);
    EXPECT_EQ(Mostra(TestiLista(r.Righe)), Mostra(SimulaDallaPrima(archivio, decina, ruote, fine, false)));
    // 1-2 is the longest absent: first, with RC the counted draws after draw 3.
    const std::int32_t contateDopo = fine - 23;
    EXPECT_EQ(r.Righe.front().Ambo, (AmboTabella{1, 2}));
    EXPECT_EQ(r.Righe.front().RC, contateDopo);
    EXPECT_EQ(r.Contate, contateDopo + 1);
}

// Hand-worked cases on Bari and Cagliari with the ambi of decina 0 (1..10).
TEST(frmRitPosAmbiCalcolo, HandWorkedQueueMoves) {
    const auto decina = stats::AmbiFormazione(FamigliaAmbi::Decina, 0, nullptr);
    const prova::Ruota fuori{81, 82, 83, 84, 85}; // no ambo of the decina
    // Draw 1: 1-2 on Bari; draw 2: 3-4 on Bari and Cagliari, 1-2 on Cagliari after it;
    // draw 3: nothing of the decina; draw 4: Cagliari with a gap, not counted.
    const auto archivio = ritposprova::Archivio({{{1, 2, 81, 82, 83}},
                                                 {{3, 4, 81, 82, 83}, {4, 1, 2, 3, 85}},
                                                 {fuori, fuori},
                                                 {{0, 0, 0, 0, 0}, {1, 2, 0, 4, 5}}});
    const auto ruote = Ruote({1, 2});
    const auto r = Calcola(archivio, decina, ruote, 4, false);
    ASSERT_EQ(r.Righe.size(), 45u);
    EXPECT_EQ(r.Inizio, 1);
    EXPECT_EQ(r.Contate, 3);
    const auto righe = TestiLista(r.Righe);
    // Draw 2 moves 3-4 (Bari), then from Cagliari's 4-1, 4-2, 4-3, 1-2, 1-3, 2-3 in that
    // order: 3-4 comes out twice and stands at its later place, before 1-2.
    std::vector<std::string> coda;
    for (std::size_t i = 38; i < 45; ++i) coda.push_back(righe[i].Ambo);
    EXPECT_EQ(coda, (std::vector<std::string>{" 9-10", " 1- 4", " 2- 4", " 3- 4", " 1- 2", " 1- 3", " 2- 3"}))
        << Mostra(righe);
    // The ambi that never came out lead in formation order with RC = J; each move of
    // draws 1 and 2 started at the top, so their place held only through draw 3.
    EXPECT_EQ(righe.front(), (RigaLista{" 1- 5", 1, 3, 1}));
    // 2-3 came out in the last counted draw but one: RC 1, and one draw kept in place.
    EXPECT_EQ(righe[44], (RigaLista{" 2- 3", 1, 1, 45}));
    EXPECT_EQ(Mostra(righe), Mostra(SimulaDallaPrima(archivio, decina, ruote, 4, false)));

    // With the option the draw without the decina does not count: J 2, RC 0 at the end.
    const auto solo = Calcola(archivio, decina, ruote, 4, true);
    EXPECT_EQ(solo.Contate, 2);
    EXPECT_EQ(TestiLista(solo.Righe)[44], (RigaLista{" 2- 3", 0, 0, 45}));
    EXPECT_EQ(stats::RapportoPosizioneAmbo(solo.Righe[44].RP, solo.Righe[44].RC), "0,000");
}

// The pass asks to stop before each draw and tells its progress every 50 draws; a stop
// leaves the state of the draws before it.
TEST(frmRitPosAmbiCalcolo, StopsBeforeADrawAndTellsProgressEveryFiftyDraws) {
    std::mt19937 rng(7);
    const auto archivio = ArchivioCasuale(rng, 130);
    const auto ruote = Ruote({1});
    const auto ambi = stats::AmbiFormazione(FamigliaAmbi::Quindicina, 1, nullptr);
    std::vector<std::pair<std::int32_t, std::int32_t>> avanzamento;
    int chieste = 0;
    const stats::ParametriPosizioneAmbi p{{.Inizio = 1, .Fine = 130}, ruote, false};
    const auto intera = stats::CalcolaRitardiPosizioneAmbi(
        archivio, ambi, p, {[&] { return ++chieste > 1000; }, [&](auto passo, auto j) { avanzamento.push_back({passo, j}); }});
    EXPECT_EQ(chieste, 130);
    ASSERT_EQ(avanzamento.size(), 3u);
    EXPECT_EQ(avanzamento[0], (std::pair<std::int32_t, std::int32_t>{0, 0}));
    EXPECT_EQ(avanzamento[1].first, 50);
    EXPECT_EQ(avanzamento[2].first, 100);
    EXPECT_GT(avanzamento[2].second, avanzamento[1].second);
    EXPECT_EQ(intera.Contate, stats::CalcolaRitardiPosizioneAmbi(archivio, ambi, p).Contate);

    chieste = 0;
    const auto fermata = stats::CalcolaRitardiPosizioneAmbi(archivio, ambi, p, {[&] { return ++chieste == 61; }, {}});
    EXPECT_TRUE(fermata.Interrotta);
    EXPECT_EQ(fermata.Ultima, 61);
    const auto fino60 = stats::CalcolaRitardiPosizioneAmbi(archivio, ambi, {{.Inizio = 1, .Fine = 60}, ruote, false});
    EXPECT_EQ(fermata.Contate, fino60.Contate);
    EXPECT_EQ(Mostra(TestiLista(fermata.Righe)), Mostra(TestiLista(fino60.Righe)));
}
