// The period reports of the Somme interne, of the sums between two wheels and of one wheel in
// two consecutive draws: hand-worked archives for their month blocks, shares and headings,
// each method's rule for an outcome draw without a wheel in a table of its own, and every
// case of every set of marks checked against the board's own outcome check draw by draw.
#include "ArchiviProva.h"

#include "cyclometry/shared/TavolaEstrazione.h"
#include "cyclometry/sums/MetodiSommativi.h"
#include "cyclometry/sums/ReportSommativo.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace cyclometry::somme;
using cyclometry::EsitiReport;
using cyclometry::RigaLarga;

ParametriSommativo Ruote(MetodoReport m, int w1, int w2, std::int32_t inizio, std::int32_t fine, int da, int a,
                         Operazione op = Operazione::Somma) {
    ParametriSommativo p;
    p.Metodo = m;
    p.Ruota1 = w1;
    p.Ruota2 = w2;
    p.Op = op;
    p.Periodo = {{.Inizio = inizio, .Fine = fine}, da, a};
    return p;
}

ParametriSommativo Estratti(MetodoReport m, int e1, int e2, std::int32_t inizio, std::int32_t fine, int da, int a) {
    ParametriSommativo p;
    p.Metodo = m;
    p.Estratto1 = e1;
    p.Estratto2 = e2;
    p.Periodo = {{.Inizio = inizio, .Fine = fine}, da, a};
    return p;
}

// --- Hand-worked reports -----------------------------------------------------------------

// The closing lines of a report over colpi 1 and 2 whose two wins both came at colpo 1.
std::vector<std::string> VinteAlPrimoColpo() {
    return {RigaLarga(""),       "Previsioni vincenti AL:",       "1' colpo 2 (100,00%)", "2' colpo 0 (0,00%)",
            RigaLarga(""),       "Previsioni vincenti ENTRO IL:", "1' colpo 2 (100,00%)", "2' colpo 2 (100,00%)",
            std::string(85, '=')};
}

std::vector<std::string> Con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SommeReportVarianti, TwoWheelsMonthBlocksSharesAndWins) {
    // Bari and Cagliari: the 25 sums of 1..5 with 10..50 are 11..55. January: the case of
    // draw 1 has an ambo on Bari and an ambata on Cagliari at colpo 1; draw 2 misses a number
    // and is no case. February: the sums of 80..84 with 85..89 are 75..83, a terno on Bari
    // at colpo 1, the draw after the period's end.
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("26/01/2021", {{1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}}),
        prova::Estrazione("28/01/2021", {{11, 22, 60, 61, 62}, {13, 70, 71, 72, 0}}),
        prova::Estrazione("02/02/2021", {{80, 81, 82, 83, 84}, {85, 86, 87, 88, 89}}),
        prova::Estrazione("04/02/2021", {{75, 76, 77, 1, 2}, {1, 2, 3, 4, 6}}),
    };
    const auto r = ReportSommativo(a, Ruote(MetodoReport::SommeRuote, 1, 2, 1, 3, 1, 2));
    const std::string meno(85, '-'), uguale(85, '=');
    const std::vector<std::string> attese = {
        RigaLarga("Mese GEN/2021:  1 estrazioni. Esito:"),
        RigaLarga("    1 ambate,     1 ambi,    0 terni,   0 quaterne,  0 cinquine."),
        meno,
        RigaLarga("Mese FEB/2021:  1 estrazioni. Esito:"),
        RigaLarga("    0 ambate,     0 ambi,    1 terni,   0 quaterne,  0 cinquine."),
        uguale,
        RigaLarga("Totale periodo :     2 casi utili e     2 casi positivi (100,00 %)"),
        RigaLarga(""),
        "1 ambate (33,33%)",
        "1 ambi (33,33%)",
        "1 terni (33,33%)",
        "0 quaterne (0,00%)",
        "0 cinquine (0,00%)",
    };
    EXPECT_EQ(r.Righe, Con(attese, VinteAlPrimoColpo()));
}

TEST(SommeReportVarianti, OneWheelPairsSumsAndDifferences) {
    // Bari 1..5 then 10..50: sums 11..55, differences 5..49. The pair's colpi count from its
    // second draw; the last pair of the archive is a case with no colpo to examine.
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("26/01/2021", {{1, 2, 3, 4, 5}}),
        prova::Estrazione("28/01/2021", {{10, 20, 30, 40, 50}}),
        prova::Estrazione("30/01/2021", {{9, 11, 49, 70, 71}}),
    };
    const auto somma = ReportSommativo(a, Ruote(MetodoReport::RuotaSingola, 1, 0, 1, 3, 1, 1));
    // Pair 1-2: 11 on draw 3 (9 and 49 are not sums). Pair 2-3: the archive ends.
    EXPECT_EQ(somma.Righe[0], RigaLarga("Mese GEN/2021:  2 estrazioni. Esito:"));
    EXPECT_EQ(somma.Righe[1], RigaLarga("    1 ambate,     0 ambi,    0 terni,   0 quaterne,  0 cinquine."));
    EXPECT_EQ(somma.Casi, 2);
    EXPECT_EQ(somma.Positivi, 1);
    const auto differenza =
        ReportSommativo(a, Ruote(MetodoReport::RuotaSingola, 1, 0, 1, 3, 1, 1, Operazione::Differenza));
    // |1 - 10| = 9, |2 - 50| = 48 ... 9 and 49 (|1 - 50|) make an ambo; 11 is no difference.
    EXPECT_EQ(differenza.Righe[1], RigaLarga("    0 ambate,     1 ambi,    0 terni,   0 quaterne,  0 cinquine."));
    // A period of one draw holds no pair: no month block, nothing counted.
    const auto uno = ReportSommativo(a, Ruote(MetodoReport::RuotaSingola, 1, 0, 2, 2, 1, 1));
    EXPECT_EQ(uno.Righe[0], std::string(85, '='));
    EXPECT_EQ(uno.Righe[1], RigaLarga("Totale periodo :     0 casi utili e     0 casi positivi (0,00 %)"));
    // The period's end draw is the pair's second: the period 1..2 holds one pair, checked past it.
    const auto coppia = ReportSommativo(a, Ruote(MetodoReport::RuotaSingola, 1, 0, 1, 2, 1, 1));
    EXPECT_EQ(coppia.Casi, 1);
    EXPECT_EQ(coppia.Positivi, 1);
}

TEST(SommeReportVarianti, SommeInterneNumbersAndRepeats) {
    const auto bari = prova::Estrazione("05/01/2021", {{12, 45, 67, 3, 88}, {}, {}, {}, {}, {71, 5, 39, 90, 24}});
    EXPECT_EQ(NumeriInterne(bari, 2, 28, {}), (std::array<int, 10>{84, 51, 16, 42, 37, 26, 50, 45, 69, 48}));
    // Places 2 and 4 of one wheel: the second group repeats 50 and 70 of the first.
    const auto dieci = prova::Estrazione("05/01/2021", {{10, 20, 30, 40, 50}});
    EXPECT_EQ(NumeriInterne(dieci, 2, 4, {}), (std::array<int, 10>{60, 50, 70, 80, 90, 30, 40, 0, 0, 6}));
    // So a draw with 50 and 70 on Bari is one ambo, not a quaterna.
    const std::vector<common::RecordEstrazione> a = {dieci, prova::Estrazione("07/01/2021", {{50, 70, 1, 2, 3}})};
    const auto r = ReportSommativo(a, Estratti(MetodoReport::SommeInterne, 2, 4, 1, 1, 1, 1));
    EXPECT_EQ(r.Esiti, (EsitiReport{1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(r.Righe[1],
              RigaLarga("    0 ambate,     0 ambi secchi,     1 ambi,    0 terni,   0 quaterne,  0 cinquine."));
}

TEST(SommeReportVarianti, SommeInterneMonthBlocksSharesAndWins) {
    // Places 2 and 4 of Bari. Draw 1 plays 60 with 50 70 80 90 30 40 and 6: draw 2 brings the
    // ambata with 50 and 70 (two ambi secchi and an ambo). Draw 2 plays 51 with 61 71 2 3 20
    // 10 30 52 and 15: draw 3, in February, brings 15 3 61, a terno counted in January.
    // Draw 3 has no draw after it.
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("05/01/2021", {{10, 20, 30, 40, 50}}),
        prova::Estrazione("07/01/2021", {{60, 50, 70, 1, 2}}),
        prova::Estrazione("02/02/2021", {{15, 3, 61, 88, 89}}),
    };
    const auto r = ReportSommativo(a, Estratti(MetodoReport::SommeInterne, 2, 4, 1, 3, 1, 2));
    const std::string uguale(85, '=');
    const std::vector<std::string> attese = {
        RigaLarga("Mese GEN/2021:  2 estrazioni. Esito:"),
        RigaLarga("    1 ambate,     2 ambi secchi,     1 ambi,    1 terni,   0 quaterne,  0 cinquine."),
        std::string(85, '-'),
        RigaLarga("Mese FEB/2021:  1 estrazioni. Esito:"),
        RigaLarga("    0 ambate,     0 ambi secchi,     0 ambi,    0 terni,   0 quaterne,  0 cinquine."),
        uguale,
        RigaLarga("Totale periodo :     3 casi utili e     2 casi positivi (66,67 %)"),
        RigaLarga(""),
        "1 ambate (20,00%)",
        "2 ambi secchi (40,00%)",
        "1 ambi (20,00%)",
        "1 terni (20,00%)",
        "0 quaterne (0,00%)",
        "0 cinquine (0,00%)",
    };
    EXPECT_EQ(r.Righe, Con(attese, VinteAlPrimoColpo()));
}

TEST(SommeReportVarianti, Headings) {
    struct Caso {
        ParametriSommativo p;
        const char* metodo;
        const char* colpi;
    } casi[] = {
        {Estratti(MetodoReport::Sommativo, 1, 28, 1, 1, 1, 9),
         "Metodo sommativo - 1' estratto su BA e 3' estratto su NA",
         "Controllo degli esiti dal 1' al 9' colpo successivo"},
        {Estratti(MetodoReport::SommeInterne, 2, 28, 1, 1, 2, 5),
         "Somme interne - 2' estratto su BA e 3' estratto su NA",
         "Controllo degli esiti dal 2' al 5' colpo successivo"},
        {Ruote(MetodoReport::SommeRuote, 1, 6, 1, 1, 1, 9), "Somma estratti tra le ruote di BA e NA",
         "Controllo degli esiti dal 1' al 9' colpo successivo"},
        {Ruote(MetodoReport::RuotaSingola, 8, 0, 1, 1, 1, 3, Operazione::Differenza),
         "Differenza estratti ruota di RO in 2 estrazioni successive",
         "Controllo degli esiti dal 1' al 3' colpo successivo la 2' estrazione"},
        {Ruote(MetodoReport::RuotaSingola, 11, 0, 1, 1, 1, 3), "Somma estratti ruota di NZ in 2 estrazioni successive",
         "Controllo degli esiti dal 1' al 3' colpo successivo la 2' estrazione"},
    };
    for (const auto& c : casi) {
        const auto h = IntestazioneSommativo(c.p, "01/02/2021", "06/02/2021");
        ASSERT_EQ(h.size(), 4u);
        EXPECT_EQ(h[0], RigaLarga(c.metodo));
        EXPECT_EQ(h[1], RigaLarga(c.colpi));
        EXPECT_EQ(h[2], RigaLarga("Periodo considerato: dal 01/02/2021 al 06/02/2021"));
        EXPECT_EQ(h[3], RigaLarga(""));
    }
}

// --- An outcome draw without a wheel: each method's own rule -------------------------------

struct CasoMancante {
    const char* nome;
    std::vector<common::RecordEstrazione> archivio;
    int casi, positivi;
    EsitiReport esiti;
    std::array<int, 4> vinciteColpo; // colpi 1..3, index 0 unused
};

void Verifica(const CasoMancante& c, const ParametriSommativo& p) {
    const auto r = ReportSommativo(c.archivio, p);
    EXPECT_EQ(r.Casi, c.casi) << c.nome;
    EXPECT_EQ(r.Positivi, c.positivi) << c.nome;
    EXPECT_EQ(r.Esiti, c.esiti) << c.nome;
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(r.VinciteColpo[k], c.vinciteColpo[k]) << c.nome << " colpo " << k;
}

const prova::Ruota Vuota{};

// The ambata methods pass the missing wheel over and go on with the other one.
TEST(SommeReportMancanteAmbata, MissingWheelIsPassedOver) {
    // Bari 10 and Cagliari 20 marked: both methods play the ambata 30 and the vertibile 3.
    const auto primo = prova::Estrazione("05/01/2021", {{10, 1, 2, 4, 5}, {20, 6, 7, 8, 9}});
    const CasoMancante casi[] = {
        {"first wheel missing, the second hits",
         {primo, prova::Estrazione("07/01/2021", {Vuota, {30, 3, 40, 41, 42}})},
         1,
         1,
         {2, 1, 1, 0, 0, 0, 0},
         {0, 1, 0, 0}},
        {"second wheel missing, the first hits",
         {primo, prova::Estrazione("07/01/2021", {{30, 50, 51, 52, 53}})},
         1,
         1,
         {1, 1, 0, 0, 0, 0, 0},
         {0, 1, 0, 0}},
        {"both missing at colpo 1, a hit at colpo 2",
         {primo, prova::Estrazione("07/01/2021", {}), prova::Estrazione("09/01/2021", {{30, 50, 51, 52, 53}})},
         1,
         1,
         {1, 1, 0, 0, 0, 0, 0},
         {0, 0, 1, 0}},
    };
    for (const auto& c : casi)
        for (const auto m : {MetodoReport::Sommativo, MetodoReport::SommeInterne})
            Verifica(c, Estratti(m, 1, 6, 1, 1, 1, 3));
}

// The two-wheel sums give the case up at an outcome draw missing either wheel; what it
// counted before stays in the month and in the wins by colpo.
TEST(SommeReportMancanteDueRuote, MissingWheelAbandonsTheCase) {
    // Bari 1..5 and Cagliari 10..50: the sums 11..55.
    const auto primo = prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}});
    const CasoMancante casi[] = {
        {"wheel two missing after wheel one hit at that colpo",
         {primo, prova::Estrazione("07/01/2021", {{11, 60, 61, 62, 63}})},
         0,
         0,
         {1, 1, 0, 0, 0, 0, 0},
         {0, 0, 0, 0}},
        {"wheel one missing at colpo 2 after a win at colpo 1",
         {primo, prova::Estrazione("07/01/2021", {{11, 12, 61, 62, 63}, {70, 71, 72, 73, 74}}),
          prova::Estrazione("09/01/2021", {Vuota, {13, 60, 61, 62, 63}})},
         0,
         0,
         {1, 0, 0, 1, 0, 0, 0},
         {0, 1, 0, 0}},
        {"a replayed draw missing a number is no case",
         {prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 0}, {10, 20, 30, 40, 50}}),
          prova::Estrazione("07/01/2021", {{11, 60, 61, 62, 63}, {70, 71, 72, 73, 74}})},
         0,
         0,
         {},
         {0, 0, 0, 0}},
        {"both wheels complete: two outcomes, one win",
         {primo, prova::Estrazione("07/01/2021", {{11, 60, 61, 62, 63}, {12, 13, 72, 73, 74}})},
         1,
         1,
         {2, 1, 0, 1, 0, 0, 0},
         {0, 1, 0, 0}},
    };
    for (const auto& c : casi) Verifica(c, Ruote(MetodoReport::SommeRuote, 1, 2, 1, 1, 1, 3));
}

// The one-wheel sums give the case up at an outcome draw missing the wheel.
TEST(SommeReportMancanteRuotaSingola, MissingWheelAbandonsTheCase) {
    const auto primo = prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 5}});
    const auto secondo = prova::Estrazione("07/01/2021", {{10, 20, 30, 40, 50}});
    const CasoMancante casi[] = {
        {"wheel missing at colpo 2 after a win at colpo 1",
         {primo, secondo, prova::Estrazione("09/01/2021", {{11, 12, 13, 60, 61}}), prova::Estrazione("12/01/2021", {})},
         0,
         0,
         {1, 0, 0, 0, 1, 0, 0},
         {0, 1, 0, 0}},
        {"wheel missing at colpo 1, a hit at colpo 2 is never read",
         {primo, secondo, prova::Estrazione("09/01/2021", {}), prova::Estrazione("12/01/2021", {{11, 60, 61, 62, 63}})},
         0,
         0,
         {},
         {0, 0, 0, 0}},
        {"the pair's second draw missing a number is no case",
         {primo, prova::Estrazione("07/01/2021", {{10, 20, 30, 40, 0}}),
          prova::Estrazione("09/01/2021", {{11, 12, 13, 60, 61}})},
         0,
         0,
         {},
         {0, 0, 0, 0}},
    };
    // Only the first pair is in the period.
    for (const auto& c : casi) Verifica(c, Ruote(MetodoReport::RuotaSingola, 1, 0, 1, 2, 1, 3));
}

// --- Every case against the board's method and check, draw by draw --------------------------

class SommeReportConfronto : public ::testing::Test {
protected:
    static constexpr int Colpi = 3;
    // The whole archive from colpo 1, and a period from draw 3 checked from colpo 2.
    struct Tratto {
        std::int32_t Primo;
        int Da;
    };
    static constexpr Tratto Tratti[] = {{1, 1}, {3, 2}};
    const std::vector<common::RecordEstrazione> archivio = prova::ArchivioCasuale(8, "05/01/2021", 4301);
    std::span<const common::RecordEstrazione> Arch() const { return archivio; }

    // What the board's check counts at each colpo, summed over the draws, in the report's
    // terms: outcomes by kind, useful and positive cases, wins by colpo. colpo(d, k, out)
    // gives the board's counters of the case at draw d at its colpo k alone; the colpi
    // before da are not looked at.
    struct Somme {
        EsitiReport Esiti{};
        std::int32_t Casi = 0, Positivi = 0;
        std::array<std::int32_t, Colpi + 1> Vincite{};
    };
    template <class Colpo, class Esiti>
    static Somme Somma(std::int32_t primo, std::int32_t ultimo, int da, const Colpo& colpo, const Esiti& esiti) {
        Somme s;
        for (std::int32_t d = primo; d <= ultimo; ++d) {
            bool positivo = false;
            ++s.Casi;
            for (int k = da; k <= Colpi; ++k) {
                std::array<int, 6> contatori{};
                colpo(d, k, contatori);
                EsitiReport e{};
                for (std::size_t i = 0; i < 6; ++i) esiti(e, i, contatori[i]);
                // A colpo wins with an ambata or any outcome past the ambi secchi.
                const bool vinto = e[1] > 0 || e[3] + e[4] + e[5] + e[6] > 0;
                for (std::size_t i = 1; i <= 6; ++i) s.Esiti[i] += e[i];
                if (vinto) ++s.Vincite[static_cast<std::size_t>(k)];
                positivo = positivo || vinto;
            }
            if (positivo) ++s.Positivi;
        }
        return s;
    }
    static void Confronta(const cyclometry::RisultatoReport& r, const Somme& s, const std::string& chi) {
        for (std::size_t i = 1; i <= 6; ++i) ASSERT_EQ(r.Esiti[i], s.Esiti[i]) << chi << " kind " << i;
        ASSERT_EQ(r.Casi, s.Casi) << chi;
        ASSERT_EQ(r.Positivi, s.Positivi) << chi;
        for (std::size_t k = 1; k <= Colpi; ++k) ASSERT_EQ(r.VinciteColpo[k], s.Vincite[k]) << chi << " colpo " << k;
    }
    static void AmbataInEsiti(EsitiReport& e, std::size_t i, int n) { e[i + 1] += n; }
    static void VenticinqueInEsiti(EsitiReport& e, std::size_t i, int n) {
        if (i >= 1) e[i == 1 ? 1 : i + 1] += n;
    }
    static std::vector<int> Valori(std::span<const std::string> caselle) {
        std::vector<int> v;
        for (const auto& c : caselle) v.push_back(c == "-" ? 0 : std::stoi(c));
        return v;
    }
    static std::array<int, 5> Ruota(const common::RecordEstrazione& e, int w) {
        std::array<int, 5> a{};
        for (std::size_t p = 0; p < 5; ++p) a[p] = e.Ruote[w - 1][p];
        return a;
    }
};

TEST_F(SommeReportConfronto, AmbataMethodsForEveryPairOfMarks) {
    const auto n = static_cast<std::int32_t>(archivio.size());
    const std::array<int, 4> offset{2, -7, 89, -89};
    const std::array<int, 8> interne{0, 3, -5, 0, 89, -89, 1, 1};
    std::vector<cyclometry::TavolaEstrazione> tavole(archivio.size());
    for (std::int32_t d = 1; d <= n; ++d)
        tavole[static_cast<std::size_t>(d - 1)].Carica(d, archivio[static_cast<std::size_t>(d - 1)]);
    for (const auto [primo, da] : Tratti)
        for (int e1 = 1; e1 <= 55; ++e1)
            for (int e2 = e1 + 1; e2 <= 55; ++e2)
                for (const auto m : {MetodoReport::Sommativo, MetodoReport::SommeInterne}) {
                    const bool sommativo = m == MetodoReport::Sommativo;
                    auto p = Estratti(m, e1, e2, primo, n, da, Colpi);
                    p.Offset = offset;
                    p.OffsetInterne = interne;
                    // The board's boxes at each draw, checked one colpo at a time from the draw before it.
                    std::vector<std::vector<int>> caselle;
                    for (const auto& t : tavole)
                        caselle.push_back(sommativo
                                              ? Valori(MetodoSommativo(t.Numeri[static_cast<std::size_t>(e1)],
                                                                       t.Numeri[static_cast<std::size_t>(e2)], offset))
                                              : Valori(SommeInterne(t.Numeri, e1, e2, interne)));
                    const auto colpo = [&](std::int32_t d, int k, std::array<int, 6>& out) {
                        out = ControllaAmbata(archivio, d + k - 1, 1, false, (e1 - 1) / 5 + 1, (e2 - 1) / 5 + 1,
                                              caselle[static_cast<std::size_t>(d - 1)])
                                  .Contatori;
                    };
                    Confronta(ReportSommativo(archivio, p), Somma(primo, n, da, colpo, AmbataInEsiti),
                              std::to_string(e1) + "-" + std::to_string(e2) + (sommativo ? " sommativo" : " interne") +
                                  " from draw " + std::to_string(primo));
                }
}

TEST_F(SommeReportConfronto, WheelMethodsForEveryWheelAndOperation) {
    const auto n = static_cast<std::int32_t>(archivio.size());
    for (const auto [primo, da] : Tratti) {
        for (int w1 = 1; w1 <= 11; ++w1)
            for (int w2 = w1 + 1; w2 <= 11; ++w2) {
                const auto colpo = [&](std::int32_t d, int k, std::array<int, 6>& out) {
                    const auto& e = archivio[static_cast<std::size_t>(d - 1)];
                    const auto somme = Venticinque(Ruota(e, w1), Ruota(e, w2), Operazione::Somma);
                    const std::array<int, 2> ruote{w1, w2};
                    out = ControllaVenticinque(archivio, d + k - 1, 1, false, ruote, somme).Contatori;
                };
                Confronta(ReportSommativo(archivio, Ruote(MetodoReport::SommeRuote, w1, w2, primo, n, da, Colpi)),
                          Somma(primo, n, da, colpo, VenticinqueInEsiti),
                          "wheels " + std::to_string(w1) + "-" + std::to_string(w2) + " from draw " +
                              std::to_string(primo));
            }
        for (int w = 1; w <= 11; ++w)
            for (const auto op : {Operazione::Somma, Operazione::Differenza}) {
                const auto colpo = [&](std::int32_t d, int k, std::array<int, 6>& out) {
                    const auto numeri = Venticinque(Ruota(archivio[static_cast<std::size_t>(d - 1)], w),
                                                    Ruota(archivio[static_cast<std::size_t>(d)], w), op);
                    const std::array<int, 1> ruota{w};
                    // The board checks forward from the pair's second draw.
                    out = ControllaVenticinque(archivio, d + k, 1, false, ruota, numeri).Contatori;
                };
                Confronta(ReportSommativo(archivio, Ruote(MetodoReport::RuotaSingola, w, 0, primo, n, da, Colpi, op)),
                          Somma(primo, n - 1, da, colpo, VenticinqueInEsiti),
                          "wheel " + std::to_string(w) + (op == Operazione::Somma ? " sum" : " difference") +
                              " from draw " + std::to_string(primo));
            }
    }
}

} // namespace
