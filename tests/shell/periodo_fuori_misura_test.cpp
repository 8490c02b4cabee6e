// A draw index out of all measure, typed into the analysis-period panel or found in the
// settings file: the panel stores only a draw of the archive, and the windows that read
// the stored period back open and calculate on any value the file may hold.
#include "Programma.h"

#include "common/clsIni.h"

using namespace prova;

namespace {

class PeriodoFuoriMisura : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip");
    }
    // Errors that escaped a handler, as the program's reporter shows them (" Il programma
    // Quintara ... ha prodotto l'errore\r\n 6 : Overflow ...").
    std::vector<std::string> Errori() {
        std::vector<std::string> e;
        for (const std::string& m : Messaggi())
            if (m.find("ha prodotto l'errore") != std::string::npos) e.push_back(m);
        return e;
    }
};

// The panel left while a box still holds the typed text (before the box lost the focus).
TEST_F(PeriodoFuoriMisura, TheLeftPanelStoresADrawOfTheArchive) {
    struct Caso {
        const char* box;
        const char* testo;
        const char* chiave;
        const char* atteso;
    } casi[] = {
        {"txtNumEstrazioneInizio", "1e300", "InizioRicerca", "30"},
        {"txtNumEstrazioneInizio", "-1e300", "InizioRicerca", "30"},
        {"txtNumEstrazioneFine", "1e300", "FineRicerca", "30"},
        {"txtNumEstrazioneInizio", "99999999999", "InizioRicerca", "30"},
        {"txtNumEstrazioneFine", "0.5", "FineRicerca", "1"},
        {"txtNumEstrazioneInizio", " 12 ", "InizioRicerca", "12"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.box) + " " + c.testo);
        Esegui(std::string("open frmDati\nset frmDati.") + c.box + " " + c.testo + "\nopen frmTerni\n");
        EXPECT_EQ(Chiave("Settings", c.chiave), c.atteso);
        Esegui("close frmTerni\n");
    }
    EXPECT_TRUE(Errori().empty());
}

// A settings file that holds such an index anyway (written by hand, or by a version that
// stored the text as typed): every window that reads it opens and calculates.
TEST_F(PeriodoFuoriMisura, WindowsReadingTheStoredPeriodTakeAnyValue) {
    struct Finestra {
        const char* nome;
        const char* scelta; // @ is the window
        const char* calcola;
    } finestre[] = {
        {"frmReportDecCadFig", "", "cmdCalcola"},
        {"frmWizard", "", "cmdElabora"},
        {"frmWizardTerni", "", "cmdElabora"},
        {"frmAmmortizzatoriRitardo", "", "cmdCalcola"},
        {"frmFormazioniTerno", "set @.chkRuota(1) 1\n", "cmdCalcola(0)"},
        {"frmTerni", "set @.chkRuota(1) 1\n", "cmdCalcola(0)"},
        {"frmKestrel", "set @.cboRuota #0\n", "cmdCalcola"},
    };
    for (const char* valore : {"1e300", "-1e300", "3e9"}) {
        for (const Finestra& f : finestre) {
            SCOPED_TRACE(std::string(f.nome) + " " + valore);
            common::ScriviImpostazioni("Settings", {{"InizioRicerca", valore}});
            common::ScriviImpostazioni("Settings", {{"FineRicerca", valore}});
            common::ScriviImpostazioni("Settings", {{"UltimaEstrazione", "N"}});
            std::string righe = std::string("open @\n") + f.scelta + "click @." + f.calcola + "\nclose @\nstatus\n";
            for (std::size_t p; (p = righe.find('@')) != std::string::npos;) righe.replace(p, 1, f.nome);
            EXPECT_EQ(Esegui(righe), "running\n");
            EXPECT_TRUE(Errori().empty());
        }
    }
}

// Windows that read the panel's boxes themselves, while a box still holds what was typed (the
// panel open, the box never left): they take the draw the panel would, and calculate. "1e400"
// is beyond any number, as "39661e30090" is when "1e300" and "90" are typed after "3966".
TEST_F(PeriodoFuoriMisura, WindowsReadingThePanelsBoxesTakeADrawOfTheArchive) {
    struct Finestra {
        const char* gioco;
        const char* nome;
        const char* scelta; // @ is the window
        const char* calcola;
    } finestre[] = {
        {"0", "frmPrevisioneTerni", "set @.chkRuota(1) 1\n", "cmdCalcola"},
        {"0", "frmPrevisioneAmbi", "set @.chkRuota(1) 1\n", "cmdCalcola"},
        {"0", "frmRicercaFigure", "click @.lblTabella(2)\n", "cmdCalcola"},
        {"0", "frmRitardoSincrono", "", "cmdRileva"},
        {"0", "frmTrevanza", "", "cmdCalcola"},
        {"0", "frmNumeriRipetuti", "click @.optPeriodo(0)\nset @.txtNumeroEstrazioni 10\n", "cmdCalcola"},
        {"2", "frmSestineSuperEnalotto", "", "cmdCalcola"},
        {"2", "frmRitardoSincronoSuperEnalotto", "", "cmdRileva"},
    };
    for (const char* valore : {"-2147483647", "2147483647", "1e300", "-1e300", "1e400"}) {
        for (const char* box : {"txtNumEstrazioneInizio", "txtNumEstrazioneFine"}) {
            for (const Finestra& f : finestre) {
                SCOPED_TRACE(std::string(f.nome) + " " + box + " " + valore);
                std::string righe = std::string("set frmMain.cboGioco #") + f.gioco + "\nopen frmDati\nset frmDati." +
                                    box + " " + valore + "\nopen @\n" + f.scelta + "click @." + f.calcola +
                                    "\nclose @\nclose frmDati\nstatus\n";
                for (std::size_t p; (p = righe.find('@')) != std::string::npos;) righe.replace(p, 1, f.nome);
                EXPECT_EQ(Esegui(righe), "running\n");
                EXPECT_TRUE(Errori().empty());
            }
        }
    }
}

} // namespace

