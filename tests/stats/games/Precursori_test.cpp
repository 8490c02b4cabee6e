// The SuperEnalotto precursors against a literal walk on small random archives, and the
// window driven through its calculation, sentence, report and printout.
#include "GiochiProva.h"
#include "RigheStampate.h"

#include "stats/games/Precursori.h"
#include "stats/games/frmPrecursoriSuperEnalotto.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <random>
#include <set>
#include <sstream>

namespace {

bool Usabile(const common::RecordSuperEnalotto& r) {
    return std::none_of(r.Numeri, r.Numeri + 6, [](std::uint8_t x) { return x == 0; });
}

TEST(Precursori, SlotsScoresAndProposalsMatchALiteralWalk) {
    for (unsigned seme : {1u, 6u}) {
        const auto d = giochiprova::SuperCasuale(120, 30, seme, true);
        for (int n : {1, 4}) {
            stats::ParametriPrecursori p;
            p.Periodo.Inizio = 3;
            p.Periodo.Fine = 118;
            p.Precedenti = n;
            p.Filtro.Numeri[7] = false;
            const auto r = stats::CalcolaPrecursori(d, p);
            std::array<std::int64_t, 91> presenze{};
            int lette = 0;
            for (int i = p.Periodo.Fine; i >= p.Periodo.Inizio && lette < n; --i) {
                const auto& e = d[static_cast<std::size_t>(i - 1)];
                if (!Usabile(e)) continue;
                ++lette;
                for (std::uint8_t y : e.Numeri) ++presenze[y];
            }
            std::array<std::int64_t, 91> punteggi{};
            for (int x = 1; x <= 90; ++x) {
                EXPECT_EQ(r.Esaminato[static_cast<std::size_t>(x)], x != 7);
                if (x == 7) continue;
                std::array<int, 91> conta{};
                for (int i = p.Periodo.Fine; i >= p.Periodo.Inizio; --i) {
                    const auto& e = d[static_cast<std::size_t>(i - 1)];
                    if (!Usabile(e) || std::count(e.Numeri, e.Numeri + 6, x) == 0) continue;
                    int prese = 0;
                    for (int j = i - 1; j >= p.Periodo.Inizio && prese < n; --j) {
                        const auto& q = d[static_cast<std::size_t>(j - 1)];
                        if (!Usabile(q)) continue;
                        ++prese;
                        for (std::uint8_t y : q.Numeri)
                            if (y != 7) ++conta[y];
                    }
                }
                int slot = 0;
                const int massima = *std::max_element(conta.begin(), conta.end());
                for (int livello = massima; livello >= 1 && slot < 5; --livello)
                    for (int y = 1; y <= 90 && slot < 5; ++y)
                        if (conta[static_cast<std::size_t>(y)] == livello) {
                            const auto& s = r.Precursori[static_cast<std::size_t>(x)][static_cast<std::size_t>(slot++)];
                            EXPECT_EQ(s.Numero, y) << "x " << x;
                            EXPECT_EQ(s.Conta, livello) << "x " << x;
                            punteggi[static_cast<std::size_t>(x)] += presenze[static_cast<std::size_t>(y)] * livello;
                        }
                EXPECT_EQ(r.Punteggi[static_cast<std::size_t>(x)], punteggi[static_cast<std::size_t>(x)]);
            }
            const std::int64_t massimo = *std::max_element(punteggi.begin(), punteggi.end());
            std::vector<std::pair<int, std::int64_t>> attesi;
            for (std::int64_t l = massimo; l >= 1; --l) {
                if (!(static_cast<double>(l) > static_cast<double>(massimo) / 1.5 || attesi.size() < 5)) continue;
                for (int e = 1; e <= 90; ++e)
                    if (punteggi[static_cast<std::size_t>(e)] == l && presenze[static_cast<std::size_t>(e)] == 0)
                        attesi.emplace_back(e, l);
            }
            EXPECT_EQ(r.Proposti, attesi) << "seed " << seme << " n " << n;
        }
    }
}

class PrecursoriFinestra : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        SuperEnalotto(giochiprova::SeiEstrazioni());
        Gioca(common::GiocoSuperEnalotto);
    }
    stats::frmPrecursoriSuperEnalotto& f() { return ui::form<stats::frmPrecursoriSuperEnalotto>(); }
};

TEST_F(PrecursoriFinestra, ListsSentenceReportAndPrintout) {
    Esegui("open frmPrecursoriSuperEnalotto\nset frmPrecursoriSuperEnalotto.DTPickerDa 02/01/2020\n"
           "set frmPrecursoriSuperEnalotto.DTPickerA 14/01/2020\nclick frmPrecursoriSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().cboNumeroEstrazioni.Text(), "1");
    ASSERT_EQ(f().ListView[0].Count(), 90);
    // 1 came out in the 2nd and 5th usable draws: the draws before them hold 1 to 6 and 2, 30 to 34.
    const auto& uno = f().ListView[0].Item(1);
    EXPECT_EQ(uno.Text(), "    1");
    EXPECT_EQ(testsupport::Cella(f().ListView[0], 1, "1"), "  2");
    EXPECT_EQ(testsupport::Cella(f().ListView[0], 1, "2"), "  1");
    EXPECT_EQ(f().Label5.Caption(),
              "I numeri sopra esposti hanno maggiore probabilità di sortita nell'estrazione successiva al 14/01/2020");
    ASSERT_GT(f().ListView[1].Count(), 0);
    // 1 came out in the last usable draw: the numbers it preceded (10 to 14, 20 to 25) are proposed.
    EXPECT_EQ(f().ListView[1].Item(1).Text(), "    10");
    EXPECT_EQ(f().ListView[1].Count(), 11);

    // The report takes the rows as listed, whatever the cells show afterwards.
    f().ListView[0].Item(1).SetSubItem(testsupport::Colonna(f().ListView[0], "1"), "99");
    f().ListView[1].Item(1).SetSubItem(testsupport::Colonna(f().ListView[1], "Valore precursori"), "99");
    const auto file = dir / "prec.txt";
    Esegui("answer save " + file.string() + "\nclick frmPrecursoriSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Numeri_precursori_Superenalotto");
    const auto linee = giochiprova::Linee(file);
    ASSERT_EQ(linee.size(), 11u + 90u);
    EXPECT_EQ(linee[11].substr(0, 42), "          1     2    1    3    4    5     ");
    EXPECT_EQ(linee[11].substr(43), "10    (Precursori :    1)  ");
    EXPECT_EQ(linee.back().size(), 40u);

    Esegui("answer printer 2\nclick frmPrecursoriSuperEnalotto.cmdStampa\nclick frmPrecursoriSuperEnalotto.cmdHelp\n");
    ASSERT_EQ(platform.Documents().size(), 2u) << "each copy a document";
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u);
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4170");
}

// Esc stops the count: the inputs are off while it runs, both lists and the sentence stay
// empty, the inputs come back, and the next count lists the same rows.
TEST_F(PrecursoriFinestra, EscStopsTheCountAndItListsNothing) {
    const std::string calcola = "click frmPrecursoriSuperEnalotto.cmdCalcola\n";
    Esegui("open frmPrecursoriSuperEnalotto\nset frmPrecursoriSuperEnalotto.DTPickerDa 02/01/2020\n"
           "set frmPrecursoriSuperEnalotto.DTPickerA 14/01/2020\n" + calcola);
    const auto precursori = f().ListView[0].Dump(), proposti = f().ListView[1].Dump();
    const std::string frase = f().Label5.Caption();
    const std::string durante = Esegui("during-yield dump frmPrecursoriSuperEnalotto.cmdCalcola enabled\n"
                                       "during-yield dump frmPrecursoriSuperEnalotto.cboNumeroEstrazioni enabled\n"
                                       "during-yield esc\n" + calcola);
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().ListView[1].Count(), 0);
    EXPECT_EQ(f().Label5.Caption(), "");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui(calcola);
    EXPECT_EQ(f().ListView[0].Dump(), precursori);
    EXPECT_EQ(f().ListView[1].Dump(), proposti);
    EXPECT_EQ(f().Label5.Caption(), frase);
}

} // namespace
