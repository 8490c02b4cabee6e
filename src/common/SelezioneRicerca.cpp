// The wheel, position and period choices every analysis window shares: loaded from
// the settings when the window opens, kept by the check-box rules as the user clicks,
// and read back when it calculates and prints.
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/ControlliSelezione.h"
#include "common/Errore.h"
#include "common/Lotto.h"
#include "common/clsIni.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

namespace common {

namespace {

constexpr int ErrElementoInesistente = 340;

// Ten regional wheels on and Nazionale off. SpuntaRuote recognises "Tutte" by comparing the whole
// text, so what is stored and what is read must share exactly this form.
const std::string Tutte = "YYYYYYYYYYN";

// A control of another type becomes null in the cast, just as a null from the lookup stays null,
// so callers need a single test.
ui::CheckBox* Casella(ui::Form& f, const char* nome, int indice = -1) {
    return dynamic_cast<ui::CheckBox*>(f.FindControl(nome, indice));
}

// The selection controls of a window found by their names.
ControlliSelezione ControlliPerNome(ui::Form& f) {
    ControlliSelezione c;
    for (int i = 0; i <= 11; ++i) c.Ruote[static_cast<std::size_t>(i)] = Casella(f, "chkRuota", i);
    c.PosDet = Casella(f, "chkPosDet");
    for (int p = 1; p <= 5; ++p) c.Posizioni[static_cast<std::size_t>(p)] = Casella(f, "chkPosizione", p);
    c.Da = dynamic_cast<ui::DatePicker*>(f.FindControl("DTPickerDa"));
    c.A = dynamic_cast<ui::DatePicker*>(f.FindControl("DTPickerA"));
    c.ARit = dynamic_cast<ui::DatePicker*>(f.FindControl("DTPickerARit"));
    c.TestoDa = dynamic_cast<ui::TextBox*>(f.FindControl("txtDataInizio"));
    c.TestoA = dynamic_cast<ui::TextBox*>(f.FindControl("txtDataFine"));
    return c;
}

// Null stands both for an index outside 0 to 11 and for a box the window lacks; callers that can
// go on without the box test for it, the others go through CasellaNecessaria.
ui::CheckBox* Ruota(const ControlliSelezione& c, int indice) {
    return indice >= 0 && indice <= 11 ? c.Ruote[static_cast<std::size_t>(indice)] : nullptr;
}
ui::CheckBox* Posizione(const ControlliSelezione& c, int p) {
    return p >= 1 && p <= 5 ? c.Posizioni[static_cast<std::size_t>(p)] : nullptr;
}

// A box the routine cannot do without: its absence is the runtime's missing array element.
ui::CheckBox& CasellaNecessaria(ui::CheckBox* c, const char* nome, int indice = -1) {
    if (c) return *c;
    // The index enters the message only when there is one: chkPosDet is a single box and comes
    // with the default -1.
    throw ErroreRuntime(ErrElementoInesistente,
                        std::string("L'elemento ") + (indice >= 0 ? std::to_string(indice) + " " : "") +
                            "della matrice di controlli " + nome + " non esiste");
}
ui::CheckBox& RuotaNecessaria(const ControlliSelezione& c, int indice) {
    return CasellaNecessaria(Ruota(c, indice), "chkRuota", indice);
}

// A missing box counts as not ticked. Only vbChecked counts here, while Bandiere writes "Y" for
// whatever differs from vbUnchecked.
bool Spuntata(const ui::CheckBox* c) { return c && c->Value() == ui::vbChecked; }

// Boxes the window lacks are skipped, so the same click rules serve windows with fewer boxes.
void Imposta(const ControlliSelezione& c, int indice, int valore) {
    if (ui::CheckBox* x = Ruota(c, indice)) x->SetValue(valore);
}

// Flags of boxes 1 to 11, "Y" for a box whose value is not 0.
std::string Bandiere(const ControlliSelezione& c) {
    // Wheel i is character i - 1. Box 0 has no place in the text, so "Tutte" ticked alone reads as
    // eleven "N", which RegolaRuote then replaces with the default of its key.
    std::string s;
    for (int i = 1; i <= 11; ++i) {
        ui::CheckBox* x = Ruota(c, i);
        s += (x && x->Value() != ui::vbUnchecked) ? 'Y' : 'N';
    }
    return s;
}

// The window the routines without a window argument work on, while it is loaded.
ui::Form* FinestraCorrente() {
    // The stored pointer is only compared with the loaded windows and not followed, so one left
    // over from a closed window gives null.
    ui::Form* f = ctx().FormCorrente;
    for (ui::Form* aperta : ui::app().Forms())
        if (aperta == f) return f;
    return nullptr;
}

template <class F>
void Ignora(F&& f) {
    // Each wrapped step fails on its own: a control that refuses its value does not stop the ones
    // after it from being loaded.
    try {
        f();
    } catch (...) {
    }
}

void MessaggioErrore(const std::string& tipo, const char* routine) {
    Errore e = ErroreCorrente();
    ui::MsgBox("Errore " + std::to_string(e.Numero) + " " + e.Descrizione + " nella " + tipo + " modSettaggi/" + routine,
               ui::vbCritical, "Errore");
}

// True between the loader's start and end, also when it leaves through an error.
class Caricamento {
public:
    // While the flag is up RegolaRuote returns at once, so boxes ticked by a loader neither run
    // the click rules nor write the settings back. Two of these must not be nested: the end of the
    // inner one would lower the flag for the outer one too.
    Caricamento() { ctx().CaricamentoImpostazioni = true; }
    ~Caricamento() { ctx().CaricamentoImpostazioni = false; }
};

std::int32_t ContaDelGioco() {
    // Only the SuperEnalotto has a count of its own here; 10eLotto shares the Lotto one.
    return ctx().GiocoCorrente == GiocoSuperEnalotto ? ctx().NumeroEstrazioniSuper : ctx().NumeroEstrazioni;
}

// A box the user types the date in, which the window answers (the reference date of the spy
// searches), rather than a copy of the date kept as text.
bool CasellaDaScrivere(const ui::TextBox& t) {
    return t.KeyPress || t.KeyDown || t.Change || t.GotFocus || t.LostFocus || t.Validate;
}

// The date of the draw, as the box and the picker have been given it. A box that is only the
// window's copy of the date as text, kept for its searches, stays hidden where the picker shows
// the date.
std::string ImpostaData(ui::DatePicker* d, ui::TextBox* t, std::int32_t indice, std::int32_t minimo) {
    const std::string data = DataEstrazione(indice);
    std::int32_t serial = 0;
    vb::ParseData(data, serial);
    if (t) Ignora([&] { t->SetText(data); });
    if (t && d && !CasellaDaScrivere(*t)) t->SetVisible(false);
    if (d) {
        Ignora([&] {
            // The bound goes in before the value, so the value meets the new limit and not the
            // previous one. A minimo of 0 keeps the limit the picker already has.
            if (minimo) d->MinDate = minimo;
            d->SetValue(serial);
        });
    }
    // The text comes from the archive, not from the controls, so it is returned even when a
    // control refused the date.
    return data;
}

// Ticks "Tutte" alone for its stored text, else the wheels the flags name.
void SpuntaRuote(const ControlliSelezione& f, const std::string& bandiere, const std::string& tutte) {
    // "YYYYYYYYYYN" ticks box 0 alone; eleven "Y" is a different text and falls to the loop below,
    // which ticks the eleven wheels one by one.
    if (bandiere == tutte) {
        Ignora([&] { Imposta(f, 0, ui::vbChecked); });
        for (int i = 1; i <= 11; ++i) Ignora([&] { Imposta(f, i, ui::vbUnchecked); });
        return;
    }
    for (int i = 1; i <= 11; ++i) {
        // Wheels past the end of a short text stay unticked.
        bool si = static_cast<std::size_t>(i) <= bandiere.size() && bandiere[static_cast<std::size_t>(i - 1)] == 'Y';
        Ignora([&] { Imposta(f, i, si ? ui::vbChecked : ui::vbUnchecked); });
    }
    Ignora([&] { Imposta(f, 0, ui::vbUnchecked); });
}

// "Tutte" with or without Nazionale, else the wheels the flags name.
void SpuntaRuoteConNazionale(const ControlliSelezione& f, const std::string& bandiere) {
    // Only the first ten flags decide "Tutte", so "YYYYYYYYYYN" and eleven "Y" both tick it and
    // differ just in Nazionale. A text shorter than ten cannot match and goes wheel by wheel.
    if (bandiere.substr(0, 10) == std::string(10, 'Y')) {
        Imposta(f, 0, ui::vbChecked);
        for (int i = 1; i <= 10; ++i) Imposta(f, i, ui::vbUnchecked);
    } else {
        Imposta(f, 0, ui::vbUnchecked);
        for (int i = 1; i <= 10; ++i)
            Imposta(f, i, static_cast<std::size_t>(i) <= bandiere.size() && bandiere[static_cast<std::size_t>(i - 1)] == 'Y'
                              ? ui::vbChecked
                              : ui::vbUnchecked);
    }
    Imposta(f, 11, bandiere.size() >= 11 && bandiere[10] == 'Y' ? ui::vbChecked : ui::vbUnchecked);
}

// "Tutte" ticked is stored as ten "Y" and Nazionale's own flag.
std::string BandiereConNazionale(const ControlliSelezione& c) {
    // With "Tutte" ticked the click rule has cleared the ten regional boxes, so reading them would
    // store ten "N". Ten "Y" go in their place, the form SpuntaRuoteConNazionale looks for.
    if (Spuntata(Ruota(c, 0))) return std::string(10, 'Y') + (Spuntata(Ruota(c, 11)) ? "Y" : "N");
    return Bandiere(c);
}

// The frame every check-box routine shares: the loader's flag, the routine's own guard
// (released on every way out), the click rule, the stored value.
void RegolaRuote(ui::Form& finestra, bool& guardia, const char* routine, const char* chiave,
                 const std::function<bool()>& regola, const std::function<std::string()>& valore,
                 const std::string& nessuna, const std::function<void()>& dopo = {}) {
    Context& c = ctx();
    // Comes before FormCorrente is set, so boxes changed by a loader do not change the current
    // window.
    if (c.CaricamentoImpostazioni) return;
    c.FormCorrente = &finestra;
    // The rule sets other boxes, and the clicks this raises come back here. The guard turns them
    // away, so one click of the user applies the rule once and writes once.
    if (guardia) return;
    guardia = true;
    try {
        // A rule that returns false leaves the stored value as it was and skips dopo as well.
        if (regola()) {
            // Runs before the value is written: if it throws, the error is shown and nothing is
            // stored.
            if (dopo) dopo();
            std::string s = valore();
            // Eleven "N" is never stored: it means either no wheel or "Tutte" alone, and nessuna
            // takes its place. For the key "Ruote" this is how "Tutte" becomes "YYYYYYYYYYN".
            if (s == std::string(11, 'N')) s = nessuna;
            ScriviIni("Quintara11", "Settings", chiave, s);
        }
    } catch (...) {
        MessaggioErrore("sub", routine);
    }
    guardia = false;
}

} // namespace

namespace {

// The stored period of the current game, into the window's controls when there is one.
Periodo CaricaPeriodoRicerca(const ControlliSelezione* f, bool ruotaSingola) {
    Caricamento caricamento;
    Context& c = ctx();
    // The wheels belong to Lotto alone: for the other games the stored flags are not read and the
    // boxes stay as they are, while the period is loaded for every game.
    const bool lotto = c.GiocoCorrente == GiocoLotto;
    std::string bandiere;
    if (lotto)
        bandiere = ruotaSingola ? LeggiIni("Quintara11", "Settings", "Ruota", "YNNNNNNNNNN")
                                : LeggiIni("Quintara11", "Settings", "Ruote", Tutte);
    const std::string sezione = SezioneSettings();
    const std::int32_t minimo =
        c.GiocoCorrente == GiocoSuperEnalotto ? vb::DateSerial(1947, 1, 4) : vb::DateSerial(1871, 1, 7);
    Periodo periodo;
    periodo.Inizio = LeggiInteroIni(sezione, "InizioRicerca", 1);
    // With nothing stored the period runs from draw 1 to the count of the current game.
    periodo.Fine = LeggiInteroIni(sezione, "FineRicerca", ContaDelGioco());
    // Left for the windows that take the stored range without reading it again.
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;
    // Without a window the result carries the two draw numbers only; the dates are filled below,
    // together with the controls.
    if (!f) return periodo;
    periodo.DataInizio = ImpostaData(f->Da, f->TestoDa, periodo.Inizio, minimo);
    periodo.DataFine = ImpostaData(f->A, f->TestoA, periodo.Fine, minimo);
    // The third picker takes the end of the period too, with no text box and with its own lower
    // limit kept.
    ImpostaData(f->ARit, nullptr, periodo.Fine, 0);
    if (lotto) SpuntaRuote(*f, bandiere, Tutte);
    return periodo;
}

} // namespace

void CaricaSettaggiRicerca(bool ruotaSingola) {
    ui::Form* f = FinestraCorrente();
    if (!f) {
        // Even with no window loaded the stored range must reach the context, where other windows
        // read it.
        CaricaPeriodoRicerca(nullptr, ruotaSingola);
        return;
    }
    const ControlliSelezione controlli = ControlliPerNome(*f);
    CaricaPeriodoRicerca(&controlli, ruotaSingola);
}

Periodo CaricaSettaggiRicerca(const ControlliSelezione& finestra, bool ruotaSingola) {
    return CaricaPeriodoRicerca(&finestra, ruotaSingola);
}

void CaricaRuoteConNazionale() {
    Caricamento caricamento;
    Context& c = ctx();
    ui::Form* f = FinestraCorrente();
    std::string bandiere = "YYYYYYYYYYY";
    // A failed read keeps the eleven "Y" set above, that is "Tutte" with Nazionale.
    Ignora([&] { bandiere = LeggiIni("Quintara11", "Settings", "RuoteConNz", "YYYYYYYYYYY"); });
    c.IndiceInizioRicerca = LeggiInteroIni("Settings", "InizioRicerca", 1);
    c.IndiceFineRicerca = LeggiInteroIni("Settings", "FineRicerca", c.NumeroEstrazioni);
    // Raised only now, after the stored range is already in the context; the flag of the loader is
    // lowered on this way out too.
    if (!f) SollevaErrore(91);
    const ControlliSelezione controlli = ControlliPerNome(*f);
    ImpostaData(controlli.Da, controlli.TestoDa, c.IndiceInizioRicerca, 0);
    ImpostaData(controlli.A, controlli.TestoA, c.IndiceFineRicerca, 0);
    SpuntaRuoteConNazionale(controlli, bandiere);
}

void CaricaRuoteGiocate() {
    Caricamento caricamento;
    ui::Form* f = FinestraCorrente();
    std::string bandiere = LeggiIni("Quintara11", "Settings", "Giocate", Tutte);
    // Unlike CaricaRuoteConNazionale, a missing window ends the loading here without an error.
    if (!f) return;
    // Stored like the wheels with Nazionale, so "Tutte" and Nazionale come back together.
    Ignora([&] { SpuntaRuoteConNazionale(ControlliPerNome(*f), bandiere); });
}

// Here "Tutte", the regional wheels and Nazionale are three choices that exclude one another;
// several regional wheels may stay ticked together. CambiaRuotaConNazionale and
// CambiaModificaCancellaRuotaGiocate let Nazionale go with the others instead.
void CambiaModificaCancellaRuota(ui::Form& finestra, int indice) {
    const ControlliSelezione caselle = ControlliPerNome(finestra);
    RegolaRuote(
        finestra, ctx().BloccoClick.Ruote, "CambiaModificaCancellaRuota", "Ruote",
        [&] {
            // The click has already changed the box, so this is its new state.
            const bool spuntata = RuotaNecessaria(caselle, indice).Value() != ui::vbUnchecked;
            if (indice == 0) {
                if (spuntata)
                    for (int i = 1; i <= 11; ++i) Imposta(caselle, i, ui::vbUnchecked);
                else Imposta(caselle, 11, ui::vbUnchecked);
            } else if (indice <= 10) {
                // Holds whether the wheel was ticked or cleared: the other regional wheels keep
                // their state, so ticking 3 after 7 leaves both.
                Imposta(caselle, 0, ui::vbUnchecked);
                Imposta(caselle, 11, ui::vbUnchecked);
            } else if (spuntata) {
                for (int i = 0; i <= 10; ++i) Imposta(caselle, i, ui::vbUnchecked);
            } else {
                Imposta(caselle, 0, ui::vbUnchecked);
            }
            return true;
        },
        [&] { return Bandiere(caselle); }, Tutte);
}

// Exactly one wheel stays ticked, and its number is returned. It is read from the boxes at the
// end, so a click the guard or the loader's flag turned away still gets an answer.
int CambiaModificaCancellaRuotaSingola(ui::Form& finestra, int indice) {
    const ControlliSelezione caselle = ControlliPerNome(finestra);
    RegolaRuote(
        finestra, ctx().BloccoClick.Ruota, "CambiaModificaCancellaRuotaSingola", "Ruota",
        [&] {
            // Box 0 has no part in a single choice: nothing changes and nothing is written.
            if (indice == 0) return false;
            ui::CheckBox& cliccata = RuotaNecessaria(caselle, indice);
            if (indice <= 10) {
                // The clicked box is never cleared on the way: the clicks this raises on the
                // other boxes always find one wheel ticked.
                for (int i = 1; i <= 11; ++i)
                    if (i != indice) Imposta(caselle, i, ui::vbUnchecked);
                // Ticks the wheel again when the click had just cleared it, so clicking the chosen
                // wheel does not leave the window without one.
                cliccata.SetValue(ui::vbChecked);
            } else if (cliccata.Value() != ui::vbUnchecked) {
                for (int i = 1; i <= 10; ++i) Imposta(caselle, i, ui::vbUnchecked);
            } else {
                // Nazionale cannot be cleared by its own click, only by choosing another wheel.
                cliccata.SetValue(ui::vbChecked);
            }
            return true;
        },
        [&] { return Bandiere(caselle); }, "YNNNNNNNNNN",
        [] {
            // A single-wheel window brings the period panel back to the stored range.
            Context& c = ctx();
            // Read again from the settings, so a range moved in the panel but not stored is
            // dropped at each change of wheel.
            c.IndiceInizioRicerca = LeggiInteroIni("Settings", "InizioRicerca", 1);
            c.IndiceFineRicerca = LeggiInteroIni("Settings", "FineRicerca", c.NumeroEstrazioni);
            frmDati& pannello = ui::form<frmDati>();
            // std::clamp needs its lower limit not above the upper one; taking the larger of Min
            // and Max keeps that true, and a slider with Max below Min goes to Min.
            for (auto [slider, valore] : {std::pair{&pannello.SliderDal, c.IndiceInizioRicerca},
                                          std::pair{&pannello.SliderAl, c.IndiceFineRicerca}})
                slider->SetValue(std::clamp(valore, slider->Min(), std::max(slider->Min(), slider->Max())));
        });
    return RuotaSpuntata(caselle);
}

// The first ticked wheel in index order, 0 for none. Box 0 is not looked at: with 3 and 7 ticked
// the answer is 3, with "Tutte" alone it is 0.
int RuotaSpuntata(const ControlliSelezione& caselle) {
    for (int i = 1; i <= 11; ++i)
        if (Spuntata(Ruota(caselle, i))) return i;
    return 0;
}

int RuotaSpuntata(ui::Form& finestra) { return RuotaSpuntata(ControlliPerNome(finestra)); }

// "Tutte" and the ten regional wheels exclude each other; Nazionale goes with either.
static bool TutteEscludeLeRegionali(const ControlliSelezione& caselle, int indice) {
    const bool spuntata = RuotaNecessaria(caselle, indice).Value() != ui::vbUnchecked;
    // Clearing "Tutte" matches neither branch and ticks nothing in its place; index 11 matches
    // neither as well, which is what leaves Nazionale free.
    if (indice == 0 && spuntata)
        for (int i = 1; i <= 10; ++i) Imposta(caselle, i, ui::vbUnchecked);
    else if (indice >= 1 && indice <= 10) Imposta(caselle, 0, ui::vbUnchecked);
    // True in every case, so a click on Nazionale alone is stored too.
    return true;
}

// With every box cleared the value stored is "Tutte" while the boxes stay empty, so the next
// loading ticks "Tutte".
void CambiaRuotaConNazionale(ui::Form& finestra, int indice) {
    const ControlliSelezione caselle = ControlliPerNome(finestra);
    RegolaRuote(
        finestra, ctx().BloccoClick.ConNazionale, "CambiaRuotaConNazionale", "RuoteConNz",
        [&] { return TutteEscludeLeRegionali(caselle, indice); }, [&] { return BandiereConNazionale(caselle); }, Tutte);
}

// Same rule as CambiaRuotaConNazionale, with a guard and a key of its own, so the two choices are
// kept apart.
void CambiaModificaCancellaRuotaGiocate(ui::Form& finestra, int indice) {
    const ControlliSelezione caselle = ControlliPerNome(finestra);
    RegolaRuote(
        finestra, ctx().BloccoClick.Giocate, "CambiaModificaCancellaRuotaGiocate", "Giocate",
        [&] { return TutteEscludeLeRegionali(caselle, indice); }, [&] { return BandiereConNazionale(caselle); }, Tutte);
}

std::int16_t ContaRuoteSelezionate(const ControlliSelezione& caselle) {
    int conta = 0;
    for (int i = 1; i <= 11; ++i) conta += Spuntata(Ruota(caselle, i)) ? 1 : 0;
    // A window without box 0 is a single-wheel one: exactly one ticked wheel is accepted, and none
    // or several give a message and 0.
    if (!Ruota(caselle, 0)) {
        if (conta == 1) return 1;
        ui::MsgBox(conta > 1 ? "E' possibile selezionare solamente una ruota!" : "E' necessario selezionare una ruota!",
                   ui::vbCritical, "Errore");
        return 0;
    }
    // "Tutte" stands for ten wheels whatever their boxes show, and Nazionale adds the eleventh.
    if (Spuntata(Ruota(caselle, 0))) return Spuntata(Ruota(caselle, 11)) ? 11 : 10;
    if (conta == 0) ui::MsgBox("E' necessario selezionare almeno una ruota!", ui::vbCritical, "Errore");
    // 0 comes back after the message has been shown, so the caller only has to stop.
    return static_cast<std::int16_t>(conta);
}

std::int16_t ContaRuoteSelezionate(ui::Form& finestra) { return ContaRuoteSelezionate(ControlliPerNome(finestra)); }

std::array<bool, 12> RuoteSelezionate(const ControlliSelezione& caselle) {
    std::array<bool, 12> ruote{};
    // "Tutte" covers wheels 1 to 10 and Nazionale follows its own box, the same reading as
    // ContaRuoteSelezionate. No message is given here: with no wheel ticked every flag is false,
    // so the count has to be checked first.
    const bool tutte = Spuntata(Ruota(caselle, 0));
    for (int i = 1; i <= 11; ++i)
        ruote[static_cast<std::size_t>(i)] = (tutte && i <= 10) || Spuntata(Ruota(caselle, i));
    return ruote;
}

std::array<bool, 12> RuoteSelezionate(ui::Form& finestra) { return RuoteSelezionate(ControlliPerNome(finestra)); }

std::int16_t ContaPosizioniDeterminate(const ControlliSelezione& caselle) {
    try {
        // With the box off the five positions all count, and the single position boxes are not
        // even looked up.
        if (CasellaNecessaria(caselle.PosDet, "chkPosDet").Value() != ui::vbChecked) return 5;
        std::int16_t conta = 0;
        for (int p = 1; p <= 5; ++p)
            if (CasellaNecessaria(Posizione(caselle, p), "chkPosizione", p).Value() != ui::vbUnchecked) ++conta;
        if (conta == 0) ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
        return conta;
    } catch (...) {
        MessaggioErrore("funzione", "ContaPosizioniDeterminate");
        // An error gives the same 0 as no position ticked, and in both cases a message has already
        // been shown.
        return 0;
    }
}

std::int16_t ContaPosizioniDeterminate(ui::Form& finestra) {
    return ContaPosizioniDeterminate(ControlliPerNome(finestra));
}

std::array<bool, 6> SelezionaPosizioniDeterminate(const ControlliSelezione& caselle) {
    Context& c = ctx();
    // Cleared first, so neither the way without chosen positions nor the one through an error
    // leaves the text of an earlier search. The new text is stored only once all five boxes have
    // been read.
    c.TestoPosizioniDeterminate.clear();
    std::array<bool, 6> posizioni{};
    try {
        if (CasellaNecessaria(caselle.PosDet, "chkPosDet").Value() == ui::vbChecked) {
            std::string testo = "Posizione determinata ";
            for (int p = 1; p <= 5; ++p) {
                posizioni[static_cast<std::size_t>(p)] =
                    CasellaNecessaria(Posizione(caselle, p), "chkPosizione", p).Value() != 0;
                if (posizioni[static_cast<std::size_t>(p)]) testo += vb::FormatText(std::to_string(p), "@@") + " ";
            }
            c.TestoPosizioniDeterminate = testo;
        } else {
            posizioni.fill(true);
            posizioni[0] = false;
        }
    } catch (...) {
        MessaggioErrore("funzione", "SelezionaPosizioniDeterminate");
        // After an error no position is on, unlike the way with chkPosDet off, where all five are.
        return {};
    }
    return posizioni;
}

std::array<bool, 6> SelezionaPosizioniDeterminate(ui::Form& finestra) {
    return SelezionaPosizioniDeterminate(ControlliPerNome(finestra));
}

void AbilitaPosizioniDeterminate(ui::Form& finestra) {
    const ControlliSelezione caselle = ControlliPerNome(finestra);
    try {
        const bool abilita = CasellaNecessaria(caselle.PosDet, "chkPosDet").Value() == ui::vbChecked;
        // Only the enabled state follows chkPosDet; the ticks stay, so the earlier choice is there
        // again when the box is switched back on.
        for (int p = 1; p <= 5; ++p) CasellaNecessaria(Posizione(caselle, p), "chkPosizione", p).SetEnabled(abilita);
    } catch (...) {
        MessaggioErrore("funzione", "AbilitaPosizioniDeterminate");
    }
}

namespace {

// One picker's date as a draw, the picker moved and the box filled as the mode asks.
bool EstrazioneDelPicker(ui::DatePicker& picker, bool precedente, const ModoPeriodo& modo, ui::TextBox* testo,
                   std::int32_t& indice, std::string& data) {
    const std::string cercata = vb::FormatData(picker.Value());
    const RisultatoCercaEstrazione r =
        modo.SuperEnalotto ? CercaEstrazioneSuperEnalotto(cercata, precedente) : CercaEstrazione(cercata, precedente);
    // On this way out indice and data are left untouched, and the picker takes the focus only when
    // the mode asks for it.
    if (r.ErroreData) {
        if (modo.Fuoco) Ignora([&] { picker.SetFocus(); });
        return false;
    }
    indice = r.EstrazioneTrovata;
    data = vb::FormatData(r.DataEstrazioneTrovata);
    if (modo.SpostaPicker) picker.SetValue(r.DataEstrazioneTrovata);
    // Follows the picker, not the draw: when the mode does not move the picker, the box shows the
    // date chosen while data holds the date of the draw found.
    if (testo) testo->SetText(vb::FormatData(picker.Value()));
    return true;
}

} // namespace

bool LeggiPeriodo(ui::DatePicker* da, ui::DatePicker& a, Periodo& periodo, const ModoPeriodo& modo) {
    // Both ends are read into a local value and handed over at the very end, so a refused date
    // leaves the caller's period as it was.
    Periodo letto;
    if (da) {
        if (!EstrazioneDelPicker(*da, false, modo, modo.TestoDa, letto.Inizio, letto.DataInizio)) return false;
    } else {
        // A window without a start picker works from the first draw of the archive.
        letto.Inizio = 1;
        letto.DataInizio = DataEstrazione(1);
    }
    if (!EstrazioneDelPicker(a, true, modo, modo.TestoA, letto.Fine, letto.DataFine)) return false;
    // Compares draw numbers, not dates, and only when the mode asks for it; a period of a single
    // draw passes.
    if (modo.Ordine && letto.Fine < letto.Inizio) {
        ui::MsgBox("Data fine minore della data inizio", ui::vbCritical, "Errore data");
        return false;
    }
    periodo = std::move(letto);
    return true;
}

Periodo PeriodoEstrazioni(std::int32_t inizio, std::int32_t fine, std::string testo) {
    return {inizio, fine, DataEstrazione(inizio), DataEstrazione(fine), std::move(testo)};
}

// The game comes from the argument, not from the context, so a period can be described whichever
// game is current.
Periodo PeriodoEstrazioni(bool superEnalotto, std::int32_t inizio, std::int32_t fine, std::string testo) {
    const Context& c = ctx();
    const std::int32_t conta = superEnalotto ? c.SuperEnalotto.Conta() : c.Estrazioni.Conta();
    // As DataEstrazione: a draw outside the archive gives the date of its nearer end.
    const auto data = [&](std::int32_t n) -> std::string {
        // An empty archive gives empty dates; it must leave before the clamp, whose upper limit
        // would be below 1.
        if (conta < 1) return {};
        n = std::clamp(n, 1, conta);
        const char* d = superEnalotto ? c.SuperEnalotto.Leggi(n).Data : c.Estrazioni.Leggi(n).Data;
        // The record keeps eight figures without separators: "07011871" becomes "07/01/1871". The
        // lengths are given explicitly, so no terminator is needed after them.
        return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
    };
    // Only the dates are brought inside the archive. With 500 draws, a fine of 600 stays 600 and
    // carries the date of draw 500.
    return {inizio, fine, data(inizio), data(fine), std::move(testo)};
}

bool LeggiPeriodoPannello(ui::DatePicker& a, Periodo& periodo, bool superEnalotto) {
    Periodo letto;
    // The start is the draw set in the period panel; only the end comes from the window's picker,
    // which is moved to the draw found.
    letto.Inizio = ui::form<frmDati>().Indice(true);
    letto.DataInizio = DataEstrazione(letto.Inizio);
    if (!EstrazioneDelPicker(a, true, {.SpostaPicker = true, .SuperEnalotto = superEnalotto}, nullptr, letto.Fine,
                             letto.DataFine))
        return false;
    periodo = std::move(letto);
    return true;
}

// Wheels, period and positions are read in this order, and the first one refused ends the reading
// with no selection, so the user meets one message at a time.
std::optional<Selezione> LeggiSelezione(const ControlliSelezione& c, const ModoPeriodo& modo, InizioPeriodo inizio) {
    Selezione s;
    // A window without any wheel box is not refused for that: its wheel flags all stay false.
    if (std::any_of(c.Ruote.begin(), c.Ruote.end(), [](const ui::CheckBox* x) { return x != nullptr; })) {
        if (ContaRuoteSelezionate(c) == 0) return std::nullopt;
        s.Ruote = RuoteSelezionate(c);
    }
    if (!c.A) return std::nullopt;
    const bool letto = inizio == InizioPeriodo::Pannello ? LeggiPeriodoPannello(*c.A, s.Periodo, modo.SuperEnalotto)
                                                         : LeggiPeriodo(c.Da, *c.A, s.Periodo, modo);
    if (!letto) return std::nullopt;
    if (c.PosDet) {
        // The count comes first because it is the one that tells the user no position is ticked;
        // SelezionaPosizioniDeterminate would return all false without a word.
        if (ContaPosizioniDeterminate(c) == 0) return std::nullopt;
        s.Posizioni = SelezionaPosizioniDeterminate(c);
    } else {
        s.Posizioni.fill(true);
        s.Posizioni[0] = false;
    }
    s.Filtro = FiltroCorrente();
    // Copied at this moment, so a change of game afterwards does not touch a selection already
    // read.
    s.Gioco = ctx().GiocoCorrente;
    return s;
}

std::string DescrizionePosizioniDeterminate(ui::Form& finestra) {
    const ControlliSelezione caselle = ControlliPerNome(finestra);
    if (!caselle.PosDet || caselle.PosDet->Value() == ui::vbUnchecked) return {};
    std::string testo = "     Posizioni determinate: ";
    for (int p = 1; p <= 5; ++p)
        if (Spuntata(Posizione(caselle, p))) testo += " " + std::to_string(p) + ",";
    // Drops the comma after the last position: 1 and 3 build " 1, 3," and end as " 1, 3". With no
    // position ticked it takes the final space of the heading instead.
    testo.pop_back();
    return testo;
}

int FiltraTastoNumerico(int tasto, bool decimali, bool meno) {
    // Codes below 32 pass so that control keys such as backspace (8) keep working; 0 is the answer
    // that stands for a refused key.
    if ((tasto >= 0 && tasto < 32) || (tasto >= '0' && tasto <= '9')) return tasto;
    // Point and comma both become a comma, so either key types the decimal separator.
    if (tasto == ',' || tasto == '.') return decimali ? ',' : 0;
    if (tasto == '-') return meno ? tasto : 0;
    return 0;
}

bool TestoIntero(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    // An empty box or one with only spaces passes as an integer; InteroCasella is the one that
    // tells it apart from a number.
    if (inizio == std::string_view::npos) return true;
    // Only the spaces at the two ends are dropped: " +12 " passes, while "1 2" and "1,5" do not.
    std::string_view t = testo.substr(inizio, testo.find_last_not_of(' ') + 1 - inizio);
    if (t.front() == '+' || t.front() == '-') t.remove_prefix(1);
    // A sign with no figure after it is no number, however Val would read it (as 0).
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::int32_t> InteroCasella(std::string_view testo) {
    // Blank is tested on its own because TestoIntero accepts it, and without this it would reach
    // the conversion as if it were a figure.
    if (testo.find_first_not_of(' ') == std::string_view::npos || !TestoIntero(testo)) return std::nullopt;
    return vb::ValLng(testo);
}

bool ConteggiInteri(std::initializer_list<ui::TextBox*> caselle, const std::string& messaggio, int stile, const std::string& titolo) {
    for (ui::TextBox* c : caselle) {
        // Null entries and blank boxes are passed over. The first box that fails gets the message
        // and the focus, and the ones after it are not checked.
        if (!c || TestoIntero(c->Text())) continue;
        ui::MsgBox(messaggio, stile, titolo);
        ui::Fuoco(*c);
        return false;
    }
    return true;
}

std::array<std::int32_t, 12> PrimeEstrazioniRuote(const Archivio<RecordEstrazione>& archivio) {
    std::array<std::int32_t, 12> prime{};
    int mancanti = 11;
    // Stops as soon as all eleven wheels have their first draw, so the whole archive is read only
    // when some wheel never appears in it.
    for (std::int32_t n = 1; n <= archivio.Conta() && mancanti > 0; ++n) {
        const auto& ruote = archivio.Leggi(n).Ruote;
        for (std::size_t w = 1; w <= 11; ++w) {
            // A wheel with all its numbers at 0 was not drawn; one number other than 0 is enough
            // to make this its first draw.
            if (prime[w] != 0 ||
                std::all_of(std::begin(ruote[w - 1]), std::end(ruote[w - 1]), [](std::uint8_t x) { return x == 0; }))
                continue;
            prime[w] = n;
            --mancanti;
        }
    }
    // A wheel the archive never shows takes its value from the table of the complete archive.
    for (std::size_t w = 1; w <= 11; ++w)
        if (prime[w] == 0) prime[w] = PrimeEstrazioniArchivioCompleto[w];
    return prime;
}

// A picture of the archive at the time of the call: it has to run after the draws are loaded, and
// again when they change.
void InizializzaPrimaEstrazioneRuote() { ctx().PrimaEstrazioneRuota = PrimeEstrazioniRuote(ctx().Estrazioni); }

std::int32_t IndiceSalvato(const std::string& sezione, const std::string& chiave, std::int32_t predefinito,
                           std::int32_t conta) {
    const double v = LeggiNumeroIni(sezione, chiave, predefinito);
    // Truncated and limited while still a double, so a stored number too large for 32 bits does
    // not overflow in the cast. With conta 500, 12.9 gives 12, 0 gives 1 and 1e12 gives 500; an
    // empty archive gives 1.
    return static_cast<std::int32_t>(std::clamp(vb::Fix(v), 1.0, static_cast<double>(std::max(1, conta))));
}

} // namespace common
