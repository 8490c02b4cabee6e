/*
 * Holds one play at a time, shows it in four locked boxes and passes it on to paper or to a text
 * file. Mostra keeps the play in giocata_ and copies it to the boxes. The printout is a picture of
 * the window, while the file is built from giocata_ and the date DataGiocata gives at that moment.
 */
#include "forecast/spyalgorithms/frmCapoAbbinamentiStrivon.h"

#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Platform.h"

namespace forecast::strivon {

frmCapoAbbinamentiStrivon::frmCapoAbbinamentiStrivon() : ui::Form(FormName) {
    SetCaption("Strivon by Verdane - Capogioco e abbinamenti");
    SetClientSize(7440, 3120);
    for (ui::TextBox* t : {&txtRuote, &txtCapoGioco, &txtAbbinamentiAlgoritmi, &txtAbbinamentiCapogioco}) t->Locked = true;
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    ui::ChiudeLaFinestra(cmdOk);
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmCapoAbbinamentiStrivon::Form_Load() {
    common::ImpostaColoriForm(*this);
    // Has to come before the loop, which adds its steps to the position left here. Each other
    // window with the same caption adds 400 both ways: with two already open, the third moves by
    // 800.
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    // Each window opens a step below and right of those already open, so none hides another.
    for (ui::Form* altra : ui::app().Forms())
        if (altra != this && altra->Caption() == Caption()) Move(Left() + 400, Top() + 400, Width(), Height());
    for (ui::TextBox* t : {&txtRuote, &txtCapoGioco, &txtAbbinamentiAlgoritmi, &txtAbbinamentiCapogioco}) t->SetForeColor(128);
}

void frmCapoAbbinamentiStrivon::Mostra(const Giocata& g) {
    giocata_ = g;
    txtRuote.SetText(g.Ruote);
    txtCapoGioco.SetText(g.CapoGioco);
    txtAbbinamentiAlgoritmi.SetText(g.AbbinamentiAlgoritmi);
    txtAbbinamentiCapogioco.SetText(g.AbbinamentiCapogioco);
}

void frmCapoAbbinamentiStrivon::cmdStampa_Click() {
    common::StampaConDialogo([this](ui::Printer&, int copie) {
        for (int copia = 1; copia <= copie; ++copia) ui::PrintForm(*this);
    });
}

void frmCapoAbbinamentiStrivon::cmdPrintToFile_Click() {
    // Shown by the spy-algorithm window with a play; opened by itself it holds none.
    const bool vuota =
        giocata_.CapoGioco.empty() && giocata_.AbbinamentiAlgoritmi.empty() && giocata_.AbbinamentiCapogioco.empty();
    // Ruote is not part of the test, so a play with wheels alone still counts as empty. An empty
    // name back ends here with nothing written.
    const std::string file = common::ChiediFileRapporto(vuota, "NumeriStrivon");
    if (file.empty()) return;
    // Calling an unset std::function throws, so without DataGiocata the date stays blank.
    common::ScriviRapporto(
        file,
        {"Numeri da giocare su : " + giocata_.Ruote + " dopo il " + (DataGiocata ? DataGiocata() : ""),
         "Capogioco : " + giocata_.CapoGioco, "Abbinamenti ricavati da algoritmi  : " + giocata_.AbbinamentiAlgoritmi,
         "Abbinamenti ricavati dal capogioco : " + giocata_.AbbinamentiCapogioco});
}

} // namespace forecast::strivon
