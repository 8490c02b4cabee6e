// The ambo-delay window driven as the user drives it: kinds chosen, calculation, numbers
// check and shifts, summary per wheel, stepping, printout and text report, and the
// quadrature and convergence tools with their copy and paste.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/RapportoTesto.h"
#include "common/clsIni.h"
#include "forecast/formationtables/frmConvergenze.h"
#include "forecast/formationtables/frmPrevisioneAmbiQuarnel.h"
#include "forecast/formationtables/frmQuadrature.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

class AmbiQuarnelFinestra : public prova::Cartella {
protected:
    std::vector<common::RecordEstrazione> archivio = prova::ArchivioCasuale(200, "02/01/2018", 39);

    std::string DataDi(int d) { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(d - 1)])); }
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(archivio);
        finestreprova::RegistraFinestre();
        Esegui("open frmPrevisioneAmbiQuarnel\n");
    }
    forecast::frmPrevisioneAmbiQuarnel& f() { return ui::form<forecast::frmPrevisioneAmbiQuarnel>(); }
    std::string Riga(int r) {
        std::string s;
        for (const auto& c : f().ListView1.Item(r).cells) s += (s.empty() ? "" : "|") + c.Text;
        return s;
    }
};

TEST_F(AmbiQuarnelFinestra, CalculatesEveryWheelAndChecksTheNumbersLookedFor) {
    EXPECT_EQ(f().Caption(), "Quintara - Previsioni per ambo Quarnel - " + common::Adesso("%d/%m/%Y"));
    // A date between two draws is moved back to the earlier one.
    Esegui("set frmPrevisioneAmbiQuarnel.DTPickerA " + vb::FormatData(prova::Data(archivio[150]) - 1) +
           "\nclick frmPrevisioneAmbiQuarnel.cmdCalcola\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(150));
    forecast::quarnel::ParametriAmbiQuarnel p{.Periodo = {.Inizio = common::ctx().IndiceInizioRicerca, .Fine = 150}};
    p.Tipi.fill(true);
    const auto atteso = forecast::quarnel::CalcolaAmbiQuarnel(archivio, p);
    ASSERT_EQ(f().ListView1.Count(), 12);
    const std::vector<std::string> etichette{"Ambo diametr.", "Terzina simm.", "Cinquina pent.", "Sestina esag.",
                                             "Cadenza",       "Decina",        "Figura",         "Quindicina",
                                             "Diciottina",    " ",             "N. totali",      "N. in comune"};
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(f().ListView1.Item(r).Text(), etichette[static_cast<std::size_t>(r - 1)]);
    std::string totali = "N. totali", terzine = "Terzina simm.";
    for (std::size_t w = 1; w <= 11; ++w) {
        totali += "|" + std::to_string(atteso.Totali[w]);
        terzine += "|" + atteso.Celle[0][w];
    }
    EXPECT_EQ(Riga(11), totali);
    EXPECT_EQ(Riga(2), terzine);
    EXPECT_EQ(f().RigaComune, 12);
    EXPECT_TRUE(f().ListView1.Item(11).cells[static_cast<std::size_t>(testsupport::Colonna(f().ListView1, "FI"))].Bold);

    // Numbers out of range, or an empty piece, leave the row blank after the message.
    for (const char* sbagliato : {"5-95", "5--6"}) {
        Esegui(std::string("set frmPrevisioneAmbiQuarnel.txtNumeriControllo ") + sbagliato +
               "\nclick frmPrevisioneAmbiQuarnel.cmdOk\n");
        EXPECT_EQ(Messaggi().back(), "Uno o più numeri non sono corretti!\r\nInserire i numeri separati da un trattino.");
        EXPECT_EQ(Riga(12), "N. in comune| | | | | | | | | | | ");
    }
    // A number given three times counts once per wheel.
    Esegui("set frmPrevisioneAmbiQuarnel.txtNumeriControllo 7-7-7\nclick frmPrevisioneAmbiQuarnel.cmdOk\n");
    std::string comune = "N. in comune";
    for (std::size_t w = 1; w <= 11; ++w) comune += atteso.NumeriSegnati[w][7] ? "|1" : "|0";
    EXPECT_EQ(Riga(12), comune);

    // The summary of a wheel: its marked numbers, then those in common.
    platform.ClearEvents();
    Esegui("column frmPrevisioneAmbiQuarnel.ListView1 2\ncolumn frmPrevisioneAmbiQuarnel.ListView1 1\n");
    const auto riepiloghi = platform.EventsOf("MsgBox");
    ASSERT_EQ(riepiloghi.size(), 1u);
    int quanti = 0;
    const std::string nome = common::ctx().NomiRuote[1];
    EXPECT_EQ(riepiloghi[0].args.at(0), "Numeri presenti su " + nome + ":\r\n" +
                                            forecast::quarnel::TestoNumeriSegnati(atteso.NumeriSegnati[1], quanti) +
                                            "\r\n\r\nNumeri in comune su " + nome + ": \r\n" +
                                            (atteso.NumeriSegnati[1][7] ? "7 " : ""));
    EXPECT_EQ(riepiloghi[0].args.at(2), "Riepilogo numeri");

    // A shift rewrites the numbers and blanks the common counts only.
    Esegui("click frmPrevisioneAmbiQuarnel.cmdAggiungi\n");
    EXPECT_EQ(f().txtNumeriControllo.Text(), "8-8-8");
    EXPECT_EQ(Riga(12), "N. in comune| | | | | | | | | | | ");
    EXPECT_EQ(Riga(11), totali);
    Esegui("click frmPrevisioneAmbiQuarnel.cmdSottrai\nclick frmPrevisioneAmbiQuarnel.cmdDelete\n");
    EXPECT_EQ(f().txtNumeriControllo.Text(), "");
    Esegui("type frmPrevisioneAmbiQuarnel.txtNumeriControllo 1a+2.-3\n");
    EXPECT_EQ(f().txtNumeriControllo.Text(), "12-3");

    // A date after the last draw is refused; the list of the draw before went with the date.
    const std::size_t messaggi = Messaggi().size();
    Esegui("set frmPrevisioneAmbiQuarnel.DTPickerA 01/01/2030\nclick frmPrevisioneAmbiQuarnel.cmdCalcola\n");
    EXPECT_EQ(Messaggi().size(), messaggi + 1);
    EXPECT_EQ(f().ListView1.Count(), 0);
}

// Esc stops the calculation: the inputs are off while it runs, the list stays as it was, the
// inputs come back, and a whole run lists the same rows.
TEST_F(AmbiQuarnelFinestra, EscStopsTheCalculationAndTheListStaysAsItWas) {
    const std::string calcola = "click frmPrevisioneAmbiQuarnel.cmdCalcola\n";
    Esegui("set frmPrevisioneAmbiQuarnel.DTPickerA " + DataDi(150) + "\n" + calcola);
    const auto righe = f().ListView1.Dump();
    const std::string durante = Esegui("during-yield dump frmPrevisioneAmbiQuarnel.cmdCalcola enabled\n"
                                       "during-yield dump frmPrevisioneAmbiQuarnel.chkFormazione(0) enabled\n"
                                       "during-yield esc\n" + calcola);
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(f().ListView1.Dump(), righe);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui("set frmPrevisioneAmbiQuarnel.DTPickerA " + DataDi(150) + "\n" + calcola);
    EXPECT_EQ(f().ListView1.Dump(), righe);
}

TEST_F(AmbiQuarnelFinestra, KindsStepsPrintoutAndTextReport) {
    // Only the diametral ambi.
    Esegui("menu frmPrevisioneAmbiQuarnel.mnuSceltaFormazioni\n");
    EXPECT_TRUE(f().fraFormazioni.Visible());
    EXPECT_FALSE(f().cmdCalcola.Enabled());
    for (int i = 0; i < 8; ++i) Esegui("set frmPrevisioneAmbiQuarnel.chkFormazione(" + std::to_string(i) + ") 0\n");
    Esegui("click frmPrevisioneAmbiQuarnel.cmdOkFormazioni\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "FormazioniPrevisioniQuarnel", ""), "000000001");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui("set frmPrevisioneAmbiQuarnel.DTPickerA " + DataDi(120) + "\nclick frmPrevisioneAmbiQuarnel.cmdCalcola\n");
    ASSERT_EQ(f().ListView1.Count(), 4);
    EXPECT_EQ(f().ListView1.Item(3).Text(), "N. totali");
    EXPECT_EQ(f().RigaComune, 4);

    Esegui("set frmPrevisioneAmbiQuarnel.txtNumeriControllo 1-46\n");
    const auto file = dir / "ambo.txt";
    Esegui("answer save " + file.string() + "\nclick frmPrevisioneAmbiQuarnel.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave")[0].args.at(2), "Quintara_Metodo_Quarnel_Rit_Ambo_" + DataDi(120).substr(0, 2) +
                                                               "_" + DataDi(120).substr(3, 2) + "_" + DataDi(120).substr(6));
    const auto righe = prova::RigheCrLf(ReadFile(file));
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[1], "Quintara - Metodologia Quarnel - Rit. per ambo al " + DataDi(120));
    EXPECT_EQ(righe[3].substr(0, 20), " Formazione     BA  ");
    EXPECT_EQ(righe[3].substr(76, 2), "NZ");
    EXPECT_EQ(righe[5].substr(0, 13), "Ambo diametr.");
    const std::string bari = testsupport::Cella(f().ListView1, 1, "BA");
    EXPECT_EQ(righe[5].substr(15, bari.size()), bari);
    // Numbers typed and not yet counted head nothing: the row in common is empty, and so is the
    // line of the numbers searched.
    std::string ricercati(90, ' ');
    ricercati.replace(0, 12, "N. ricercati");
    EXPECT_EQ(righe[10], ricercati);
    for (std::size_t i = 3; i < righe.size(); ++i)
        if (const std::string& r = righe[i]; r.size() > 10) {
            EXPECT_EQ(r.size(), 90u);
        }
    // Every cell and heading written over: the report keeps what the calculation wrote; the
    // numbers check writes its counts into the kept common row too.
    const auto sopra = [&] {
        for (int i = 1; i <= f().ListView1.Count(); ++i)
            for (auto& cella : f().ListView1.Item(i).cells) cella.Text = "77";
        for (auto& h : f().ListView1.ColumnHeaders()) h.Text = "77";
    };
    const auto rapporto = [&](const char* nome) {
        const auto file2 = dir / nome;
        Esegui("answer save " + file2.string() + "\nclick frmPrevisioneAmbiQuarnel.cmdPrintToFile\n");
        return prova::RigheCrLf(ReadFile(file2));
    };
    sopra();
    EXPECT_EQ(rapporto("ambo2.txt"), righe);
    Esegui("click frmPrevisioneAmbiQuarnel.cmdOk\n");
    sopra();
    const auto contati = rapporto("ambo3.txt");
    ASSERT_EQ(contati.size(), righe.size());
    for (std::size_t i = 0; i < contati.size(); ++i) EXPECT_EQ(contati[i].find("77"), std::string::npos) << contati[i];
    const auto comune = std::find_if(contati.begin(), contati.end(),
                                     [](const std::string& r) { return r.rfind("N. in comune", 0) == 0; });
    ASSERT_NE(comune, contati.end());
    EXPECT_NE(comune->find_first_of("0123456789"), std::string::npos) << *comune;
    // Counted, the numbers head their row, whatever the box shows since.
    Esegui("set frmPrevisioneAmbiQuarnel.txtNumeriControllo 2-47\n");
    EXPECT_EQ(rapporto("ambo4.txt")[10], ricercati.replace(15, 4, "1-46"));

    platform.AnswerPrinter(2);
    Esegui("click frmPrevisioneAmbiQuarnel.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 2u) << "each copy on a page of its own";
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages[1]);
    EXPECT_EQ(vb::Trim(stampate[1]), "Quintara - Metodologia Quarnel - Rit. per ambo al " + DataDi(120));

    // Stepping empties the list; the first and last draws stop it.
    Esegui("click frmPrevisioneAmbiQuarnel.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(119));
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("click frmPrevisioneAmbiQuarnel.cmdUltima\nclick frmPrevisioneAmbiQuarnel.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(200));
    Esegui("set frmPrevisioneAmbiQuarnel.DTPickerA " + DataDi(1) + "\nclick frmPrevisioneAmbiQuarnel.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(1));
    // With the list empty the numbers check does nothing.
    Esegui("click frmPrevisioneAmbiQuarnel.cmdOk\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
}

TEST_F(AmbiQuarnelFinestra, QuadratureAndConvergencesGoThroughTheClipboard) {
    // Nothing copied by the quadrature tool yet: the paste button ignores the clipboard.
    platform.SetClipboardText("12");
    Esegui("click frmPrevisioneAmbiQuarnel.cmdIncolla\n");
    EXPECT_EQ(f().txtNumeriControllo.Text(), "");

    Esegui("click frmPrevisioneAmbiQuarnel.cmdQuadrature\n");
    auto& q = ui::form<forecast::frmQuadrature>();
    EXPECT_EQ(q.Owner(), &f());
    EXPECT_FALSE(q.cmdCopia[0].Enabled());
    Esegui("type frmQuadrature.txtNumeriControllo(0) 1a-46\nclick frmQuadrature.cmdOk\n");
    EXPECT_EQ(q.txtNumeriControllo[1].Text(), "89-44");
    EXPECT_EQ(q.txtNumeriControllo[2].Text(), "46-1");
    EXPECT_EQ(q.txtNumeriControllo[3].Text(), "44-89");
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(q.cmdCopia[i].Enabled()) << i;
    Esegui("click frmQuadrature.cmdCopia(2)\nclick frmPrevisioneAmbiQuarnel.cmdIncolla\n");
    EXPECT_TRUE(common::ctx().NumeriNegliAppunti);
    EXPECT_EQ(f().txtNumeriControllo.Text(), "46-1");

    // A wrong base changes nothing.
    Esegui("set frmQuadrature.txtNumeriControllo(0) 12-\nclick frmQuadrature.cmdOk\n");
    EXPECT_EQ(Messaggi().back(), "Uno o più numeri non sono corretti!\r\nInserire i numeri separati da un trattino.");
    EXPECT_EQ(q.txtNumeriControllo[1].Text(), "89-44");
    // An emptied box copies nothing and stops the paste.
    Esegui("set frmQuadrature.txtNumeriControllo(3) \"\"\n");
    EXPECT_FALSE(q.cmdCopia[3].Enabled());
    q.cmdCopia[3].SetEnabled(true);
    Esegui("click frmQuadrature.cmdCopia(3)\n");
    EXPECT_FALSE(common::ctx().NumeriNegliAppunti);

    Esegui("menu frmPrevisioneAmbiQuarnel.mnuConvergenze\n");
    auto& c = ui::form<forecast::frmConvergenze>();
    EXPECT_EQ(c.Owner(), &f());
    platform.SetClipboardText("50-10-3");
    Esegui("click frmConvergenze.cmdIncollaConvergenze(0)\nset frmConvergenze.txtSerieNumeri(1) 10-50-4\n"
           "click frmConvergenze.cmdConvergi\n");
    EXPECT_EQ(c.txtSerieNumeri[2].Text(), "10-50");
    EXPECT_EQ(c.lblQuantiNumeri[0].Caption(), "3");
    EXPECT_EQ(c.lblQuantiNumeri[1].Caption(), "3");
    EXPECT_EQ(c.lblQuanteConvergenze.Caption(), "2");
    c.txtSerieNumeri[2].SetText("77"); // written over on screen: the copy takes the numbers found
    Esegui("click frmConvergenze.cmdCopia\n");
    EXPECT_EQ(platform.ClipboardText(), "10-50");
    c.txtSerieNumeri[2].SetText("10-50");
    // A repeated number in the second group: its message, the results kept.
    Esegui("set frmConvergenze.txtSerieNumeri(1) 5-5\nclick frmConvergenze.cmdConvergi\n");
    EXPECT_EQ(Messaggi().back(), "Non sono ammessi numeri uguali nella stessa riga!");
    EXPECT_EQ(c.txtSerieNumeri[2].Text(), "10-50");
    Esegui("set frmConvergenze.txtSerieNumeri(0) 5-\nclick frmConvergenze.cmdConvergi\n");
    EXPECT_EQ(Messaggi().back(), "Uno o più numeri non sono corretti!\r\nInserire numeri tra 1 e 90 separati da un trattino.");
    Esegui("click frmConvergenze.cmdCancellaTutto\n");
    EXPECT_EQ(c.txtSerieNumeri[0].Text(), "");
    EXPECT_EQ(c.lblQuanteConvergenze.Caption(), "0");

    // Closing the ambo-delay window closes its tools.
    Esegui("close frmPrevisioneAmbiQuarnel\n");
    EXPECT_FALSE(ui::app().FindLoaded("frmQuadrature"));
    EXPECT_FALSE(ui::app().FindLoaded("frmConvergenze"));
}

// At the last draw ">" and at the first "<" have no draw to go to: they do nothing at all, and
// the list of the calculation made there stays whole.
TEST_F(AmbiQuarnelFinestra, AStepPastTheArchiveLeavesTheListAsItIs) {
    const struct {
        int estrazione;
        const char* pulsante;
    } casi[] = {{200, "cmdSuccessiva"}, {1, "cmdPrecedente"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pulsante);
        Esegui("set frmPrevisioneAmbiQuarnel.DTPickerA " + DataDi(c.estrazione) + "\nclick frmPrevisioneAmbiQuarnel.cmdCalcola\n");
        ASSERT_EQ(f().ListView1.Count(), 12);
        std::vector<std::string> prima;
        for (int r = 1; r <= 12; ++r) prima.push_back(Riga(r));
        Esegui(std::string("click frmPrevisioneAmbiQuarnel.") + c.pulsante + "\n");
        EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(c.estrazione));
        ASSERT_EQ(f().ListView1.Count(), 12);
        for (int r = 1; r <= 12; ++r) EXPECT_EQ(Riga(r), prima[static_cast<std::size_t>(r - 1)]) << r;
    }
}

// A date typed into the picker empties the list once the picker is left, as the arrows do: no
// list of another draw stands beside it or prints under it.
TEST_F(AmbiQuarnelFinestra, ATypedDateEmptiesTheListOnceThePickerIsLeft) {
    const struct {
        std::string data;
        const char* via; // how the user leaves the picker
    } casi[] = {
        {DataDi(120), "click frmPrevisioneAmbiQuarnel.txtNumeriControllo"},
        {DataDi(200), "leave frmPrevisioneAmbiQuarnel.DTPickerA"}, // the last draw
        {vb::FormatData(prova::Data(archivio[0]) - 2), "leave frmPrevisioneAmbiQuarnel.DTPickerA"}, // before the archive
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        Esegui("set frmPrevisioneAmbiQuarnel.DTPickerA " + DataDi(150) + "\nclick frmPrevisioneAmbiQuarnel.cmdCalcola\n");
        ASSERT_EQ(f().ListView1.Count(), 12);
        Esegui("type frmPrevisioneAmbiQuarnel.DTPickerA " + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(f().ListView1.Count(), 0);
    }
    // The run on the date typed fills it again.
    Esegui("type frmPrevisioneAmbiQuarnel.DTPickerA " + DataDi(120) + "\nclick frmPrevisioneAmbiQuarnel.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Count(), 12);
}

} // namespace
