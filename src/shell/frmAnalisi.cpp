/*
 * Fills no list itself: it wires a window whose rows other code puts in lstAnalisi, and prints
 * those rows under the caption. Loading restores the window's place and colours, and unloading
 * stores the place.
 */
#include "shell/frmAnalisi.h"

#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "shell/Finestre.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

namespace shell {

frmAnalisi::frmAnalisi() : ui::Form(FormName) {
    SetCaption("Analisi estrazioni");
    SetClientSize(5640, 4620);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::PosizionaForm(*this);
        common::ImpostaColoriForm(*this);
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    ui::ChiudeLaFinestra(cmdOk);
    cmdStampa.Click = [this] {
        // The empty list is turned away before the printer dialog opens, and a cancelled dialog
        // leaves before the printer is touched.
        if (common::RifiutaStampaVuota(lstAnalisi.ListCount() == 0)) return;
        ui::PrinterDialogRequest richiesta;
        if (!ui::app().platform().ShowPrinter(richiesta)) return;
        // Each step of the printout that fails is passed over.
        ui::Printer& p = ui::ThePrinter();
        Ignora([&] { p.Font = ui::Font{"Courier New", 12}; });
        Ignora([&] { p.Print(); });
        Ignora([&] {
            p.Tab(3);
            p.Print(Caption());
        });
        Ignora([&] { p.Print(); });
        // Each row has its own Ignora, so one that fails is lost alone and the later rows still
        // print.
        for (int i = 0; i < lstAnalisi.ListCount(); ++i) Ignora([&] {
                p.Tab(3);
                p.Print(lstAnalisi.List(i));
            });
        Ignora([&] { p.EndDoc(); });
    };
}

} // namespace shell
