#include "common/CarattereStampa.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/Printer.h"
#include "ui/TextMetrics.h"

namespace common {

ui::Font CarattereStampa() {
    ui::Font f;
    f.Name = LeggiIni("Quintara11", "Options", "NomeFontStampa", "Arial Narrow");
    f.Size = LeggiNumeroIni("Options", "SizeFontStampa", 9);
    if (!(f.Size > 0)) f.Size = 9;
    return f;
}

void CarattereGriglia(ui::Printer& p, std::string_view nome, double dimensione) {
    const ui::Font adatto = ui::FittedFont(nome, dimensione, PassoGriglia);
    p.Font.Name = adatto.Name;
    p.Font.Size = adatto.Size;
    // The printer keeps the weight of what printed before it: a bold character would not fit
    // its slot.
    p.Font.Bold = false;
}

} // namespace common
