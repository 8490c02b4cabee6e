/*
 * Feeds SuperEnalotto draws to the ten-draw form and lays out their printed rows. On screen and on
 * paper a draw's numbers are addressed as cell 8 * r + k, with k 1 to 6 for the six numbers, 7 for
 * the jolly and 8 for the superstar, so RiempiRiga, ColoreTesto and StampaRiga must agree on that
 * order.
 */
#include "archive/drawlists/frm10EstrazioniSuperEnaLotto.h"

#include "common/Context.h"
#include "common/SuperEnalotto.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

namespace archive {

frm10EstrazioniSuperEnaLotto::frm10EstrazioniSuperEnaLotto()
    : ConsultaDieci(FormName, "Quintara - Consultazione estrazioni SuperEnalotto", {false, 8}) {}

std::int32_t frm10EstrazioniSuperEnaLotto::Totale() const { return common::ctx().NumeroEstrazioniSuper; }

void frm10EstrazioniSuperEnaLotto::Intestazione(std::int32_t n, std::string& numeroAnno, std::string& data) {
    const common::RecordSuperEnalotto& r = common::ctx().SuperEnalotto.Leggi(n);
    numeroAnno = std::to_string(r.Concorso);
    // Exactly eight characters are taken, so the record's date needs no terminator.
    data.assign(r.Data, 8);
}

void frm10EstrazioniSuperEnaLotto::RiempiRiga(std::int32_t n, int r) {
    const common::Context& c = common::ctx();
    // This call must come first: the fields read below through c belong to the shared context, not
    // to a result returned here.
    common::LeggiEstrazioneSuperEnalotto(n);
    MostraRiga(r, c.ConcorsoSuper, c.DataSuper);
    for (int k = 1; k <= 8; ++k) {
        const std::int32_t v = c.NumeriSuper[static_cast<std::size_t>(k - 1)];
        // A number of zero or less shows as a dash. The jolly of row 2 goes to cell 8 * 2 + 7 =
        // 23.
        MostraCella(8 * r + k, v <= 0 ? "-" : std::to_string(v));
    }
}

ui::Color frm10EstrazioniSuperEnaLotto::ColoreTesto(int k) const {
    if (k == 7) return ui::RossoScuro; // jolly
    if (k == 8) return ui::Verde; // superstar
    return ui::BluScuro;
}

void frm10EstrazioniSuperEnaLotto::StampaTesta() {
    ui::Printer& p = ui::ThePrinter();
    p.Print();
    p.Print("  N.   Data         Sestina             Jolly     Superstar");
    p.Print();
}

void frm10EstrazioniSuperEnaLotto::StampaRiga(int r) {
    ui::Printer& p = ui::ThePrinter();
    p.Tab(3);
    p.PrintInline(NumeroRiga(r));
    p.Tab(8);
    p.PrintInline(DataRiga(r));
    for (int k = 1; k <= 6; ++k) {
        // The six numbers start at columns 21, 24, 27, 30, 33 and 36, under the Sestina heading.
        p.Tab(21 + 3 * (k - 1));
        StampaNumero(8 * r + k);
    }
    p.Tab(43);
    StampaNumero(8 * r + 7);
    p.Tab(54);
    StampaNumero(8 * r + 8);
}

} // namespace archive
