#include "rational/probtables/frmGeneraTabella.h"

#include "common/Context.h"
#include "rational/probtables/frmTabellaPR.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cctype>

namespace rational::probtables {

frmGeneraTabella::frmGeneraTabella()
    : FinestraTabellaRuota(FormName, "Tabella probabilistica (decine)", Variante::Decine) {
    excel_ = &cmdExcel;
    cmdTabella.Click = [this] { ApriTabellaPR(); };
}

void frmGeneraTabella::ApriTabellaPR() {
    // Before a calculation there is no table for a grid: said, as the print button says it.
    if (tabella_->Conta() < 4) {
        ui::MsgBox("Non c'è nulla da visualizzare!", ui::vbExclamation);
        return;
    }
    auto* griglia = dynamic_cast<frmTabellaPR*>(&ui::app().OpenForm(frmTabellaPR::FormName));
    if (!griglia || !griglia->Loaded()) return;
    griglia->Show(0, this);
    std::string ruota = vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(RuotaTabella)]);
    for (char& ch : ruota) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    griglia->Collega(Tabella(), ruota);
    // The first page shown is the table's last.
    if (griglia->cmdMeno.Click) griglia->cmdMeno.Click();
    // Each grid window opens 400 twips right of and below the one before.
    int aperte = 0;
    for (ui::Form* f : ui::app().Forms())
        if (dynamic_cast<frmTabellaPR*>(f)) ++aperte;
    griglia->Move(Left() - 400 + 400 * aperte, Top() + 1000 + 400 * aperte);
}

} // namespace rational::probtables
