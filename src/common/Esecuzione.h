#pragma once
// The one way a window runs a long calculation on the window thread.
//
//     common::OpzioniEsecuzione o;                           // every input is disabled while it runs...
//     o.Restano = {&cmdStop};                                // ...but these
//     o.Stop = common::FinestraStop::Stoppa;                // which stop window shows
//     o.Esc = true;                                          // Esc stops too
//     o.Barra = &ProgressBar1;
//     auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
//         return Calcola(parametri, [&] { return e.Stop(); });
//     });
//     if (!esito.Mostrabile()) return;  // another calculation is running, or memory ran out
//     Mostra(esito.Righe);              // the rows, or those found before a stop
//
// The calculation calls Stop() between its steps and returns as soon as it answers true.
// Stop() yields to the message loop (the platform lets pending input through at most every
// few tens of milliseconds, so calling it often costs nothing) and answers true once the
// user pressed the stop window's button, Esc (when the window allows it) or the close box
// of the calculating window; from then on it keeps answering true without yielding.
//
// Only one calculation runs at a time in the whole program: a second one asked for while
// the first yields does not start (Avviata is false) and its window changes nothing. So a
// handler that starts a run returns first thing while one runs (Esecuzione::InCorso()),
// before it reads, checks or empties anything: a refused click leaves its window as it was.
// Whatever way the calculation ends, even by an error, the inputs get back the state they
// had, the stop window goes and the busy counts fall. A calculation that cannot get the
// memory it asks for ends as a stop with no rows: once the window is usable again, the user
// is told so in a box titled by the window (AvvisaMemoriaInsufficiente), never as an
// unexpected error. Its Righe are then only built by default (a table of zeros, a count of no
// draws), no result of the calculation: a window shows Righe, or ends the run as one that ran
// (its outputs on, its record kept), only once Mostrabile() holds or once it has seen Fermata
// false. So it shows nothing new, as after a stop before the first row.
#include "common/RisultatoCorsa.h"
#include "common/VerificaStop.h"

#include <functional>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace common {

class BarraAvanzamento;
class RisultatoTenuto;

// The inputs of a window a run disables by default: its buttons, check and option boxes,
// text boxes, lists and combo boxes to choose from, file lists, date pickers, up-downs,
// sliders and scroll bars, in declaration order, without those in restano. Frames are not
// among them (what they hold is), so a control that stays usable may sit in one.
std::vector<ui::Control*> IngressiDi(const ui::Form& finestra, const std::vector<ui::Control*>& restano = {});

enum class FinestraStop {
    Nessuna, // only the close box (and Esc when allowed) stops
    Guardia, // no stop window, but the program counts a search under way (ElaborazioneInCorso)
    Stoppa,  // frmStoppaElaborazioni: its button raises StopRichiesto
    Annulla, // frmElaborazioni, showing Descrizione: its button raises ElaborazioneAnnullata
};

struct OpzioniEsecuzione {
    // The window's inputs, disabled for the run and then put back as each was. None named
    // (and neither Abilita nor TrattieniInput), they are all of the window's inputs
    // (IngressiDi) but those in Restano, and those in Anche.
    std::vector<ui::Control*> Ingressi;
    // What stays usable through a run of every input: the window's own stop button, what
    // the window lets the user touch while it calculates.
    std::vector<ui::Control*> Restano;
    // What a run of every input disables besides them: the window's controls of a kind that
    // is no input elsewhere, such as labels that choose a value when clicked.
    std::vector<ui::Control*> Anche;
    // The window's inputs all stay as they are (it refuses a second run by itself, or the
    // run is one step that no click can reach).
    bool IngressiLiberi = false;
    // A window whose inputs come back by its own rule (some stay off in some modes) names
    // them by this routine instead: false at the start, true at the end.
    std::function<void(bool abilita)> Abilita;
    FinestraStop Stop = FinestraStop::Nessuna;
    // The job shown on frmElaborazioni.
    std::string Descrizione;
    // Esc stops as well. Only a press made while the run goes on counts: one made before it
    // started (to leave a box, or to close a message) is forgotten as the run starts.
    bool Esc = false;
    // The stop check polls only Esc and the close box: clicks and keys wait for the end of
    // the run instead of reaching the window (which then needs no input disabled).
    bool TrattieniInput = false;
    // The calculating window's close box stops the run (the window goes once it has
    // ended). A window that refuses its close while it searches says false, and deals
    // with the request it finds after the run.
    bool ChiusuraFerma = true;
    // The stop window comes up at the first stop check rather than at the start, so a
    // run that ends before reporting any progress never shows it.
    bool FinestraAlPrimoControllo = false;
    // The window's own stop button, asked after each yield: true when it was pressed.
    std::function<bool()> Richiesta;
    // A stop leaves on the screen the rows of the run before (the window drops what the stopped
    // run found): with a parameter record (the Esegui that takes one) the outputs read that
    // run's record again.
    bool StopTienePrecedente = false;
    // With frmStoppaElaborazioni: a stop also disables cmdStampa and cmdPrintToFile.
    bool DisabilitaStampaAlloStop = false;
    // The window's progress control, driven by Progresso().
    BarraAvanzamento* Barra = nullptr;
    // What the window gives out of the run it shows, which it empties with its results as a
    // run starts: the runner empties it first, so that a run stopped before it showed anything
    // leaves nothing of the run before to print or write, whatever the window does after the
    // stop. The window keeps the new run's record as it shows the run's rows (those found
    // before a stop, when it shows them).
    RisultatoTenuto* Risultato = nullptr;
};

// What the user is told when a calculation, or any press, runs out of memory.
inline constexpr const char* MemoriaInsufficienteCalcolo =
    "Memoria insufficiente per completare l'elaborazione: provare con una scelta più ridotta.";
// Tells the user so, in a box with that title (the caption of the window that asked).
void AvvisaMemoriaInsufficiente(const std::string& titolo);

class Esecuzione {
public:
    Esecuzione(ui::Form& finestra, const OpzioniEsecuzione& opzioni);
    ~Esecuzione();
    Esecuzione(const Esecuzione&) = delete;
    Esecuzione& operator=(const Esecuzione&) = delete;

    // The stop check the calculation calls between its steps.
    bool Stop();
    bool Fermata() const { return fermata_; }
    // Yields so that captions set before a long step show, without looking for a stop.
    void Aggiorna();
    // The value shown on the progress control (none named: nothing happens).
    void Progresso(double valore);
    // The job's description on frmElaborazioni, changed between phases.
    void Descrizione(const std::string& testo);

    // True while a calculation runs through Esegui anywhere in the program.
    static bool InCorso();
    // True while the runner runs a calculation of this window: what a window's busy name
    // (RicercaInCorso, ...) reads, from the start of the run until its inputs come back.
    static bool InCorso(const ui::Form& finestra);

private:
    void MostraFinestra();

    ui::Form& finestra_;
    OpzioniEsecuzione opzioni_;
    std::vector<std::pair<ui::Control*, bool>> stati_;
    std::optional<GuardiaElaborazione> guardia_;
    std::optional<ElaborazioneConStop> stoppa_;
    std::optional<ElaborazioneConAnnulla> annulla_;
    bool mostrata_ = false;
    bool fermata_ = false;
};

// What a run hands back: the calculation's result (its rows, complete or as far as it got
// before a stop), whether it was stopped, and whether it started at all.
template <class R>
struct Esito {
    bool Avviata = false;
    bool Fermata = false;
    bool MemoriaEsaurita = false; // stopped because an allocation failed: no rows
    R Righe{};
    // Righe are what the calculation handed back (all its rows, or those found before a stop):
    // it started, and did not run out of memory.
    bool Mostrabile() const { return Avviata && !MemoriaEsaurita; }
};

template <>
struct Esito<void> {
    bool Avviata = false;
    bool Fermata = false;
    bool MemoriaEsaurita = false;
    // The calculation did its work (all of it, or as far as a stop let it).
    bool Mostrabile() const { return Avviata && !MemoriaEsaurita; }
};

// What runs first inside every calculation, when set: the tests make it throw std::bad_alloc, so
// that any window's run ends as one that cannot get its memory. The program never sets it.
inline std::function<void()> AllAvvioDelCalcolo;

// Runs calcolo(Esecuzione&) as the window's one calculation.
template <class F>
auto Esegui(ui::Form& finestra, const OpzioniEsecuzione& opzioni, F&& calcolo) {
    using R = std::invoke_result_t<F, Esecuzione&>;
    Esito<R> esito;
    if (Esecuzione::InCorso()) return esito;
    {
        Esecuzione e(finestra, opzioni);
        esito.Avviata = true;
        try {
            if (AllAvvioDelCalcolo) AllAvvioDelCalcolo();
            if constexpr (std::is_void_v<R>) std::forward<F>(calcolo)(e);
            else esito.Righe = std::forward<F>(calcolo)(e);
        } catch (const std::bad_alloc&) {
            // What the calculation built is freed on the way out; the window shows nothing new.
            esito.MemoriaEsaurita = true;
        }
        esito.Fermata = e.Fermata() || esito.MemoriaEsaurita;
    }
    if (esito.MemoriaEsaurita) AvvisaMemoriaInsufficiente(finestra.Caption());
    return esito;
}

namespace dettaglio {
template <class R>
struct Opzionale : std::false_type {};
template <class T>
struct Opzionale<std::optional<T>> : std::true_type {};
// Rows a stopped run found none of: a result that can be empty (a list of rows) and is.
template <class R>
bool SenzaRighe(const R& righe) {
    if constexpr (requires { righe.empty(); }) return righe.empty();
    else return false;
}
} // namespace dettaglio

// Runs calcolo(Esecuzione&, const Parametri&) on the window's parameter record, which corsa
// then keeps as the record of the run shown: the printouts and files read it, never the
// controls, which the user may change after the run. corsa is empty while the run goes on, so
// that nothing of the run before is printed meanwhile. After it corsa holds this run's record;
// or the record of the run before where the window keeps that run's rows on the screen (a stop
// with StopTienePrecedente, or a result the window does not show: an empty optional); or none
// where the run has no rows of its own to show: one that ran out of memory, or one stopped
// before its first row (a result that can be empty, and is). A window whose rows go for another
// reason (an input change that empties its list, a run that finds nothing) still checks them.
template <class Parametri, class F>
auto Esegui(ui::Form& finestra, OpzioniEsecuzione opzioni, RisultatoCorsa<Parametri>& corsa, Parametri parametri,
            F&& calcolo) {
    RisultatoCorsa<Parametri> prima = corsa;
    opzioni.Risultato = &corsa;
    auto esito = Esegui(finestra, opzioni, [&](Esecuzione& e) {
        return std::forward<F>(calcolo)(e, static_cast<const Parametri&>(parametri));
    });
    if (!esito.Avviata) return esito;
    bool precedente = esito.Fermata && opzioni.StopTienePrecedente;
    if constexpr (dettaglio::Opzionale<std::invoke_result_t<F, Esecuzione&, const Parametri&>>::value)
        precedente = precedente || !esito.Righe;
    bool senzaRighe = esito.MemoriaEsaurita;
    if constexpr (!std::is_void_v<std::invoke_result_t<F, Esecuzione&, const Parametri&>>)
        senzaRighe = senzaRighe || (esito.Fermata && dettaglio::SenzaRighe(esito.Righe));
    if (precedente) corsa = std::move(prima);
    else if (!senzaRighe) corsa.Tieni(std::move(parametri));
    return esito;
}

// A result asked of a window that has counted nothing yet (a tendency, the probable pairings)
// runs the window's calculation first. While another window calculates that run would be
// refused, so the caller shows nothing rather than the result of an empty count: false then.
template <class Lista, class F>
bool CalcolaSeVuota(const Lista& lista, F&& calcola) {
    if (lista.Count() != 0) return true;
    if (Esecuzione::InCorso()) return false;
    std::forward<F>(calcola)();
    return true;
}

} // namespace common
