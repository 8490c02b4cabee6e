#pragma once
// What the two ambata windows share: the period panel with its seven ways of choosing the
// analysis period, and the accumulating result list with its line count, clearing,
// printout and text report.
#include "common/Periodo.h"
#include "common/RisultatoCorsa.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace forecast {

// The period of the chosen way, its description in its Testo; Mese is "01" to "12" for the
// month option, else "".
struct PeriodoAmbata {
    common::Periodo Periodo;
    std::string Mese{};
};

class PannelloPeriodo {
public:
    PannelloPeriodo(ui::Form& f, ui::Rect posto, bool testiCentrati);

    ui::Frame fraPeriodo;
    ui::ControlArray<ui::OptionButton> optPeriodo;
    ui::TextBox txtNumeroEstrazioni;
    ui::Label lblUltime, lblEstrazioni, lblUltimoAnno, lblAnnoInCorso, lblDal, lblAl, lblRetrocedi4, lblRetrocedi5,
        lblMese, lblAnno;
    ui::DatePicker DTPickerDa, DTPickerA, DTPicker4, DTPicker5;
    ui::TextBox txtEstrazioni4, txtCicli, txtanno;
    // The words of the two backward periods after their date and after their count:
    // "Dal [data] a retrocedere per [n] estrazioni", each box between its words.
    ui::Label lblRetrocedi4Per, lblRetrocedi4Fine, lblRetrocedi5Per, lblRetrocedi5Fine;
    ui::ComboBox cboMesi;
    ui::TextBox txtDataInizio, txtDataFine;

    // After the window's loader has loaded the saved period into the pickers.
    void DopoCaricamento();
    // The period of the chosen way, from the start and end draws of the two pickers as
    // validated; nothing after a message (or the date search's own).
    std::optional<PeriodoAmbata> Calcola(const common::Periodo& pickers);

private:
    std::string meseScelto_;
};

class ElencoAmbata {
public:
    ElencoAmbata(ui::Form& f, ui::Rect posto, std::string titolo, std::string nomeRapporto);

    ui::ListBox lstDisplay;
    ui::Label lblMostra, lblPerElaborazione;
    ui::ComboBox cboRisultati;
    ui::CommandButton cmdCancellaElenco, cmdStampa, cmdPrintToFile;

    int RisultatiPerElaborazione = 5;
    // The heading of the run that listed the last lines, for a window whose heading names the
    // run's period: the printout and the report head the list with it, whatever dates the window
    // shows since. Forgotten when the list is cleared; the fixed title serves while none is kept.
    void TieniTitolo(std::string titolo) { titoloCorsa_.Tieni(std::move(titolo)); }

    void Aggiungi(const std::string& riga);
    // A blank line, 80 dashes and a blank line; the list shows its end.
    void AggiungiSeparatore();
    // The lines listed, as written: the printout and the report take them.
    std::vector<std::string> Righe() const { return righe_; }

private:
    std::string titolo_, nomeRapporto_;
    std::vector<std::string> righe_;
    common::RisultatoCorsa<std::string> titoloCorsa_;
    std::string TitoloRapporto() const {
        return titoloCorsa_.Oppure([this] { return titolo_; });
    }
};

// The report of an ambata list: ten blanks, the title, ten blanks and every line.
std::vector<std::string> RapportoAmbata(const std::string& titolo, const std::vector<std::string>& righe);

} // namespace forecast
