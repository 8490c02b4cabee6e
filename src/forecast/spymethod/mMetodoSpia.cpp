/*
 * Turns the game-wheel boxes into an eleven-letter Y/N setting and back. CaricaRuoteSpia reads the
 * setting, decodes it with LeggiRuoteGioco and ticks the boxes, after filling the search-period
 * indices in the shared context. SalvaRuoteSpia handles a box's click, adjusts the other boxes and
 * writes the setting. The context's loading flag silences saving during a load, and
 * BloccoRuoteSpia stops a save from re-entering itself.
 */
#include "forecast/spymethod/mMetodoSpia.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "vb/vb.h"

#include <cstdlib>

namespace forecast::metodospia {

namespace {

// Set only while one SalvaRuoteSpia runs: the boxes it changes fire their clicks back into it.
bool BloccoRuoteSpia = false;

bool Spuntata(ui::CheckBox& c) { return c.Value() != ui::vbUnchecked; }

// A whole-text number, as the settings hold an index; anything else leaves the index as it was.
bool LeggiIndice(const std::string& testo, std::int32_t& indice) {
    std::string t = vb::Trim(testo);
    if (t.empty()) return false;
    char* fine = nullptr;
    const double v = std::strtod(t.c_str(), &fine);
    // The whole text must parse: "12x" is refused because strtod stops before its end.
    if (fine != t.c_str() + t.size()) return false;
    try {
        indice = vb::CLng(v);
    } catch (...) {
        return false;
    }
    return true;
}

// Swallows whatever the step throws, so a failed setting or date does not stop the steps after it.
template <class F>
void Salta(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// If the lookup throws, d stays empty: the text box is blanked, while the picker changes only when
// d parses as a date.
void ImpostaData(ui::TextBox* testo, ui::DatePicker* data, std::int32_t estrazione) {
    std::string d;
    Salta([&] { d = common::DataEstrazione(estrazione); });
    if (testo) Salta([&] { testo->SetText(d); });
    if (data) Salta([&] {
            std::int32_t serial = 0;
            if (vb::ParseData(d, serial)) data->SetValue(serial);
        });
}

class Caricamento {
public:
    Caricamento() { common::ctx().CaricamentoImpostazioni = true; }
    ~Caricamento() { common::ctx().CaricamentoImpostazioni = false; }
};

} // namespace

// Tutte leaves Ruote 1 to 10 false, so callers must test it too. "YNYNNNNNNNY" gives wheels 1, 3
// and 11.
RuoteGiocoLette LeggiRuoteGioco(const std::string& s) {
    RuoteGiocoLette r;
    r.Tutte = s.compare(0, 10, "YYYYYYYYYY") == 0 && s.size() >= 10;
    if (!r.Tutte)
        for (std::size_t i = 1; i <= 10; ++i) r.Ruote[i] = i <= s.size() && s[i - 1] == 'Y';
    r.Ruote[11] = !s.empty() && s.back() == 'Y';
    return r;
}

void SalvaRuoteSpia(FinestraRuoteSpia& finestra, int indice) {
    common::Context& c = common::ctx();
    if (c.CaricamentoImpostazioni) return;
    c.FormCorrente = &finestra.Finestra();
    if (BloccoRuoteSpia) return;
    BloccoRuoteSpia = true;
    struct Rilascio {
        ~Rilascio() { BloccoRuoteSpia = false; }
    } rilascio;
    // Ticking box 0 clears 1 to 10, a click on one of those clears 0, and box 11 combines with
    // either.
    if (indice == 0 && Spuntata(finestra.RuotaGioco(0))) {
        for (int i = 1; i <= 10; ++i) finestra.RuotaGioco(i).SetValue(ui::vbUnchecked);
    } else if (indice != 11) {
        finestra.RuotaGioco(0).SetValue(ui::vbUnchecked);
    }
    std::string s;
    if (Spuntata(finestra.RuotaGioco(0))) {
        s = Spuntata(finestra.RuotaGioco(11)) ? RuoteGiocoTutteNz : RuoteGiocoTutte;
    } else {
        // Ten wheels ticked one by one give the same text as box 0, so the next load ticks box 0
        // instead.
        for (int i = 1; i <= 11; ++i) s += Spuntata(finestra.RuotaGioco(i)) ? 'Y' : 'N';
    }
    // An empty choice is stored as "Tutte"; the boxes still show none until the next opening.
    if (s == std::string(11, 'N')) s = RuoteGiocoTutte;
    common::ScriviIni("Quintara11", "Settings", "RuoteConNzGioco", s);
}

void CaricaRuoteSpia(FinestraRuoteSpia& finestra) {
    common::Context& c = common::ctx();
    // Must exist before the boxes change. Its destructor clears the flag even after an exception;
    // left set, it would block later saves.
    Caricamento caricamento;
    std::string s = RuoteGiocoPredefinite;
    Salta([&] { s = common::LeggiIni("Quintara11", "Settings", "RuoteConNzGioco", RuoteGiocoPredefinite); });
    Salta([&] {
        LeggiIndice(common::LeggiIni("Quintara11", "Settings", "InizioRicerca", "1"), c.IndiceInizioRicerca);
    });
    ImpostaData(finestra.TestoDataInizio(), finestra.DataDa(), c.IndiceInizioRicerca);
    Salta([&] {
        LeggiIndice(common::LeggiIni("Quintara11", "Settings", "FineRicerca", std::to_string(c.NumeroEstrazioni)),
                    c.IndiceFineRicerca);
    });
    ImpostaData(finestra.TestoDataFine(), finestra.DataA(), c.IndiceFineRicerca);
    const RuoteGiocoLette r = LeggiRuoteGioco(s);
    finestra.RuotaGioco(0).SetValue(r.Tutte ? ui::vbChecked : ui::vbUnchecked);
    for (int i = 1; i <= 10; ++i) finestra.RuotaGioco(i).SetValue(r.Ruote[i] ? ui::vbChecked : ui::vbUnchecked);
    finestra.RuotaGioco(11).SetValue(r.Ruote[11] ? ui::vbChecked : ui::vbUnchecked);
}

} // namespace forecast::metodospia
