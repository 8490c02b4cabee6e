#include "stats/shared/ControlliComuni.h"

#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/frmDati.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>
#include <limits>

namespace stats {

void OrdinaAlClic(ui::ListView& lista, int colonna) {
    lista.SetSortOrder(lista.SortOrder() == 1 ? 0 : 1);
    lista.SetSortKey(colonna - 1);
    lista.SetSorted(true);
}

std::vector<std::string> SigleRuoteSpuntate(const ui::ControlArray<ui::CheckBox>& chkRuota) {
    std::vector<std::string> sigle;
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) sigle.push_back(common::ctx().SigleRuote[static_cast<std::size_t>(w)]);
    return sigle;
}

std::int32_t InizioDigitato() {
    const double inizio = vb::Round(vb::Val(ui::form<common::frmDati>().txtNumEstrazioneInizio.Text()));
    return static_cast<std::int32_t>(std::clamp<double>(inizio, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

bool FineDallaData(ui::DatePicker& DTPickerA) {
    auto& c = common::ctx();
    c.CercaPrecedente = true;
    common::CercaEstrazione(vb::FormatData(DTPickerA.Value()));
    if (c.ErroreData) return false;
    c.IndiceFineRicerca = c.EstrazioneTrovata;
    DTPickerA.SetValue(c.DataEstrazioneTrovata);
    return true;
}

} // namespace stats
