#include "forecast/named/ValoriImpostati.h"

#include "common/clsIni.h"
#include "forecast/methods/NavigazioneEstrazioni.h"
#include "vb/vb.h"

namespace forecast::named {

int ImpostazioneIntera(const char* sezione, const char* chiave, int predefinito, int minimo, int massimo) {
    const std::string t = vb::Trim(common::LeggiIni("Quintara11", sezione, chiave, std::to_string(predefinito)));
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return predefinito;
    const int v = std::stoi(t);
    return v < minimo || v > massimo ? predefinito : v;
}

void SelezionaInizio(ui::TextBox& casella, int caratteri) {
    casella.SelStart = 0;
    casella.SelLength = caratteri;
}

bool SpostaDataEstrazione(ui::DatePicker& picker, int verso) {
    const std::int32_t prima = picker.Value();
    metodi::SpostaEstrazione(picker, verso);
    return picker.Value() != prima;
}

} // namespace forecast::named
