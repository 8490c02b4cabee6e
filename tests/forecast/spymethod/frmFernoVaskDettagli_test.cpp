// The details window driven from a row of the spy-method list.
#include "spies/SpieProva.h"
#include "ambata/FinestreProva.h"

#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "forecast/spymethod/frmFernoVask.h"
#include "forecast/spymethod/frmFernoVaskDettagli.h"
#include "ui/App.h"
#include "vb/vb.h"

#include "PaginaStampabile.h"
#include "RigheStampate.h"
#include "support/ColonneLista.h"

namespace {

using forecast::metodospia::frmFernoVask;
using forecast::metodospia::frmFernoVaskDettagli;

std::vector<std::string> Righe(const std::filesystem::path& file) {
    std::string testo;
    EXPECT_TRUE(common::LeggiFileIntero(file, testo));
    std::vector<std::string> linee;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) linee.push_back(testo.substr(a, b - a));
    return linee;
}

std::string Posti(std::size_t lunghezza, std::vector<std::pair<std::size_t, std::string>> valori) {
    std::string riga(lunghezza, ' ');
    for (const auto& [colonna, testo] : valori) riga.replace(colonna - 1, testo.size(), testo);
    return riga;
}

// Bari against Bari over the six hand-worked draws, two colpi: spy 5 is followed by 7 after
// each of its three outings.
class FernoVaskDettagliFinestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& arc) {
        Lotto(arc);
        common::ScriviImpostazioni("Settings", {{"RuoteConNz", "YNNNNNNNNNN"}});
        common::ScriviImpostazioni("Settings", {{"RuoteConNzGioco", "YNNNNNNNNNN"}});
        common::ScriviImpostazioni("FernoVask", {{"Colpi", "2"}});
        common::ScriviImpostazioni("FernoVask", {{"Abbinamenti", "1"}});
        finestreprova::RegistraFinestre();
        Esegui("open frmFernoVask\nset frmFernoVask.optDalEstrazioni(0) True\nclick frmFernoVask.cmdCalcola\n");
    }
    frmFernoVask& f() { return ui::form<frmFernoVask>(); }
    frmFernoVaskDettagli& d() { return ui::form<frmFernoVaskDettagli>(); }
    std::string RigaSpia5() {
        for (int i = 1; i <= f().ListView1.Count(); ++i)
            if (f().ListView1.CellText(i, 0) == "   5" && testsupport::Cella(f().ListView1, i, "Spiato") == " 7")
                return std::to_string(i);
        ADD_FAILURE() << "no row of spy 5";
        return "1";
    }
    std::vector<std::string> Colonna(const ui::ListView& l, int k) {
        std::vector<std::string> v;
        for (int i = 1; i <= l.Count(); ++i) v.push_back(l.CellText(i, k));
        return v;
    }
};

TEST_F(FernoVaskDettagliFinestra, ARowClickShowsItsOutingsPairingsAndViews) {
    Apri(spieprova::Sei());
    Esegui("click frmFernoVask.ListView1 " + RigaSpia5() + "\n");
    ASSERT_TRUE(ui::app().FindLoaded("frmFernoVaskDettagli"));
    EXPECT_EQ(d().Caption(), "FernoVask - Dettaglio spia, spiati e risultati ottenuti");
    EXPECT_EQ(d().Owner(), &f());
    EXPECT_EQ(d().txtDettaglioSpia.Text(), "   5 su BA pos. tutte");
    EXPECT_EQ(d().txtDettaglioSpiato.Text(), "   7  su  BA pos. tutte");
    EXPECT_EQ(d().txtValore.Text(), "   3/   3");
    EXPECT_EQ(d().txtPos[2].Text(), "4");
    EXPECT_EQ(d().txtPos[1].Text(), "0");
    EXPECT_EQ(d().lblContoItems.Caption(), "Sortite della spia: 3");
    EXPECT_EQ(Colonna(d().listViewSpia, 0), (std::vector<std::string>{"12/01/2021", "07/01/2021", "05/01/2021"}));
    EXPECT_EQ(Colonna(d().listViewSpia, 1), (std::vector<std::string>{"BA 5 p1", "BA 5 p5", "BA 5 p1"}));
    // On screen the colpo carries its degree sign; the report keeps "2' C".
    EXPECT_EQ(Colonna(d().listViewSpia, 2), (std::vector<std::string>{"16/01/21 : BA 7  p2   2° C", "09/01/21 : BA 7  p2   1° C",
                                                                      "09/01/21 : BA 7  p2   2° C"}));
    // One pairing wanted: the first row of the list, 8, where it stands with 7.
    EXPECT_EQ(Colonna(d().listViewSpia, 3), (std::vector<std::string>{"   ==", "7 8", "7 8"}));
    EXPECT_EQ(d().listViewSpia.Item(2).Tag, "0100010000" "00002" "00003" "01");
    EXPECT_EQ(Colonna(d().ListViewAbbinamenti, 0), (std::vector<std::string>{"   8", "   9", "  10", "  12"}));
    // 8: out at d3 only, three draws ago; 17 - 5; no precursor.
    const std::vector<std::string> otto{"   8", "2/3", "67,0", "  3", " ", " ", " ", "+12", "-10012", "No"};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(d().ListViewAbbinamenti.CellText(1, k), otto[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(d().lstPresenze.List(0), " 7 :   3   presenze");

    // The laterali view: 7's hits are hidden, the pairing list is empty, the laterali counted.
    Esegui("click frmFernoVaskDettagli.optVisualizzazioneSortite(1)\n");
    EXPECT_EQ(Colonna(d().listViewSpia, 2), (std::vector<std::string>(3, "   ==")));
    EXPECT_EQ(d().listViewSpia.Item(1).Tag.substr(15), "0000601") << "the tag keeps 7's hit";
    EXPECT_EQ(d().ListViewAbbinamenti.Count(), 0);
    EXPECT_EQ(d().lstPresenze.Dump().size(), 2u);
    EXPECT_EQ(d().lstPresenze.List(0), " 6 :   0   presenze");
    // All three: 7 first in every colpo.
    Esegui("click frmFernoVaskDettagli.optVisualizzazioneSortite(2)\n");
    EXPECT_EQ(d().ListViewAbbinamenti.Count(), 4);
    EXPECT_EQ(d().lstPresenze.List(0), " 7 :   3   presenze");
    EXPECT_EQ(d().lstPresenze.List(2), " 8 :   0   presenze");
    // The hidden button runs the same analysis.
    Esegui("click frmFernoVaskDettagli.optVisualizzazioneSortite(0)\n");
    f().cmdLaterali.Click();
    EXPECT_EQ(d().ListViewAbbinamenti.Count(), 4);

    // No pairings wanted: the boxes and presences are refreshed, the lists kept.
    Esegui("set frmFernoVask.cboAbbinamenti #0\nclick frmFernoVask.ListView1 " + RigaSpia5() + "\n");
    EXPECT_EQ(d().listViewSpia.Count(), 3);
    EXPECT_EQ(d().lstPresenze.List(0), " 7 :   0   presenze");

    // A new search empties the list: a view option then does nothing and says nothing.
    const auto messaggi = Messaggi().size();
    Esegui("click frmFernoVask.cmdCalcola\nclick frmFernoVaskDettagli.optVisualizzazioneSortite(2)\n");
    EXPECT_EQ(Messaggi().size(), messaggi);
    EXPECT_EQ(d().listViewSpia.Count(), 3);

    Esegui("click frmFernoVaskDettagli.cmdChiudi\n");
    EXPECT_FALSE(ui::app().FindLoaded("frmFernoVaskDettagli"));
}

TEST_F(FernoVaskDettagliFinestra, SortsAndReports) {
    Apri(spieprova::Sei());
    Esegui("click frmFernoVask.ListView1 " + RigaSpia5() + "\n");
    // One order flag for the whole list: ascending on the first click, then descending.
    Esegui("column frmFernoVaskDettagli.ListViewAbbinamenti 8\n");
    EXPECT_EQ(d().ListViewAbbinamenti.SortKey(), 8) << "\"Scomp.\" sorts on its hidden key";
    EXPECT_EQ(d().ListViewAbbinamenti.SortOrder(), 0);
    Esegui("column frmFernoVaskDettagli.ListViewAbbinamenti 1\n");
    EXPECT_EQ(d().ListViewAbbinamenti.SortKey(), 0);
    EXPECT_EQ(d().ListViewAbbinamenti.SortOrder(), 1);
    EXPECT_EQ(d().ListViewAbbinamenti.CellText(1, 0), "  12");

    const auto riepilogo = dir.path() / "riepilogo", sortite = dir.path() / "sortite";
    Esegui("answer save " + riepilogo.string() + "\nclick frmFernoVaskDettagli.cmdTxtRiepilogo\n" + "answer save " +
           sortite.string() + "\nclick frmFernoVaskDettagli.cmdTxaRiepilogoSpia\n");
    const auto r = Righe(riepilogo);
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[0], " - Numero spiato: 7  su  BA pos. tutte - Presenze: 3/   3");
    // Each value from its column: 12 out at d3 and d1, 17 x 2 - 4.
    EXPECT_EQ(r[8], Posti(100, {{3, "12"}, {10, "2/3"}, {18, "67,0"}, {27, "  3"}, {34, "  1"}, {52, "+30"}, {59, "No"}}));
    const auto s = Righe(sortite);
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0], " Numero spia: 5 su BA pos. tutte");
    EXPECT_EQ(s[6].size(), 90u);
    EXPECT_EQ(s[7], Posti(90, {{2, "07/01/2021"}, {14, "BA 5 p5"}, {29, "09/01/21 : BA 7  p2   1' C"}, {52, "7 8"}}));

    Esegui("answer printer 1\nclick frmFernoVaskDettagli.cmdStampaRiepilogo\n"
           "answer printer 2\nclick frmFernoVaskDettagli.cmdStampaRiepilogoSpia\n");
    EXPECT_EQ(platform.Documents().size(), 2u);

    // The laterali view empties the pairing list: its buttons open no dialog.
    Esegui("click frmFernoVaskDettagli.optVisualizzazioneSortite(1)\nclick frmFernoVaskDettagli.cmdStampaRiepilogo\n");
    EXPECT_EQ(platform.Documents().size(), 2u);
}


TEST_F(FernoVaskDettagliFinestra, ALongOutingsListRunsOverThePagesItFillsEachOpeningWithTheHeading) {
    // 150 draws with 5 and 7 on Bari: the spy comes out in every one.
    auto arc = prova::ArchivioCasuale(150, "02/01/2020", 7);
    for (auto& e : arc) {
        const std::uint8_t bari[5] = {5, 7, 11, 21, 31};
        std::copy(bari, bari + 5, e.Ruote[0]);
    }
    Apri(arc);
    Esegui("click frmFernoVask.ListView1 " + RigaSpia5() + "\nanswer printer 2\nclick frmFernoVaskDettagli.cmdStampaRiepilogoSpia\n");
    ASSERT_EQ(d().listViewSpia.Count(), 150);
    ASSERT_EQ(platform.Documents().size(), 1u);
    const ui::PrintDocument& documento = platform.Documents()[0];
    // A hit row takes two lines (its pairings go under the end of its hit text), so the counted
    // pages of 66 and 70 rows would be twice the paper: each page holds what fits, and every
    // page opens with ruler and heading, however many rows it holds.
    EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
    const std::string righello = "*----------*--------------*----------------------*------------------------------------------*";
    const std::string titoli = "   Data    | Ruota/e      | Esito ambata         | Esito abbinamenti                        |";
    std::vector<std::string> date;
    for (std::size_t k = 0; k < documento.Pages.size(); ++k) {
        const auto righe = prova::RigheStampate(documento.Pages[k]);
        const auto testa = std::find(righe.begin(), righe.end(), titoli);
        ASSERT_NE(testa, righe.end()) << "page " << k + 1 << " without the heading";
        EXPECT_EQ(*(testa - 1), righello) << k;
        EXPECT_EQ(*(testa + 1), righello) << k;
        std::size_t suQuesta = 0;
        for (const auto& r : righe)
            if (r.find(" BA 5 p1") == 12) {
                date.push_back(r.substr(1, 10));
                ++suQuesta;
            }
        // No page holds a stub of one or two rows.
        EXPECT_GT(suQuesta, 2u) << k;
    }
    // Each copy lists every outing once, in the list's order.
    ASSERT_EQ(date.size(), 300u);
    for (int i = 1; i <= 150; ++i) {
        EXPECT_EQ(date[static_cast<std::size_t>(i - 1)], d().listViewSpia.Item(i).Text()) << i;
        EXPECT_EQ(date[static_cast<std::size_t>(i + 149)], d().listViewSpia.Item(i).Text()) << i;
    }
}

TEST_F(FernoVaskDettagliFinestra, DetailsAndReportsComeFromTheListedRows) {
    // Cells changed on screen, in the method's list and in both detail lists, and a detail box
    // changed after it was filled: the analysis and the reports keep the rows as listed.
    Apri(spieprova::Sei());
    const std::string riga = RigaSpia5();
    f().ListView1.Item(std::stoi(riga)).SetSubItem(3, "99");
    f().ListView1.Item(std::stoi(riga)).SetSubItem(6, "   0");
    Esegui("click frmFernoVask.ListView1 " + riga + "\ncolumn frmFernoVaskDettagli.ListViewAbbinamenti 1\n");
    EXPECT_EQ(d().txtDettaglioSpiato.Text(), "   7  su  BA pos. tutte");
    EXPECT_EQ(d().txtValore.Text(), "   3/   3");
    ASSERT_EQ(d().listViewSpia.Count(), 3);
    ASSERT_EQ(d().ListViewAbbinamenti.Count(), 4);
    auto esporta = [&](const std::string& nome) {
        const auto riepilogo = dir.path() / (nome + "_riepilogo"), sortite = dir.path() / (nome + "_sortite");
        Esegui("answer save " + riepilogo.string() + "\nclick frmFernoVaskDettagli.cmdTxtRiepilogo\nanswer save " +
               sortite.string() + "\nclick frmFernoVaskDettagli.cmdTxaRiepilogoSpia\n");
        return std::pair{Righe(riepilogo), Righe(sortite)};
    };
    const auto [r, s] = esporta("prima");
    ASSERT_EQ(r.size(), 12u);
    ASSERT_EQ(s.size(), 9u);
    // The pairings in the list's sorted order, the outings in theirs.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(vb::Trim(r[7 + static_cast<std::size_t>(i)].substr(2, 3)),
                  vb::Trim(d().ListViewAbbinamenti.CellText(i, 0)))
            << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(s[5 + static_cast<std::size_t>(i)].substr(1, 10), d().listViewSpia.CellText(i, 0)) << i;

    d().ListViewAbbinamenti.Item(1).SetSubItem(1, "0/0");
    d().ListViewAbbinamenti.Item(2).SetSubItem(0, "  77");
    d().listViewSpia.Item(1).SetSubItem(1, "XX 1 p1");
    d().txtValore.SetText("   9/   9");
    const auto dopo = esporta("dopo");
    EXPECT_EQ(dopo.first, r);
    EXPECT_EQ(dopo.second, s);
}

TEST(FernoVaskDettagliRegistrazione, TheDetailsWindowIsRegistered) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    EXPECT_TRUE(ui::app().HasForm("frmFernoVaskDettagli"));
    ui::app().Reset();
}

} // namespace
