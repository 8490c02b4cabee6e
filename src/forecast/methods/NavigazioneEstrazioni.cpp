#include "forecast/methods/NavigazioneEstrazioni.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "vb/vb.h"

namespace forecast::metodi {

void SpostaEstrazione(ui::DatePicker& picker, int verso) {
    const auto r = common::CercaEstrazione(vb::FormatData(picker.Value()), true);
    if (r.ErroreData) return;
    const std::int32_t limite = verso < 0 ? 1 : common::ctx().NumeroEstrazioni;
    if (r.EstrazioneTrovata == limite) return;
    picker.SetValue(common::SerialeEstrazione(r.EstrazioneTrovata + verso));
}

void UltimaEstrazione(ui::DatePicker& picker) {
    picker.SetValue(common::SerialeEstrazione(common::ctx().NumeroEstrazioni));
}

} // namespace forecast::metodi
