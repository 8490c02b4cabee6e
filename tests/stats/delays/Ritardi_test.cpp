// The delays of the 90 numbers on small archives worked out by hand: current and
// historical delays, ratios, orders and the top 15 of a wheel, with positions, wheels,
// Nazionale and the restrictions.
#include "ArchiviProva.h"
#include "RitardiProva.h"
#include "SceltaProva.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/delays/Ritardi.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstring>
#include <random>

using common::RecordEstrazione;
using prova::Ruota;
using ritardiprova::Archivio;
using ritardiprova::ArchivioBari;
using ritardiprova::Con;
using ritardiprova::Vuota;

namespace {

using sceltaprova::Posizioni;
using sceltaprova::Restrizioni;
using sceltaprova::Ruote;

class RitardiCalcolo : public prova::Cartella {
protected:
};

TEST_F(RitardiCalcolo, CurrentAndHistoricalDelaysOverThePeriod) {
    const auto a = ArchivioBari();
    struct Caso {
        std::int32_t inizio;
        int numero;
        std::int32_t attuale, storico, centesimi;
    } casi[] = {
        // Whole period: runs of 7 are 0 (before c0), 4 and 3; 8 first comes out in c7, so
        // the run before it is 7 whole counted draws.
        {1, 7, 2, 4, 50},
        {1, 8, 1, 7, 14},
        {1, 5, 0, 11, 0},
        {1, 80, 3, 1, 300},
        {1, 81, 0, 0, 0},
        {1, 9, 12, 0, 0}, // never out: every counted draw back to draw 1, no ratio
        // From draw 5 the period's counted draws restart: 7 opens after 2, then 3; 8 after 4.
        // The current delays don't depend on the start.
        {5, 7, 2, 3, 66},
        {5, 8, 1, 4, 25},
        {5, 9, 12, 0, 0},
        // A start after the end reads no period at all.
        {14, 7, 2, 0, 0},
        {14, 5, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE("from " + std::to_string(c.inizio) + ", number " + std::to_string(c.numero));
        const auto r = stats::CalcolaRitardi(a, {{.Inizio = c.inizio, .Fine = 13}, Ruote({1}), Posizioni(), {}});
        const auto n = static_cast<std::size_t>(c.numero);
        EXPECT_EQ(r.Attuale[n], c.attuale);
        EXPECT_EQ(r.Storico[n], c.storico);
        EXPECT_EQ(r.Centesimi[n], c.centesimi);
    }
    // An end before the last draw leaves the later draws out; one past the archive stops at it.
    EXPECT_EQ(stats::CalcolaRitardi(a, {{.Inizio = 1, .Fine = 11}, Ruote({1}), Posizioni(), {}}).Attuale[7], 0);
    EXPECT_EQ(stats::CalcolaRitardi(a, {{.Inizio = 1, .Fine = 99}, Ruote({1}), Posizioni(), {}}).Attuale[7], 2);
}

TEST_F(RitardiCalcolo, HundredthsAreCutInWholeNumbers) {
    // current x 100 / historical, cut: no case may lose a hundredth to a floating-point
    // product that lands just below its whole number (23/5, 6/100, 29/100).
    struct Caso {
        int attuale, storico;
        std::int32_t centesimi;
    } casi[] = {{2, 3, 66},  {12, 8, 150}, {23, 5, 460}, {3, 5, 60},  {6, 100, 6},      {9, 15, 60},
                {7, 20, 35}, {29, 100, 29}, {1, 1, 100}, {0, 4, 0},   {1234, 7, 17628}, {5, 0, 0}};
    for (const auto& c : casi)
        EXPECT_EQ(stats::CentesimiDi(c.attuale, c.storico), c.centesimi) << c.attuale << "/" << c.storico;
}

TEST_F(RitardiCalcolo, WheelsPositionsAndNazionale) {
    // Two wheels: a draw counts when either was drawn, once however many drew.
    const auto due = Archivio({{Con(7), Con(7)},   // c0 on both
                               {Vuota, Con(80)},   // c1: only Cagliari
                               {Con(7), Vuota},    // c2: only Bari
                               {Con(80), Con(80)}}); // c3
    struct Caso {
        const char* nome;
        std::vector<RecordEstrazione> archivio;
        std::array<bool, 12> ruote;
        std::array<bool, 6> posizioni;
        std::vector<std::pair<int, std::int32_t>> attesi; // number, current delay
        std::vector<std::pair<int, std::int32_t>> storici;
    } casi[] = {
        {"Bari and Cagliari", due, Ruote({1, 2}), Posizioni(), {{7, 1}, {9, 4}, {80, 0}}, {{7, 1}, {80, 1}}},
        {"Bari alone", due, Ruote({1}), Posizioni(), {{7, 1}, {9, 3}}, {{7, 0}}},
        // Positions 2 and 3: a 0 at position 3 ends the wheel's reading and the draw is not
        // counted, but the number read before it came out all the same.
        {"positions 2 and 3",
         Archivio({{{7, 8, 9, 10, 11}}, {{8, 7, 0, 0, 0}}, {{12, 13, 14, 15, 16}}}),
         Ruote({1}),
         Posizioni({2, 3}),
         {{7, 1}, {8, 1}, {9, 1}, {10, 2}, {12, 2}, {13, 0}},
         {{8, 0}, {13, 1}}},
        // "Tutte" is the ten wheels without Nazionale; Nazionale alone counts only its draws.
        {"ten wheels",
         Archivio({{Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(7)},
                   {Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Vuota},
                   {Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(5)}}),
         Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
         Posizioni(),
         {{7, 3}, {5, 3}, {80, 0}},
         {{7, 0}}},
        {"Nazionale alone",
         Archivio({{Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(7)},
                   {Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Vuota},
                   {Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(80), Con(5)}}),
         Ruote({11}),
         Posizioni(),
         {{7, 1}, {5, 0}, {80, 2}, {9, 2}},
         {{7, 0}, {5, 1}}},
        {"no wheel", due, Ruote({}), Posizioni(), {{7, 0}, {9, 0}}, {{7, 0}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto r = stats::CalcolaRitardi(
            c.archivio,
            {{.Inizio = 1, .Fine = static_cast<std::int32_t>(c.archivio.size())}, c.ruote, c.posizioni, {}});
        for (auto [n, v] : c.attesi) EXPECT_EQ(r.Attuale[static_cast<std::size_t>(n)], v) << n;
        for (auto [n, v] : c.storici) EXPECT_EQ(r.Storico[static_cast<std::size_t>(n)], v) << n;
    }
}

TEST_F(RitardiCalcolo, RefusedDrawsCountNowhereAndExcludedNumbersAreNotListed) {
    // No Saturdays: draws 2 and 9 (2 and 9 January) drop out. Counted: 1 c0 (7), 4, 5, 6,
    // 7 c4 (7), 8, 10, 11 c7 (7), 12 c8 (8), 13 c9.
    Restrizioni({{"Giorno", "Y"}, {"Giorni", "YYYYYYN"}, {"Numero", "Y"}, {"Numeri", "1111110" + std::string(83, '1')}});
    const auto r = stats::CalcolaRitardi(
        ArchivioBari(), {{.Inizio = 1, .Fine = 13}, Ruote({1}), Posizioni(), common::FiltroCorrente()});
    EXPECT_EQ(r.Attuale[7], 2);
    EXPECT_EQ(r.Storico[7], 3);
    EXPECT_EQ(r.Attuale[8], 1);
    EXPECT_EQ(r.Storico[8], 8);
    EXPECT_EQ(r.Attuale[9], 10);
    const auto elenco = stats::OrdinaRitardi(r, stats::OrdineRitardi::Numero, common::FiltroCorrente());
    EXPECT_EQ(elenco.size(), 89u);
    EXPECT_EQ(std::count(elenco.begin(), elenco.end(), 7), 0);
}

TEST_F(RitardiCalcolo, OrdersPutGreaterValuesFirstAndEqualValuesByNumber) {
    const auto r = stats::CalcolaRitardi(ArchivioBari(), {{.Inizio = 1, .Fine = 13}, Ruote({1}), Posizioni(), {}});
    auto testa = [](const std::vector<int>& v, std::size_t n) { return std::vector<int>(v.begin(), v.begin() + n); };
    auto coda = [](const std::vector<int>& v, std::size_t n) { return std::vector<int>(v.end() - n, v.end()); };
    using stats::OrdineRitardi;
    EXPECT_EQ(testa(stats::OrdinaRitardi(r, OrdineRitardi::Attuale, common::FiltroCorrente()), 6), (std::vector<int>{1, 2, 3, 4, 6, 9}));
    EXPECT_EQ(coda(stats::OrdinaRitardi(r, OrdineRitardi::Attuale, common::FiltroCorrente()), 8), (std::vector<int>{80, 7, 8, 5, 81, 82, 83, 84}));
    EXPECT_EQ(testa(stats::OrdinaRitardi(r, OrdineRitardi::Storico, common::FiltroCorrente()), 6), (std::vector<int>{5, 8, 7, 80, 1, 2}));
    EXPECT_EQ(testa(stats::OrdinaRitardi(r, OrdineRitardi::Rapporto, common::FiltroCorrente()), 6), (std::vector<int>{80, 7, 8, 1, 2, 3}));
    const auto numeri = stats::OrdinaRitardi(r, OrdineRitardi::Numero, common::FiltroCorrente());
    EXPECT_EQ(numeri.size(), 90u);
    EXPECT_TRUE(std::is_sorted(numeri.begin(), numeri.end()));

    EXPECT_EQ(stats::OrdineDaTesto("Ordina per ritardo storico"), OrdineRitardi::Storico);
    EXPECT_EQ(stats::OrdineDaTesto("Ordina per rapporto storico/attuale"), OrdineRitardi::Rapporto);
    EXPECT_EQ(stats::OrdineDaTesto("Ordina per numero"), OrdineRitardi::Numero);
    EXPECT_EQ(stats::OrdineDaTesto("ordina per numero"), OrdineRitardi::Attuale);
}

TEST_F(RitardiCalcolo, TopFifteenOfAWheel) {
    // Draw i gives Bari the numbers 5i - 4 to 5i: every number exactly once.
    std::vector<std::vector<Ruota>> ruote;
    for (int i = 1; i <= 18; ++i) ruote.push_back({{5 * i - 4, 5 * i - 3, 5 * i - 2, 5 * i - 1, 5 * i}});
    const auto a = Archivio(ruote);
    using Top = std::vector<std::pair<int, std::int32_t>>;
    auto top = stats::Top15Ruota(a, 18, 1, Posizioni(), common::FiltroCorrente());
    ASSERT_EQ(top.size(), 15u);
    EXPECT_EQ(top.front(), (std::pair<int, std::int32_t>{1, 17}));
    EXPECT_EQ(top[5], (std::pair<int, std::int32_t>{6, 16}));
    EXPECT_EQ(top.back(), (std::pair<int, std::int32_t>{15, 15}));
    // First position only: the others never came out there and share the whole count.
    top = stats::Top15Ruota(a, 18, 1, Posizioni({1}), common::FiltroCorrente());
    EXPECT_EQ(top[0], (std::pair<int, std::int32_t>{2, 18}));
    EXPECT_EQ(top[4], (std::pair<int, std::int32_t>{7, 18}));
    // Another wheel never drawn: nothing is counted.
    EXPECT_EQ(stats::Top15Ruota(a, 18, 2, Posizioni(), common::FiltroCorrente())[0], (std::pair<int, std::int32_t>{1, 0}));
    // Ten numbers allowed: ten entries.
    Restrizioni({{"Numero", "Y"}, {"Numeri", std::string(80, '0') + std::string(10, '1')}});
    EXPECT_EQ(stats::Top15Ruota(a, 18, 1, Posizioni(), common::FiltroCorrente()),
              (Top{{81, 1}, {82, 1}, {83, 1}, {84, 1}, {85, 1}, {86, 0}, {87, 0}, {88, 0}, {89, 0}, {90, 0}}));
}

// Each number on its own, draw by draw, as the header describes the delays: a draw the
// restrictions refuse is skipped; each chosen wheel is read at the chosen positions in
// order until a 0 ends it; a draw is counted when some chosen wheel was drawn.
struct LetturaLetterale {
    bool uscito = false; // the number was read in the draw
    bool contata = false;
};
LetturaLetterale LeggiLetterale(const RecordEstrazione& e, const stats::ParametriRitardi& p, int numero) {
    LetturaLetterale l;
    if (!p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana)) return l;
    for (std::size_t w = 1; w <= 11; ++w) {
        if (!p.Ruote[w]) continue;
        bool estratta = true;
        for (std::size_t q = 1; q <= 5; ++q) {
            if (!p.Posizioni[q]) continue;
            const int n = e.Ruote[w - 1][q - 1];
            if (n == 0) {
                estratta = false;
                break;
            }
            if (n == numero) l.uscito = true;
        }
        l.contata = l.contata || estratta;
    }
    return l;
}

TEST_F(RitardiCalcolo, OnePassGivesTheDelaysOfTheNumberByNumberWalk) {
    // Random archives with wheels not drawn, wheels cut short by a 0, bytes past 90 and
    // numbers repeated within a draw, under random wheels, positions, periods and weekdays.
    std::mt19937 caso(76);
    const auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (int giro = 0; giro < 60; ++giro) {
        SCOPED_TRACE("round " + std::to_string(giro));
        std::vector<std::vector<Ruota>> ruote(static_cast<std::size_t>(tra(1, 120)));
        const int massimo = tra(0, 2) == 0 ? 12 : 90; // few numbers: long runs and repeats
        for (auto& estrazione : ruote)
            for (int w = 0; w < 11; ++w) {
                Ruota r{};
                const int tipo = tra(0, 19);
                for (auto& n : r) n = tipo == 0 ? 0 : tra(1, massimo);
                if (tipo == 1) r[static_cast<std::size_t>(tra(0, 4))] = 0;
                if (tipo == 2) r[static_cast<std::size_t>(tra(0, 4))] = tra(91, 255);
                estrazione.push_back(r);
            }
        auto a = Archivio(ruote);
        for (auto& e : a) e.GiornoSettimana = static_cast<char>('1' + tra(0, 6));
        if (tra(0, 9) == 0) std::memcpy(a[static_cast<std::size_t>(tra(0, static_cast<int>(a.size()) - 1))].Data, "31022021", 8);
        stats::ParametriRitardi p;
        for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = tra(0, 2) == 0;
        for (std::size_t q = 1; q <= 5; ++q) p.Posizioni[q] = tra(0, 1) == 0;
        if (tra(0, 1) == 0) p.Posizioni = Posizioni();
        if (giro == 1) p.Posizioni = {}; // no position: every draw of a chosen wheel counts, nothing comes out
        const auto n = static_cast<std::int32_t>(a.size());
        p.Periodo.Inizio = tra(1, n + 1);
        p.Periodo.Fine = tra(0, 2) == 0 ? n + 5 : tra(1, n);
        if (tra(0, 1) == 0) {
            p.Filtro.Estrazioni.Attivo = true;
            for (char g = '1'; g <= '7'; ++g) p.Filtro.Estrazioni.Giorno[static_cast<unsigned char>(g)] = tra(0, 3) != 0;
            for (auto& mese : p.Filtro.Estrazioni.GiornoMese) mese.fill(true);
        }
        const auto r = stats::CalcolaRitardi(a, p);
        const std::int32_t fine = std::min(p.Periodo.Fine, n);
        for (int numero = 1; numero <= 90; ++numero) {
            std::int32_t c = 0, ultima = -1, storico = 0;
            for (std::int32_t d = p.Periodo.Inizio; d <= fine; ++d) {
                const auto l = LeggiLetterale(a[static_cast<std::size_t>(d - 1)], p, numero);
                if (l.uscito) {
                    storico = std::max(storico, ultima < 0 ? c : c - ultima - 1);
                    ultima = c;
                }
                if (l.contata) ++c;
            }
            std::int32_t attuale = 0;
            for (std::int32_t d = fine; d >= 1; --d) {
                const auto l = LeggiLetterale(a[static_cast<std::size_t>(d - 1)], p, numero);
                if (l.uscito) break;
                if (l.contata) ++attuale;
            }
            const auto i = static_cast<std::size_t>(numero);
            ASSERT_EQ(r.Storico[i], storico) << "number " << numero;
            ASSERT_EQ(r.Attuale[i], attuale) << "number " << numero;
            ASSERT_EQ(r.Centesimi[i], stats::CentesimiDi(attuale, storico)) << "number " << numero;
        }
    }
    // Runs longer than 32,767 draws: 1 out in the first and the last draw, 3 in the first only.
    std::vector<std::vector<Ruota>> lunghe(33000, std::vector<Ruota>{{10, 11, 12, 13, 14}});
    lunghe.front()[0] = {1, 3, 12, 13, 14};
    lunghe.back()[0] = {1, 11, 12, 13, 14};
    const auto r = stats::CalcolaRitardi(Archivio(lunghe), {{.Inizio = 1, .Fine = 33000}, Ruote({1}), Posizioni(), {}});
    EXPECT_EQ(r.Storico[1], 32998);
    EXPECT_EQ(r.Attuale[1], 0);
    EXPECT_EQ(r.Storico[3], 0);
    EXPECT_EQ(r.Attuale[3], 32999);
    EXPECT_EQ(r.Storico[2], 0);
    EXPECT_EQ(r.Attuale[2], 33000);
}

} // namespace
