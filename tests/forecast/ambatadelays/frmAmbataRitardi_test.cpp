// The ambata delay-types window driven as the user drives it: the block of a run, every
// analysis with its title, the refusals, a stop, the printout, the text file and the
// personal formations.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"
#include "common/StampaProtetta.h"
#include "forecast/ambatadelays/frmAmbataRitardi.h"
#include "shell/MenuTable.h"
#include "ui/App.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace ritardiambatafinestra {

using Righe = std::vector<std::string>;

// Bari and Cagliari over five draws.
std::vector<common::RecordEstrazione> Cinque() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {1, 30, 31, 32, 33}}),
            Estrazione("07/01/2021", {{6, 7, 8, 9, 10}, {34, 35, 36, 37, 38}}),
            Estrazione("09/01/2021", {{1, 11, 12, 13, 14}, {39, 40, 41, 42, 43}}),
            Estrazione("12/01/2021", {{15, 16, 17, 18, 19}, {20, 44, 45, 46, 47}}),
            Estrazione("14/01/2021", {{2, 20, 21, 22, 23}, {48, 49, 50, 51, 52}})};
}

class AmbataRitardiFinestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& archivio, const std::string& formazioni = {}) {
        Lotto(archivio);
        if (!formazioni.empty()) {
            std::filesystem::create_directories(dir / "Datiutente");
            testsupport::WriteFile(dir / "Datiutente/FormazioniPersonali.ind", formazioni);
        }
        finestreprova::RegistraFinestre();
        Esegui("open frmAmbataRitardi\n"
               "set frmAmbataRitardi.chkRuota(1) 1\n"
               "set frmAmbataRitardi.chkRuota(11) 0\n"
               "set frmAmbataRitardi.DTPickerDa " + vb::FormatData(prova::Data(archivio.front())) + "\n"
               "set frmAmbataRitardi.DTPickerA " + vb::FormatData(prova::Data(archivio.back())) + "\n"
               "set frmAmbataRitardi.cboRisultati 2\n");
    }
    forecast::frmAmbataRitardi& f() { return ui::form<forecast::frmAmbataRitardi>(); }
    Righe Lista() { return f().Elenco.Righe(); }
    void Calcola(int opzione, const std::string& prima = {}) {
        Esegui(prima + "set frmAmbataRitardi.optElaborazione(" + std::to_string(opzione) +
               ") 1\nclick frmAmbataRitardi.cmdCalcola\n");
    }
    // Each shown line is the line the printout and the text file take, in the screen's words: the
    // position's degree sign ("in  1° pos." for "in  1' pos.") and a run of one in the singular
    // ("per   1 colpo" for "per   1 colpi"). Answers how many lines named a position and a run of one.
    std::pair<int, int> SchermoComeRighe() {
        const Righe l = Lista();
        EXPECT_EQ(f().Elenco.lstDisplay.ListCount(), static_cast<int>(l.size()));
        int posizioni = 0, uno = 0;
        for (std::size_t i = 0; i < l.size() && static_cast<int>(i) < f().Elenco.lstDisplay.ListCount(); ++i) {
            std::string schermo = l[i];
            const std::size_t apice = schermo.find("' pos.");
            if (apice != std::string::npos) {
                ++posizioni;
                schermo.replace(apice, 1, "\u00b0");
            }
            const std::size_t colpi = schermo.find(" per   1 colpi (");
            if (colpi != std::string::npos) {
                ++uno;
                schermo.replace(colpi, 16, " per   1 colpo (");
            }
            EXPECT_EQ(f().Elenco.lstDisplay.List(static_cast<int>(i)), schermo);
        }
        return {posizioni, uno};
    }
};

TEST_F(AmbataRitardiFinestra, ARunAppendsItsCurrentAndHistoryBlock) {
    Apri(Cinque());
    EXPECT_EQ(f().Caption(), "Ambata - Tipologie di Ritardo");
    EXPECT_EQ(f().Label1[0].ForeColor(), 128u);
    Calcola(0);
    const Righe blocco{"Ritardo cronologico assoluto",
                       "Situazione al 14/01/2021",
                       " ",
                       "  90 su BA rit.    5",
                       "  89 su BA rit.    5",
                       " ",
                       "Ritardo cronologico assoluto - Storico ",
                       " ",
                       "  90 su BA rit.    5  ---> STORICO IN CORSO",
                       "  89 su BA rit.    5  ---> STORICO IN CORSO",
                       " ",
                       std::string(80, '-'),
                       " "};
    EXPECT_EQ(Lista(), blocco);
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
    // A second run piles up; positions chosen are named under each title.
    Esegui("set frmAmbataRitardi.chkPosDet 1\nset frmAmbataRitardi.chkPosizione(1) 1\n");
    Calcola(0);
    ASSERT_EQ(Lista().size(), blocco.size() * 2 + 2);
    EXPECT_EQ(Lista()[blocco.size() + 2], common::ctx().TestoPosizioniDeterminate);
    Esegui("click frmAmbataRitardi.cmdCancellaElenco\n");
    EXPECT_TRUE(Lista().empty());
    Esegui("click frmAmbataRitardi.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "2020");
}

TEST_F(AmbataRitardiFinestra, EveryAnalysisWritesItsTitledBlock) {
    Apri(Cinque());
    Esegui("set frmAmbataRitardi.chkRuota(2) 1\nset frmAmbataRitardi.chkRuota(3) 1\n");
    const std::vector<std::pair<std::string, std::string>> titoli = {
        {"Ritardo cronologico assoluto", "Ritardo cronologico assoluto - Storico "},
        {"Ritardo cronologico assoluto di 1 n. in 2 ruote", "Ritardo cronologico assoluto di 1 n. in 2 ruote - Storico "},
        {"Ritardo cronologico assoluto di 1 n. in 3 ruote", "Ritardo cronologico assoluto di 1 n. in 3 ruote - Storico "},
        {"Ritardo cronologico assoluto 2 numeri stessa ruota", "Ritardo cronologico assoluto 2 numeri stessa ruota - Storico "},
        {"Ritardo cronologico assoluto 2 numeri in ruote diverse", "Ritardo cronologico assoluto 2 numeri in ruote diverse - Storico"},
        {"Ritardo cronologico assoluto 3 numeri stessa ruota", "Ritardo cronologico assoluto 3 numeri stessa ruota - Storico "},
        {"Ritardo cronologico assoluto 3 numeri in ruote diverse", "Ritardo cronologico assoluto 3 numeri in ruote diverse - Storico"},
        {"Somma di  2 ritardi consecutivi", "Somma di  2 ritardi consecutivi - Storico"},
        {"Ritardo di 1 n. in Decina Naturale", "Ritardo di 1 n. in Decina Naturale - Storico"},
        {"Ritardo globale di 1 n. in 2 ruote", "Ritardo globale di 1 n. in 2 ruote - Storico "},
        {"Ritardo globale di 1 n. in 3 ruote", "Ritardo globale di 1 n. in 3 ruote - Storico "},
        {"Isocroni: 1 numero in 2 ruote", "Isocroni: 1 numero in 2 ruote - Storico "},
        {"Isocroni: 1 numero in 3 ruote", "Isocroni: 1 numero in 3 ruote - Storico "},
        {"Ritardo di posizione", "Ritardo di posizione - Storico "},
    };
    for (int opzione = 0; opzione < static_cast<int>(titoli.size()); ++opzione) {
        SCOPED_TRACE(opzione);
        Esegui("click frmAmbataRitardi.cmdCancellaElenco\n");
        Calcola(opzione);
        const Righe l = Lista();
        ASSERT_GE(l.size(), 8u);
        EXPECT_EQ(l.front(), titoli[static_cast<std::size_t>(opzione)].first);
        EXPECT_EQ(l[1], "Situazione al 14/01/2021");
        EXPECT_NE(std::find(l.begin(), l.end(), titoli[static_cast<std::size_t>(opzione)].second), l.end());
        EXPECT_EQ(l[l.size() - 2], std::string(80, '-'));
        EXPECT_EQ(f().Label1[opzione].ForeColor(), 128u);
    }
    EXPECT_TRUE(Messaggi().empty());
    // The isochronous triples say when none is found.
    Esegui("click frmAmbataRitardi.cmdCancellaElenco\n");
    Calcola(12);
    EXPECT_EQ(Lista()[3], "  Nessun risultato utile");
    // The derived position delay needs 250 counted draws before the end with every position.
    Calcola(14);
    EXPECT_EQ(Messaggi(), Righe{"Numero di estrazioni troppo basso per eseguire l'elaborazione!"});
}

TEST_F(AmbataRitardiFinestra, RefusalsLeaveTheListAsItWas) {
    Apri(Cinque());
    struct Caso {
        int opzione;
        std::string impostazioni, messaggio;
    };
    const std::vector<Caso> casi = {
        {1, "", "E' necessario selezionare almeno 2 ruote !"},
        {4, "", "E' necessario selezionare almeno 2 ruote !"},
        {6, "set frmAmbataRitardi.chkRuota(2) 1\n", "E' necessario selezionare almeno 3 ruote !"},
        {7, "set frmAmbataRitardi.txtLivello 1\n", "Inserire un valore uguale o superiore a 2!"},
        {8, "set frmAmbataRitardi.txtNumeriInFormazione 3\nset frmAmbataRitardi.chkPosDet 1\n"
            "set frmAmbataRitardi.chkPosizione(1) 1\n",
         "E' necessario selezionare almeno 3 posizioni estrattive !"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.opzione);
        const auto prima = Messaggi().size();
        Esegui(c.impostazioni);
        Calcola(c.opzione);
        ASSERT_EQ(Messaggi().size(), prima + 1);
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_TRUE(Lista().empty());
        if (c.opzione == 7) {
            EXPECT_EQ(f().ActiveControl(), &f().txtLivello);
        }
    }
}

TEST_F(AmbataRitardiFinestra, AStopKeepsTheCurrentListAlone) {
    Apri(Cinque());
    // The stop is set in the same scenario as the run: a line kept for a later yield
    // belongs to the runner that read it.
    Calcola(0, "during-yield click frmStoppaElaborazioni.cmdStop\n");
    EXPECT_EQ(Lista(), (Righe{"Ritardo cronologico assoluto", "Situazione al 14/01/2021", " ", "  90 su BA rit.    5",
                              "  89 su BA rit.    5", " "}));
    EXPECT_EQ(common::ctx().ElaborazioneAttiva(), 0);
    // The position delay writes nothing before its scan ends.
    Calcola(13, "during-yield click frmStoppaElaborazioni.cmdStop\n");
    EXPECT_EQ(Lista().size(), 6u);
}

TEST_F(AmbataRitardiFinestra, PrintoutAndTextFileCarryThePeriod) {
    Apri(Cinque());
    Calcola(3);
    const Righe l = Lista();
    const std::string testata = "Quintara - Analisi ambate dal 05/01/2021 al 14/01/2021";
    platform.AnswerPrinter(1);
    Esegui("click frmAmbataRitardi.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    ASSERT_GE(stampate.size(), 2 + l.size());
    EXPECT_EQ(stampate[0], testata);
    EXPECT_EQ(vb::RTrim(stampate[2 + 3]), vb::RTrim(l[3]));

    const auto file = dir / "ritardi.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataRitardi.cmdPrintToFile\n");
    Righe attese{std::string(10, ' '), testata, std::string(10, ' ')};
    attese.insert(attese.end(), l.begin(), l.end());
    EXPECT_EQ(prova::RigheCrLf(ReadFile(file)), attese);
}

// Dates changed after a run keep the list: the printout and the text file head it with the
// period of the run that listed its last lines, and say nothing once the list is cleared.
TEST_F(AmbataRitardiFinestra, APrintoutHeadsTheListWithThePeriodOfItsLastRun) {
    Apri(Cinque());
    const auto file = dir / "ritardi.txt";
    const auto testate = [&] {
        std::filesystem::remove(file);
        platform.AnswerPrinter(1);
        Esegui("click frmAmbataRitardi.cmdStampa\nanswer save " + file.string() +
               "\nclick frmAmbataRitardi.cmdPrintToFile\n");
        const auto testo = prova::RigheCrLf(ReadFile(file));
        return Righe{prova::RigheStampate(platform.Documents().back().Pages.at(0)).at(0), testo.at(1)};
    };
    const std::string prima = "Quintara - Analisi ambate dal 05/01/2021 al 14/01/2021";
    Calcola(0);
    Esegui("set frmAmbataRitardi.DTPickerDa 07/01/2021\nset frmAmbataRitardi.DTPickerA 12/01/2021\n");
    EXPECT_EQ(testate(), (Righe{prima, prima}));
    // A run refused keeps the list and its heading; the next run heads the list with its own period.
    Esegui("set frmAmbataRitardi.chkPosDet 1\n");
    for (int p = 1; p <= 5; ++p) Esegui("set frmAmbataRitardi.chkPosizione(" + std::to_string(p) + ") 0\n");
    const std::size_t righe = Lista().size();
    Calcola(0);
    ASSERT_EQ(Lista().size(), righe);
    EXPECT_EQ(testate(), (Righe{prima, prima}));
    Esegui("set frmAmbataRitardi.chkPosDet 0\n");
    Calcola(0);
    const std::string dopo = "Quintara - Analisi ambate dal 07/01/2021 al 12/01/2021";
    EXPECT_EQ(testate(), (Righe{dopo, dopo}));
    const std::size_t documenti = platform.Documents().size(), letti = Messaggi().size();
    std::filesystem::remove(file);
    Esegui("click frmAmbataRitardi.cmdCancellaElenco\n");
    platform.AnswerPrinter(1);
    Esegui("click frmAmbataRitardi.cmdStampa\nanswer save " + file.string() +
           "\nclick frmAmbataRitardi.cmdPrintToFile\n");
    EXPECT_EQ(platform.Documents().size(), documenti);
    EXPECT_FALSE(std::filesystem::exists(file));
    const auto m = Messaggi();
    EXPECT_EQ(std::vector<std::string>(m.begin() + static_cast<std::ptrdiff_t>(letti), m.end()),
              (std::vector<std::string>{common::NullaDaStampare, common::NullaDaStampare}));
}

// The position delay names the drawing position: on screen "in  1° pos.", in the lines the
// printout and the text file take "in  1' pos.". It ranks from the 51st draw on.
TEST_F(AmbataRitardiFinestra, ThePositionDelayShowsItsOrdinalWithTheDegreeSign) {
    Apri(prova::ArchivioCasuale(80, "05/01/2021", 11));
    Calcola(13);
    EXPECT_GT(SchermoComeRighe().first, 0);
}

// A run of one draw in the same position: on screen "per   1 colpo", in the lines the printout
// and the text file take "per   1 colpi". Fifty-one draws rank the last one alone, where
// every run is one draw long.
TEST_F(AmbataRitardiFinestra, ARunOfOneDrawReadsInTheSingularOnScreen) {
    Apri(prova::ArchivioCasuale(51, "05/01/2021", 11));
    Calcola(13);
    ASSERT_GT(SchermoComeRighe().second, 0) << testing::PrintToString(Lista());

    platform.AnswerPrinter(1);
    const auto file = dir / "ritardi.txt";
    Esegui("click frmAmbataRitardi.cmdStampa\nanswer save " + file.string() + "\nclick frmAmbataRitardi.cmdPrintToFile\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    std::string stampate;
    for (const auto& pagina : platform.Documents()[0].Pages)
        for (const std::string& r : prova::RigheStampate(pagina)) stampate += r + "\n";
    for (const std::string& testo : {stampate, ReadFile(file)}) {
        EXPECT_NE(testo.find(" per   1 colpi ("), std::string::npos) << testo;
        EXPECT_EQ(testo.find("colpo"), std::string::npos) << testo;
    }
}

TEST_F(AmbataRitardiFinestra, PersonalFormationsFollowTheBuiltInKinds) {
    Apri(Cinque(), prova::RecordFormazione("Mia", "1", {1, 2}) + prova::RecordFormazione("Mia", "2", {20, 21, 22}));
    ASSERT_EQ(f().cboTipoNumeri.ListCount(), 10);
    Esegui("set frmAmbataRitardi.cboTipoNumeri Mia\n");
    EXPECT_EQ(f().ListViewElementi.Count(), 2);
    // The built-in kinds keep the elements; "Gemelli" leaves one group label.
    Esegui("set frmAmbataRitardi.cboTipoNumeri Gemelli\n");
    EXPECT_EQ(f().ListViewElementi.Count(), 2);
    EXPECT_TRUE(f().lblDescrizioneFormazione[1].Enabled());
    EXPECT_FALSE(f().lblDescrizioneFormazione[0].Enabled());
    // Elements of two and three numbers: told once, then measured with k = 2. The hidden
    // holders written over: the calculation reads the elements the window chose.
    Esegui("set frmAmbataRitardi.cboTipoNumeri Mia\nset frmAmbataRitardi.txtNumeriInFormazione 2\n");
    for (int i = 1; i <= f().ListViewElementi.Count(); ++i)
        for (auto& cella : f().ListViewElementi.Item(i).cells) cella.Text = "77";
    for (int g = 0; g <= 10; ++g) f().lblDescrizioneFormazione[g].SetCaption("77");
    Calcola(8);
    EXPECT_EQ(Messaggi(), Righe{"Attenzione! Le formazioni selezionate non sono omogenee!"});
    const Righe l = Lista();
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0], "Ritardo di 2 n. in Mia");
    // 20 and 21 came out together in the last draw, 1 and 2 in the first.
    EXPECT_EQ(l[3], " Mia  1:  1. 2  su BA  rit.   4");
    EXPECT_EQ(l[4], " Mia  2: 20.21.22  su BA  rit.   0");
}

// A damaged formations file (34 bytes) is told and the window does not open; the file stays.
TEST_F(AmbataRitardiFinestra, ADamagedFormationsFileKeepsTheWindowClosed) {
    const auto file = dir / "Datiutente/FormazioniPersonali.ind";
    std::filesystem::create_directories(dir / "Datiutente");
    testsupport::WriteFile(file, std::string(34, 'x'));
    Lotto(Cinque());
    finestreprova::RegistraFinestre();
    Esegui("open frmAmbataRitardi\n");
    EXPECT_EQ(Messaggi(), Righe{"Archivio Formazioni non valido!"});
    EXPECT_EQ(ui::app().FindLoaded("frmAmbataRitardi"), nullptr);
    EXPECT_EQ(testsupport::ReadFile(file), std::string(34, 'x'));
}

TEST(AmbataRitardiRegistrazione, TheMenuEntryFindsTheWindow) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    bool trovata = false;
    for (const shell::MenuEntry& e : shell::MenuEntries())
        if (std::string(e.window) == "frmAmbataRitardi") {
            trovata = true;
            EXPECT_TRUE(ui::app().HasForm("frmAmbataRitardi"));
        }
    EXPECT_TRUE(trovata);
    ui::app().Reset();
}

} // namespace ritardiambatafinestra
