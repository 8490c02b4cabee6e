// The Metodo Quarnel window driven as the user drives it: the formations file found,
// refused and chosen, the delays and their marks, the automatic and saved ticks, the
// presence tables it fills, and the printouts and text reports of the three windows.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/ArchivioLotto.h"
#include "common/Giornale.h"
#include "common/clsIni.h"
#include "forecast/formationtables/frmPresenze.h"
#include "forecast/formationtables/frmQuarnel.h"
#include "forecast/formationtables/frmTabella90.h"
#include "quintara-demo/demo_folder.h"
#include "support/AltroProgramma.h"
#include "support/ColonneLista.h"
#include "ui/Palette.h"
#include "ui/Printer.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

const std::string FileProvaQuarnel = "Formazioni di prova\r\n"
                              "TITOLO,Ambi,AMB,2\r\n"
                              "TITOLO,Ambate,NUM,1\r\n"
                              "TITOLO\\\r\n"
                              "<AMB>,<NUM>\r\n"
                              "[Gruppo uno]\r\n"
                              "5-12-33\r\n"
                              "1-2\r\n"
                              "[Gruppo due]\r\n"
                              "60-61\r\n"
                              "70-71\r\n"
                              "FINE\r\n";

class QuarnelFinestra : public prova::Cartella {
protected:
    // Every wheel the same numbers.
    std::vector<common::RecordEstrazione> archivio{
        prova::EstrazioneUguale("02/01/2020", {5, 33, 1, 2, 3}),      prova::EstrazioneUguale("04/01/2020", {60, 61, 9, 10, 11}),
        prova::EstrazioneUguale("07/01/2020", {20, 21, 22, 23, 24}),  prova::EstrazioneUguale("09/01/2020", {12, 40, 41, 42, 43}),
        prova::EstrazioneUguale("11/01/2020", {50, 51, 52, 53, 54}),
    };
    std::filesystem::path predefinito;

    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(archivio);
        finestreprova::RegistraFinestre();
        std::filesystem::create_directories(dir / "Formule");
        predefinito = dir / "Formule/FormazioniQuarnelNew.txt";
    }
    void Scrivi(const std::filesystem::path& p, const std::string& testo) { testsupport::WriteFile(p, testo); }
    forecast::frmQuarnel& f() { return ui::form<forecast::frmQuarnel>(); }
    std::string Opzione(const std::string& k) { return common::LeggiIni("Quintara11", "Options", k, "?"); }
    std::string Spunte() {
        std::string s;
        for (int i = 1; i <= f().ListView.Count(); ++i) s += f().ListView.Item(i).Checked ? '1' : '0';
        return s;
    }
    std::string Colonna(int c) {
        std::string s;
        for (int i = 1; i <= f().ListView.Count(); ++i) s += "|" + f().ListView.Item(i).cells[static_cast<std::size_t>(c)].Text;
        return s;
    }
};

TEST_F(QuarnelFinestra, TheFormationsFileIsFoundRefusedOrChosen) {
    // No file anywhere and the choice cancelled: the window does not stay open.
    Esegui("answer open cancel\nopen frmQuarnel\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"File formazioni numeriche non valido!"}));
    EXPECT_FALSE(ui::app().FindLoaded("frmQuarnel"));

    Scrivi(predefinito, FileProvaQuarnel);
    Esegui("open frmQuarnel\n");
    EXPECT_EQ(f().Caption(), "Metodo Quarnel - FormazioniQuarnelNew.txt");
    // Kept relative to the program folder, which may be copied or moved elsewhere.
    const std::string relativo = "Formule/FormazioniQuarnelNew.txt";
    EXPECT_EQ(Opzione("FileFormazioniQuarnelNew"), relativo);
    EXPECT_EQ(f().cboSceltaelaborazione.ListCount(), 2);
    EXPECT_EQ(f().ListView.Dump(), (std::vector<std::string>{
                                       "Formazione numerica\tN.\tElem.\tRitardo\tV.",
                                       "Gruppo uno   \t    1\t \t \t ",
                                       "5-12-33 \t    2\t  3\t \t ",
                                       "1-2 \t    3\t  2\t \t ",
                                       " \t    4\t \t \t ",
                                       "Gruppo due   \t    5\t \t \t ",
                                       "60-61 \t    6\t  2\t \t ",
                                       "70-71 \t    7\t  2\t \t ",
                                   }));
    EXPECT_EQ(f().ListView.Item(1).Tag, "NotAllow");
    EXPECT_EQ(f().ListView.Item(4).Tag, "NotAllow");
    EXPECT_TRUE(f().ListView.Item(1).cells[0].Bold);

    // A stored file that has gone leads to the choice, not to the default file.
    Esegui("close frmQuarnel\n");
    common::ScriviImpostazioni("Options", {{"FileFormazioniQuarnelNew", (dir / "sparito.txt").string()}});
    platform.ClearEvents();
    Esegui("answer open " + predefinito.string() + "\nopen frmQuarnel\n");
    EXPECT_EQ(platform.CountOf("ShowOpen"), 1u);
    EXPECT_EQ(Opzione("FileFormazioniQuarnelNew"), relativo);

    // The whole path of the folder's older place, as settings written before kept it, perhaps
    // on another system: this folder's file is read, no choice is asked.
    Esegui("close frmQuarnel\n");
    common::ScriviImpostazioni("Options", {{"FileFormazioniQuarnelNew", "C:\\Programmi\\Quintara\\Formule\\FormazioniQuarnelNew.txt"}});
    platform.ClearEvents();
    Esegui("open frmQuarnel\n");
    EXPECT_EQ(platform.CountOf("ShowOpen"), 0u);
    EXPECT_EQ(f().cboSceltaelaborazione.ListCount(), 2);

    // A picked file without titles: its message, then one more choice, and no more.
    const auto senza = dir / "senza.txt", senza2 = dir / "senza2.txt";
    Scrivi(senza, "<AMB>\r\n1-2\r\nFINE\r\n");
    Scrivi(senza2, "niente\r\n");
    platform.ClearEvents();
    Esegui("answer open " + senza.string() + "\nanswer open " + senza2.string() + "\nmenu frmQuarnel.mnuFileFormazioni\n");
    EXPECT_EQ(platform.CountOf("ShowOpen"), 2u);
    EXPECT_EQ(platform.CountOf("MsgBox"), 2u);
    EXPECT_EQ(platform.EventsOf("ShowOpen")[0].args.at(0), "Apri il file formazioni numeriche");
    EXPECT_TRUE(ui::app().FindLoaded("frmQuarnel"));
    EXPECT_EQ(f().Caption(), "Metodo Quarnel - senza2.txt");

    // Choosing the good file again, then cancelling a later choice, keeps it.
    Esegui("answer open " + predefinito.string() + "\nmenu frmQuarnel.mnuFileFormazioni\n");
    EXPECT_EQ(f().ListView.Count(), 7);
    Esegui("answer open cancel\nmenu frmQuarnel.mnuFileFormazioni\n");
    EXPECT_EQ(Opzione("FileFormazioniQuarnelNew"), relativo);

    // A block missing for the chosen elaboration: its message, an empty list, the path forgotten.
    Scrivi(predefinito, "TITOLO,Ambi,AMB,2\r\nTITOLO,Altro,ALT,1\r\n<AMB>\r\n1-2\r\nFINE\r\n");
    Esegui("answer open " + predefinito.string() + "\nmenu frmQuarnel.mnuFileFormazioni\nset frmQuarnel.cboSceltaelaborazione Altro\n");
    EXPECT_EQ(Messaggi().back(), "Errore nel caricamento del file delle formazioni numeriche.\r\nE' necessario inserire "
                                 "il file corretto nella cartella del programma!");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(Opzione("FileFormazioniQuarnelNew"), "");

    // A word as hits: the message, the titles read before it kept.
    Scrivi(predefinito, "TITOLO,Ambi,AMB,2\r\nTITOLO,Male,MAL,due\r\n<AMB>\r\n1-2\r\nFINE\r\n");
    Esegui("answer open " + predefinito.string() + "\nmenu frmQuarnel.mnuFileFormazioni\n");
    EXPECT_EQ(Messaggi().back(), "File formazioni numeriche non valido!");
    EXPECT_EQ(f().cboSceltaelaborazione.ListCount(), 1);
}

TEST_F(QuarnelFinestra, DelaysMarksAndTicksOnOneWheel) {
    Scrivi(predefinito, FileProvaQuarnel);
    Esegui("open frmQuarnel\nset frmQuarnel.DTPickerA 11/01/2020\nclick frmQuarnel.cmdCaricaRitardi\n");
    ASSERT_EQ(f().RuotaScelta, 1);
    EXPECT_EQ(Colonna(3), "| |    4|    4| | |    3|    5");
    EXPECT_EQ(Colonna(4), "| | | | | | | ");
    // The greatest delay of each group is ticked, both rows on a tie.
    EXPECT_EQ(Spunte(), "0110001");

    // Within the last four draws: 60-61 (3) is marked, 4 is not.
    Esegui("set frmQuarnel.cboVerifica \"Verifica ultime 4 estrazioni\"\nclick frmQuarnel.cmdCaricaRitardi\n");
    EXPECT_EQ(Colonna(4), "| | | | | |X| ");
    EXPECT_EQ(f().ListView.Item(6).cells[static_cast<std::size_t>(testsupport::Colonna(f().ListView, "V."))].ForeColor,
              ui::RossoMedio);

    // Saved ticks per elaboration and wheel; a title never stays ticked.
    Esegui("click frmQuarnel.ListView 7\nclick frmQuarnel.ListView 1\nclick frmQuarnel.cmdSalva\n");
    EXPECT_EQ(Opzione("selezioni0AMBBA"), "0110000");
    common::ScriviImpostazioni("Options", {{"selezioni0AMBRO", "1000001"}});
    Esegui("click frmQuarnel.chkRuota(8)\n");
    EXPECT_EQ(f().lblNomeRuota.Caption(), common::ctx().NomiRuote[8]);
    EXPECT_EQ(Spunte(), "0000001");
    EXPECT_EQ(Colonna(3), "| | | | | | | ") << "a wheel change blanks the delays";
    Esegui("click frmQuarnel.chkRuota(1)\n");
    EXPECT_EQ(Spunte(), "0110000");
    // A second calculation adds its ticks to those set.
    Esegui("click frmQuarnel.cmdCaricaRitardi\n");
    EXPECT_EQ(Spunte(), "0110001");

    // Stepping blanks the delays; the first and last draws stop the steps.
    Esegui("click frmQuarnel.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "09/01/2020");
    EXPECT_EQ(Colonna(3), "| | | | | | | ");
    Esegui("click frmQuarnel.cmdUltima\nclick frmQuarnel.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "11/01/2020");
    // A date after the last draw is refused after its message; the picker keeps it.
    const std::size_t messaggi = Messaggi().size();
    Esegui("set frmQuarnel.DTPickerA 14/01/2020\nclick frmQuarnel.cmdCaricaRitardi\n");
    EXPECT_EQ(Messaggi().size(), messaggi + 1);
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "14/01/2020");
    EXPECT_EQ(Colonna(3), "| | | | | | | ");

    // The reset empties every saved selection after the question.
    Esegui("answer msgbox yes\nmenu frmQuarnel.mnuAzzeramentoSelezioni\n");
    EXPECT_EQ(Messaggi().back(), "Azzeramento effettuato!");
    EXPECT_EQ(Opzione("selezioni0AMBBA"), "");
    EXPECT_EQ(Opzione("selezioni0NUMNZ"), "");
    EXPECT_EQ(Spunte(), "0000000");

    // A settings file that cannot be written: the save says so.
    common::ctx().IniApp.FileName((dir / "manca/Quintara11.ini").string());
    Esegui("click frmQuarnel.cmdSalva\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile salvare le selezioni.");
    common::ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
    // Another program writing in the settings' folder all the wait: the save and the reset say why, in
    // the words of every write refused so, and the reset is made whole or not at all.
    {
        const testsupport::Trattiene altro(dir / "IniFile");
        ASSERT_TRUE(altro.Presa());
        const std::string occupata = common::MessaggioCartellaOccupata(dir / "IniFile");
        Esegui("click frmQuarnel.cmdSalva\n");
        EXPECT_EQ(Messaggi().back(), "Impossibile salvare le selezioni.\r\n\r\n" + occupata);
        Esegui("answer msgbox yes\nmenu frmQuarnel.mnuAzzeramentoSelezioni\n");
        EXPECT_EQ(Messaggi().back(), "Impossibile azzerare le selezioni.\r\n\r\n" + occupata);
    }

    // Closing keeps the automatic option.
    Esegui("set frmQuarnel.chkAutomatico 0\nclose frmQuarnel\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Forms", "QuarnelAutomatico", ""), "0");
}

TEST_F(QuarnelFinestra, PresenceTablesAddUpAndEveryOutputIsWritten) {
    Scrivi(predefinito, FileProvaQuarnel);
    Esegui("open frmQuarnel\nset frmQuarnel.DTPickerA 11/01/2020\nclick frmQuarnel.cmdCaricaRitardi\n"
           "click frmQuarnel.cmdAggiorna\nclick frmQuarnel.chkRuota(8)\nclick frmQuarnel.ListView 2\n"
           "click frmQuarnel.ListView 6\n");
    // The list's texts, its headings and the wheel's label written over: the presence table and
    // the outputs take the formations and the wheel's name the window wrote.
    for (int i = 1; i <= f().ListView.Count(); ++i)
        for (auto& cella : f().ListView.Item(i).cells) cella.Text = "77";
    for (auto& h : f().ListView.ColumnHeaders()) h.Text = "77";
    f().lblNomeRuota.SetCaption("77");
    Esegui("click frmQuarnel.cmdAggiorna\n");
    auto& tabella = ui::form<forecast::frmTabella90>();
    EXPECT_EQ(tabella.Owner(), &f());
    EXPECT_EQ(tabella.Caption(), "Tabella presenze");
    EXPECT_EQ(tabella.Tag(), "11/01/2020");
    ASSERT_EQ(tabella.ListView.Count(), 45);
    EXPECT_EQ(testsupport::Cella(tabella.ListView, 1, "Ruote"), " B");
    EXPECT_EQ(testsupport::Cella(tabella.ListView, 5, "Ruote"), " BR");
    EXPECT_EQ(testsupport::Cella(tabella.ListView, 25, "Ruote", 2), " B")
        << "70 stands beside 25, ticked automatically on Bari";
    EXPECT_EQ(testsupport::Cella(tabella.ListView, 15, "Ruote", 2), " R") << "60 stands beside 15";

    Esegui("click frmTabella90.cmdPresenze\n");
    auto& presenze = ui::form<forecast::frmPresenze>();
    EXPECT_EQ(presenze.Owner(), &tabella);
    // One row per count, all its numbers joined: the 81 numbers without presences in one.
    const auto senza = [](const std::string& con) {
        std::string s;
        for (int n = 1; n <= 90; ++n)
            if (con.find("|" + std::to_string(n) + "|") == std::string::npos) s += (s.empty() ? "" : "-") + std::to_string(n);
        return s;
    };
    EXPECT_EQ(Esegui("dump frmPresenze.ListViewPresenze\n"), "Pres.\tNumeri\n"
                                                             "  0\t" + senza("|1|2|5|12|33|60|61|70|71|") + "\n"
                                                             "  1\t1-2-60-61-70-71\n"
                                                             "  2\t5-12-33\n");
    // The text reports: the table's title date is the delay window's date now.
    Esegui("set frmQuarnel.DTPickerA 09/01/2020\n");
    const auto fTab = dir / "tab.txt", fPres = dir / "pres.txt", fQua = dir / "qua.txt";
    Esegui("answer save " + fTab.string() + "\nclick frmTabella90.cmdPrintToFile\nanswer save " + fPres.string() +
           "\nclick frmPresenze.cmdPrintToFile\nanswer save " + fQua.string() + "\nclick frmQuarnel.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave")[0].args.at(2), "Quintara_Metodo_Quarnel_Tabella_11_01_2020");
    EXPECT_EQ(platform.EventsOf("ShowSave")[1].args.at(2), "Quintara_Metodo_Quarnel_Presenze_11_01_2020");
    EXPECT_EQ(platform.EventsOf("ShowSave")[2].args.at(2), "Quintara - Metodo Quarnel");
    const auto tab = prova::RigheCrLf(ReadFile(fTab));
    ASSERT_EQ(tab.size(), 50u);
    EXPECT_EQ(tab[1], "Quintara - Metodologia Quarnel - Tabella presenze al 09/01/2020");
    for (std::size_t i = 3; i < 50; i += (i == 3 ? 2 : 1)) EXPECT_EQ(tab[i].size(), 90u) << i;
    std::string testa(90, ' '), quinta(90, ' ');
    testa.replace(2, 2, "N.").replace(6, 5, "Ruote").replace(42, 2, "N.").replace(46, 5, "Ruote");
    quinta.replace(1, 3, "  5").replace(5, 3, " BR").replace(41, 3, " 50");
    EXPECT_EQ(tab[3], testa);
    EXPECT_EQ(tab[9], quinta);
    const auto pres = prova::RigheCrLf(ReadFile(fPres));
    EXPECT_EQ(pres[1], "Quintara - Metodologia Quarnel - Tabella presenze al 11/01/2020");
    EXPECT_EQ(pres[6], "    1  1-2-60-61-70-71");
    const auto qua = prova::RigheCrLf(ReadFile(fQua));
    ASSERT_EQ(qua.size(), 12u);
    EXPECT_EQ(qua[1], "Quintara - Metodologia Quarnel - Ambi su " + vb::Trim(common::ctx().NomiRuote[8]) + " al 09/01/2020");
    std::string riga(150, ' ');
    riga.replace(2, 8, "5-12-33 ");
    riga.replace(95, 3, "  3");
    EXPECT_EQ(qua[6], riga);
    EXPECT_EQ(qua[8], std::string(150, ' ')) << "a separator is a line of blanks";
    EXPECT_EQ(qua[3].find("77"), std::string::npos) << qua[3];

    // The delay table prints in landscape and the printer is given back as it was.
    platform.AnswerPrinter(1);
    Esegui("click frmQuarnel.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Orientation, ui::vbPRORLandscape);
    EXPECT_EQ(ui::ThePrinter().Orientation(), ui::vbPRORPortrait);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    const std::string titolo = "Quintara - Metodologia Quarnel - Ambi su " + vb::Trim(common::ctx().NomiRuote[8]) + " al 09/01/2020";
    EXPECT_EQ(stampate[1], std::string(static_cast<std::size_t>(std::nearbyint((100.0 - static_cast<double>(titolo.size())) / 2.0)) - 1, ' ') + titolo);

    // A cleared table has every number without presences: printed, the list wraps on four
    // lines of 71, 71, 71 and 44 characters; the table prints its 45 rows.
    Esegui("click frmTabella90.cmdCancellaElenco\nclick frmTabella90.cmdPresenze\n");
    EXPECT_EQ(Esegui("dump frmPresenze.ListViewPresenze\n"), "Pres.\tNumeri\n  0\t" + senza("") + "\n");
    // The column shows the longest list whole: the list scrolls sideways to it.
    EXPECT_GE(presenze.ListViewPresenze.ColumnHeaders()[1].Width,
              ui::TextWidth(senza(""), presenze.ListViewPresenze.Font()));
    presenze.Move(0, 0, 12000, 7000);
    EXPECT_GE(presenze.ListViewPresenze.ColumnHeaders()[1].Width,
              ui::TextWidth(senza(""), presenze.ListViewPresenze.Font()))
        << "a resize keeps it";
    platform.AnswerPrinter(1);
    platform.AnswerPrinter(1);
    Esegui("click frmPresenze.cmdStampa\nclick frmTabella90.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 3u);
    const auto pres90 = prova::RigheStampate(platform.Documents()[1].Pages[0]);
    ASSERT_GE(pres90.size(), 9u);
    EXPECT_EQ(pres90[3].substr(1, 5), "Pres.");
    EXPECT_EQ(pres90[5].substr(0, 7), "   0   ") << "the count from column 2, the list from 8";
    EXPECT_EQ(pres90[5].substr(7).size(), 71u);
    EXPECT_EQ(pres90[6].substr(7).size(), 71u);
    EXPECT_EQ(pres90[7].substr(7).size(), 71u);
    EXPECT_EQ(pres90[8].substr(7), "76-77-78-79-80-81-82-83-84-85-86-87-88-89-90");
    const auto tab90 = prova::RigheStampate(platform.Documents()[2].Pages[0]);
    EXPECT_EQ(tab90.size(), 5u + 45u);
    EXPECT_EQ(vb::RTrim(tab90[49]), "  45" + std::string(38, ' ') + "90") << "45 from column 2, 90 from column 42";
    EXPECT_EQ(platform.Documents()[2].Orientation, ui::vbPRORPortrait);

    // Closing the delay window closes the tables it owns.
    Esegui("close frmQuarnel\n");
    EXPECT_FALSE(ui::app().FindLoaded("frmTabella90"));
    EXPECT_FALSE(ui::app().FindLoaded("frmPresenze"));
}

TEST(QuarnelDemo, TheDemoFormationsFileOffersThreeElaborations) {
    const auto righe = forecast::quarnel::RigheFileFormazioni(demo::MakeFormazioniQuarnel());
    const auto titoli = forecast::quarnel::LeggiTitoliFormazioni(righe);
    ASSERT_EQ(titoli.Titoli.size(), 3u);
    EXPECT_FALSE(titoli.NonValido);
    EXPECT_EQ(forecast::quarnel::LeggiBloccoFormazioni(righe, "AMBO").size(), 45u + 30u + 3u);
    EXPECT_EQ(forecast::quarnel::LeggiBloccoFormazioni(righe, "TERNO").size(), 18u + 9u + 3u);
}

// ">" at the last draw and "<" at the first have nowhere to go: the delays stay shown.
TEST_F(QuarnelFinestra, AStepPastTheArchiveKeepsTheDelays) {
    Scrivi(predefinito, FileProvaQuarnel);
    const struct {
        const char* data;
        const char* pulsante;
    } casi[] = {{"11/01/2020", "cmdSuccessiva"}, {"02/01/2020", "cmdPrecedente"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pulsante);
        Esegui(std::string("open frmQuarnel\nset frmQuarnel.DTPickerA ") + c.data + "\nclick frmQuarnel.cmdCaricaRitardi\n");
        const std::string ritardi = Colonna(3);
        ASSERT_NE(ritardi, "| | | | | | | ");
        Esegui(std::string("click frmQuarnel.") + c.pulsante + "\n");
        EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), c.data);
        EXPECT_EQ(Colonna(3), ritardi);
    }
}

} // namespace
