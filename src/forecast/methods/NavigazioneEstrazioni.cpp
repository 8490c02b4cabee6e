/*
 * Steps a date picker through the draws of the archive: the date is turned into a draw number, the
 * number is moved, and the picker gets that draw's date.
 */
#include "forecast/methods/NavigazioneEstrazioni.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "vb/vb.h"

namespace forecast::metodi {

bool SpostaEstrazione(ui::DatePicker& picker, int verso) {
    const auto r = common::CercaEstrazione(vb::FormatData(picker.Value()), true);
    if (r.ErroreData) return false;
    // The end that lies in the direction of the step: back from draw 1 is refused, as is forward
    // from the last.
    const std::int32_t limite = verso < 0 ? 1 : common::ctx().NumeroEstrazioni;
    if (r.EstrazioneTrovata == limite) return false;
    picker.SetValue(common::SerialeEstrazione(r.EstrazioneTrovata + verso));
    return true;
}

void UltimaEstrazione(ui::DatePicker& picker) {
    picker.SetValue(common::SerialeEstrazione(common::ctx().NumeroEstrazioni));
}

} // namespace forecast::metodi
