#include "ArchiviProva.h"

#include "common/BarraAvanzamento.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/RisultatoCorsa.h"
#include "common/StampaProtetta.h"
#include "common/Windows.h"
#include "common/frmElaborazioni.h"
#include "common/frmStoppaElaborazioni.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Platform.h"

#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace common;

namespace {

// A window that counts up to 1000 through the runner, one row per step.
class frmConta : public ui::Form {
public:
    explicit frmConta(const char* nome = "frmConta") : ui::Form(nome) {
        Move(3000, 3000, 6000, 4000);
        cmdCalcola.Click = [this] { Calcola(); };
        chkOpzione.SetEnabled(false); // an input already off stays off after the run
    }
    ui::CommandButton cmdCalcola{*this, "cmdCalcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile"};
    ui::TextBox txtValore{*this, "txtValore"};
    ui::CheckBox chkOpzione{*this, "chkOpzione"};
    BarraAvanzamento ProgressBar1{*this, {}};

    OpzioniEsecuzione opzioni;
    std::function<void(int passo)> aOgniPasso = [](int) {};
    Esito<std::vector<int>> esito;

    void Calcola() {
        opzioni.Ingressi = {&cmdCalcola, &txtValore, &chkOpzione};
        opzioni.Barra = &ProgressBar1;
        ProgressBar1.SetMax(1000);
        esito = Esegui(*this, opzioni, [this](Esecuzione& e) {
            std::vector<int> righe;
            for (int passo = 0; passo < 1000; ++passo) {
                aOgniPasso(passo);
                if (e.Stop()) break;
                righe.push_back(passo);
                e.Progresso(passo);
            }
            return righe;
        });
    }
};

class Runner : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        RegisterCommonWindows();
        f = &ui::form<frmConta>();
        f->Show();
    }
    frmConta* f = nullptr;
};

// The runner is the one record of a running calculation: the window reads it as running from
// the start until its inputs come back, and as ended by the time its own rule gives them back.
TEST_F(Runner, TheWindowReadsItsCalculationAsRunningFromTheRunnerAlone) {
    auto& altra = ui::app().Adopt(std::make_unique<frmConta>("frmAltraConta"));
    std::vector<bool> allInizio, durante, allaFine;
    f->opzioni.Abilita = [&](bool abilita) {
        (abilita ? allaFine : allInizio) = {Esecuzione::InCorso(*f), Esecuzione::InCorso(altra), Esecuzione::InCorso()};
    };
    f->aOgniPasso = [&](int passo) {
        if (passo == 1) durante = {Esecuzione::InCorso(*f), Esecuzione::InCorso(altra), Esecuzione::InCorso()};
    };
    EXPECT_FALSE(Esecuzione::InCorso(*f));
    f->cmdCalcola.UserClick();
    EXPECT_EQ(allInizio, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(durante, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(allaFine, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Esecuzione::InCorso(*f));
    EXPECT_TRUE(ctx().FinestreInCalcolo.empty());
}

TEST_F(Runner, InputsAreOffWhileItRunsAndBackAsTheyWereAfter) {
    std::vector<bool> durante;
    f->aOgniPasso = [&](int passo) {
        if (passo == 1)
            durante = {f->cmdCalcola.Enabled(), f->txtValore.Enabled(), f->chkOpzione.Enabled(),
                       f->cmdStampa.Enabled()};
    };
    f->cmdCalcola.UserClick();
    EXPECT_EQ(durante, (std::vector<bool>{false, false, false, true})) << "only the inputs named go off";
    EXPECT_TRUE(f->esito.Avviata);
    EXPECT_FALSE(f->esito.Fermata);
    EXPECT_EQ(f->esito.Righe.size(), 1000u);
    EXPECT_EQ(f->ProgressBar1.Value(), 999);
    EXPECT_TRUE(f->cmdCalcola.Enabled());
    EXPECT_TRUE(f->txtValore.Enabled());
    EXPECT_FALSE(f->chkOpzione.Enabled());
    EXPECT_TRUE(ctx().FinestreInCalcolo.empty());

    // An error out of the calculation puts everything back as well.
    EXPECT_THROW(common::Esegui(*f, f->opzioni, [](Esecuzione&) -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_TRUE(f->cmdCalcola.Enabled());
    EXPECT_FALSE(Esecuzione::InCorso());
}

// A calculation that cannot get its memory ends as a stop with no rows, the window usable
// again by the time the user reads why, in a box the window titles; it is never reported as an
// unexpected error, and the next run goes as usual.
TEST_F(Runner, ACalculationOutOfMemorySaysSoAndLeavesTheWindowUsable) {
    f->SetCaption("Conta");
    f->opzioni.Stop = FinestraStop::Annulla;
    f->aOgniPasso = [](int passo) {
        if (passo == 10) throw std::bad_alloc();
    };
    f->cmdCalcola.UserClick();
    EXPECT_TRUE(f->esito.Avviata);
    EXPECT_TRUE(f->esito.Fermata);
    EXPECT_TRUE(f->esito.MemoriaEsaurita);
    EXPECT_TRUE(f->esito.Righe.empty());
    const auto avvisi = platform.EventsOf("MsgBox");
    ASSERT_FALSE(avvisi.empty());
    EXPECT_EQ(avvisi.back().args.at(0), MemoriaInsufficienteCalcolo);
    EXPECT_EQ(avvisi.back().args.at(2), "Conta") << "titled by the window";
    for (const auto& a : avvisi) EXPECT_EQ(std::find(a.args.begin(), a.args.end(), "Errore inatteso"), a.args.end());
    EXPECT_TRUE(f->cmdCalcola.Enabled());
    EXPECT_TRUE(f->txtValore.Enabled());
    EXPECT_FALSE(Esecuzione::InCorso());
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);
    EXPECT_EQ(ctx().ElaborazioneInCorso(), 0);

    f->aOgniPasso = [](int) {};
    f->cmdCalcola.UserClick();
    EXPECT_FALSE(f->esito.MemoriaEsaurita);
    EXPECT_EQ(f->esito.Righe.size(), 1000u);
}

// A window that names no inputs gets every one of them off for the run (a stop button it
// names stays usable, even inside a frame), and each back as it was; the results on show
// (labels, lists, the bar) stay live.
TEST_F(Runner, NamingNoInputsDisablesThemAllButWhatStays) {
    class frmTutti : public ui::Form {
    public:
        frmTutti() : ui::Form("frmTutti") {}
        ui::Frame fraScelte{*this, "fraScelte"};
        ui::OptionButton optA{&fraScelte, "optA"};
        ui::CommandButton cmdStop{&fraScelte, "cmdStop"};
        ui::ComboBox cboTipo{*this, "cboTipo"};
        ui::DatePicker DTPickerA{*this, "DTPickerA"};
        ui::UpDown UpDown1{*this, "UpDown1"};
        ui::ListBox lstElenco{*this, "lstElenco"};
        ui::Label lblEsito{*this, "lblEsito"};
        ui::ListView ListView1{*this, "ListView1"};
    };
    auto& w = static_cast<frmTutti&>(ui::app().Adopt(std::make_unique<frmTutti>()));
    w.UpDown1.SetEnabled(false);
    OpzioniEsecuzione o;
    o.Restano = {&w.cmdStop};
    std::vector<bool> durante;
    common::Esegui(w, o, [&](Esecuzione&) {
        durante = {w.optA.Enabled(),     w.cboTipo.Enabled(),  w.DTPickerA.Enabled(), w.UpDown1.Enabled(),
                   w.lstElenco.Enabled(), w.cmdStop.Enabled(), w.fraScelte.Enabled(), w.lblEsito.Enabled(),
                   w.ListView1.Enabled()};
        return 0;
    });
    EXPECT_EQ(durante, (std::vector<bool>{false, false, false, false, false, true, true, true, true}));
    EXPECT_TRUE(w.optA.Enabled() && w.cboTipo.Enabled() && w.DTPickerA.Enabled() && w.lstElenco.Enabled());
    EXPECT_FALSE(w.UpDown1.Enabled()) << "an input off before the run stays off";

    // A window whose inputs stay as they are says so.
    o.IngressiLiberi = true;
    common::Esegui(w, o, [&](Esecuzione&) {
        durante = {w.optA.Enabled(), w.cboTipo.Enabled()};
        return 0;
    });
    EXPECT_EQ(durante, (std::vector<bool>{true, true}));
}

// Every way of stopping ends the loop at the next check and keeps the rows found so far.
TEST_F(Runner, EachStopKeepsTheRowsSoFar) {
    struct Caso {
        const char* nome;
        FinestraStop finestra;
        bool esc;
        std::function<void(frmConta&, ui::HeadlessPlatform&)> ferma;
    } casi[] = {
        {"stop window button", FinestraStop::Stoppa, false,
         [](frmConta&, ui::HeadlessPlatform&) {
             static_cast<frmStoppaElaborazioni*>(ui::app().FindLoaded("frmStoppaElaborazioni"))->cmdStop.UserClick();
         }},
        {"search window button", FinestraStop::Annulla, false,
         [](frmConta&, ui::HeadlessPlatform&) {
             static_cast<frmElaborazioni*>(ui::app().FindLoaded("frmElaborazioni"))->cmdStop.UserClick();
         }},
        {"Esc", FinestraStop::Nessuna, true, [](frmConta&, ui::HeadlessPlatform& p) { p.PressEsc(); }},
        {"the search flag raised elsewhere", FinestraStop::Guardia, false,
         [](frmConta&, ui::HeadlessPlatform&) { ctx().ElaborazioneAnnullata = true; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        f->opzioni.Stop = c.finestra;
        f->opzioni.Esc = c.esc;
        f->opzioni.Descrizione = "Analisi estrazioni...";
        f->aOgniPasso = [&](int passo) {
            if (passo == 7) c.ferma(*f, platform);
        };
        f->cmdCalcola.UserClick();
        EXPECT_TRUE(f->esito.Fermata);
        EXPECT_EQ(f->esito.Righe, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);
        EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);
        EXPECT_EQ(ctx().ElaborazioneAttiva() + ctx().ElaborazioneInCorso(), 0);
        EXPECT_TRUE(ctx().FinestreInCalcolo.empty());
    }

    // An Esc pressed before the run, or where Esc is not a stop, stops nothing.
    f->opzioni.Stop = FinestraStop::Nessuna;
    f->aOgniPasso = [](int) {};
    platform.PressEsc();
    f->cmdCalcola.UserClick();
    EXPECT_EQ(f->esito.Righe.size(), 1000u);
    f->opzioni.Esc = false;
    f->aOgniPasso = [&](int passo) {
        if (passo == 3) platform.PressEsc();
    };
    f->cmdCalcola.UserClick();
    EXPECT_FALSE(f->esito.Fermata);
}

TEST_F(Runner, OneCalculationAtATimeProgramWide) {
    auto& altra = ui::app().Adopt(std::make_unique<frmConta>("frmAltra"));
    altra.Show();
    int avviiDurante = 0;
    f->aOgniPasso = [&](int passo) {
        if (passo == 2) {
            static_cast<frmConta&>(altra).cmdCalcola.UserClick();
            avviiDurante = static_cast<frmConta&>(altra).esito.Avviata ? 1 : 0;
        }
    };
    f->cmdCalcola.UserClick();
    EXPECT_EQ(avviiDurante, 0) << "the other window's calculation waits for none and does not start";
    EXPECT_TRUE(static_cast<frmConta&>(altra).esito.Righe.empty());
    EXPECT_EQ(f->esito.Righe.size(), 1000u);
    static_cast<frmConta&>(altra).cmdCalcola.UserClick();
    EXPECT_EQ(static_cast<frmConta&>(altra).esito.Righe.size(), 1000u) << "once the first has ended it runs";
}

TEST_F(Runner, TheCloseBoxBecomesAStopAndTheWindowGoesAfterwards) {
    f->opzioni.Stop = FinestraStop::Stoppa;
    f->opzioni.DisabilitaStampaAlloStop = true;
    bool caricataDurante = false;
    f->aOgniPasso = [&](int passo) {
        if (passo == 4) {
            f->UserClose();
            caricataDurante = f->Loaded();
        }
    };
    std::vector<int> righe;
    f->cmdCalcola.Click = [&] {
        f->Calcola();
        righe = f->esito.Righe;
        EXPECT_FALSE(f->cmdStampa.Enabled());
        EXPECT_EQ(f->ProgressBar1.Value(), 0);
    };
    f->cmdCalcola.UserClick();
    EXPECT_TRUE(caricataDurante);
    EXPECT_EQ(righe, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(ui::isLoaded<frmConta>());
    EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);
}

} // namespace

// What the window gives out of the run before goes as a run starts: a run stopped before it
// showed anything leaves nothing to print or write, and the outputs of a window holding no run
// say so before any dialog. A run that ends keeps what the window keeps of it.
TEST_F(Runner, ARunTakesAwayWhatTheWindowGaveOutOfTheRunBefore) {
    common::RisultatoCorsa<std::string> corsa;
    corsa.Tieni("la corsa di prima");
    f->opzioni.Esc = true;
    f->opzioni.Risultato = &corsa;
    bool vuotoDurante = false;
    f->aOgniPasso = [&](int passo) {
        vuotoDurante = corsa.Vuoto();
        if (passo == 5) platform.PressEsc();
    };
    f->cmdCalcola.UserClick();
    EXPECT_TRUE(f->esito.Fermata);
    EXPECT_TRUE(vuotoDurante);
    EXPECT_TRUE(corsa.Vuoto());

    // Its outputs refuse before the printer or the save dialog.
    platform.AnswerPrinter(1);
    platform.AnswerSave((dir / "vuoto.txt").string());
    EXPECT_FALSE(common::StampaConDialogo(corsa, [](ui::Printer& p, int) { p.Print("riga"); }));
    EXPECT_EQ(common::ChiediFileRapporto(corsa, "vuoto"), "");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{common::NullaDaStampare, common::NullaDaStampare}));
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());

    // A run that ends: the window keeps what it shows, and it prints.
    f->aOgniPasso = [&](int) {};
    f->cmdCalcola.UserClick();
    corsa.Tieni("questa corsa");
    EXPECT_TRUE(common::StampaConDialogo(corsa, [&](ui::Printer& p, int) { p.Print(*corsa); }));
    EXPECT_EQ(platform.Documents().size(), 1u);
}

// The record a run is given is the one its window's outputs read afterwards: the runner keeps it
// beside the rows the run shows, a stop found before any row (or a run out of memory) leaves none,
// and a window that keeps the rows of the run before on the screen (after a stop, or a result it
// does not show) gets that run's record back.
TEST_F(Runner, TheRecordARunIsGivenIsTheOneItsOutputsRead) {
    common::RisultatoCorsa<std::string> corsa;
    const auto conta = [&](OpzioniEsecuzione o, const std::string& record, int fermaA) {
        return common::Esegui(*f, o, corsa, record, [&](Esecuzione& e, const std::string& r) {
            EXPECT_EQ(r, record);
            EXPECT_TRUE(corsa.Vuoto()) << "nothing of the run before is printable while it runs";
            std::vector<int> righe;
            for (int passo = 0; passo < 100; ++passo) {
                if (passo == fermaA) platform.PressEsc();
                if (e.Stop()) break;
                righe.push_back(passo);
            }
            return righe;
        });
    };
    OpzioniEsecuzione o;
    o.Esc = true;
    EXPECT_FALSE(conta(o, "al 14/01/2023", -1).Fermata);
    EXPECT_EQ(*corsa, "al 14/01/2023");
    EXPECT_EQ(conta(o, "al 05/07/2022", 40).Righe.size(), 40u);
    EXPECT_EQ(*corsa, "al 05/07/2022") << "the rows found before the stop are this run's";
    EXPECT_TRUE(conta(o, "al 02/02/2022", 0).Righe.empty());
    EXPECT_TRUE(corsa.Vuoto()) << "a stop found before any row leaves nothing to head";
    conta(o, "al 05/07/2022", 40);

    o.StopTienePrecedente = true;
    EXPECT_TRUE(conta(o, "al 28/09/2021", 10).Fermata);
    EXPECT_EQ(*corsa, "al 05/07/2022");

    const auto nascosta = [&](const std::string& record, bool mostra) {
        return common::Esegui(*f, OpzioniEsecuzione{}, corsa, record,
                      [&](Esecuzione&, const std::string&) { return mostra ? std::optional<int>(1) : std::nullopt; });
    };
    nascosta("al 01/01/2000", false);
    EXPECT_EQ(*corsa, "al 05/07/2022");
    nascosta("al 01/01/2000", true);
    EXPECT_EQ(*corsa, "al 01/01/2000");

    // A run refused while another window calculates changes nothing.
    f->aOgniPasso = [&](int passo) {
        if (passo == 1) EXPECT_FALSE(nascosta("rifiutata", true).Avviata);
    };
    f->cmdCalcola.UserClick();
    EXPECT_EQ(*corsa, "al 01/01/2000");

    // A run out of memory has no rows of its own: a window that keeps the rows of the run before
    // gets that run's record back, any other none.
    const auto senzaMemoria = [&](bool tienePrecedente) {
        OpzioniEsecuzione m;
        m.StopTienePrecedente = tienePrecedente;
        return common::Esegui(*f, m, corsa, std::string("esaurita"),
                              [](Esecuzione&, const std::string&) -> std::vector<int> { throw std::bad_alloc(); });
    };
    EXPECT_TRUE(senzaMemoria(true).MemoriaEsaurita);
    EXPECT_EQ(*corsa, "al 01/01/2000");
    EXPECT_TRUE(senzaMemoria(false).MemoriaEsaurita);
    EXPECT_TRUE(corsa.Vuoto());
}
