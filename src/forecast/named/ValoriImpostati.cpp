/*
 * Reads and checks values for the method windows: a whole-number setting, the draw behind a
 * picker's date, a wheel's five numbers. The rest is control handling shared by one-wheel windows,
 * which load through CaricaFinestraRuotaSingola and then pass wheel clicks to ScegliRuotaSingola.
 * Both make the calling window the context's FormCorrente before the shared settings code runs.
 */
#include "forecast/named/ValoriImpostati.h"

#include "common/CercaEstrazione.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/methods/NavigazioneEstrazioni.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace forecast::named {

int ImpostazioneIntera(const char* sezione, const char* chiave, int predefinito, int minimo, int massimo) {
    const std::string t = vb::Trim(common::LeggiIni("Quintara11", sezione, chiave, std::to_string(predefinito)));
    // Digits only, so a sign or a decimal point gives the default: "-5" is refused even when
    // minimo is negative. The limit of nine characters keeps std::stoi from overflowing, as
    // 999999999 still fits an int.
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return predefinito;
    const int v = std::stoi(t);
    return v < minimo || v > massimo ? predefinito : v;
}

void SelezionaInizio(ui::TextBox& casella, int caratteri) {
    casella.SelStart = 0;
    casella.SelLength = caratteri;
}

bool SpostaDataEstrazione(ui::DatePicker& picker, int verso) { return metodi::SpostaEstrazione(picker, verso); }

std::optional<std::int32_t> EstrazioneDelPicker(const ui::DatePicker& picker) {
    const auto r = common::CercaEstrazione(vb::FormatData(picker.Value()), true);
    if (r.ErroreData) return std::nullopt;
    return r.EstrazioneTrovata;
}

std::array<int, 5> NumeriRuota(std::int32_t estrazione, int ruota) {
    std::array<int, 5> numeri{};
    const auto archivio = common::ctx().Estrazioni.Tutti();
    if (estrazione < 1 || static_cast<std::size_t>(estrazione) > archivio.size() || ruota < 1 || ruota > 11) return numeri;
    for (std::size_t k = 0; k < 5; ++k) numeri[k] = archivio[static_cast<std::size_t>(estrazione - 1)].Ruote[ruota - 1][k];
    return numeri;
}

void CaricaFinestraRuotaSingola(ui::Form& finestra, ui::CommandButton& calcola) {
    auto& c = common::ctx();
    c.FormCorrente = &finestra;
    common::PosizionaForm(finestra, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(finestra);
    calcola.SetDefault(true);
}

bool ScegliRuotaSingola(ui::Form& finestra, int indice, int& ruota) {
    auto& c = common::ctx();
    c.FormCorrente = &finestra;
    const int spuntata = common::CambiaModificaCancellaRuotaSingola(finestra, indice);
    // With no wheel left ticked, ruota keeps its earlier value, so the caller still holds the
    // wheel it had.
    if (spuntata == 0) return false;
    ruota = spuntata;
    // The clicks the rule raises on the boxes it clears have nothing more to do.
    return spuntata == indice && !c.CaricamentoImpostazioni;
}

} // namespace forecast::named
