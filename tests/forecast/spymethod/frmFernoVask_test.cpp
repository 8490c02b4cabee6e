// The spy-method window driven as the user drives it.
#include "spies/SpieProva.h"
#include "ambata/FinestreProva.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "forecast/spymethod/frmFernoVask.h"
#include "support/ColonneLista.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

using forecast::metodospia::frmFernoVask;

class FernoVaskFinestra : public prova::Cartella {
protected:
    // Bari as the only search and game wheel, the whole six-draw period, two colpi.
    void Apri(std::vector<common::RecordEstrazione> arc = spieprova::Sei()) {
        Lotto(arc);
        common::ScriviImpostazioni("Settings", {{"RuoteConNz", "YNNNNNNNNNN"}});
        common::ScriviImpostazioni("Settings", {{"RuoteConNzGioco", "YNNNNNNNNNN"}});
        common::ScriviImpostazioni("FernoVask", {{"Colpi", "2"}});
        finestreprova::RegistraFinestre();
        Esegui("open frmFernoVask\nset frmFernoVask.optDalEstrazioni(0) True\n");
    }
    frmFernoVask& f() { return ui::form<frmFernoVask>(); }
    std::string Spuntate() {
        std::string s;
        for (int i = 0; i <= 11; ++i) s += f().chkRuota[i].Value() ? 'x' : '.';
        s += '|';
        for (int i = 0; i <= 11; ++i) s += f().chkRuotaG[i].Value() ? 'x' : '.';
        return s;
    }
};

TEST_F(FernoVaskFinestra, LoadShowsTheStoredChoicesAndUnloadWritesThemBack) {
    common::ScriviImpostazioni("FernoVask", {{"Risultati", "9"}}); // outside the list: the default
    common::ScriviImpostazioni("FernoVask", {{"Abbinamenti", "x"}});
    Apri();
    EXPECT_EQ(f().Caption(), "FernoVask");
    EXPECT_EQ(f().txtColpi.Text(), "2");
    EXPECT_EQ(f().cboQuanti.Text(), "3");
    EXPECT_EQ(f().cboAbbinamenti.ListIndex(), 0) << "a text that is no number";
    EXPECT_EQ(f().txtSortite.Text(), "20");
    EXPECT_EQ(f().txtScompensi.Text(), "36");
    EXPECT_EQ(f().TestoRuoteRicerca, "BA ");
    EXPECT_EQ(f().NumRuoteGioco, 1);
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RuoteConNzGioco", ""), "YNNNNNNNNNN");
    Esegui("close frmFernoVask\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "FernoVask", "Risultati", ""), "2");
    EXPECT_EQ(common::LeggiIni("Quintara11", "FernoVask", "Abbinamenti", ""), "0");
    EXPECT_EQ(common::LeggiIni("Quintara11", "FernoVask", "Colpi", ""), "2");
}

TEST_F(FernoVaskFinestra, WheelTextsAndTheEvaluationCount) {
    Apri();
    Esegui("click frmFernoVask.chkRuota(0)\n");
    EXPECT_EQ(f().TestoRuoteRicerca, " Tutte");
    EXPECT_EQ(f().NumRuoteRicerca, 10);
    Esegui("click frmFernoVask.chkRuota(11)\n");
    EXPECT_EQ(f().TestoRuoteRicerca, " Tutte+NZ");
    EXPECT_EQ(f().NumRuoteRicerca, 11);

    // Three search wheels in pairs with two game wheels: 6; spied positions 1-4 two at a time: 36;
    // spy positions 1, 3, 5 one at a time: 108.
    Esegui("click frmFernoVask.chkRuota(1)\nclick frmFernoVask.chkRuota(6)\n"
           "click frmFernoVask.chkRuotaG(3)\nset frmFernoVask.optRicerca(2) True\n");
    EXPECT_EQ(f().NumRuoteRicerca, 3) << f().TestoRuoteRicerca;
    EXPECT_EQ(f().RilevaIterazioni(), 6);
    Esegui("click frmFernoVask.chkPosDetSpiati\nclick frmFernoVask.chkRuotaPosizioneSpiati\n"
           "set frmFernoVask.cboPosizioniSpiatiAllaVolta #1\n");
    for (int q = 1; q <= 4; ++q) Esegui("click frmFernoVask.chkPosizioneS(" + std::to_string(q) + ")\n");
    EXPECT_EQ(f().RilevaIterazioni(), 36);
    Esegui("click frmFernoVask.chkPosDet\nclick frmFernoVask.chkRuotaPosizioneSpia\nclick frmFernoVask.chkPosizione(1)\n"
           "click frmFernoVask.chkPosizione(3)\nclick frmFernoVask.chkPosizione(5)\n");
    EXPECT_EQ(f().RilevaIterazioni(), 108);

    Esegui("set frmFernoVask.optGioco(3) True\n");
    EXPECT_EQ(f().RilevaIterazioni(), 0);
    EXPECT_EQ(Messaggi().back(), "Quantità ruote di gioco insufficiente!");

    // Unticking the only game wheels warns at once.
    Esegui("click frmFernoVask.chkRuotaG(1)\nclick frmFernoVask.chkRuotaG(3)\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno una ruota di gioco!");
}

TEST_F(FernoVaskFinestra, SearchListsTheEvaluationAndKeepsTheUsersBoxes) {
    Apri();
    const std::string prima = Spuntate();
    Esegui("click frmFernoVask.cmdCalcola\n");
    EXPECT_EQ(f().lblInfo.Caption(), "1 di 1 confronti effettuati");
    EXPECT_EQ(Spuntate(), prima);
    ASSERT_GT(f().ListView1.Count(), 0);
    // The best row: spy 5 followed by 7 in all its three outings, four appearances at position 2.
    int cinque = 0;
    for (int i = 1; i <= f().ListView1.Count(); ++i)
        if (f().ListView1.CellText(i, 0) == "   5") cinque = i;
    ASSERT_GT(cinque, 0);
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "R. ricerca"), "BA");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "Pos. R"), "tutte");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "Spiato"), " 7");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "Pres."), "   3");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "Su"), "   3");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "%"), "100,0");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "Valutaz."), "100,0004");
    // Completed: 7 out in the last draw, three outings in six draws, the spy not out in the last two.
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "R. attuale"), "  0");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "R 1"), "  1");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "Scomp."), "+48");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "Ordin"), "-10048");
    EXPECT_EQ(testsupport::Cella(f().ListView1, cinque, "Spia presente"), "No");
    // Search wheels, game wheels, then the five position counts.
    EXPECT_EQ(f().ListView1.Item(cinque).Tag, "0100" "010000" "00000004000000000000");
}

// The list is sorted by its "Valutaz." text and a heading click by the column's text: a row of
// 100 % ranks above every row below it, and its count of appearances after the percentage.
TEST_F(FernoVaskFinestra, RowsRankByTheValueOfTheirPercentageThenTheirAppearances) {
    // Twelve colpi after each spy's last 20 outings on each wheel: one row of 100 %, many of 95 %.
    Apri(prova::ArchivioCasuale(800, "05/01/2010", 126));
    Esegui("click frmFernoVask.chkRuota(0)\nset frmFernoVask.txtColpi 12\nset frmFernoVask.optDalEstrazioni(2) True\nset frmFernoVask.txtSortite 20\n"
           "click frmFernoVask.cmdCalcola\n");
    auto valori = [&] {
        std::vector<std::pair<double, int>> v;
        for (int i = 1; i <= f().ListView1.Count(); ++i) {
            std::string pct = vb::Trim(testsupport::Cella(f().ListView1, i, "%"));
            const std::string valutaz = vb::Trim(testsupport::Cella(f().ListView1, i, "Valutaz."));
            EXPECT_TRUE(valutaz.starts_with(pct)) << valutaz;
            const int quantita = std::stoi(valutaz.substr(pct.size()));
            std::replace(pct.begin(), pct.end(), ',', '.');
            v.emplace_back(std::stod(pct), quantita);
        }
        return v;
    };
    const auto righe = valori();
    ASSERT_TRUE(std::any_of(righe.begin(), righe.end(), [](const auto& r) { return r.first == 100; }));
    ASSERT_TRUE(std::any_of(righe.begin(), righe.end(), [](const auto& r) { return r.first < 100; }));
    EXPECT_TRUE(std::is_sorted(righe.rbegin(), righe.rend())) << righe.front().first << " first";
    // "%" clicked twice: ascending, then descending, by value.
    Esegui("column frmFernoVask.ListView1 9\n");
    auto su = valori();
    EXPECT_TRUE(std::is_sorted(su.begin(), su.end(), [](const auto& a, const auto& b) { return a.first < b.first; }));
    Esegui("column frmFernoVask.ListView1 9\n");
    su = valori();
    EXPECT_TRUE(std::is_sorted(su.rbegin(), su.rend(), [](const auto& a, const auto& b) { return a.first < b.first; }));
}

TEST_F(FernoVaskFinestra, ReportsFollowTheListAsShown) {
    Apri();
    // An empty list: neither button opens a dialog.
    Esegui("click frmFernoVask.cmdPrintToFile\nclick frmFernoVask.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    Esegui("click frmFernoVask.cmdCalcola\n");
    const int righe = f().ListView1.Count();
    ASSERT_GT(righe, 0);
    const auto file = dir.path() / "fernovask.txt";
    Esegui("answer save " + file.string() + "\nclick frmFernoVask.cmdPrintToFile\n");
    std::string testo;
    ASSERT_TRUE(common::LeggiFileIntero(file, testo));
    std::vector<std::string> linee;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) linee.push_back(testo.substr(a, b - a));
    ASSERT_EQ(linee.size(), 8u + static_cast<std::size_t>(righe));
    EXPECT_EQ(linee[0], " Modulo FernoVask - Ruota/e di ricerca numeri spia: BA  - Ruota/e ricerca numeri spiati: BA ");
    EXPECT_EQ(linee[2], " Ricerca effettuata dal 05/01/2021 al 16/01/2021 per 2 colpi");
    EXPECT_EQ(linee[8].size(), 130u);
    // The first row as the list shows it: the spy trimmed from column 3, the spied number at 26.
    const std::string spia = vb::Trim(f().ListView1.CellText(1, 0));
    EXPECT_EQ(linee[8].substr(2, spia.size()), spia);
    EXPECT_EQ(linee[8].substr(25, 2), testsupport::Cella(f().ListView1, 1, "Spiato"));

    // Two copies in one document.
    Esegui("answer printer 2\nclick frmFernoVask.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);

    // The printout's texts and colours are the listed rows', whatever the cells show now.
    auto stampati = [&](std::size_t d) {
        std::vector<std::string> v;
        for (const auto& op : platform.Documents().at(d).Pages.at(0).Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op)) v.push_back(t->Text + "#" + std::to_string(t->Color));
        return v;
    };
    const auto prima = stampati(0);
    EXPECT_NE(std::find_if(prima.begin(), prima.end(), [](const std::string& t) { return t.ends_with("#192"); }),
              prima.end())
        << "the spy prints in dark red";
    f().ListView1.Item(1).SetCellColor(0, 0x123456);
    f().ListView1.Item(1).SetCellColor(13, 0x654321);
    f().ListView1.Item(1).SetSubItem(3, "99");
    Esegui("answer printer 1\nclick frmFernoVask.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    // One copy now, two on the page before.
    const auto dopo = stampati(1);
    ASSERT_EQ(2 * dopo.size(), prima.size());
    EXPECT_EQ(dopo, std::vector<std::string>(prima.begin(), prima.begin() + static_cast<std::ptrdiff_t>(dopo.size())));
}

TEST_F(FernoVaskFinestra, EscDuringTheSearchKeepsTheRowsFoundAndAnotherSearchCannotStartInside) {
    Apri();
    // Bari, Cagliari and Firenze one at a time against Bari: three evaluations.
    Esegui("click frmFernoVask.chkRuota(2)\nclick frmFernoVask.chkRuota(3)\n");
    const std::string out = Esegui("during-yield dump frmFernoVask.cmdCalcola enabled\n"
                                   "during-yield dump frmFernoVask.chkSoloInGioco enabled\n"
                                   "during-yield dump frmFernoVask.ProgressBar1 caption\n"
                                   "during-yield dump frmFernoVask.lblInfo caption\n"
                                   "during-yield during-yield during-yield esc\n"
                                   "click frmFernoVask.cmdCalcola\n");
    EXPECT_EQ(out.find("True"), std::string::npos) << out;
    EXPECT_NE(out.find("Esc per interrompere: \n"), std::string::npos) << "the bar says how to stop: " << out;
    EXPECT_NE(out.find("Ricerca in corso: Esc per interrompere\n"), std::string::npos) << out;
    EXPECT_EQ(f().ProgressBar1.Controllo().Caption(), "") << "and no longer once stopped";
    EXPECT_EQ(f().lblInfo.Caption(), "2 di 3 confronti effettuati (ricerca interrotta)");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().fraRuote.Enabled());
    EXPECT_FALSE(f().InElaborazione);

    // The close box while it yields is a stop too: the window closes when the search ends.
    Esegui("during-yield close frmFernoVask\nclick frmFernoVask.cmdCalcola\n");
    EXPECT_FALSE(ui::app().FindLoaded("frmFernoVask"));
}

TEST_F(FernoVaskFinestra, RefusalsLeaveTheListAsItWas) {
    Apri();
    // A refusal ends as a search does, with the progress bar's values, even before any search.
    Esegui("set frmFernoVask.txtColpi 0\nclick frmFernoVask.cmdCalcola\nset frmFernoVask.txtColpi 2\n");
    EXPECT_EQ(f().lblInfo.Caption(), "0 di " + std::to_string(std::llround(f().ProgressBar1.Max())) + " confronti effettuati");
    Esegui("click frmFernoVask.cmdCalcola\n");
    const auto prima = f().ListView1.Dump();
    const struct {
        const char* righe;
        const char* messaggio;
        const char* ripristino;
    } casi[] = {
        {"click frmFernoVask.chkPosDet\n", "Inserire almeno una posizione di ricerca spia!", "click frmFernoVask.chkPosDet\n"},
        {"click frmFernoVask.chkPosDetSpiati\n", "Inserire almeno una posizione di ricerca numeri spiati!",
         "click frmFernoVask.chkPosDetSpiati\n"},
        {"set frmFernoVask.txtColpi 0\n", "Inserire il numero di colpi da analizzare!", "set frmFernoVask.txtColpi 2\n"},
        {"set frmFernoVask.txtScompensi \"\"\n", "Inserire il numero di sortite per il calcolo degli scompensi!",
         "set frmFernoVask.txtScompensi 36\n"},
        {"set frmFernoVask.optDalEstrazioni(1) True\nset frmFernoVask.txtEstrazioni 1\n", "Inserire il numero di estrazioni richiesto!",
         "set frmFernoVask.optDalEstrazioni(0) True\n"},
        {"set frmFernoVask.optDalEstrazioni(1) True\nset frmFernoVask.txtEstrazioni 6\n", "Numero di estrazioni non permesso!",
         "set frmFernoVask.optDalEstrazioni(0) True\n"},
        {"set frmFernoVask.optDalEstrazioni(2) True\nset frmFernoVask.txtSortite 0\n", "Inserire il numero di sortite della spia",
         "set frmFernoVask.optDalEstrazioni(0) True\n"},
        {"set frmFernoVask.optRicerca(2) True\n", "Quantità ruote di ricerca insufficiente!", "set frmFernoVask.optRicerca(1) True\n"},
    };
    for (const auto& c : casi) {
        Esegui(std::string(c.righe) + "click frmFernoVask.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_EQ(f().ListView1.Dump(), prima) << c.messaggio;
        EXPECT_TRUE(f().fraRuote.Enabled());
        Esegui(c.ripristino);
    }
    // The last five draws up to the end: from draw 1.
    Esegui("set frmFernoVask.optDalEstrazioni(1) True\nset frmFernoVask.txtEstrazioni 5\nclick frmFernoVask.cmdCalcola\n");
    EXPECT_EQ(f().Parametri.Periodo.Inizio, 1);
    EXPECT_EQ(f().Parametri.Periodo.Fine, 6);
}

} // namespace
namespace {

// The spy out two draws before the end of three colpi: one colpo left, in the singular on
// screen; the text report keeps "1 colpi".
TEST_F(FernoVaskFinestra, OneColpoLeftReadsInTheSingularOnScreen) {
    auto a = spieprova::Sei();
    a[4] = prova::Estrazione("14/01/2021", {{5, 61, 62, 63, 64}});
    a.push_back(prova::Estrazione("19/01/2021", {{2, 3, 4, 6, 8}}));
    Apri(a);
    Esegui("set frmFernoVask.txtColpi 3\nclick frmFernoVask.cmdCalcola\n");
    ASSERT_GT(f().ListView1.Count(), 0);
    ASSERT_EQ(f().ListView1.CellText(1, 0), "   5");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Spia presente"), "14/01/21 - 1 colpo");
    const auto file = dir.path() / "fernovask.txt";
    Esegui("answer save " + file.string() + "\nclick frmFernoVask.cmdPrintToFile\n");
    std::string testo;
    ASSERT_TRUE(common::LeggiFileIntero(file, testo));
    EXPECT_NE(testo.find("14/01/21 - 1 colpi"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("1 colpo"), std::string::npos) << testo;
}

} // namespace
