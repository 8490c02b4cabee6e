#pragma once
#include "ui/SoloFinestre.h"
// Shared search settings: the settings sections of the current game, the colours and
// places of the windows, the wheel, position and period choices of the analysis
// windows, and the search restrictions with the two tests that every analysis runs
// on every draw and every number.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/Archivio.h"
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

namespace ui {
class DatePicker;
class Form;
class TextBox;
}

namespace common {

// "Settings", "Settings10" or "SettingsSuper" for the current game.
std::string SezioneSettings();
// "Restrizioni", "Restrizioni10" or "RestrizioniSuper" for the current game.
std::string SezioneRestrizioni();

// --- Numbers of the settings -----------------------------------------------------

// The number a settings value reads as: its leading number, as Val reads it (0 for a text
// that does not begin with one). The file may hold anything, and a value no number can hold
// ("1e309", a number of 309 digits) gives predefinito, so that no setting can stop the
// program. Every number read from the settings goes through here.
double NumeroIni(std::string_view valore, double predefinito);
// The same as a whole number, rounded half to even (troncato: cut towards zero); a value
// beyond a Long gives predefinito as well.
std::int32_t InteroIni(std::string_view valore, std::int32_t predefinito, bool troncato = false);
// A key's number: the key's text (the default's own when the key is missing, the empty text
// and so 0 when it holds nothing), read as above.
double LeggiNumeroIni(std::string_view sezione, std::string_view chiave, double predefinito);
std::int32_t LeggiInteroIni(std::string_view sezione, std::string_view chiave, std::int32_t predefinito,
                            bool troncato = false);
// The same for a key whose default is given as its text (a colour, a size).
std::int32_t LeggiInteroIni(std::string_view sezione, std::string_view chiave, std::string_view predefinito,
                            bool troncato = false);

// --- Colours and positions -------------------------------------------------------

// The three default colours of the current game as the settings keep them: the window
// ("ColoreForm"), the labels ("ColoreEtichette") and the lists ("ColoreListe").
struct ColoriPredefiniti {
    const char* Form;
    const char* Etichette;
    const char* Liste;
};
ColoriPredefiniti ColoriPredefinitiGioco();
// Paints the window with the three colours of the current game (read anew into
// ColoriCorrenti), makes cmdCalcola or cmdOk its default button and sets the standard
// tooltips of the controls it has. Nothing is reported: what can't be set is skipped.
void ImpostaColoriForm(ui::Form& finestra);
// Paints only the labels of the window with the list colour of the current game.
void ApplicaColoreListe(ui::Form& finestra);
// Places the window where it was last closed ("Forms" section); an axis off the screen
// is centred; centrata centres the window whatever was stored.
void PosizionaForm(ui::Form& finestra, bool centrata = false);
// Stores the window's place unless salta is true or the window is minimised.
void SalvaPosizioneForm(ui::Form& finestra, bool salta = false);

// --- Wheels, positions and period ------------------------------------------------

// A draw index the settings keep ("InizioRicerca", "FineRicerca" of sezione) as a draw of an
// archive of conta draws: cut to a whole number and held to 1..conta. A text that is no
// number, or one beyond any, gives predefinito, likewise held: the file may hold anything.
std::int32_t IndiceSalvato(const std::string& sezione, const std::string& chiave, std::int32_t predefinito,
                           std::int32_t conta);

// Loaders, run from a window's load after PosizionaForm and ImpostaColoriForm; they
// work on FormCorrente. The period boxes of the current game, and on Lotto the wheel
// boxes ("Ruota" for a single-wheel window, else "Ruote").
void CaricaSettaggiRicerca(bool ruotaSingola);
// Wheel boxes from "RuoteConNz" and the Lotto period boxes.
void CaricaRuoteConNazionale();
// Wheel boxes from "Giocate".
void CaricaRuoteGiocate();

// The check-box rules, called first by a window's chkRuota click handler; each stores
// the choice at once under its key of "Settings".
void CambiaModificaCancellaRuota(ui::Form& finestra, int indice);        // "Ruote"
// The single-wheel rule answers the wheel left ticked, the one the window works on: the clicks
// it raises on the boxes it clears run the window's handler too, inside the clicked box's own,
// so a window that took the index of a click as its wheel could end on the wheel just cleared.
int CambiaModificaCancellaRuotaSingola(ui::Form& finestra, int indice); // "Ruota"
void CambiaRuotaConNazionale(ui::Form& finestra, int indice);            // "RuoteConNz"
void CambiaModificaCancellaRuotaGiocate(ui::Form& finestra, int indice); // "Giocate"

// Number of chosen wheels, 0 after a message.
std::int16_t ContaRuoteSelezionate(ui::Form& finestra);
// Flags 1 to 11, one per wheel; element 0 unused.
std::array<bool, 12> RuoteSelezionate(ui::Form& finestra);
// The first of the wheel boxes 1 to 11 that is ticked, 0 when none is.
int RuotaSpuntata(ui::Form& finestra);
// Number of chosen positions, 5 when positions are not restricted, 0 after a message.
std::int16_t ContaPosizioniDeterminate(ui::Form& finestra);
// Flags 1 to 5; sets TestoPosizioniDeterminate. Element 0 unused.
std::array<bool, 6> SelezionaPosizioniDeterminate(ui::Form& finestra);
// The position boxes enabled exactly when chkPosDet is ticked.
void AbilitaPosizioniDeterminate(ui::Form& finestra);
// How a window reads its analysis period from its pickers.
struct ModoPeriodo {
    bool SpostaPicker = false;       // each picker moves to the date of its draw
    bool Fuoco = false;              // a refused date gives its picker the focus
    bool Ordine = false;             // an end before the start: "Data fine minore della data inizio"
    bool SuperEnalotto = false;      // the dates are searched in the SuperEnalotto archive
    ui::TextBox* TestoDa = nullptr;  // shows the start date once found
    ui::TextBox* TestoA = nullptr;   // shows the end date once found
};
// The analysis period from a window's pickers: the start from da (a date between two draws
// gives the later draw), draw 1 for a window without one; the end from a (the earlier
// draw). False when a date was refused, after the message that says why.
bool LeggiPeriodo(ui::DatePicker* da, ui::DatePicker& a, Periodo& periodo, const ModoPeriodo& modo = {});
// The period of the draws inizio..fine of the current game, whole: the dates of its draws
// and, for a period chosen some other way than by two dates, the words that name it. What
// a window reads its period with when its draws come from a saved start, a found date or a
// count of draws rather than from two pickers.
Periodo PeriodoEstrazioni(std::int32_t inizio, std::int32_t fine, std::string testo = {});
// The same in the archive of the game a window names, whatever game is current (the
// windows that serve Lotto and SuperEnalotto as twins).
Periodo PeriodoEstrazioni(bool superEnalotto, std::int32_t inizio, std::int32_t fine, std::string testo = {});
// The same with the start draw typed in the analysis-period panel (frmDati), to the
// nearest whole number, and the end picker moved to its draw's date; superEnalotto
// searches the end date in the SuperEnalotto archive.
bool LeggiPeriodoPannello(ui::DatePicker& a, Periodo& periodo, bool superEnalotto = false);
// The positions line of a report header, "" when positions are not restricted.
std::string DescrizionePosizioniDeterminate(ui::Form& finestra);
// The key a numeric text box keeps: digits and control keys, "," for "." or "," when
// decimals are allowed, "-" when minus is allowed; 0 drops the key, any other character
// (a letter, a wide one) included.
int FiltraTastoNumerico(int tasto, bool decimali = false, bool meno = false);
// A count box's text as a user writes a whole number: figures, a sign before them and blanks
// around them. An empty box is no number but no other text either: the window reads it as it
// always did. False for any other text ("1a", "1,5", "abc", a sign alone).
bool TestoIntero(std::string_view testo);
// The one reading of a count box's text as the number it holds: a whole number as above that 32
// bits hold; none for an empty box, for any other text and for a number past that range however
// it is written ("1e400", twenty figures), which no count can be. A box's handlers read it so as
// its keys arrive or a text is pasted in, where the runtime's Val would overflow.
std::optional<std::int32_t> InteroCasella(std::string_view testo);
// Before a calculation reads its count boxes: the first box whose text is neither a whole
// number nor empty is refused with the window's message (MsgBox prompt, style and title) and
// takes the focus, and the calculation does not run; true when every box is whole. So no
// count is read as the number its text starts with ("1a" as 1).
bool ConteggiInteri(std::initializer_list<ui::TextBox*> caselle, const std::string& messaggio = "Inserire un numero valido!",
                    int stile = 0, const std::string& titolo = "");
// The first draw with numbers on each wheel of the archive (entry 0 is 0), so a wheel
// counts from the draw it really starts on whatever draw the archive starts with; a wheel
// the archive holds no numbers of yet keeps its index in the full archive.
std::array<std::int32_t, 12> PrimeEstrazioniRuote(const Archivio<RecordEstrazione>& archivio);
// Sets PrimaEstrazioneRuota from the Lotto archive; the archives' opening and recount call it again.
void InizializzaPrimaEstrazioneRuote();

// --- Restrictions ----------------------------------------------------------------

// The month as the restriction keys "Dal" and "Al" write it: "gennaio" ... "dicembre".
std::string NomeMeseRestrizioni(int mese);

// Loads the current game's restriction section into StatoRestrizioni and rebuilds
// the look-up tables the two tests read.
void SettaRestrizioni();
// The restrictions in force, as the value a window hands to its calculation.
Filtro FiltroCorrente();

// Which restrictions of the current game's section are in force, as the summary,
// the reports and the main window's panel name them. Reading refreshes the switches
// of StatoRestrizioni and QuantiNumeriConsentiti.
struct RestrizioniAttive {
    bool Numeri = false, Giorni = false, Mesi = false, Periodo = false, GiorniMese = false;
    bool Nessuna() const { return !(Numeri || Giorni || Mesi || Periodo || GiorniMese); }
};
RestrizioniAttive LeggiRestrizioniAttive();
// One-line summary of the current game's restrictions for the error log, "no" when none.
std::string Restrizioni();
// The restriction lines of a report header (CR LF between lines); senzaNumeri leaves
// out the numbers line.
std::string DescrizioneRestrizioni(bool senzaNumeri = false);

} // namespace common
