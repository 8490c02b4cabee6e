// The frequency-types window driven as the user drives it: the searches' blocks, the wheels
// they need, the personal formations and their refusals, the description colours.
#include "FrequenzeProva.h"

#include "FinestreProva.h"
#include "RigheStampate.h"
#include "forecast/ambata/frmAmbataFrequenze.h"
#include "script/Runner.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

class AmbataFrequenzeFinestra : public prova::Cartella {
protected:
    void Apri(const std::string& formazioni = {}) {
        Lotto(frequenzeprova::Tre());
        if (!formazioni.empty()) {
            std::filesystem::create_directories(dir / "Datiutente");
            testsupport::WriteFile(dir / "Datiutente/FormazioniPersonali.ind", formazioni);
        }
        finestreprova::RegistraFinestre();
        Esegui("open frmAmbataFrequenze\n"
               "set frmAmbataFrequenze.chkRuota(1) 1\n"
               "set frmAmbataFrequenze.chkRuota(11) 0\n"
               "set frmAmbataFrequenze.DTPickerDa 05/01/2021\n"
               "set frmAmbataFrequenze.DTPickerA 09/01/2021\n"
               "set frmAmbataFrequenze.optPeriodo(3) 1\n"
               "set frmAmbataFrequenze.cboRisultati 2\n");
    }
    forecast::frmAmbataFrequenze& f() { return ui::form<forecast::frmAmbataFrequenze>(); }
};

TEST_F(AmbataFrequenzeFinestra, SearchesAppendTheirBlocks) {
    Apri();
    EXPECT_EQ(f().cboTipoNumeri.ListCount(), 9);
    EXPECT_EQ(f().Label1[0].ForeColor(), 128u);
    Esegui("click frmAmbataFrequenze.cmdCalcola\n");
    EXPECT_EQ(f().Elenco.Righe(), (std::vector<std::string>{"Frequenza di un singolo numero", "Dal 05/01/2021 al 09/01/2021", " ",
                                                            "   1 su BA freq.    3", "   2 su BA freq.    2", " ",
                                                            std::string(80, '-'), " "}));
    // Search 1 needs two wheels: a message and no block.
    Esegui("set frmAmbataFrequenze.optElaborazione(1) 1\nclick frmAmbataFrequenze.cmdCalcola\n");
    EXPECT_EQ(f().Label1[1].ForeColor(), 128u);
    EXPECT_EQ(f().Label1[0].ForeColor(), 0u);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"E' necessario selezionare almeno 2 ruote !"}));
    EXPECT_EQ(f().Elenco.Righe().size(), 8u);
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());

    // k numbers of a decina on Bari, with the group labels written over: the search reads the
    // groups the window chose.
    for (int g = 0; g <= 10; ++g) {
        f().lblDescrizioneFormazione[g].SetCaption("77");
        f().lblDescrizioneFormazione[g].SetToolTipText("77");
        f().lblDescrizioneFormazione[g].SetEnabled(true);
    }
    Esegui("set frmAmbataFrequenze.optElaborazione(7) 1\nset frmAmbataFrequenze.txtNumeriInFormazione 2\n"
           "click frmAmbataFrequenze.cmdCalcola\n");
    const auto righe = f().Elenco.Righe();
    ASSERT_EQ(righe.size(), 8u + 9u);
    EXPECT_EQ(righe[8], "Frequenza di 2 n. in Decina Naturale");
    EXPECT_EQ(righe[11], " Decina Naturale  0:  1. 2. 3. 4. 5. 6. 7. 8. 9.10  su BA  freq.  13");

    const auto file = dir / "freq.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataFrequenze.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    EXPECT_EQ(testo[1], "Quintara - Analisi frequenze ambate");
    EXPECT_EQ(testo.size(), righe.size() + 3);
    // The list shows the lines; written over there, the report keeps the lines as written.
    auto& lista = f().Elenco.lstDisplay;
    ASSERT_EQ(lista.ListCount(), static_cast<int>(righe.size()));
    for (int i = 0; i < lista.ListCount(); ++i) {
        EXPECT_EQ(lista.List(i), righe[static_cast<std::size_t>(i)]);
        lista.SetList(i, "scritta sopra");
    }
    const auto file2 = dir / "freq2.txt";
    Esegui("answer save " + file2.string() + "\nclick frmAmbataFrequenze.cmdPrintToFile\n");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(file2)), testo);
    Esegui("click frmAmbataFrequenze.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "2030");
}

// The search types under their heading, each with its words, the chosen one in dark red; the
// formation type's list beside the last one, whose words it completes.
TEST_F(AmbataFrequenzeFinestra, TheSearchTypesReadAsTheyAreUnderTheirHeading) {
    Apri();
    std::string righe = "dump frmAmbataFrequenze.Label5(1) caption\n";
    for (int i = 0; i <= 7; ++i) righe += "dump frmAmbataFrequenze.Label1(" + std::to_string(i) + ") caption\n";
    EXPECT_EQ(Esegui("set frmAmbataFrequenze.optElaborazione(2) 1\n" + righe),
              "TIPO DI RICERCA :\nFrequenza di 1 singolo numero\nFrequenza di 1 singolo numero in 2 ruote\n"
              "Frequenza di 1 singolo numero in 3 ruote\nFrequenza di 2 numeri (stessa ruota)\n"
              "Frequenza di 2 numeri (ruote diverse)\nFrequenza di 3 numeri (stessa ruota)\n"
              "Frequenza di 3 numeri (ruote diverse)\nFrequenza di              n. in\n");
    EXPECT_EQ(f().Label1[2].ForeColor(), 128u);
    EXPECT_LT(f().Label5.Top() + f().Label5.Height(), f().optElaborazione[0].Top() + 1);
    EXPECT_LE(f().cboTipoNumeri.Top(), f().Label1[7].Top());
    EXPECT_GE(f().cboTipoNumeri.Top() + f().cboTipoNumeri.Height(), f().Label1[7].Top() + f().Label1[7].Height());
    EXPECT_GT(f().cboTipoNumeri.Left(), f().Label1[7].Left() + f().Label1[7].Width());
}

// Esc stops either kind of search, the numbers' and the formation's: the inputs are off while
// it counts, nothing is appended, the inputs come back, and the next search appends the block
// a whole one appends.
TEST_F(AmbataFrequenzeFinestra, EscStopsEitherSearchAndItAppendsNothing) {
    Apri();
    for (const char* scelta :
         {"optElaborazione(0) 1\n", "optElaborazione(7) 1\nset frmAmbataFrequenze.txtNumeriInFormazione 2\n"}) {
        const auto vuota = f().Elenco.Righe();
        Esegui(std::string("set frmAmbataFrequenze.") + scelta + "click frmAmbataFrequenze.cmdCalcola\n");
        const auto prima = f().Elenco.Righe();
        ASSERT_GT(prima.size(), vuota.size()) << scelta;
        const std::string durante = Esegui("during-yield dump frmAmbataFrequenze.cmdCalcola enabled\n"
                                           "during-yield dump frmAmbataFrequenze.chkRuota(1) enabled\n"
                                           "during-yield esc\nclick frmAmbataFrequenze.cmdCalcola\n");
        EXPECT_EQ(durante, "False\nFalse\n") << scelta;
        EXPECT_EQ(f().Elenco.Righe(), prima) << scelta;
        EXPECT_TRUE(f().chkRuota[1].Enabled()) << scelta;
        Esegui("click frmAmbataFrequenze.cmdCalcola\n");
        auto attese = prima;
        attese.insert(attese.end(), prima.begin() + static_cast<std::ptrdiff_t>(vuota.size()), prima.end());
        EXPECT_EQ(f().Elenco.Righe(), attese) << scelta << ": the block of a whole search again";
    }
}

TEST_F(AmbataFrequenzeFinestra, PersonalFormationsAreListedAndChecked) {
    Apri(prova::RecordFormazione("B", "2", {1, 2, 3}) + prova::RecordFormazione("A", "1", {1, 2}) +
         prova::RecordFormazione("B", "1", {1, 2, 3, 4}));
    ASSERT_EQ(f().cboTipoNumeri.ListCount(), 11);
    EXPECT_EQ(f().cboTipoNumeri.List(9), "A");
    EXPECT_EQ(f().cboTipoNumeri.List(10), "B");
    Esegui("set frmAmbataFrequenze.cboTipoNumeri B\n");
    EXPECT_EQ(f().ListViewElementi.Count(), 2);
    EXPECT_EQ(vb::Trim(f().ListViewElementi.Item(1).Text()), "1");
    // The hidden elements list written over: the search reads the elements the window chose.
    for (int i = 1; i <= f().ListViewElementi.Count(); ++i)
        for (auto& cella : f().ListViewElementi.Item(i).cells) cella.Text = "77";
    // Elements of four and three numbers: told once, then counted; four numbers are refused.
    Esegui("set frmAmbataFrequenze.optElaborazione(7) 1\nset frmAmbataFrequenze.txtNumeriInFormazione 2\n"
           "click frmAmbataFrequenze.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Attenzione! Le formazioni selezionate non sono omogenee!"}));
    const auto righe = f().Elenco.Righe();
    ASSERT_GE(righe.size(), 4u);
    EXPECT_EQ(righe[0], "Frequenza di 2 n. in B");
    EXPECT_EQ(righe[3], " B  1:  1. 2. 3. 4  su BA  freq.   7"); // 6 ways in draw 1, 1 in draw 2
    Esegui("set frmAmbataFrequenze.txtNumeriInFormazione 4\nclick frmAmbataFrequenze.cmdCalcola\n");
    ASSERT_EQ(Messaggi().size(), 3u);
    EXPECT_EQ(Messaggi()[2], "Ricerca impossibile! Le formazioni selezionate devono contenere almeno  4 numeri!");
    EXPECT_EQ(f().Elenco.Righe().size(), righe.size());
}

// The personal formations file as the window opens it: a damaged one (34 bytes) is told and the
// window does not open, the file left as it was; a missing one is made empty; two names told
// apart by a leading blank are two entries of the same text, either listing the elements of both.
TEST_F(AmbataFrequenzeFinestra, ThePersonalFormationsFileAsTheWindowOpensIt) {
    const auto file = dir / "Datiutente/FormazioniPersonali.ind";
    std::filesystem::create_directories(dir / "Datiutente");
    testsupport::WriteFile(file, std::string(34, 'x'));
    Lotto(frequenzeprova::Tre());
    finestreprova::RegistraFinestre();
    Esegui("open frmAmbataFrequenze\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Archivio Formazioni non valido!"}));
    EXPECT_EQ(ui::app().FindLoaded("frmAmbataFrequenze"), nullptr) << "the window is not shown";
    EXPECT_EQ(ReadFile(file), std::string(34, 'x'));

    std::filesystem::remove_all(dir / "Datiutente");
    Esegui("open frmAmbataFrequenze\n");
    EXPECT_EQ(Messaggi().size(), 1u) << "nothing more to say";
    EXPECT_EQ(f().cboTipoNumeri.ListCount(), 9);
    ASSERT_TRUE(std::filesystem::exists(file)) << "opening makes the file";
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    Esegui("close frmAmbataFrequenze\n");

    testsupport::WriteFile(file, prova::RecordFormazione("A", "1", {1, 2}) + prova::RecordFormazione(" A", "2", {3, 4}) +
                                     prova::RecordFormazione("A", "3", {5, 6}));
    Esegui("open frmAmbataFrequenze\n");
    ASSERT_EQ(f().cboTipoNumeri.ListCount(), 11);
    EXPECT_EQ(f().cboTipoNumeri.List(9), "A");
    EXPECT_EQ(f().cboTipoNumeri.List(10), "A");
    for (const char* voce : {"#9", "#10"}) {
        Esegui(std::string("set frmAmbataFrequenze.cboTipoNumeri ") + voce + "\n");
        EXPECT_EQ(f().ListViewElementi.Count(), 3) << voce;
    }
}

} // namespace
