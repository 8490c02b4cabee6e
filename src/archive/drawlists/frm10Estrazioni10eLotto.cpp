/*
 * Shows and prints 10eLotto draws by computing each one from the Lotto record of the same index.
 * CalcolaRiga10eLotto serves both the visible rows and, with a negative row, the draws that
 * precede them. The numbers pass through the shared context, so they are read right after each
 * calculation.
 */
#include "archive/drawlists/frm10Estrazioni10eLotto.h"

#include "archive/drawlists/StampaEstrazioni.h"
#include "common/Calcola10eLotto.h"
#include "common/Context.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

namespace archive {

frm10Estrazioni10eLotto::frm10Estrazioni10eLotto()
    : ConsultaDieci(FormName, "Quintara - Consultazione estrazioni 10eLotto", {true, 20}) {}

std::int32_t frm10Estrazioni10eLotto::Totale() const { return common::ctx().NumeroEstrazioni; }

void frm10Estrazioni10eLotto::Intestazione(std::int32_t n, std::string& numeroAnno, std::string& data) {
    const common::RecordEstrazione& r = common::ctx().Estrazioni.Leggi(n);
    numeroAnno = std::to_string(r.NumeroAnno);
    data.assign(r.Data, 8);
}

EstrattiPrecedenti frm10Estrazioni10eLotto::CalcolaRiga10eLotto(std::int32_t n, int r) {
    common::Context& c = common::ctx();
    const common::RecordEstrazione record = c.Estrazioni.Leggi(n);
    if (r >= 0) {
        MostraRiga(r, std::to_string(record.NumeroAnno), DataTesto(std::string_view(record.Data, 8)));
    }
    if (common::Calcola10eLotto(n) < 0) {
        // Without a 1st or 2nd number on a regional wheel there is simply no draw; with
        // them all, too few distinct numbers is worth telling, once.
        bool completa = true;
        for (int w = 0; w < 10; ++w) completa = completa && record.Ruote[w][0] != 0 && record.Ruote[w][1] != 0;
        // The same draw can be calculated as a row and again as the next row's previous draw;
        // insert succeeds only the first time, so the message isn't repeated.
        if (completa && avvisate_.insert(n).second)
            ui::MsgBox("Estrazione da 20 numeri impossibile : " + std::to_string(n), ui::vbOKOnly);
        if (r >= 0)
            for (int k = 1; k <= 20; ++k) MostraCella(20 * r + k, "-");
        return std::nullopt;
    }
    // Indexed by the number itself, 1 to 90, with entry 0 left unused. Cells run twenty to a row:
    // row 2, fifth number is cell 45.
    std::array<bool, 91> estratti{};
    for (std::size_t k = 1; k <= 20; ++k) {
        const std::int32_t v = c.Numeri10eLotto[k];
        estratti[static_cast<std::size_t>(v)] = true;
        if (r >= 0) MostraCella(20 * r + static_cast<int>(k), std::to_string(v));
    }
    return estratti;
}

std::vector<EstrattiPrecedenti> frm10Estrazioni10eLotto::Precedenti() {
    std::vector<EstrattiPrecedenti> out;
    for (int r = 0; r <= 9; ++r) {
        // On a page ending at draw 30 these are draws 20 to 29. Ending at 10, the first is 0 and
        // gets an empty entry, which keeps the list at ten, one per row.
        const std::int32_t n = UltimaEstrazionePagina - 10 + r;
        // Draw 1 has no previous draw: nothing before the archive is read.
        out.push_back(n >= 1 ? CalcolaRiga10eLotto(n, -1) : std::nullopt);
    }
    return out;
}

void frm10Estrazioni10eLotto::StampaTesta() { ui::ThePrinter().Print(); }

void frm10Estrazioni10eLotto::StampaRiga(int r) {
    ui::Printer& p = ui::ThePrinter();
    p.Tab(3);
    p.PrintInline(DataRiga(r));
    for (int k = 1; k <= 20; ++k) {
        // Three columns per number: the first starts at 16, the twentieth at 73.
        p.Tab(16 + 3 * (k - 1));
        StampaNumero(20 * r + k);
    }
}

} // namespace archive
