// The tabulato summary window and its recapitulation driven through the scenario runner: what
// they list, print and write is what the calculations give on the same archive.
#include "PaginaStampabile.h"
#include "RigheStampate.h"
#include "methods/MetodiProva.h"

#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/methods/FinestreMetodi.h"
#include "rational/signals/frmRicapitoloTabulati.h"
#include "rational/signals/frmRiepilogoPR.h"
#include "shell/Windows.h"
#include "support/ColonneLista.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace finestra_riepilogo {

using namespace rational::segnali;

class FinestraRiepilogo : public metodiprova::Finestre {
protected:
    void SetUp() override {
        archivio = metodiprova::Casuale(400, 90, 11, "01/01/1990");
        Apri(archivio);
    }
    // The defaults of a fresh settings file on wheel w, the 10 draws up to draw fine.
    ParametriRiepilogo Predefiniti(int w, std::int32_t fine, Formazione tipo, int gruppo) const {
        ParametriRiepilogo p;
        p.Periodo.Fine = fine;
        p.Periodo.Inizio = fine - 9;
        p.Ruota = w;
        p.Tipo = tipo;
        p.Gruppo = gruppo;
        p.PercentualeVisualizzazione = 10;
        p.SegnalazioneO = 50;
        p.SegnalazioneV = 40;
        return p;
    }
    static std::string Leggi(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string Unite(const std::vector<std::string>& righe) {
        std::string t;
        for (const auto& r : righe) t += r + "\r\n";
        return t;
    }
    metodiprova::Archivio archivio;
};

TEST_F(FinestraRiepilogo, CalculatesStepsStopsOnEscPrintsAndReports) {
    const std::string data = common::DataEstrazione(390);
    Esegui("open frmRiepilogoPR\nset frmRiepilogoPR.chkRuota(4) 1\n"
           "set frmRiepilogoPR.DTPickerA " +
           data +
           "\nset frmRiepilogoPR.cboFormazione Cadenze\n"
           "click frmRiepilogoPR.cmdCalcola\n");
    auto& f = ui::form<frmRiepilogoPR>();
    const auto stato = rational::seguito::ArchivioLotto();
    const Riepilogo atteso = CalcolaRiepilogo(*stato, Predefiniti(4, 390, Formazione::Cadenze, 1));
    ASSERT_FALSE(atteso.Tabulato.empty());
    ASSERT_EQ(f.ListView1.Count(), static_cast<int>(atteso.Tabulato.size()));
    for (std::size_t i = 0; i < atteso.Tabulato.size(); ++i) {
        const auto& voce = f.ListView1.Item(static_cast<int>(i) + 1);
        EXPECT_EQ(voce.Text(), atteso.Tabulato[i].Data.Testo);
        EXPECT_EQ(testsupport::Cella(f.ListView1, static_cast<int>(i) + 1, "Numeri"), atteso.Tabulato[i].Numero.Testo);
        for (std::size_t m = 0; m < atteso.Membri.size(); ++m)
            EXPECT_EQ(voce.SubItem(static_cast<int>(m) + 2), atteso.Tabulato[i].Membri[m].Testo);
    }
    ASSERT_EQ(f.ListViewRiepiloghi.Count(), 4);
    EXPECT_EQ(testsupport::Cella(f.ListViewRiepiloghi, 4, "Numeri"), atteso.Sommario[RigaScompenso].Numero.Testo);
    // The summary is headed as the tabulato: its totals stand under "Numeri".
    const std::string riepilogo = Esegui("dump frmRiepilogoPR.ListViewRiepiloghi\n");
    EXPECT_EQ(riepilogo.substr(0, riepilogo.find('\n')).substr(0, 13), " Data\tNumeri\t") << riepilogo;
    // The group of the decine stays for the cadenze: cadenza 1 is 1, 11, ..., 81.
    EXPECT_EQ(f.ListView1.ColumnHeaders()[2].Text, " 1");
    EXPECT_EQ(f.ListView1.ColumnHeaders()[11].Width, 0);

    // ">" steps to cadenza 2 and calculates at once; "<" twice stops at cadenza 0.
    Esegui("click frmRiepilogoPR.cmdSuccessiva\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  2");
    EXPECT_EQ(f.ListView1.ColumnHeaders()[2].Text, " 2");
    EXPECT_EQ(f.Risultato().Tabulato.size(),
              CalcolaRiepilogo(*stato, Predefiniti(4, 390, Formazione::Cadenze, 2)).Tabulato.size());
    Esegui(
        "click frmRiepilogoPR.cmdPrecedente\nclick frmRiepilogoPR.cmdPrecedente\nclick frmRiepilogoPR.cmdPrecedente\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  0");
    EXPECT_EQ(f.ListView1.ColumnHeaders()[2].Text, "10");

    // An Esc pressed while nothing runs stops nothing of the next run; one pressed during a run
    // stops it, and the stopped run shows nothing and puts its bar back.
    Esegui("click frmRiepilogoPR.cmdCalcola\n");
    const auto completo = f.ListView1.Dump(), sommario = f.ListViewRiepiloghi.Dump();
    ASSERT_GT(f.ListView1.Count(), 0);
    Esegui("esc\nclick frmRiepilogoPR.cmdCalcola\n");
    EXPECT_EQ(f.ListView1.Dump(), completo);
    EXPECT_EQ(f.ListViewRiepiloghi.Dump(), sommario);
    EXPECT_EQ(f.ProgressBar1.Value(), f.ProgressBar1.Max());
    Esegui("during-yield esc\nclick frmRiepilogoPR.cmdCalcola\n");
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 0);
    EXPECT_TRUE(f.Risultato().Tabulato.empty());
    EXPECT_EQ(f.ProgressBar1.Value(), 0);
    EXPECT_TRUE(f.cmdCalcola.Enabled());
    EXPECT_TRUE(f.chkRuota[4].Enabled());

    // Print: title block, heading, rows, rule and summary.
    Esegui("click frmRiepilogoPR.cmdCalcola\nanswer printer 1\nclick frmRiepilogoPR.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    const TestataRiepilogo t = f.Testata();
    for (const std::string& attesa : {RigaPeriodo(t), RigaRicerca(t), std::string(" Cadenza  0"), RigaRegola(9)})
        EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(), [&](const std::string& r) {
            return r.find(vb::Trim(attesa)) != std::string::npos;
        })) << attesa;

    // Report: written, then at the foot with Yes, over it with No, untouched with Cancel.
    const auto file = dir.path() / "riepilogo.txt";
    const std::string uno = Unite(RigheRapportoRiepilogo(t, f.Risultato()));
    Esegui("answer save " + file.string() + "\nclick frmRiepilogoPR.cmdPrintToFile\n");
    EXPECT_EQ(Leggi(file), uno);
    Esegui("answer save " + file.string() + "\nanswer msgbox yes\nclick frmRiepilogoPR.cmdPrintToFile\n");
    EXPECT_EQ(Leggi(file), uno + uno);
    Esegui("answer save " + file.string() + "\nanswer msgbox cancel\nclick frmRiepilogoPR.cmdPrintToFile\n");
    EXPECT_EQ(Leggi(file), uno + uno);
    Esegui("answer save " + file.string() + "\nanswer msgbox no\nclick frmRiepilogoPR.cmdPrintToFile\n");
    EXPECT_EQ(Leggi(file), uno);
    // A file that cannot be written is told.
    const auto cartella = dir.path() / "manca" / "r.txt";
    Esegui("answer save " + cartella.string() + "\nclick frmRiepilogoPR.cmdPrintToFile\n");
    EXPECT_FALSE(std::filesystem::exists(cartella));
    const auto messaggi = Messaggi();
    EXPECT_NE(messaggi.back().find("Impossibile scrivere il file"), std::string::npos);
}

// The text files written at the foot of one another, as every other text-file button's, open in
// the program folder: a bare name answered lands there, not in the folder the program was
// started from.
TEST_F(FinestraRiepilogo, TheTextFilesOfTheSummaryAndOfItsRecapLandInTheProgramFolder) {
    const std::string data = common::DataEstrazione(390);
    struct Caso {
        std::string righe; // what brings the window's rows
        const char* pulsante;
    };
    const Caso casi[] = {
        {"open frmRiepilogoPR\nset frmRiepilogoPR.chkRuota(4) 1\nset frmRiepilogoPR.DTPickerA " + data +
             "\nclick frmRiepilogoPR.cmdCalcola\n",
         "frmRiepilogoPR.cmdPrintToFile"},
        {"click frmRiepilogoPR.cmdRicapitolo(0)\n", "frmRicapitoloTabulati.cmdPrintToFile"},
        // The tendency's list of a book, written at its foot likewise.
        {"open frmDecineComplete\nclick frmDecineComplete.chkRuota(4)\nclick frmDecineComplete.cmdCalcola\n"
         "click frmDecineComplete.cmdTendenzaBreve\n",
         "frmTendenza.cmdPrintToFile"},
    };
    shell::RegisterShellWindows();
    const auto lavoro = std::filesystem::current_path();
    ASSERT_NE(std::filesystem::weakly_canonical(lavoro), std::filesystem::weakly_canonical(dir.path()));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pulsante);
        const std::string nome = std::string("nudo-") + c.pulsante + ".txt";
        Esegui(c.righe + "answer save " + nome + "\nclick " + c.pulsante + "\n");
        ASSERT_FALSE(platform.EventsOf("ShowSave").empty());
        EXPECT_TRUE(std::filesystem::exists(dir.path() / nome));
        EXPECT_FALSE(std::filesystem::exists(lavoro / nome));
        std::filesystem::remove(lavoro / nome);
    }
}

TEST_F(FinestraRiepilogo, ButtonsDuringARunStopItAndTheDateSteps) {
    const std::string data = common::DataEstrazione(390);
    Esegui("open frmRiepilogoPR\nset frmRiepilogoPR.DTPickerA " + data + "\n");
    auto& f = ui::form<frmRiepilogoPR>();
    // A group step while the calculation yields stops it: no second calculation, the group stays,
    // and the stopped run shows nothing.
    Esegui("during-yield click frmRiepilogoPR.cmdSuccessiva\nclick frmRiepilogoPR.cmdCalcola\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Decina  1");
    EXPECT_TRUE(f.Risultato().Sommario.empty());
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 0);
    EXPECT_EQ(f.ProgressBar1.Value(), 0);
    EXPECT_TRUE(f.cboFormazione.Enabled());

    // The date buttons move the picker a draw at a time and empty the lists.
    Esegui("click frmRiepilogoPR.cmdCalcola\nclick frmRiepilogoPR.cmdDataPrec\n");
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), common::DataEstrazione(389));
    EXPECT_EQ(f.ListView1.Count(), 0);
    Esegui("click frmRiepilogoPR.cmdDataSucc\nclick frmRiepilogoPR.cmdDataSucc\n");
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), common::DataEstrazione(391));
    Esegui("click frmRiepilogoPR.cmdUltima\nclick frmRiepilogoPR.cmdDataSucc\n");
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), common::DataEstrazione(400));

    // The close box during a run stops it and the window goes.
    Esegui("during-yield close frmRiepilogoPR\nclick frmRiepilogoPR.cmdCalcola\n");
    EXPECT_FALSE(ui::isLoaded<frmRiepilogoPR>());
}

// A date typed into the picker empties the lists once the picker is left, as the date buttons
// do: no summary of another draw stands beside it or prints under it.
TEST_F(FinestraRiepilogo, ATypedDateEmptiesTheListsOnceThePickerIsLeft) {
    Esegui("open frmRiepilogoPR\n");
    auto& f = ui::form<frmRiepilogoPR>();
    const struct {
        std::string data;
        const char* via; // how the user leaves the picker
    } casi[] = {
        {common::DataEstrazione(350), "leave frmRiepilogoPR.DTPickerA"},
        {common::DataEstrazione(400), "click frmRiepilogoPR.txtNumeroEstrazioni"}, // the last draw
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        Esegui("set frmRiepilogoPR.DTPickerA " + common::DataEstrazione(390) + "\nclick frmRiepilogoPR.cmdCalcola\n");
        ASSERT_GT(f.ListView1.Count(), 0);
        Esegui("type frmRiepilogoPR.DTPickerA " + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(f.ListView1.Count(), 0);
        EXPECT_EQ(f.ListViewRiepiloghi.Count(), 0);
        EXPECT_TRUE(f.Risultato().Sommario.empty());
    }
}

TEST_F(FinestraRiepilogo, PrintBreaksThePageAfter75RowsIn9PointsOrWhereThePageIsFull) {
    // All 90 numbers over 16 draws: 80 rows, calculated as soon as the box is ticked.
    Esegui("open frmRiepilogoPR\nset frmRiepilogoPR.txtNumeroEstrazioni 16\nset frmRiepilogoPR.chk90 1\n"
           "answer printer 1\nclick frmRiepilogoPR.cmdStampa\n");
    auto& f = ui::form<frmRiepilogoPR>();
    ASSERT_EQ(f.Risultato().Tabulato.size(), 80u);
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u);
    auto senzaCoda = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
    const auto prima = prova::RigheStampate(pagine[0]), seconda = prova::RigheStampate(pagine[1]);
    const std::string intestazione = senzaCoda(RigaIntestazione(f.Risultato().Membri));
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    // The printable area of a page of 9 points holds 75 lines: the 9 of the heading and 66 rows,
    // where the page is full before the 75th.
    ASSERT_EQ(prima.size(), 75u);
    EXPECT_EQ(senzaCoda(prima[7]), intestazione);
    EXPECT_EQ(senzaCoda(prima[9]), senzaCoda(RigaRapporto(f.Risultato().Tabulato[0])));
    EXPECT_EQ(senzaCoda(prima[74]), senzaCoda(RigaRapporto(f.Risultato().Tabulato[65])));
    // A further page: a blank line, the heading, a blank line, the last 14 rows, the rule, the summary.
    ASSERT_EQ(seconda.size(), 22u);
    EXPECT_EQ(senzaCoda(seconda[1]), intestazione);
    EXPECT_EQ(senzaCoda(seconda[2]), "");
    EXPECT_EQ(senzaCoda(seconda[3]), senzaCoda(RigaRapporto(f.Risultato().Tabulato[66])));
    EXPECT_EQ(seconda[17], RigaRegola(10));
    EXPECT_EQ(senzaCoda(seconda[21]).substr(0, 10), " Scompenso");
}

TEST_F(FinestraRiepilogo, RecapPrintHolds53RowsOnTheFirstPageAnd59OnTheOthersAtMost) {
    // No minimum sum: every member of the nine decine on one wheel, 90 rows.
    Esegui("open frmRiepilogoPR\nclick frmRiepilogoPR.cmdRicapitolo(0)\nanswer printer 1\n"
           "click frmRicapitoloTabulati.cmdStampa\n");
    ASSERT_EQ(ui::form<frmRicapitoloTabulati>().ListView1.Count(), 90);
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u);
    const auto prima = prova::RigheStampate(pagine[0]), seconda = prova::RigheStampate(pagine[1]);
    // The printable area of a page of Courier New 12 holds 56 lines: the heading's 9 and 47 rows,
    // where the page is full before the 53rd.
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    EXPECT_EQ(prima.size(), 9u + 47u);
    EXPECT_EQ(prima[7], IntestazioneRicapitolo);
    EXPECT_EQ(seconda.size(), 3u + 43u);
    EXPECT_EQ(seconda[1], IntestazioneRicapitolo);
}

// A shown label that ends in ":" introduces what stands right of it on its line, in its frame.
TEST_F(FinestraRiepilogo, EveryLabelEndingInAColonHasSomethingBesideIt) {
    Esegui("open frmRiepilogoPR\n");
    const auto& controlli = ui::form<frmRiepilogoPR>().Controls();
    const auto mostrato = [](const ui::Control* c) {
        for (; c; c = c->Container())
            if (!c->Visible()) return false;
        return true;
    };
    for (const ui::Control* l : controlli) {
        if (l->kind() != ui::Kind::Label || !mostrato(l) || l->Caption().empty() || l->Caption().back() != ':') continue;
        const bool accanto = std::any_of(controlli.begin(), controlli.end(), [&](const ui::Control* c) {
            return c != l && mostrato(c) && c->Container() == l->Container() && c->Left() >= l->Left() + l->Width() - 60 &&
                   c->Top() < l->Top() + l->Height() && l->Top() < c->Top() + c->Height() &&
                   c->Left() < l->Left() + l->Width() + 1500;
        });
        EXPECT_TRUE(accanto) << l->Name() << "(" << l->Index() << ") \"" << l->Caption() << "\" stands alone";
    }
}

TEST_F(FinestraRiepilogo, SettingsAndNumberOfDraws) {
    Esegui("open frmRiepilogoPR\nset frmRiepilogoPR.txtNumeroEstrazioni 0\nset frmRiepilogoPR.optColpi(2) 1\n"
           "set frmRiepilogoPR.cboFormazione \"Quindicine (libro)\"\nclick frmRiepilogoPR.cmdCalcola\n");
    auto& f = ui::form<frmRiepilogoPR>();
    EXPECT_EQ(Messaggi().back(), "Inserire la quantit\xC3\xA0 di estrazioni!");
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.ListViewRiepiloghi.Count(), 4);
    EXPECT_FALSE(f.chkTipoAnalisi.Enabled());
    // Stored at unload, loaded again.
    Esegui("set frmRiepilogoPR.txtNumeroEstrazioni 12\nclose frmRiepilogoPR\nopen frmRiepilogoPR\n");
    auto& g = ui::form<frmRiepilogoPR>();
    EXPECT_EQ(g.txtNumeroEstrazioni.Text(), "12");
    EXPECT_TRUE(g.optColpi[2].Value());
    EXPECT_EQ(g.PercentualeSegnalazioneO, 50);
    EXPECT_EQ(g.PercentualeSegnalazioneV, 40);
}

TEST_F(FinestraRiepilogo, KindChangesKeepAValidGroupAndSettingsThatCannotApplyAreSkipped) {
    common::ScriviImpostazioni("RiepilogoPR", {{"LimiteColpi", "7"}});
    common::ScriviImpostazioni("RiepilogoPR", {{"PercentualeSegnalataO", "x"}});
    Esegui("open frmRiepilogoPR\n");
    auto& f = ui::form<frmRiepilogoPR>();
    EXPECT_TRUE(f.optColpi[0].Value());
    // A percentage stored as no item of its list is the default's, never an empty box.
    EXPECT_EQ(f.PercentualeSegnalazioneO, 50);
    EXPECT_EQ(f.cboPercentualeSegnalazione[0].Text(), "50");
    EXPECT_EQ(f.PercentualeSegnalazioneV, 40);
    EXPECT_EQ(f.PercentualeVisualizzazione, 10);
    EXPECT_TRUE(ui::Spuntata(f.chkNumeriOrdinati));
    EXPECT_TRUE(ui::Spuntata(f.chkResetSegnalazioni));

    // Each step: the script line, then the label and the first member heading it leaves.
    struct Passo {
        std::string riga, etichetta, primo;
    } passi[] = {
        {"click frmRiepilogoPR.cmdSuccessiva\nclick frmRiepilogoPR.cmdSuccessiva", "Decina  3", "21"},
        {"set frmRiepilogoPR.cboFormazione Quindicine", "Quindicina  3", "31"},
        {"set frmRiepilogoPR.cboFormazione \"Sestine Lumira\"", "Sestina Lumira  3", " 3"},
        {std::string("click frmRiepilogoPR.cmdSuccessiva\n") + "click frmRiepilogoPR.cmdSuccessiva\n" +
             "click frmRiepilogoPR.cmdSuccessiva\nclick frmRiepilogoPR.cmdSuccessiva\n" +
             "click frmRiepilogoPR.cmdSuccessiva\nclick frmRiepilogoPR.cmdSuccessiva\n" +
             "click frmRiepilogoPR.cmdSuccessiva\nclick frmRiepilogoPR.cmdSuccessiva\n" +
             "click frmRiepilogoPR.cmdSuccessiva",
         "Sestina Lumira 12", "12"},
        {"set frmRiepilogoPR.cboFormazione Cadenze", "Cadenza  0", "10"},
        {"set frmRiepilogoPR.cboFormazione \"Sestine Lumira\"", "Sestina Lumira  1", " 1"},
        {"set frmRiepilogoPR.cboFormazione Figure", "Figura  1", " 1"},
    };
    for (const auto& p : passi) {
        Esegui(p.riga + "\n");
        EXPECT_EQ(f.lblDescrizioneDecina.Caption(), p.etichetta) << p.riga;
        EXPECT_EQ(f.ListView1.ColumnHeaders()[2].Text, p.primo) << p.riga;
    }
    EXPECT_EQ(f.ListView1.ColumnHeaders()[11].Text, "82");

    // The book unticks and disables the analysis of the outing draw; another kind gives it back unticked.
    Esegui("set frmRiepilogoPR.chkTipoAnalisi 1\nset frmRiepilogoPR.cboFormazione \"Quindicine (libro)\"\n");
    EXPECT_FALSE(f.chkTipoAnalisi.Enabled());
    EXPECT_FALSE(ui::Spuntata(f.chkTipoAnalisi));
    Esegui("set frmRiepilogoPR.cboFormazione Decine\n");
    EXPECT_TRUE(f.chkTipoAnalisi.Enabled());
    EXPECT_FALSE(ui::Spuntata(f.chkTipoAnalisi));

    // "<" from the first draw stays there.
    Esegui("set frmRiepilogoPR.DTPickerA " + common::DataEstrazione(1) + "\nclick frmRiepilogoPR.cmdDataPrec\n");
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), common::DataEstrazione(1));
}

TEST_F(FinestraRiepilogo, ARecapitulationWithAnInputRefusedDoesNotStart) {
    // No draws to list, or an end date past the archive: the message, and no recap window.
    struct Caso {
        std::string riga, messaggio;
    } casi[] = {
        {"set frmRiepilogoPR.DTPickerA 01/01/2099", "La data non pu\xC3\xB2 essere superiore"},
        {"set frmRiepilogoPR.txtNumeroEstrazioni 0", "Inserire la quantit\xC3\xA0 di estrazioni!"},
    };
    for (const auto& c : casi) {
        Esegui("open frmRiepilogoPR\n" + c.riga + "\nclick frmRiepilogoPR.cmdRicapitolo(1)\n");
        EXPECT_NE(Messaggi().back().find(c.messaggio), std::string::npos) << c.riga;
        EXPECT_FALSE(ui::isLoaded<frmRicapitoloTabulati>()) << c.riga;
        EXPECT_FALSE(ui::form<frmRiepilogoPR>().RicapitoloInCorso);
        Esegui("close frmRiepilogoPR\n");
    }
}

TEST_F(FinestraRiepilogo, RecapitulationOverOneWheelAndOverAll) {
    const std::string data = common::DataEstrazione(395);
    Esegui("open frmRiepilogoPR\nset frmRiepilogoPR.chkRuota(3) 1\nset frmRiepilogoPR.DTPickerA " + data +
           "\nset frmRiepilogoPR.cboFormazione Quindicine\nset frmRiepilogoPR.txtSommaMinima 30\n"
           "click frmRiepilogoPR.cmdRicapitolo(0)\n");
    const auto stato = rational::seguito::ArchivioLotto();
    auto p = Predefiniti(3, 395, Formazione::Quindicine, 1);
    p.SommaMinima = 30;
    auto confronta = [&](const std::vector<int>& ruote) {
        const auto attese = CalcolaRicapitolo(*stato, p, ruote).Righe;
        auto& r = ui::form<frmRicapitoloTabulati>();
        ASSERT_FALSE(attese.empty());
        ASSERT_EQ(r.ListView1.Count(), static_cast<int>(attese.size()));
        for (std::size_t i = 0; i < attese.size(); ++i) {
            const auto& voce = r.ListView1.Item(static_cast<int>(i) + 1);
            const auto celle = CelleRicapitolo(attese[i]);
            EXPECT_EQ(voce.Text(), " " + rational::metodi::SiglaRuota(attese[i].Ruota));
            for (std::size_t c = 0; c < celle.size(); ++c) EXPECT_EQ(voce.SubItem(static_cast<int>(c) + 1), celle[c]);
        }
    };
    confronta({3});
    auto& f = ui::form<frmRiepilogoPR>();
    auto& r = ui::form<frmRicapitoloTabulati>();
    EXPECT_EQ(r.Caption(), " Ricapitolo Tabulati Previsionistica Razionale Quindicine");
    EXPECT_EQ(r.ProgressBar1.Max(), 6);
    EXPECT_FALSE(f.RicapitoloInCorso);
    EXPECT_EQ(f.RuotaCorrente, 3);
    EXPECT_EQ(f.GruppoConsiderato, 1);
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_TRUE(f.ListView1.Visible());

    Esegui("click frmRiepilogoPR.cmdRicapitolo(1)\n");
    confronta({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(r.ProgressBar1.Max(), 66);

    // Esc stops after the wheel in progress: Bari's rows alone.
    Esegui("during-yield esc\nclick frmRiepilogoPR.cmdRicapitolo(1)\n");
    confronta({1});

    // The imbalance column sorts by value through its key; each click flips the order.
    Esegui("click frmRiepilogoPR.cmdRicapitolo(1)\ncolumn frmRicapitoloTabulati.ListView1 6\n");
    const auto ordinate = r.Righe();
    for (std::size_t i = 1; i < ordinate.size(); ++i)
        EXPECT_GE(ordinate[i - 1].Scompenso.Valore, ordinate[i].Scompenso.Valore);
    Esegui("column frmRicapitoloTabulati.ListView1 6\n");
    const auto crescenti = r.Righe();
    for (std::size_t i = 1; i < crescenti.size(); ++i)
        EXPECT_LE(crescenti[i - 1].Scompenso.Valore, crescenti[i].Scompenso.Valore);

    // Print and report in the list's order, with the summary window's option lines and the title
    // the recapitulation was given, whatever the window's caption became since.
    const std::string titolo = r.Caption();
    r.SetCaption("altro titolo");
    Esegui("answer printer 1\nclick frmRicapitoloTabulati.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(), [](const std::string& x) {
        return x.find("Somma valori minima da visualizzare 30 con n. stessa quindic. di appartenenza") !=
               std::string::npos;
    }));
    const auto file = dir.path() / "ricapitolo.txt";
    Esegui("answer save " + file.string() + "\nclick frmRicapitoloTabulati.cmdPrintToFile\n");
    std::vector<std::vector<std::string>> testi;
    for (const auto& x : crescenti) testi.push_back(TestiRicapitolo(rational::metodi::SiglaRuota(x.Ruota), x));
    EXPECT_EQ(stampate.at(1), titolo);
    EXPECT_EQ(Leggi(file), Unite(RigheRapportoRicapitolo(titolo, f.Testata(), Formazione::Quindicine, testi)));
}

// The group stepped to and the one the headings name are the window's, not its label's text.
TEST_F(FinestraRiepilogo, StepsAndHeadingsTakeTheGroupChosenNotTheLabel) {
    Esegui("open frmRiepilogoPR\nset frmRiepilogoPR.chkRuota(4) 1\nset frmRiepilogoPR.cboFormazione Cadenze\n"
           "click frmRiepilogoPR.cmdSuccessiva\n");
    auto& f = ui::form<frmRiepilogoPR>();
    ASSERT_EQ(f.GruppoConsiderato, 2);
    f.lblDescrizioneDecina.SetCaption("Cadenza  7");
    EXPECT_EQ(f.Testata().Gruppo, "Cadenza  2");
    Esegui("click frmRiepilogoPR.cmdSuccessiva\n");
    EXPECT_EQ(f.GruppoConsiderato, 3);
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  3");
}

// A wheel that did not draw: Bari misses three of the last ten draws (and a few more at random),
// the Nazionale begins at draw 151. Such a draw lengthens no delay and is no draw without the
// number, in the summary's "Ritardo" and "Scompenso" rows and in the recapitulation of the wheel.
class RiepilogoRuotaConBuchi : public metodiprova::Finestre {
protected:
    void SetUp() override {
        archivio = metodiprova::Casuale(160, 90, 5, "01/01/1990");
        for (std::int32_t d : {150, 156, 158}) std::fill_n(archivio[static_cast<std::size_t>(d - 1)].Ruote[0], 5, 0);
        for (std::int32_t d = 1; d <= 150; ++d) std::fill_n(archivio[static_cast<std::size_t>(d - 1)].Ruote[10], 5, 0);
        Apri(archivio);
    }
    bool Estratta(std::int32_t d, int w) const {
        for (int q = 0; q < 5; ++q)
            if (metodiprova::Num(archivio, d, w, q) != 0) return true;
        return false;
    }
    // The delay over the draws T to T - 500 and the imbalance over the last 36 outings, counting
    // only the draws the wheel drew.
    std::string Ritardo(int w, std::int32_t T, int n) const {
        for (std::int32_t E = T, lette = 0; E >= std::max(1, T - 500); --E) {
            if (!Estratta(E, w)) continue;
            if (metodiprova::Esce(archivio, E, w, n)) return std::to_string(lette);
            ++lette;
        }
        return "-1";
    }
    int Scompenso(int w, std::int32_t T, int n) const {
        int presenze = 0, assenze = 0;
        for (std::int32_t E = T; E >= 1 && presenze < 36; --E)
            if (Estratta(E, w)) (metodiprova::Esce(archivio, E, w, n) ? presenze : assenze)++;
        return 17 * presenze - assenze;
    }
    static std::string ConSegno(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }
    metodiprova::Archivio archivio;
};

TEST_F(RiepilogoRuotaConBuchi, DrawsTheWheelDidNotDrawCountForNothing) {
    for (const int w : {1, 11}) {
        SCOPED_TRACE(w);
        Esegui("open frmRiepilogoPR\nset frmRiepilogoPR.chkRuota(" + std::to_string(w) +
               ") 1\nset frmRiepilogoPR.DTPickerA " + common::DataEstrazione(160) +
               "\nset frmRiepilogoPR.cboFormazione Decine\nclick frmRiepilogoPR.cmdCalcola\n");
        auto& f = ui::form<frmRiepilogoPR>();
        const ui::ListView& sommario = f.ListViewRiepiloghi;
        ASSERT_EQ(sommario.Count(), 4);
        ASSERT_EQ(sommario.CellText(3, 0), "Ritardo");
        ASSERT_EQ(sommario.CellText(4, 0), "Scompenso");
        int minimo = INT32_MAX, totale = 0;
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(sommario.CellText(3, n + 1), Ritardo(w, 160, n)) << n;
            EXPECT_EQ(sommario.CellText(4, n + 1), ConSegno(Scompenso(w, 160, n))) << n;
            minimo = std::min(minimo, std::stoi(Ritardo(w, 160, n)));
            totale += Scompenso(w, 160, n);
        }
        EXPECT_EQ(sommario.CellText(3, 1), "Tutti  " + std::to_string(minimo));
        EXPECT_EQ(sommario.CellText(4, 1), (totale >= 0 ? "+" : "") + std::to_string(totale));

        // The recapitulation of the wheel: the nine decine, every number with its own scans.
        Esegui("click frmRiepilogoPR.cmdRicapitolo(0)\n");
        const ui::ListView& ricapitolo = ui::form<frmRicapitoloTabulati>().ListView1;
        ASSERT_EQ(ricapitolo.Count(), 90);
        for (int r = 1; r <= 90; ++r) {
            const int n = static_cast<int>(vb::Val(testsupport::Cella(ricapitolo, r, "Numero")));
            EXPECT_EQ(vb::Trim(testsupport::Cella(ricapitolo, r, "Ritardo")), Ritardo(w, 160, n)) << n;
            EXPECT_EQ(testsupport::Cella(ricapitolo, r, "Scompenso"), ConSegno(Scompenso(w, 160, n))) << n;
        }
        Esegui("close frmRicapitoloTabulati\nclose frmRiepilogoPR\n");
    }
}

} // namespace finestra_riepilogo
