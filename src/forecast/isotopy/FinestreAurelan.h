#pragma once
// What the windows of the Aurelan pack share: the printing of a report built by
// StampaAurelan, the "<" and ">" buttons of the following draws, the period read from the
// Lotto settings, and the run of a calculation that yields to its stop dialog.
#include "common/Esecuzione.h"
#include "common/RigheMostrate.h"
#include "forecast/isotopy/StampaAurelan.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Control;
class Form;
class ListView;
class TextBox;
}

namespace forecast::isotopy {

// Prints the copies chosen in the printer dialog, each a document of its own or, with
// unDocumento, all in one document with each copy on its own page. Cancel prints nothing
// and says nothing; a failure says so.
void StampaCopie(const std::function<DocumentoStampa()>& copia, bool unDocumento = false);

// The number of a following-draws box moved by one within 1..18; false at a limit.
bool CambiaColpi(ui::TextBox& box, int passo);

// The Lotto period of the settings (Settings/InizioRicerca and FineRicerca), whatever the game.
std::pair<std::int32_t, std::int32_t> PeriodoImpostato();

// The rows given filled into a list (the count column red) and kept beside it; the rows a
// list shows, in its order, one cell a column.
void RiempiLista(ui::ListView& lista, common::RigheMostrate<Riga>& mostrate, const std::vector<Riga>& righe);
std::vector<Riga> RigheLista(const ui::ListView& lista, const common::RigheMostrate<Riga>& mostrate);

// A result list of the pack: Courier, with its columns (caption and width).
void PreparaListaAurelan(ui::ListView& lista, std::initializer_list<std::pair<const char*, int>> colonne);

// The read-only boxes of a window, their text centred.
void BloccaCaselle(std::initializer_list<ui::TextBox*> caselle);
// The load of a method window: it becomes FormCorrente, takes its place and colours, and its
// period boxes (and wheel, when it has wheel boxes) come from the Lotto settings.
void CaricaFinestraAurelan(ui::Form& finestra);
// A click on wheel box indice of a single-wheel window: that wheel alone ticked and stored.
int SceltaRuotaAurelan(ui::Form& finestra, int indice);
// The draw passo draws from the draw of the date; 0 when the date is refused (after the
// message) or the archive has no such draw.
std::int32_t EstrazioneAccanto(const std::string& data, int passo);

// The click on a read-only period box.
void AvvisoPannelloDati();

// The wheel of a single-wheel window, checked before a calculation: false after the message
// when the stored choice left no wheel ticked.
bool RuotaValida(const ui::Form& finestra, int ruota);

// "Data finale minore della data iniziale !"
void AvvisoFineMinoreInizio();

// A calculation of the pack, run through the program's runner with the pack's own stop
// dialog: nothing starts while another calculation runs (Attiva() false); meanwhile the
// window's inputs are disabled, the stop dialog of the
// given name is shown owned by it, and Ferma() yields and answers whether the user asked
// to stop (the dialog's button or close box, or the window's close box), after which the
// bar goes back to 0 and the dialog closes. The inputs come back as they were at the end.
class CalcoloAurelan {
public:
    CalcoloAurelan(ui::Form& finestra, ui::Form& dialogo);
    ~CalcoloAurelan();
    CalcoloAurelan(const CalcoloAurelan&) = delete;
    CalcoloAurelan& operator=(const CalcoloAurelan&) = delete;

    bool Attiva() const { return esecuzione_.has_value(); }
    bool Ferma();
    // Yields so that the number shown on the dialog is seen, without looking for a stop.
    void Aggiorna() { esecuzione_->Aggiorna(); }

private:
    ui::Form& finestra_;
    ui::Form& dialogo_;
    std::optional<common::Esecuzione> esecuzione_;
};

// True while a calculation of the pack runs: the stop dialogs' close box then stops it.
bool CalcoloAurelanInCorso();

} // namespace forecast::isotopy
