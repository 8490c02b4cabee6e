// The shock-absorber window driven as the user drives it: the first build, the draw walk,
// the extension, a stopped and a confirmed rebuild from the menu, the refusals, the history
// scan and its link, printouts and reports, and the Nazionale set without its file.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/ArchivioLotto.h"
#include "forecast/methods/TabelleAmmortizzatori.h"
#include "forecast/methods/frmAmmortizzatoriRitardo.h"
#include "stats/Windows.h"
#include "stats/delays/frmRitardi.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <algorithm>

using testsupport::ReadFile;
using testsupport::WriteFile;
using namespace forecast::ammortizzatori;

namespace prova_finestra_ammortizzatori {

// Drives the window through script commands and checks it against three things: the table file's
// bytes, the list and boxes on screen, and the messages shown. Apri hands over the archive before
// it opens the window, because the history dates are expected to be filled in on opening. Calcola
// then builds or extends the table up to a draw. Tests that alter archivio after Apri must call
// Lotto again, while Atteso follows the vector directly.
class AmmortizzatoriFinestra : public prova::Cartella {
protected:
    // The length matters: ten wheels can be analysed from draw 3966 and eleven from draw 4030,
    // which is the last one here.
    std::vector<common::RecordEstrazione> archivio = prova::ArchivioCasuale(4030, "02/01/1960", 17);

    // Draws are counted from 1 and the vector from 0, so draw 3966 is archivio[3965].
    std::string DataDi(int d) { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(d - 1)])); }
    std::filesystem::path File(bool nz = false) { return PercorsoTabella(common::ctx().PercorsoApp, nz); }
    forecast::frmAmmortizzatoriRitardo& f() { return ui::form<forecast::frmAmmortizzatoriRitardo>(); }
    void Apri() {
        Lotto(archivio);
        finestreprova::RegistraFinestre();
        Esegui("open frmAmmortizzatoriRitardo\n");
    }
    // The message boxes shown since the last ask.
    std::vector<std::string> Nuovi() {
        // Read before clearing, or the messages would be lost. ClearEvents drops the other
        // recorded events as well.
        auto m = Messaggi();
        platform.ClearEvents();
        return m;
    }
    void Calcola(int d) { Esegui("set frmAmmortizzatoriRitardo.DTPickerA " + DataDi(d) + "\nclick frmAmmortizzatoriRitardo.cmdCalcola\n"); }
    std::string Atteso(std::int32_t fino) {
        std::string b;
        // Filler for draws 1 to 3965, the ones before the first that ten wheels allow.
        for (std::int32_t n = 1; n < 3966; ++n) b += Bytes(RecordRiempitivo(archivio, n));
        for (const auto& r : CalcolaAmmortizzatori(archivio, ParametriInsieme(false, fino)).Record) b += Bytes(r);
        return b;
    }
};

TEST_F(AmmortizzatoriFinestra, BuildWalkExtendAndRebuild) {
    Apri();
    // Before any table exists, the history range already runs from the first analysable draw to
    // the archive's last.
    EXPECT_EQ(vb::FormatData(f().DTPickerDaStorico.Value()), DataDi(3966));
    EXPECT_EQ(vb::FormatData(f().DTPickerAStorico.Value()), DataDi(4030));
    EXPECT_FALSE(std::filesystem::exists(File())) << "opening creates no table file";

    // One draw too early: the window says so, moves the date to the first allowed draw and stores
    // nothing.
    Calcola(3965);
    EXPECT_EQ(Nuovi(), std::vector<std::string>{"Con le 10 ruote la data minima analizzabile è " + DataDi(3966)});
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(3966));
    EXPECT_FALSE(std::filesystem::exists(File()));

    Calcola(3990);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole table files.
    EXPECT_TRUE(ReadFile(File()) == Atteso(3990));
    EXPECT_EQ(f().UltimoRecordTabella, 3990);
    EXPECT_EQ(f().ListView1.Count(), 10);
    EXPECT_EQ(f().txtDataCalcolata.Text(), DataDi(3990));
    // The table's own rows, rank by rank, with the wheel codes.
    const auto tabella = CalcolaAmmortizzatori(archivio, ParametriInsieme(false, 3990)).Record.back();
    for (int r = 1; r <= 10; ++r) {
        const auto& riga = tabella.Posizioni[r - 1];
        // The record holds the wheel as a number, which indexes the list of wheel codes.
        EXPECT_EQ(testsupport::Cella(f().ListView1, r, "Ruota"),
                  common::ctx().SigleRuote[static_cast<std::size_t>(Valore(riga.NumeroRuota))]);
        EXPECT_EQ(testsupport::Cella(f().ListView1, r, "R P D"), vb::ADestra(Valore(riga.RPD), 3));
    }

    // "<" shows the stored draw before; ">>" past the stored draws moves only the date.
    Esegui("click frmAmmortizzatoriRitardo.cmdPrecedente\n");
    EXPECT_EQ(f().txtDataCalcolata.Text(), DataDi(3989));
    // A page is 18 draws: 3989 + 18 = 4007, past the last stored draw 3990. The requested draw and
    // the date move on while the list and the computed date stay at 3989.
    Esegui("click frmAmmortizzatoriRitardo.cmdSuccesivaPag\n");
    EXPECT_EQ(f().EstrazioneRichiesta, 4007);
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(4007));
    EXPECT_EQ(f().txtDataCalcolata.Text(), DataDi(3989));
    EXPECT_EQ(f().ListView1.Count(), 10);
    // Calculating at the date just reached appends draws 3991 to 4007.
    Esegui("click frmAmmortizzatoriRitardo.cmdCalcola\n");
    EXPECT_TRUE(ReadFile(File()) == Atteso(4007));
    Esegui("click frmAmmortizzatoriRitardo.cmdPrima\n");
    EXPECT_EQ(f().txtDataCalcolata.Text(), DataDi(3966));
    // A page back from 3966 would land on 3948, so the request is held at the first analysable
    // draw.
    Esegui("click frmAmmortizzatoriRitardo.cmdPrecedentePag\n");
    EXPECT_EQ(f().EstrazioneRichiesta, 3966);

    // The rebuild asks first; No changes nothing, Esc during it keeps the old file whole.
    Nuovi();
    // The answer is queued ahead of the click, since the question comes up while the click is
    // being handled.
    Esegui("answer msgbox no\nclick frmAmmortizzatoriRitardo.mnuRicalcolo\n");
    ASSERT_EQ(Nuovi().size(), 1u);
    // Refusing must also take the request back, so that a later calculation does not turn into a
    // rebuild.
    EXPECT_FALSE(f().RicalcoloRichiesto);
    const std::string prima = ReadFile(File());
    // Bari's draws since 3950 turn out to be missing.
    for (int d = 3950; d <= 4030; ++d) std::fill(std::begin(archivio[static_cast<std::size_t>(d - 1)].Ruote[0]), std::end(archivio[static_cast<std::size_t>(d - 1)].Ruote[0]), 0);
    // The altered draws have to be handed over again; changing the vector alone affects Atteso but
    // not the window.
    Lotto(archivio);
    // Esc is queued for a moment when the running rebuild yields. The old bytes must survive
    // although the archive has changed by now.
    Esegui("set frmAmmortizzatoriRitardo.DTPickerA " + DataDi(4007) + "\nduring-yield esc\nanswer msgbox yes\nclick frmAmmortizzatoriRitardo.mnuRicalcolo\n");
    EXPECT_TRUE(ReadFile(File()) == prima);
    Esegui("answer msgbox yes\nclick frmAmmortizzatoriRitardo.mnuRicalcolo\n");
    // The last draw is still 4007, so any difference from the old file lies in the records and not
    // in their number.
    EXPECT_TRUE(ReadFile(File()) == Atteso(4007));
    EXPECT_TRUE(ReadFile(File()) != prima) << "the corrected draws are taken in";

    // A file that is no table: the question, and No leaves it as it was.
    WriteFile(File(), ReadFile(File()) + "x");
    Nuovi();
    Esegui("answer msgbox no\nclick frmAmmortizzatoriRitardo.cmdCalcola\n");
    EXPECT_EQ(Nuovi(), std::vector<std::string>{"File Ammortizzatori10.ind non congruente \r\nE' necessario ricreare la tabella. Confermi ?"});
    EXPECT_EQ(ReadFile(File()).size(), 4007 * LunghezzaRecord + 1);
    // Yes recreates the table from nothing up to the date still set, 4007.
    Esegui("answer msgbox yes\nclick frmAmmortizzatoriRitardo.cmdCalcola\n");
    EXPECT_TRUE(ReadFile(File()) == Atteso(4007));
}

TEST_F(AmmortizzatoriFinestra, HistoryReportsPrintoutsAndTheNazionaleSet) {
    Apri();
    // Leaves draws 4021 to 4030 without a table, which the refused history range further down
    // relies on.
    Calcola(4020);
    ASSERT_EQ(f().ListView1.Count(), 10);
    Esegui("click frmAmmortizzatoriRitardo.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    ASSERT_GT(stampate.size(), 8u);
    EXPECT_EQ(vb::Trim(stampate[1]), "Quintara by Verdane - Ammortizzatori del Ritardo");
    const auto file = dir / "tabella.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmmortizzatoriRitardo.cmdPrintToFile\n");
    const auto righe = prova::RigheCrLf(ReadFile(file));
    // Three heading lines, a spacer, three lines around the column titles, a spacer and ten ranks:
    // 18 lines, with the first rank at index 8.
    ASSERT_EQ(righe.size(), 3u + 1 + 3 + 1 + 10);
    EXPECT_EQ(righe[1], "Data : " + DataDi(4020) + "  - Estrazione: " + f().txtNumeroEstrazioneCalcolata.Text() +
                            " - Esclusa ruota Nazionale");
    EXPECT_EQ(righe[2], "Il capolista attuale è in vetta da " + f().txtQuanteInVetta.Text() + " estrazioni");
    for (std::size_t i = 8; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 80u);
    // The computed boxes written over: the report keeps what the calculation wrote in them.
    for (auto* t : {&f().txtDataCalcolata, &f().txtNumeroEstrazioneCalcolata, &f().txtQuanteInVetta}) t->SetText("77");
    // A second file, so that the first report stays on disk unchanged.
    const auto ancora = dir / "tabella2.txt";
    Esegui("answer save " + ancora.string() + "\nclick frmAmmortizzatoriRitardo.cmdPrintToFile\n");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(ancora)), righe);

    // The history ends after the stored draws: refused; within them, at most ten rows.
    Esegui("set frmAmmortizzatoriRitardo.DTPickerAStorico " + DataDi(4030) + "\nclick frmAmmortizzatoriRitardo.cmdCalcolaStorici\n");
    EXPECT_EQ(Nuovi().back(), "E' necessario aggiornare la tabella storici!");
    Esegui("set frmAmmortizzatoriRitardo.DTPickerAStorico " + DataDi(4020) + "\nclick frmAmmortizzatoriRitardo.cmdCalcolaStorici\n");
    // Draws 3966 to 4020 are searched and the ten best rows are kept.
    ASSERT_EQ(f().ListViewStorici.Count(), 10);
    // The scan empties the list of the single table; clicking a history row fills the window with
    // a table again.
    EXPECT_EQ(f().ListView1.Count(), 0);
    // Copied before the click, because handling it may change the list. The tag carries the row's
    // draw number.
    const std::string tag = f().ListViewStorici.Item(1).Tag;
    Esegui("click frmAmmortizzatoriRitardo.ListViewStorici 1\n");
    EXPECT_EQ(f().EstrazioneRichiesta, static_cast<int>(vb::Val(tag)));
    EXPECT_EQ(f().txtDataCalcolata.Text(), DataDi(f().EstrazioneRichiesta));

    const auto storici = dir / "storici.txt";
    Esegui("answer save " + storici.string() + "\nclick frmAmmortizzatoriRitardo.cmdPrintToFileStorico\n");
    const auto s = prova::RigheCrLf(ReadFile(storici));
    ASSERT_EQ(s.size(), 3u + 1 + 3 + 1 + 10);
    EXPECT_EQ(s[1], " Valori storici dal " + DataDi(3966) + " al " + DataDi(4020) + " - Esclusa ruota Nazionale");
    EXPECT_EQ(s[2], " RPD max  della posizione 1");
    EXPECT_EQ(s[5], "| Data       | R.P.D. | Scala A | Scala B |");
    // The date takes ten characters from index 3, under the Data title.
    EXPECT_EQ(s[8].substr(3, 10), f().ListViewStorici.Item(1).Text());
    // The measure's heading written over: the report keeps the one the window set.
    f().ListViewStorici.ColumnHeaders()[1].Text = "77";
    const auto storici2 = dir / "storici2.txt";
    Esegui("answer save " + storici2.string() + "\nclick frmAmmortizzatoriRitardo.cmdPrintToFileStorico\n");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(storici2)), s);

    // Two condition rows: their lines replace the rank in the headings.
    Esegui("click frmAmmortizzatoriRitardo.CmdPiu(0)\nclick frmAmmortizzatoriRitardo.CmdPiu(1)\n"
           "set frmAmmortizzatoriRitardo.cboScala(1) \" Sc B\"\nset frmAmmortizzatoriRitardo.cboPosizione(1) \" 4\"\n"
           "set frmAmmortizzatoriRitardo.cboRpdAttesa \" Attesa max colpi\"\n");
    // With conditions in use the rank no longer selects anything, so its box is hidden.
    EXPECT_FALSE(f().cboPosizioneRPD.Visible());
    // Rows found under the earlier settings are dropped, so they cannot stand under a heading that
    // does not describe them.
    EXPECT_EQ(f().ListViewStorici.Count(), 0);
    EXPECT_EQ(f().ListViewStorici.ColumnHeaders()[1].Text, "Attesa");
    // Taken before the new scan: the heading follows the settings even while the list is empty.
    const auto testata = TestataStorici(f().StoriciMostrati(), false);
    EXPECT_EQ(testata, (std::vector<std::string>{"Quintara by Verdane - Ammortizzatori del Ritardo ",
                                                 " Valori storici dal " + DataDi(3966) + " al " + DataDi(4020) +
                                                     " - Esclusa ruota Nazionale",
                                                 " Attesa max colpi  Sc A Indicatore 1 entro la posizione 1",
                                                 " e  Sc B Indicatore 1 entro la posizione 4"}));
    // Runs the scan with both conditions over real tables; the number of rows found is left open.
    Esegui("click frmAmmortizzatoriRitardo.cmdCalcolaStorici\n");

    // The Nazionale set has no file yet: the history dates say so and no file appears.
    Nuovi();
    Esegui("set frmAmmortizzatoriRitardo.chkNazionale 1\n");
    EXPECT_EQ(Nuovi(), std::vector<std::string>{"E' necessario creare prima la tabella storici!"});
    EXPECT_FALSE(std::filesystem::exists(File(true)));
    EXPECT_EQ(f().cboPosizioneRPD.ListCount(), 12) << "eleven ranks and any rank";
    EXPECT_EQ(f().cboIndicatore[0].ListCount(), 11);
    // Draw 4020 was fine for ten wheels but comes before the eleven-wheel minimum, 4030.
    Calcola(4020);
    EXPECT_EQ(Nuovi(), std::vector<std::string>{"Con le 11 ruote la data minima analizzabile è " + DataDi(4030)});
}

// Bari misses draws after its numbers' last outings, and the last draw: its leader's delay is
// the greatest of those Statistiche › Ritardi shows for Bari at the same draw.
TEST_F(AmmortizzatoriFinestra, DrawsTheWheelDidNotDrawLengthenNoDelay) {
    // The gaps are made before Apri, so both windows work on the same altered draws. Draw 4030 is
    // among them, so Bari also lacks the draw at which the delays are read.
    for (const int d : {3990, 4001, 4002, 4003, 4011, 4019, 4023, 4024, 4027, 4030})
        std::fill_n(archivio[static_cast<std::size_t>(d - 1)].Ruote[0], 5, 0);
    Apri();
    stats::RegisterStatsWindows();
    std::string s = "open frmRitardi\nset frmDati.txtNumEstrazioneInizio 1\n";
    // The check boxes count Bari as 1, while the archive's Ruote array has it at 0.
    for (int i = 0; i <= 11; ++i) s += "set frmRitardi.chkRuota(" + std::to_string(i) + ") " + (i == 1 ? "1" : "0") + "\n";
    Esegui(s + "set frmRitardi.DTPickerA " + DataDi(4030) + "\nclick frmRitardi.cmdCalcola\n");
    const auto& ritardi = ui::form<stats::frmRitardi>();
    int massimo = 0;
    std::vector<std::string> capolista;
    // Collects the numbers sharing the greatest delay. With delays 40, 52, 52 the first 52 clears
    // the list and enters it, the second joins it, and massimo ends at 52.
    for (int i = 0; i < 90; ++i) {
        const int r = std::stoi(ritardi.lblValore[i].Caption());
        if (r > massimo) capolista.clear();
        if (r >= massimo) capolista.push_back(ritardi.lblNumero[i].Caption());
        massimo = std::max(massimo, r);
    }

    Calcola(4030);
    const auto& l = f().ListView1;
    // List rows count from 1, so 0 means Bari was not found.
    int riga = 0;
    for (int r = 1; r <= l.Count(); ++r)
        if (testsupport::Cella(l, r, "Ruota") == "BA") riga = r;
    ASSERT_NE(riga, 0);
    EXPECT_EQ(vb::Trim(testsupport::Cella(l, riga, "Ritardo cronologico")), std::to_string(massimo));
    // A capolista may consist of several numbers in one cell, so the first of the tied ones is
    // searched for inside the text.
    EXPECT_NE(testsupport::Cella(l, riga, "   Numero (i)").find(capolista.front()), std::string::npos)
        << testsupport::Cella(l, riga, "   Numero (i)");
}

} // namespace prova_finestra_ammortizzatori
