/*
 * Proposes a start date on load and leaves the answer in two static members that outlive the form.
 * OK writes both the date and the flag, while every way of cancelling sets only the flag and
 * leaves an earlier date in place, so a caller must test SceltaDataAnnullata before using the
 * date.
 */
#include "bets/wagers/frmSceltaDataProgressione.h"

#include "bets/wagers/RapportoProgressione.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"

namespace bets {

frmSceltaDataProgressione::frmSceltaDataProgressione() : ui::Form(FormName) {
    SetCaption("Inserisci data");
    SetClientSize(4440, 1680);
    DTPicker1.SetToolTipText("Data di inizio progressione");
    FormLoad = [this] { Form_Load(); };
    cmdOk.Click = [this] {
        DataInizioProgressione = DTPicker1.Value();
        SceltaDataAnnullata = false;
        Unload();
    };
    cmdEsci.Click = [this] {
        SceltaDataAnnullata = true;
        Unload();
    };
    QueryUnload = [](int&, int modo) {
        if (modo == ui::vbFormControlMenu || modo == ui::vbAppTaskManager) SceltaDataAnnullata = true;
    };
}

void frmSceltaDataProgressione::Form_Load() {
    const common::Context& c = common::ctx();
    std::int32_t ultima = 0;
    // With an empty archive, or a last record that yields no date, the picker keeps its own
    // starting value.
    if (c.NumeroEstrazioni >= 1 && common::DataRecord(c.Estrazioni.Leggi(c.NumeroEstrazioni), ultima)) {
        const auto giorni = GiorniEstrazione(common::LeggiIni("Quintara11", "Options", "Giorni estrazione", "NNYNYYY"));
        DTPicker1.SetValue(ProssimaEstrazione(ultima, giorni));
    }
    common::ImpostaColoriForm(*this);
}

} // namespace bets
