/*
 * Does the shared work behind the controls of the tabulato windows: ticks and describes wheels,
 * moves or reads the end date, and readies the archive for the follow-up engine. The helpers read
 * the boxes and write back to them directly. IndiciInMemoria keeps the table and indexes between
 * calls and rebuilds them when the draws or the key change.
 */
#include "rational/lunghette/ControlliTabulati.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/SediEstrazionali.h"
#include "common/modSettaggi.h"
#include "rational/lunghette/TabulatoLibero.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace rational::lunghette {

// Clearing runs with blocco raised too, so the last wheel's box is already unticked and its tick
// is a real change. The final reset lowers blocco even for a seat without wheels.
std::string SpuntaSede(ui::ControlArray<ui::CheckBox>& chkRuota, int sede, bool& blocco) {
    const auto& s = common::InizializzaSedi()[static_cast<std::size_t>(sede)];
    blocco = true;
    for (int w = 0; w <= 11; ++w) chkRuota[w].SetValue(ui::vbUnchecked);
    for (std::size_t k = 0; k < s.Ruote.size(); ++k) {
        if (k + 1 == s.Ruote.size()) blocco = false;
        chkRuota[s.Ruote[k]].SetValue(ui::vbChecked);
    }
    blocco = false;
    return "Sede di " + std::string(s.Nome);
}

std::string DescriviRuote(const ui::ControlArray<ui::CheckBox>& chkRuota, int& ruotaSingola) {
    std::array<bool, 12> caselle{};
    for (int w = 0; w <= 11; ++w) caselle[static_cast<std::size_t>(w)] = Spuntata(chkRuota[w]);
    std::array<std::string, 12> nomi;
    for (int w = 1; w <= 11; ++w)
        nomi[static_cast<std::size_t>(w)] = vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(w)]);
    ruotaSingola = 0;
    // Box 0 together with one wheel still leaves 0.
    if (!caselle[0] && std::count(caselle.begin() + 1, caselle.end(), true) == 1)
        for (int w = 1; w <= 11; ++w)
            if (caselle[static_cast<std::size_t>(w)]) ruotaSingola = w;
    return DescrizioneRuoteScelte(caselle, nomi);
}

bool PassoDataFine(ui::TextBox& txtDataFine, int verso) {
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    if (r.ErroreData) return false;
    std::int32_t d = r.EstrazioneTrovata;
    if (verso < 0) {
        if (d <= 19) return false;
        --d;
    } else {
        if (d >= common::ctx().NumeroEstrazioni) return false;
        ++d;
    }
    txtDataFine.SetText(common::DataEstrazione(d));
    return true;
}

std::optional<FineEVolte> LeggiFineEVolte(ui::TextBox& txtDataFine, ui::TextBox& txtNumeroVolte) {
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    if (r.ErroreData) return std::nullopt;
    // The date is rewritten before N is checked, so the box stays normalised even when N is
    // refused.
    txtDataFine.SetText(vb::FormatData(r.DataEstrazioneTrovata));
    // A count that is no whole number ("1a") is refused, not read as the number it starts with.
    if (!common::ConteggiInteri({&txtNumeroVolte})) return std::nullopt;
    FineEVolte f;
    f.Fine = r.EstrazioneTrovata;
    try {
        // The count of the window is 16-bit.
        f.Volte = vb::ValArrotondato(txtNumeroVolte.Text(), 32767);
    } catch (...) {
        // The result still holds a value here, so a caller has to tell N = 0 from a usable count.
        f.Volte = 0;
    }
    return f;
}

common::TabellaEstrazioni TabellaArchivio() {
    const auto a = common::ctx().Estrazioni.Tutti();
    return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
}

const rational::seguito::Indici&
IndiciInMemoria::Di(const std::string& chiave,
                    const std::function<rational::seguito::Indici(const common::TabellaEstrazioni&)>& costruisci) {
    const auto a = common::ctx().Estrazioni.Tutti();
    // The draws are compared as raw bytes, so a corrected old draw counts as a change even when
    // the number of draws is the same.
    const std::string_view draws(reinterpret_cast<const char*>(a.data()), a.size_bytes());
    if (!tabella_ || draws != archivio_) {
        indici_.reset();
        archivio_.assign(draws);
        tabella_ = std::make_unique<common::TabellaEstrazioni>(TabellaArchivio());
    }
    if (!indici_ || chiave != chiave_) {
        // Emptied before the build: if costruisci throws, the next call builds again and does not
        // return the indexes of another choice. References from earlier calls end here.
        indici_.reset();
        indici_ = std::make_unique<rational::seguito::Indici>(costruisci(*tabella_));
        chiave_ = chiave;
    }
    return *indici_;
}

} // namespace rational::lunghette
