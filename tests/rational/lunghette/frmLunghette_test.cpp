// The lunghette window, the free tabulato and the pairings by percentage driven as the user
// drives them through the scenario runner: a run, save, open, compare, the previous draw's file,
// damaged files, print and report; the free tabulato's two views and a seat; the pairings.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/Windows.h"
#include "rational/lunghette/frmLunghette.h"
#include "rational/lunghette/frmQuindicineCompleteGaruzziSedi.h"
#include "rational/lunghette/frmVediAbbinamentiPercentuale.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <filesystem>
#include <fstream>
#include <variant>

namespace {

using namespace rational::lunghette;

class FinestreLunghette : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = prova::ArchivioCasuale(120, "02/01/2020", 11);
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        rational::RegisterRationalWindows();
        common::ScriviImpostazioni("Settings", {{"RuoteConNz", "YNNNNNNNNNN"}});
    }
    template <class F>
    F& Finestra() {
        for (ui::Form* f : ui::app().Forms())
            if (auto* m = dynamic_cast<F*>(f)) return *m;
        throw std::runtime_error("window not loaded");
    }
    std::string Data(int d) { return common::DataEstrazione(d); }
    std::filesystem::path Lunghette() { return dir.path() / "Lunghette"; }
    std::string Riga(frmLunghette& f, int n) {
        auto& lv = f.ListView1[n <= 45 ? 0 : 1];
        for (int r = 1; r <= lv.Count(); ++r)
            if (lv.Item(r).Text() == std::to_string(n))
                return testsupport::Cella(lv, r, "Omnia") + "|" + testsupport::Cella(lv, r, "Tabulati") + "|" +
                       testsupport::Cella(lv, r, "Tab.Sort.");
        return "missing";
    }
    // A run of three tabulati on Bari and Cagliari ending at draw d.
    void Genera(int d) {
        Esegui("open frmLunghette\nset frmLunghette.chkRuota(2) 1\nset frmLunghette.DTPickerDa " + Data(1) +
               "\nset frmLunghette.DTPickerA " + Data(d) + "\nset frmLunghette.DTPickerTab " + Data(d) +
               "\nset frmLunghette.txtTabulati 3\nclick frmLunghette.cmdGeneraLunghetta\n");
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(FinestreLunghette, RunShowsTheCalculatedLunghetta) {
    Genera(100);
    auto& f = Finestra<frmLunghette>();
    EXPECT_EQ(f.txtTabulati.Text(), "3");
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), Data(100)); // back where it started
    EXPECT_TRUE(f.cmdSalva.Enabled());
    EXPECT_TRUE(f.cmdConfronta.Enabled());
    EXPECT_EQ(f.ListView1[0].Count(), 47);

    // The same run straight from the calculation.
    const auto t = common::TabellaLotto(archivio, 1, 120, common::Filtro{});
    ParametriLunghetta p;
    p.Opzioni.Ruota = 1;
    p.Opzioni.Volte = 27;
    p.Opzioni.Ampiezza = 15;
    p.Opzioni.Libro = true;
    p.Ruote[1] = p.Ruote[2] = true;
    p.NumeroRuote = 2;
    p.Scostamenti = {true, true, true, true};
    p.Ricerca = p.Tabulato = 100;
    p.NumeroTabulati = 3;
    p.Unica = true;
    p.IndicePercMinima = 5;
    const auto l = GeneraLunghetta(archivio, t, p);
    for (int n : {1, 17, 45, 46, 90}) {
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(Riga(f, n), l.Testi.Omnia[i] + "|" + l.Testi.Tabulati[i] + "|" + l.Testi.EstrattiOmnia[i]) << n;
    }
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 5);
    EXPECT_EQ(f.ListViewRiepiloghi.Item(4).Text(), Data(100));
    EXPECT_EQ(testsupport::Cella(f.ListViewRiepiloghi, 4, "Ripet./Ruote"), "27(2)");
    EXPECT_EQ(testsupport::Cella(f.ListViewRiepiloghi, 4, "N.tab./%"), "3/50%");

    // The wheel of the lunghetta must be a calculation wheel.
    Esegui(
        "set frmLunghette.cboRuota FIRENZE\nclick frmLunghette.cmdGeneraLunghetta\nset frmLunghette.txtNumeroVolte 0\n"
        "set frmLunghette.cboRuota BARI\nclick frmLunghette.cmdGeneraLunghetta\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"La ruota scelta FIRENZE deve fare parte delle ruote di calcolo!",
                                                    "Inserire il n. di ripetizioni da valutare!"}));
}

TEST_F(FinestreLunghette, AStopKeepsTheTabulatiDoneAndShowsNothing) {
    // The box shows the tabulato under way from the first pause on; a stop gives it back as typed.
    Esegui("open frmLunghette\nset frmLunghette.DTPickerA " + Data(100) +
           "\nset frmLunghette.txtTabulati 04\n");
    const std::string visto = Esegui("during-yield dump frmLunghette.txtTabulati\n"
                                     "during-yield click frmStoppaElaborazioni.cmdStop\n"
                                     "click frmLunghette.cmdGeneraLunghetta\n");
    EXPECT_EQ(visto, "1\n");
    auto& f = Finestra<frmLunghette>();
    EXPECT_EQ(f.ListView1[0].Count(), 0);
    EXPECT_FALSE(f.cmdSalva.Enabled());
    EXPECT_EQ(f.txtTabulati.Text(), "04");
    EXPECT_TRUE(f.cmdGeneraLunghetta.Enabled());
}

TEST_F(FinestreLunghette, TheBoxCountsTheTabulatiAndARefusedRunGivesBackWhatWasTyped) {
    Esegui("open frmLunghette\nset frmLunghette.DTPickerDa " + Data(1) + "\nset frmLunghette.DTPickerA " + Data(100) +
           "\nset frmLunghette.txtTabulati 3\n");
    auto& f = Finestra<frmLunghette>();
    // Every pause of a whole run of three shows the tabulato under way, in order.
    std::vector<std::string> visti;
    bool guardando = true;
    std::function<void()> guarda = [&] {
        if (!guardando) return;
        visti.push_back(f.txtTabulati.Text());
        platform.DuringYield(guarda);
    };
    platform.DuringYield(guarda);
    Esegui("click frmLunghette.cmdGeneraLunghetta\n");
    guardando = false;
    ASSERT_FALSE(visti.empty());
    EXPECT_EQ(visti.front(), "1");
    EXPECT_EQ(visti.back(), "3");
    EXPECT_TRUE(std::is_sorted(visti.begin(), visti.end())) << ::testing::PrintToString(visti);
    EXPECT_EQ(f.txtTabulati.Text(), "3");
    EXPECT_EQ(f.ListView1[0].Count(), 47);

    // The period starts after the first search draw of the run: the first tabulato, shown in the
    // box, is refused; then the box gets back what was typed.
    platform.ClearEvents();
    const std::string visto = Esegui("set frmLunghette.DTPickerDa " + Data(98) +
                                     "\nset frmLunghette.txtTabulati 05\nduring-yield dump frmLunghette.txtTabulati\n"
                                     "click frmLunghette.cmdGeneraLunghetta\n");
    EXPECT_EQ(visto, "1\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Data fine minore della data inizio", "Errore nel calcolo della data!"}));
    EXPECT_EQ(f.txtTabulati.Text(), "05");
    EXPECT_EQ(f.ListView1[0].Count(), 0);
}

TEST_F(FinestreLunghette, CloseBoxStopsTheRunAndResetGivesTheDefaults) {
    Esegui("open frmLunghette\nset frmLunghette.DTPickerA " + Data(100) +
           "\nset frmLunghette.txtTabulati 4\n"
           "during-yield close frmLunghette\nclick frmLunghette.cmdGeneraLunghetta\n");
    EXPECT_EQ(Esegui("dump forms\n").find("frmLunghette"), std::string::npos);

    Genera(100);
    auto& f = Finestra<frmLunghette>();
    Esegui("set frmLunghette.cboPercMinima 91\nset frmLunghette.optColpi(2) 1\nclick frmLunghette.cmdReset\n");
    EXPECT_EQ(f.ListView1[0].Count(), 0);
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 2);
    EXPECT_EQ(f.cboPercMinima.Text(), "50");
    EXPECT_EQ(f.cboDecQui.Text(), "Quindicine");
    EXPECT_EQ(f.cboRuota.Text(), "BARI");
    EXPECT_TRUE(f.optColpi[0].Value());
    EXPECT_EQ(f.chkRuota[0].Value(), 1);
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), Data(120));
    EXPECT_EQ(f.txtTabulati.Text(), "5");
}

TEST_F(FinestreLunghette, SaveOpenCompareAndThePreviousDrawsFile) {
    Genera(99);
    const auto primo = (Lunghette() / "primo.LZQ").string();
    Esegui("answer save " + primo + "\nanswer msgbox ok\nclick frmLunghette.cmdSalva\n");
    ASSERT_TRUE(std::filesystem::exists(primo));
    auto& f = Finestra<frmLunghette>();
    EXPECT_FALSE(f.cmdSalva.Enabled());
    EXPECT_FALSE(f.cmdConfrontaEstrazionePrecedente.Visible());
    const std::string testo = testsupport::ReadFile(primo);
    EXPECT_EQ(testo.substr(0, 3), "BA;");
    EXPECT_NE(testo.find(";011000000000;99\r\nT1;"), std::string::npos); // Bari and Cagliari ticked
    EXPECT_EQ(Messaggi().back(), "Memorizzazione del file " + primo + " effettuata!");

    // The lunghetta of the next draw finds the file saved for the draw before it.
    Genera(100);
    const std::string omnia = Riga(f, 1);
    Esegui("answer save " + (Lunghette() / "secondo").string() + "\nanswer msgbox ok\nclick frmLunghette.cmdSalva\n");
    EXPECT_TRUE(std::filesystem::exists(Lunghette() / "secondo.LZQ"));
    EXPECT_TRUE(f.cmdConfrontaEstrazionePrecedente.Visible());
    Esegui("click frmLunghette.cmdConfrontaEstrazionePrecedente\n");
    EXPECT_FALSE(f.cmdConfrontaEstrazionePrecedente.Visible());
    EXPECT_EQ(f.ListView1[0].ColumnHeaders()[2].Text, Data(99));
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 8);

    // Open the first file in place of the result: the window shows its lunghetta.
    Esegui("answer open " + primo + "\nanswer msgbox yes\nclick frmLunghette.cmdApri\n");
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), Data(99));
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 5);
    EXPECT_EQ(f.ListView1[0].ColumnHeaders()[2].Text, "Omnia confr.") << "no comparison on screen: the column says what it is for";
    Genera(100);
    EXPECT_EQ(Riga(f, 1), omnia);

    // Compare with the first file by the dialog.
    Esegui("answer open " + primo + "\nclick frmLunghette.cmdConfronta\n");
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 8);
    EXPECT_EQ(f.ListViewRiepiloghi.Item(7).Text(), Data(99));
}

TEST_F(FinestreLunghette, SaveStoresTheCountsOfTheRunAndProposesAPlainName) {
    // The lunghetta of the draw before, saved; then a run of three tabulati over 27 outings on
    // Bari and Cagliari, whose boxes, lists and wheels are given other values before the save
    // (one wheel left ticked keeps the results on screen).
    Genera(99);
    Esegui("answer save " + (Lunghette() / "prima.LZQ").string() + "\nanswer msgbox ok\nclick frmLunghette.cmdSalva\n");
    Genera(100);
    const auto file = (Lunghette() / "tre.LZQ").string();
    Esegui("set frmLunghette.txtTabulati 7\nset frmLunghette.txtNumeroVolte \"\"\nset frmLunghette.cboPercMinima 90\n"
           "set frmLunghette.cboTutti90 Si\nset frmLunghette.chkLibro 0\nset frmLunghette.chkRuota(2) 0\nanswer save " +
           file + "\nanswer msgbox ok\nclick frmLunghette.cmdSalva\n");
    ASSERT_EQ(Finestra<frmLunghette>().ListView1[0].Count(), 47) << "the run is still on screen";
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args.at(2),
              (Lunghette() / ("BA_" + Data(100).substr(6, 4) + "_" + Data(100).substr(3, 2) + "_" + Data(100).substr(0, 2) +
                              "_3"))
                  .string());
    const std::string testo = testsupport::ReadFile(file);
    const std::string testa = testo.substr(0, testo.find('\r'));
    std::vector<std::string> campi;
    for (std::size_t i = 0, j; i <= testa.size(); i = j + 1) {
        j = std::min(testa.find(';', i), testa.size());
        campi.push_back(testa.substr(i, j - i));
    }
    ASSERT_EQ(campi.size(), 101u);
    EXPECT_EQ(campi[94], "3");
    EXPECT_EQ(campi[95], "27");
    EXPECT_EQ(campi[96], "50");
    EXPECT_EQ(campi[97], "2");
    EXPECT_EQ(campi[98], "0");
    EXPECT_EQ(campi[99], "011000000000");
    // Line 3 ends with the tabulato date and the book flag of the run.
    const std::size_t inizio3 = testo.find("\r\nT2;") + 2;
    const std::string riga3 = testo.substr(inizio3, testo.find('\r', inizio3) - inizio3);
    EXPECT_EQ(riga3.substr(riga3.size() - 12), Data(100) + ";1");
    // The previous draw's file is the one of as many tabulati as the run.
    EXPECT_TRUE(Finestra<frmLunghette>().cmdConfrontaEstrazionePrecedente.Visible());
    // The file loads back as the lunghetta it holds.
    platform.ClearEvents();
    Esegui("answer open " + file + "\nanswer msgbox yes\nclick frmLunghette.cmdApri\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Sostituire il risultato presente con quello caricato?"});
    auto& f = Finestra<frmLunghette>();
    EXPECT_EQ(f.txtTabulati.Text(), "3");
    EXPECT_EQ(testsupport::Cella(f.ListViewRiepiloghi, 4, "N.tab./%"), "3/50%");

    // The report's proposed name is the lunghetta's on screen, whatever the box holds now.
    Esegui("set frmLunghette.txtTabulati ../..\\x/7\nanswer save cancel\nclick frmLunghette.cmdPrintToFile\n");
    const std::string proposto = platform.EventsOf("ShowSave").back().args.at(2);
    EXPECT_EQ(proposto.substr(proposto.size() - 6), "_3.txt") << proposto;
    EXPECT_EQ(proposto.find(".."), std::string::npos) << proposto;
    EXPECT_EQ(proposto.find('\\'), std::string::npos) << proposto;
}

TEST_F(FinestreLunghette, AFileWithADateThePickersRefuseChangesNothing) {
    Genera(100);
    const auto buono = (Lunghette() / "buono.LZQ").string();
    Esegui("answer save " + buono + "\nanswer msgbox ok\nclick frmLunghette.cmdSalva\n");
    Genera(99);
    auto& f = Finestra<frmLunghette>();
    const std::string prima = Riga(f, 7);
    const std::string testo = testsupport::ReadFile(buono);
    const std::string data = Data(100);
    const auto conData = [&](const std::string& nuova, bool anche) {
        std::string t = testo;
        // The search date (header fields and lines 2 and 4) and, with anche, the tabulato date of line 3.
        const std::string campi = ";" + data.substr(0, 2) + ";" + data.substr(3, 2) + ";" + data.substr(6, 4) + ";";
        t.replace(t.find(campi), campi.size(),
                  ";" + nuova.substr(0, 2) + ";" + nuova.substr(3, 2) + ";" + nuova.substr(6, 4) + ";");
        const std::size_t riga3 = t.find("\r\nT2;");
        for (std::size_t p = t.find(data); p != std::string::npos; p = t.find(data, p + 1)) {
            const std::size_t fine3 = t.find("\r\n", riga3 + 2);
            if (!anche && p > riga3 && p < fine3) continue;
            t.replace(p, data.size(), nuova);
        }
        return t;
    };
    testsupport::WriteFile(Lunghette() / "anno1500.LZQ", conData("01/01/1500", true));
    testsupport::WriteFile(Lunghette() / "anno0100.LZQ", conData("28/02/0100", true));
    // Only the tabulato date refused: the search date the pickers would take is a good one.
    std::string soloTabulato = testo;
    const std::size_t riga3 = soloTabulato.find("\r\nT2;");
    const std::size_t data3 = soloTabulato.find(data, riga3);
    soloTabulato.replace(data3, data.size(), "31/12/1600");
    testsupport::WriteFile(Lunghette() / "tabulato1600.LZQ", soloTabulato);
    for (const char* nome : {"anno1500.LZQ", "anno0100.LZQ", "tabulato1600.LZQ"}) {
        platform.ClearEvents();
        const std::string out =
            Esegui("answer open " + (Lunghette() / nome).string() + "\nanswer msgbox yes\nclick frmLunghette.cmdApri\n");
        EXPECT_EQ(Messaggi(), std::vector<std::string>{"File incongruente! Caricamento impossibile (N. records)"}) << nome;
        EXPECT_EQ(out.find("error"), std::string::npos) << out;
        // Nothing of the window changed: the run on screen, its boxes and its save.
        EXPECT_EQ(Riga(f, 7), prima) << nome;
        EXPECT_EQ(f.txtTabulati.Text(), "3") << nome;
        EXPECT_TRUE(f.cmdSalva.Enabled()) << nome;
        EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), Data(99)) << nome;
        EXPECT_EQ(vb::FormatData(f.DTPickerTab.Value()), Data(99)) << nome;
        EXPECT_EQ(f.ListViewRiepiloghi.Count(), 5) << nome;
    }
    // The sound file still loads.
    platform.ClearEvents();
    Esegui("answer open " + buono + "\nanswer msgbox yes\nclick frmLunghette.cmdApri\n");
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), Data(100));
}

TEST_F(FinestreLunghette, AFailedSaveIsToldAndWritesNothing) {
    Genera(100);
    const auto altrove = dir.path() / "manca" / "file.LZQ";
    platform.ClearEvents();
    Esegui("answer save " + altrove.string() + "\nclick frmLunghette.cmdSalva\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Impossibile salvare il file " + altrove.string() + ": la cartella " +
                                                   (dir.path() / "manca").string() + " non esiste."});
    EXPECT_FALSE(std::filesystem::exists(altrove));
    EXPECT_TRUE(Finestra<frmLunghette>().cmdSalva.Enabled());
}

TEST_F(FinestreLunghette, DamagedFilesChangeNothingAndOlderFilesLoad) {
    Genera(100);
    const auto buono = (Lunghette() / "buono.LZQ").string();
    Esegui("answer save " + buono + "\nanswer msgbox ok\nclick frmLunghette.cmdSalva\n");
    auto& f = Finestra<frmLunghette>();
    const std::string prima = Riga(f, 7);
    std::string testo = testsupport::ReadFile(buono);
    // A header of the wrong wheel code.
    testsupport::WriteFile(Lunghette() / "ruota.LZQ", "XX" + testo.substr(2));
    // An older file: three lines, line 3 without the tabulato date and the book flag.
    const std::size_t fine3 = testo.find("\r\nT3;");
    std::string vecchio = testo.substr(0, fine3);
    vecchio = vecchio.substr(0, vecchio.rfind(';'));
    vecchio = vecchio.substr(0, vecchio.rfind(';')) + "\r\n";
    testsupport::WriteFile(Lunghette() / "vecchio.LZQ", vecchio);
    platform.ClearEvents();
    Esegui("answer open " + (Lunghette() / "ruota.LZQ").string() + "\nclick frmLunghette.cmdApri\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"File incongruente! Caricamento impossibile (Ruota selezionata)"});
    EXPECT_EQ(Riga(f, 7), prima);
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 5);
    platform.ClearEvents();
    Esegui("answer open " + (Lunghette() / "ruota.LZQ").string() + "\nclick frmLunghette.cmdConfronta\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"File incongruente! Caricamento impossibile (Ruota)"});
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 5);
    // A file larger than the format holds is refused by its size on disk, before it is read (a
    // sparse file of 3 GB costs no disk).
    const auto enorme = Lunghette() / "enorme.LZQ";
    testsupport::WriteFile(enorme, testo);
    std::filesystem::resize_file(enorme, std::uintmax_t{3} << 30);
    for (const char* pulsante : {"cmdApri", "cmdConfronta"}) {
        platform.ClearEvents();
        Esegui("answer open " + enorme.string() + "\nanswer msgbox yes\nclick frmLunghette." + pulsante + "\n");
        EXPECT_EQ(Messaggi(), std::vector<std::string>{"File incongruente! Caricamento impossibile (N. records)"})
            << pulsante;
        EXPECT_EQ(Riga(f, 7), prima) << pulsante;
        EXPECT_EQ(f.ListViewRiepiloghi.Count(), 5) << pulsante;
    }
    platform.ClearEvents();
    Esegui("answer open " + (Lunghette() / "vecchio.LZQ").string() +
           "\nanswer msgbox yes\nclick frmLunghette.cmdApri\n");
    EXPECT_TRUE(Messaggi().size() == 1); // only the question
    EXPECT_EQ(Riga(f, 7).substr(0, Riga(f, 7).rfind('|')), prima.substr(0, prima.rfind('|')));
    EXPECT_EQ(testsupport::Cella(f.ListViewRiepiloghi, 5, "Ripet./Ruote"), "T " + Data(100));
}

TEST_F(FinestreLunghette, PrintAndReport) {
    Genera(100);
    // The heading names the run on screen, not what the boxes were given since.
    Esegui("set frmLunghette.txtTabulati 9\nset frmLunghette.cboPercMinima 90\nset frmLunghette.optColpi(1) 1\n"
           "set frmLunghette.cboTutti90 Si\nset frmLunghette.chkRuota(2) 0\n");
    ASSERT_EQ(Finestra<frmLunghette>().ListView1[0].Count(), 47) << "the run is still on screen";
    const auto rapporto = dir.path() / "lunghetta.txt";
    const std::string out = Esegui("answer printer 1\nclick frmLunghette.cmdStampa\ndump printed\nanswer save " +
                                   rapporto.string() + "\nclick frmLunghette.cmdPrintToFile\n");
    EXPECT_NE(out.find("Tabulati Omnia al " + Data(100)), std::string::npos);
    EXPECT_NE(out.find("Calcolo effettuato su BA CA"), std::string::npos);
    const std::string testo = testsupport::ReadFile(rapporto);
    EXPECT_NE(testo.find("  Tabulati Omnia al " + Data(100) + " - Tabulati PR al " + Data(100) +
                         " - Ruota: BARI - Calcolo effettuato su BA CA 3 tabulati  - Perc. minima segnalata: 50%\r\n"),
              std::string::npos);
    EXPECT_NE(testo.find("Quindicina 1"), std::string::npos);
}

TEST_F(FinestreLunghette, UnreadableFolderIsToldOnceAndTheWindowLoads) {
    testsupport::WriteFile(Lunghette(), "not a folder");
    Esegui("open frmLunghette\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Impossibile leggere la cartella Lunghette"});
    Genera(100);
    auto& f = Finestra<frmLunghette>();
    EXPECT_EQ(f.ListView1[0].Count(), 47);
    EXPECT_FALSE(f.cmdConfrontaEstrazionePrecedente.Visible());
}

TEST_F(FinestreLunghette, DateStepsAndSynchronisation) {
    Esegui("open frmLunghette\nset frmLunghette.DTPickerA " + Data(50) + "\nset frmLunghette.DTPickerTab " + Data(40) +
           "\nclick frmLunghette.cmdDataPrec\n");
    auto& f = Finestra<frmLunghette>();
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), Data(49));
    EXPECT_EQ(vb::FormatData(f.DTPickerTab.Value()), Data(39));
    Esegui("set frmLunghette.chkSincronizza 0\nclick frmLunghette.cmdUltimaTab\nclick frmLunghette.cmdDataSucc\n");
    EXPECT_EQ(vb::FormatData(f.DTPickerTab.Value()), Data(120));
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), Data(50));
    Esegui("click frmLunghette.cmdSede(2)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Napoli");
    // A date the search refuses: the picker says so as the click leaves it, the step again,
    // and the step does nothing.
    platform.ClearEvents();
    Esegui("set frmLunghette.DTPickerA 01/01/2030\nclick frmLunghette.cmdDataPrec\n");
    const std::vector<std::string> detti = Messaggi();
    ASSERT_EQ(detti.size(), 2u);
    EXPECT_EQ(detti[0], detti[1]);
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), "01/01/2030");
}

TEST_F(FinestreLunghette, FreeTabulatoInBothViewsAndOnASeat) {
    Esegui("open frmQuindicineCompleteGaruzziSedi\n");
    {
        auto& f = Finestra<frmQuindicineCompleteGaruzziSedi>();
        EXPECT_EQ(f.cboOrizz.Text(), "Scelta libera");
        EXPECT_EQ(f.cboVert.Text(), "Scelta libera");
        EXPECT_FALSE(f.txtOrizz[1].Locked);
        EXPECT_TRUE(f.fraTabella.Visible());
        EXPECT_TRUE(f.optColpi[0].Value());
        EXPECT_TRUE(f.optEvidenzia[0].Value());
        EXPECT_EQ(f.ListView1.Count(), 0);
        EXPECT_TRUE(Messaggi().empty());
    }
    Esegui("open frmQuindicineCompleteGaruzziSedi\nset frmQuindicineCompleteGaruzziSedi.cboOrizz #1\n"
           "set frmQuindicineCompleteGaruzziSedi.cboVert #10\nset frmQuindicineCompleteGaruzziSedi.txtDataFine " +
           Data(110) + "\nclick frmQuindicineCompleteGaruzziSedi.cmdTabella\n");
    auto& f = Finestra<frmQuindicineCompleteGaruzziSedi>();
    EXPECT_EQ(f.DescrizioneRuote, "Bari");
    ParametriTabulatoLibero p;
    p.Orizzontali = NumeriDellaVoce(1);
    p.Verticali = NumeriDellaVoce(10);
    p.Ruote[1] = true;
    p.Fine = 110;
    const auto t = common::TabellaLotto(archivio, 1, 120, common::Filtro{});
    const auto cap = CaptionTabulato(p, CalcolaTabulatoLibero(t, p));
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(f.lblTabella.Cell((r - 1) * 15 + c - 1).Caption,
                      cap[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    Esegui("click frmQuindicineCompleteGaruzziSedi.cmdTabulato\n");
    EXPECT_FALSE(f.fraTabella.Visible());
    ASSERT_EQ(f.ListView1.Count(), 2 + 15 * 4);
    EXPECT_EQ(f.ListView1.Item(1).Text(), "Bari - probabilit\xC3\xA0 d'uscita dei numeri:");
    EXPECT_EQ(f.ListView1.Item(3).Text(), " 1)   1   2   3   4   5   6   7   8   9  10  ");
    const auto file = dir.path() / "libero.txt";
    Esegui("answer printer 1\nclick frmQuindicineCompleteGaruzziSedi.cmdStampa\nanswer save " + file.string() +
           "\nclick frmQuindicineCompleteGaruzziSedi.cmdPrintToFile\n");
    EXPECT_EQ(testsupport::ReadFile(file).substr(0, 12), std::string(10, ' ') + "\r\n");
    EXPECT_EQ(platform.Documents().size(), 1u);

    // A seat recalculates in the current view; the grid view prints the window's image.
    Esegui("click frmQuindicineCompleteGaruzziSedi.cmdSede(1)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Milano");
    EXPECT_EQ(f.ListView1.Item(1).Text(), "Sede di Milano - probabilit\xC3\xA0 d'uscita dei numeri:");
    // The text view's heading names "Tutte" for a seat, and the N of the lines printed: a value
    // pasted into the box since, which clears nothing, is not theirs.
    const std::string stampa = Esegui("set frmQuindicineCompleteGaruzziSedi.txtNumeroVolte 9\nanswer printer 1\n"
                                      "click frmQuindicineCompleteGaruzziSedi.cmdStampa\ndump printed\n");
    EXPECT_NE(stampa.find("Tutte: Ricerca alla -27 al " + Data(110)), std::string::npos);
    Esegui("set frmQuindicineCompleteGaruzziSedi.txtNumeroVolte 27\n");
    Esegui("click frmQuindicineCompleteGaruzziSedi.cmdTabella\nanswer printer 1\nclick "
           "frmQuindicineCompleteGaruzziSedi.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 3u);
    // The window's image is wider than a portrait sheet's printable area: it is drawn smaller to
    // fit, its proportions kept.
    const auto& immagine = std::get<ui::PictureOp>(platform.Documents()[2].Pages.at(0).Ops.at(0));
    EXPECT_LE(immagine.X + immagine.Width, 11906 - 2 * ui::PrintMargin + 0.5);
    EXPECT_GT(immagine.Width, 11000);

    // Typed groups are checked.
    Esegui("set frmQuindicineCompleteGaruzziSedi.cboOrizz #0\nset frmQuindicineCompleteGaruzziSedi.txtOrizz(1) 7\n"
           "set frmQuindicineCompleteGaruzziSedi.txtOrizz(4) 7\nclick frmQuindicineCompleteGaruzziSedi.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Non \xC3\xA8 possibile inserire numeri doppi !");
}

TEST_F(FinestreLunghette, FreeTabulatoTellsAGroupWithNoNumberWhenTheUserAsks) {
    Esegui("open frmQuindicineCompleteGaruzziSedi\n");
    platform.ClearEvents();
    // Nothing chosen, nothing typed: each press of the user's names the heading missing.
    Esegui("click frmQuindicineCompleteGaruzziSedi.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{
                              "Scegliere l'intestazione orizzontale o inserire almeno un numero nelle sue caselle !"});
    Esegui("set frmQuindicineCompleteGaruzziSedi.cboOrizz #1\nclick frmQuindicineCompleteGaruzziSedi.cmdTabulato\n");
    ASSERT_EQ(Messaggi().size(), 2u);
    EXPECT_EQ(Messaggi().back(),
              "Scegliere l'intestazione verticale o inserire almeno un numero nelle sue caselle !");
    EXPECT_EQ(platform.EventsOf("MsgBox").back().args.at(2), "Errore");
    auto& f = Finestra<frmQuindicineCompleteGaruzziSedi>();
    EXPECT_EQ(f.ListView1.Count(), 0);
    Esegui("click frmQuindicineCompleteGaruzziSedi.cmdTabella\n");
    EXPECT_EQ(Messaggi().size(), 3u);
    // The window's own recalculations (a wheel, a date step) stay quiet.
    Esegui("set frmQuindicineCompleteGaruzziSedi.chkRuota(2) 1\nclick frmQuindicineCompleteGaruzziSedi.cmdDataPrec\n");
    EXPECT_EQ(Messaggi().size(), 3u) << ::testing::PrintToString(Messaggi());
    // A typed number is a group.
    Esegui("set frmQuindicineCompleteGaruzziSedi.txtVert(3) 7\nclick frmQuindicineCompleteGaruzziSedi.cmdTabella\n");
    EXPECT_EQ(Messaggi().size(), 3u) << ::testing::PrintToString(Messaggi());
    EXPECT_FALSE(f.lblTabella.Cell(2 * 15).Caption.empty());

    // No wheel left: the click warns, and so does each press of the user's, not the window's own
    // recalculation.
    Esegui("set frmQuindicineCompleteGaruzziSedi.chkRuota(2) 0\nset frmQuindicineCompleteGaruzziSedi.chkRuota(1) 0\n");
    const std::size_t avvisi = Messaggi().size();
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota!");
    Esegui("click frmQuindicineCompleteGaruzziSedi.cmdDataPrec\n");
    EXPECT_EQ(Messaggi().size(), avvisi);
    Esegui("click frmQuindicineCompleteGaruzziSedi.cmdCalcola\n");
    ASSERT_EQ(Messaggi().size(), avvisi + 1);
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota!");
    EXPECT_TRUE(f.lblTabella.Cell(2 * 15).Caption.empty());
}

TEST_F(FinestreLunghette, FreeTabulatoWritesNoReportBeforeACalculation) {
    const auto file = dir.path() / "vuoto.txt";
    // Opened, and again after a press that found no heading: the list is empty, no dialog, no file.
    for (const char* prima : {"", "click frmQuindicineCompleteGaruzziSedi.cmdCalcola\n"}) {
        platform.ClearEvents();
        Esegui(std::string("open frmQuindicineCompleteGaruzziSedi\n") + prima + "answer save " + file.string() +
               "\nclick frmQuindicineCompleteGaruzziSedi.cmdPrintToFile\n");
        EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(FinestreLunghette, PairingsByPercentage) {
    Esegui("open frmVediAbbinamentiPercentuale\n");
    EXPECT_EQ(Finestra<frmVediAbbinamentiPercentuale>().cboNumero.Text(), "1");
    EXPECT_EQ(Finestra<frmVediAbbinamentiPercentuale>().cboPercentuale.Text(), "60");
    EXPECT_EQ(Finestra<frmVediAbbinamentiPercentuale>().txtVediAbbinamenti.Text(), "");
    Esegui("open frmVediAbbinamentiPercentuale\nset frmVediAbbinamentiPercentuale.txtDataFine " + Data(115) +
           "\nclick frmVediAbbinamentiPercentuale.cmdCalcola\nset frmVediAbbinamentiPercentuale.cboNumero 12\n"
           "set frmVediAbbinamentiPercentuale.cboPercentuale 10\n");
    auto& f = Finestra<frmVediAbbinamentiPercentuale>();
    std::array<bool, 12> ruote{};
    ruote[1] = true;
    const auto t = common::TabellaLotto(archivio, 1, 120, common::Filtro{});
    const auto c = ConteggiAbbinamenti(t, ruote, 115, 27, 0);
    EXPECT_EQ(f.txtVediAbbinamenti.Text(), ElencoAbbinamenti(c, 12, 1));
    EXPECT_FALSE(f.txtVediAbbinamenti.Text().empty());
    // New draws in the archive: the window's kept indexes are made again.
    auto altro = archivio;
    for (auto& r : altro) std::swap(r.Ruote[0], r.Ruote[1]);
    Lotto(altro);
    Esegui("click frmVediAbbinamentiPercentuale.cmdCalcola\n");
    const auto t2 = common::TabellaLotto(altro, 1, 120, common::Filtro{});
    EXPECT_EQ(f.txtVediAbbinamenti.Text(), ElencoAbbinamenti(ConteggiAbbinamenti(t2, ruote, 115, 27, 0), 12, 1));
    EXPECT_NE(ElencoAbbinamenti(ConteggiAbbinamenti(t2, ruote, 115, 27, 0), 12, 1), ElencoAbbinamenti(c, 12, 1));
    // Another colpi option empties the result.
    Esegui("set frmVediAbbinamentiPercentuale.optColpi(1) 1\nset frmVediAbbinamentiPercentuale.cboNumero 13\n");
    EXPECT_EQ(f.txtVediAbbinamenti.Text(), "");
    // No wheel left: the click warns, and so does the calculation the user asks for.
    platform.ClearEvents();
    Esegui("set frmVediAbbinamentiPercentuale.chkRuota(1) 0\nclick frmVediAbbinamentiPercentuale.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"E' necessario selezionare almeno una ruota!",
                                                    "E' necessario selezionare almeno una ruota!"}));
    EXPECT_EQ(f.txtVediAbbinamenti.Text(), "");
}

} // namespace
