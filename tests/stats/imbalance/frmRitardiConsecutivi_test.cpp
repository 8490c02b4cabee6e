// The consecutive delays window driven through the scenario runner on a Bari archive
// where every number comes out once every 18 draws: the counters, both searches with
// their rows, the refusals, the date buttons, the printout and the text report.
#include "RigheStampate.h"
#include "ScompensatiProva.h"
#include "support/ColonneLista.h"

#include "common/clsIni.h"
#include "stats/imbalance/frmEquilibrioInstabile.h"
#include "stats/imbalance/frmRitardiConsecutivi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

using scompensatiprova::DataCiclico;

class frmRitardiConsecutiviFinestra : public scompensatiprova::Finestre {
protected:
    void SetUp() override { scompensatiprova::Finestre::Apri(scompensatiprova::Ciclico(2010)); }
    stats::frmRitardiConsecutivi& f() { return ui::form<stats::frmRitardiConsecutivi>(); }
    // 1 last out 11 draws before the last draw, 56 in it; Bari only.
    void Prepara() {
        Esegui("open frmRitardiConsecutivi\n"
               "set frmRitardiConsecutivi.chkRuota(1) 1\n"
               "set frmRitardiConsecutivi.chkRuota(11) 0\n"
               "click frmRitardiConsecutivi.lblTabella(0)\n"
               "click frmRitardiConsecutivi.lblTabella(55)\n"
               "set frmRitardiConsecutivi.DTPickerA " + DataCiclico(2010) + "\n");
    }
    std::vector<std::string> Riga(int i, int colonne) {
        std::vector<std::string> r;
        for (int c = 0; c < colonne; ++c) r.push_back(f().ListView.CellText(i, c));
        return r;
    }
};

TEST_F(frmRitardiConsecutiviFinestra, CountsTheFormationsOfTheChosenNumbers) {
    Esegui("open frmRitardiConsecutivi\n");
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi consecutivi");
    EXPECT_EQ(f().lblformazioni.Caption(), "0");
    for (int k = 0; k < 5; ++k) Esegui("click frmRitardiConsecutivi.lblTabella(" + std::to_string(k) + ")\n");
    struct Caso {
        int opzione;
        const char* formazioni;
    };
    for (const Caso& c : {Caso{2, "10"}, Caso{3, "10"}, Caso{1, "5"}}) {
        Esegui("click frmRitardiConsecutivi.optQuantiNumeri(" + std::to_string(c.opzione) + ")\n");
        EXPECT_EQ(f().lblformazioni.Caption(), c.formazioni) << c.opzione;
    }
    EXPECT_EQ(f().lblSelezionati.Caption(), "5");
    Esegui("set frmRitardiConsecutivi.chkRuota(3) 1\nset frmRitardiConsecutivi.chkRuota(11) 0\n");
    std::vector<int> ruote;
    for (int i = 0; i <= 11; ++i) ruote.push_back(f().chkRuota[i].Value());
    Esegui("close frmRitardiConsecutivi\nopen frmEquilibrioInstabile\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeriScelti", ""), "11111" + std::string(85, '0'));
    auto& equilibrio = ui::form<stats::frmEquilibrioInstabile>();
    EXPECT_EQ(equilibrio.lblSelezionati.Caption(), "5") << "one saved choice for both";
    // Both windows keep their wheels in the setting with Nazionale.
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(equilibrio.chkRuota[i].Value(), ruote[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(ruote[3], ui::vbChecked);
}

TEST_F(frmRitardiConsecutiviFinestra, RanksTheLastDelaysAndTheirHistoricalMaxima) {
    Prepara();
    Esegui("click frmRitardiConsecutivi.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 2);
    EXPECT_EQ(f().ListView.ColumnHeaders().size(), 14u);
    EXPECT_EQ(Riga(1, 7), (std::vector<std::string>{"   1", "  BA", " 17,30", " 173", " 11", " 18", " 18"}));
    EXPECT_EQ(Riga(2, 7), (std::vector<std::string>{"  56", "  BA", " 16,20", " 162", "  0", " 18", " 18"}));
    EXPECT_TRUE(f().ListView.Item(1).cells.at(static_cast<std::size_t>(testsupport::Colonna(f().ListView, "Rit. glob."))).Bold);
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Analisi di 10 ritardi consecutivi");
    EXPECT_EQ(f().lstInfo.List(1), "Ruote : BA ");
    EXPECT_EQ(f().lstInfo.List(2), "Ritardo minimo di 0 estrazioni (escl. ritardo attuale)");

    // A minimum above 18 hides every past delay; the current ones still count.
    Esegui("set frmRitardiConsecutivi.txtRitardoMin 19\nclick frmRitardiConsecutivi.cmdCalcola\n");
    EXPECT_EQ(Riga(1, 6), (std::vector<std::string>{"   1", "  BA", "  1,10", "  11", " 11", "---"}));

    // Since the first draw, two consecutive delays: 18 and 18 for both numbers, the run
    // of 1 closed by its outing 11 draws back, the run of 56 by the last draw.
    Esegui("set frmRitardiConsecutivi.txtRitardoMin 0\nset frmRitardiConsecutivi.txtRitConsecutivi 2\n"
           "set frmRitardiConsecutivi.DTPickerStorico " + DataCiclico(1) + "\nclick frmRitardiConsecutivi.cmdStorici\n");
    ASSERT_EQ(f().ListView.Count(), 2);
    EXPECT_EQ(f().ListView.ColumnHeaders().at(2).Text, "Data");
    EXPECT_EQ(Riga(1, 7), (std::vector<std::string>{"   1", "  BA", DataCiclico(1999), " 18,00", "  36", " 18", " 18"}));
    EXPECT_EQ(Riga(2, 7), (std::vector<std::string>{"  56", "  BA", DataCiclico(2010), " 18,00", "  36", " 18", " 18"}));
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Analisi di 2 ritardi consecutivi (storico)");
    EXPECT_EQ(f().lstInfo.List(f().lstInfo.ListCount() - 1), "Ritardo minimo di 0 estrazioni");
}

// Esc stops the last delays and their historical maxima: the inputs are off while it ranks,
// the list stays empty and the notes as they were, the inputs come back, and the next run
// lists the same rows.
TEST_F(frmRitardiConsecutiviFinestra, EscStopsEitherRankingAndItShowsNothingNew) {
    Prepara();
    Esegui("set frmRitardiConsecutivi.DTPickerStorico " + DataCiclico(1) + "\n");
    for (const char* bottone : {"cmdCalcola", "cmdStorici"}) {
        const std::string clic = std::string("click frmRitardiConsecutivi.") + bottone + "\n";
        Esegui(clic);
        const auto righe = f().ListView.Dump();
        ASSERT_GT(righe.size(), 1u) << bottone;
        Esegui("set frmRitardiConsecutivi.txtRitardoMin 19\n");
        const std::string durante = Esegui("during-yield dump frmRitardiConsecutivi.cmdCalcola enabled\n"
                                           "during-yield dump frmRitardiConsecutivi.txtRitardoMin enabled\n"
                                           "during-yield esc\n" + clic);
        EXPECT_EQ(durante, "False\nFalse\n") << bottone;
        EXPECT_EQ(f().ListView.Count(), 0) << bottone;
        EXPECT_EQ(f().lstInfo.List(f().lstInfo.ListCount() - 1).substr(0, 20), "Ritardo minimo di 0 ") << bottone;
        EXPECT_TRUE(f().txtRitardoMin.Enabled()) << bottone;
        Esegui("set frmRitardiConsecutivi.txtRitardoMin 0\n" + clic);
        EXPECT_EQ(f().ListView.Dump(), righe) << bottone;
    }
}

TEST_F(frmRitardiConsecutiviFinestra, TheResultCountsWordsAreSpelledRight) {
    EXPECT_EQ(Esegui("open frmRitardiConsecutivi\ndump frmRitardiConsecutivi.Label8 caption\n"), "risultati nella lista\n");
}

TEST_F(frmRitardiConsecutiviFinestra, RefusesBadInputsAndKeepsTheList) {
    Prepara();
    Esegui("click frmRitardiConsecutivi.cmdCalcola\n");
    struct Caso {
        std::string comandi;
        const char* messaggio;
        int righe; // the previous results stay, unless a date changed: they went with it
    };
    for (const Caso& c :
         {Caso{"set frmRitardiConsecutivi.txtRitConsecutivi 0\n",
               "Il numero di ritardi consecutivi da considerare non può essere inferiore ad 1!", 2},
          Caso{"set frmRitardiConsecutivi.txtMaxRisultati \"\"\n", "Il numero max di risultati non può essere inferiore ad 1", 2},
          Caso{"set frmRitardiConsecutivi.DTPickerA " + DataCiclico(2000) + "\n",
               "Non è possibile calcolare la statistica alla data indicata!", 0},
          Caso{"click frmRitardiConsecutivi.optQuantiNumeri(3)\n", "Quantitativo di numeri selezionati insufficiente", 2}}) {
        Esegui("set frmRitardiConsecutivi.txtRitConsecutivi 10\nset frmRitardiConsecutivi.txtMaxRisultati 30\n"
               "set frmRitardiConsecutivi.DTPickerA " + DataCiclico(2010) + "\nclick frmRitardiConsecutivi.optQuantiNumeri(1)\n"
               "click frmRitardiConsecutivi.cmdCalcola\n");
        ASSERT_EQ(f().ListView.Count(), 2);
        Esegui(c.comandi + "click frmRitardiConsecutivi.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_EQ(f().ListView.Count(), c.righe);
    }
    // The historical search refuses a start after the end.
    Esegui("click frmRitardiConsecutivi.optQuantiNumeri(1)\nset frmRitardiConsecutivi.DTPickerA " + DataCiclico(100) +
           "\nset frmRitardiConsecutivi.DTPickerStorico " + DataCiclico(101) + "\nclick frmRitardiConsecutivi.cmdStorici\n");
    EXPECT_EQ(Messaggi().back(), "Non è possibile calcolare la statistica alla data indicata!");
    EXPECT_EQ(f().ListView.Count(), 0);
}

// A date typed into either picker the arrows step empties the list once the picker is left, as
// the arrows do: no ranking of another period stands beside it or prints under it.
TEST_F(frmRitardiConsecutiviFinestra, ATypedDateEmptiesTheListOnceThePickerIsLeft) {
    Prepara();
    const struct {
        const char* picker;
        std::string data;
        const char* via; // how the user leaves the picker
        const char* ricerca; // the search that filled the list
    } casi[] = {
        {"DTPickerA", DataCiclico(2000), "leave frmRitardiConsecutivi.DTPickerA", "cmdCalcola"},
        {"DTPickerStorico", DataCiclico(5), "click frmRitardiConsecutivi.txtRitardoMin", "cmdStorici"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.picker);
        Esegui("set frmRitardiConsecutivi.DTPickerA " + DataCiclico(2010) + "\nset frmRitardiConsecutivi.DTPickerStorico " +
               DataCiclico(1) + "\nclick frmRitardiConsecutivi." + c.ricerca + "\n");
        ASSERT_GT(f().ListView.Count(), 0);
        Esegui(std::string("type frmRitardiConsecutivi.") + c.picker + " " + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(f().ListView.Count(), 0);
    }
}

TEST_F(frmRitardiConsecutiviFinestra, StepsTheDatesDrawByDraw) {
    Prepara();
    Esegui("click frmRitardiConsecutivi.cmdCalcola\nclick frmRitardiConsecutivi.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataCiclico(2010));
    EXPECT_EQ(f().ListView.Count(), 2) << "at the last draw nothing moves";
    Esegui("click frmRitardiConsecutivi.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataCiclico(2009));
    EXPECT_EQ(f().ListView.Count(), 0);
    Esegui("click frmRitardiConsecutivi.cmdUltima\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataCiclico(2010));
    Esegui("set frmRitardiConsecutivi.DTPickerStorico " + DataCiclico(2) + "\nclick frmRitardiConsecutivi.Command3\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerStorico.Value()), DataCiclico(1));
    Esegui("click frmRitardiConsecutivi.Command3\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerStorico.Value()), DataCiclico(1)) << "the first draw";
    Esegui("click frmRitardiConsecutivi.Command2\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerStorico.Value()), DataCiclico(2));
}

TEST_F(frmRitardiConsecutiviFinestra, PrintsAndWritesTheListFromItsColumns) {
    Prepara();
    Esegui("click frmRitardiConsecutivi.cmdCalcola\nanswer printer 1\nclick frmRitardiConsecutivi.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& documento = platform.Documents()[0];
    EXPECT_EQ(documento.Orientation, ui::vbPRORLandscape) << "14 columns";
    // 37 characters centred from column (100 - 37) / 2, a half going to the even 32.
    const auto righe = prova::RigheStampate(documento.Pages.at(0));
    EXPECT_EQ(righe.at(1), std::string(31, ' ') + "Quintara - Ritardi consecutivi su BA ");
    // Columns of 1450, 950 and 1200 twips: headers and cells at 3, 14 and 23.
    const auto riga = std::find_if(righe.begin(), righe.end(), [](const std::string& r) { return r.rfind("     1", 0) == 0; });
    ASSERT_NE(riga, righe.end());
    EXPECT_EQ(riga->substr(0, 28), "     1         BA      17,30");

    const auto file = dir / "consecutivi.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitardiConsecutivi.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Quintara Ritardi consecutivi su BA ");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    EXPECT_EQ(testo.at(2), "Analisi di 10 ritardi consecutivi");
    const auto intestazione =
        std::find_if(testo.begin(), testo.end(), [](const std::string& r) { return r.rfind("   Combinaz.", 0) == 0; });
    ASSERT_NE(intestazione, testo.end());
    EXPECT_EQ(intestazione->substr(0, 32), "   Combinaz. Ruota    Media rit.");
    // The report writes the cells one character left of their headers.
    const std::string& prima = *(intestazione + 2);
    EXPECT_EQ(prima.size(), 150u);
    EXPECT_EQ(prima.substr(0, 27), "     1        BA      17,30");
}

TEST_F(frmRitardiConsecutiviFinestra, OutputsTakeTheListedRowsInTheListsOrder) {
    // The list sorted by its first column, then a cell and the description changed on screen:
    // the report keeps the rows as listed, in the list's order, and the search's description.
    Prepara();
    Esegui("click frmRitardiConsecutivi.cmdCalcola\ncolumn frmRitardiConsecutivi.ListView(0) 1\n");
    ASSERT_EQ(f().ListView.Count(), 2);
    auto rapporto = [&](const std::string& nome) {
        const auto file = dir / nome;
        Esegui("answer save " + file.string() + "\nclick frmRitardiConsecutivi.cmdPrintToFile\n");
        return prova::RigheCrLf(ReadFile(file));
    };
    const auto prima = rapporto("prima.txt");
    const auto intestazione =
        std::find_if(prima.begin(), prima.end(), [](const std::string& r) { return r.rfind("   Combinaz.", 0) == 0; });
    ASSERT_NE(intestazione, prima.end());
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(vb::Trim((intestazione + 1 + i)->substr(0, 12)), vb::Trim(f().ListView.CellText(i, 0))) << i;
    EXPECT_EQ(vb::Trim(f().ListView.CellText(1, 0)), "56") << "the sort put the second row first";

    f().ListView.Item(1).SetSubItem(testsupport::Colonna(f().ListView, "Media rit."), "99,99");
    f().lblDescrizioneJob.SetCaption("cambiata");
    EXPECT_EQ(rapporto("dopo.txt"), prima);
}

} // namespace
