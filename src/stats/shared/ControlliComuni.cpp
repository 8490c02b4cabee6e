/*
 * Small stateless helpers that read or set the controls handed to them, for sorting, the print
 * choice and report headings.
 */
#include "stats/shared/ControlliComuni.h"

#include "common/RecordEstrazione.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Form.h"
#include "vb/vb.h"

namespace stats {

void OrdinaAlClic(ui::ListView& lista, int colonna) {
    lista.SetSortOrder(lista.SortOrder() == 1 ? 0 : 1);
    lista.SetSortKey(colonna - 1);
    lista.SetSorted(true);
}

std::string DidascaliaStampaTutto(const std::string& parole, int pagine) {
    // The limit itself still shows its count: 700 gives "(circa 700 pagine)", while 701 gives the
    // fixed warning and drops parole.
    if (pagine > 700) return "Stampa tutto (oltre 700 pagine!)";
    return parole + " (circa " + std::to_string(pagine) + (pagine == 1 ? " pagina)" : " pagine)");
}

void CollegaSceltaStampa(ui::Frame& scelta, ui::CommandButton& annulla) {
    scelta.SetVisible(false);
    annulla.SetCancel(true);
    // The handler keeps a reference to the frame, which must therefore live as long as the button
    // can be clicked.
    annulla.Click = [&scelta] { scelta.SetVisible(false); };
}

std::vector<std::string> SigleRuoteSpuntate(const ui::ControlArray<ui::CheckBox>& chkRuota) {
    std::vector<std::string> sigle;
    // Box 0 means all wheels and has no code of its own, so the loop starts at 1.
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) sigle.emplace_back(common::SigleRuoteLotto[static_cast<std::size_t>(w)]);
    return sigle;
}

common::IntestazioneAnalisi IntestazioneDeiControlli(ui::Form& finestra, const ui::DatePicker& fine,
                                                     const ui::ControlArray<ui::CheckBox>& chkRuota) {
    common::IntestazioneAnalisi t;
    t.DataFine = vb::FormatData(fine.Value());
    t.Tutte = chkRuota[0].Value() == ui::vbChecked;
    // Sigle stays empty when all wheels are ticked, so readers must test Tutte first.
    if (!t.Tutte) t.Sigle = SigleRuoteSpuntate(chkRuota);
    t.Restrizioni = common::DescrizioneRestrizioni(false);
    t.Posizioni = common::DescrizionePosizioniDeterminate(finestra);
    return t;
}

} // namespace stats
