#pragma once
#include "ui/SoloFinestre.h"
// The program-wide state: every name the program shares between windows and
// modules lives in this one object, so a test can start from a clean state with
// ResetContext(). Later modules add their fields here.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Archivio.h"
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordAnno.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"
#include "common/Selezione.h"
#include "common/cHtmlHelp.h"
#include "common/clsIni.h"

namespace ui {
class Form;
}

namespace common {

// The program's version, as the error reporter writes it.
inline constexpr int VersioneMajor = 11;
inline constexpr int VersioneMinor = 2;
inline constexpr int VersioneRevision = 4;

// The search restrictions of the current game: the switches as read from the
// settings and the look-up tables built from them. A restriction that is off has
// an all-true table, so code reading a table directly agrees with the tests.
struct StatoRestrizioni {
    std::string Numero = "N", Giorno = "N", Mese = "N", Periodo = "N", DalAl = "N";
    std::string Giorni = "YYYYYYY", Mesi = "YYYYYYYYYYYY";
    std::string GiornoDal = "1", GiornoAl = "31";
};

// A box of a bet slip: twips on the printer page, from the corner of the printable area.
struct CasellaSchedina {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const CasellaSchedina&) const = default;
};

// The colours of the current game as last read, decimal colour texts.
struct ColoriCorrenti {
    std::string ColoreForm, ColoreEtichette, ColoreListe;
};

// Re-entry guards of the four wheel check-box routines.
struct BloccoClickRuote {
    bool Ruote = false, Ruota = false, ConNazionale = false, Giocate = false;
};

class GuardiaElaborazione;
class ElaborazioneConStop;

struct Context {
    Context();

    // The program's folder, prefix of every data path.
    std::filesystem::path PercorsoApp;
    // 0 Lotto, 1 10eLotto, 2 SuperEnalotto.
    std::int16_t GiocoCorrente = GiocoLotto;
    // The settings store behind LeggiIni and ScriviIni.
    clsIni IniApp;
    // Whether this run has told that a setting could not be written: it is told once.
    bool ImpostazioniNonSalvateDette = false;
    // A settings write refused because another program held the settings folder was told, and no
    // write landed since: the next ones try without waiting.
    bool ImpostazioniOccupateDette = false;
    // The settings this program changed while another program held the settings folder (section and
    // key; no value: removed): written with the next setting that lands, or as the program ends.
    std::map<std::pair<std::string, std::string>, std::optional<std::string>> ImpostazioniInSospeso;
    // The settings one press stores as one (common::ImpostazioneUnica): how many are open, and what
    // they gathered, in the order written.
    int ImpostazioniUnicheAperte = 0;
    std::vector<clsIni::ValoreInSezione> ImpostazioniRaccolte;

    // The archives, read whole: "Archivi/Estrazioni.ind", "Archivi/anni.ind", "Archivi/SuperEnalotto.ind".
    Archivio<RecordEstrazione> Estrazioni;
    Archivio<RecordAnno> Anni;
    Archivio<RecordSuperEnalotto> SuperEnalotto;
    // The last draw index of each archive, recounted on every open and write.
    std::int32_t NumeroEstrazioni = 0;
    std::int32_t NumeroEstrazioniSuper = 0;

    // Buffer many windows read Lotto records into.
    RecordEstrazione EstrazioneCorrente{};
    // The SuperEnalotto draw last read.
    RecordSuperEnalotto EstrazioneSuperCorrente{};
    std::array<std::int32_t, 8> NumeriSuper{}; // 0-5 the numbers, 6 jolly, 7 superstar
    std::string ConcorsoSuper;
    std::string DataSuper;
    // Rows 0..NumeroEstrazioniSuper, columns 0..8 (1-6 numbers, 7 jolly, 8 superstar).
    std::vector<std::array<std::int32_t, 9>> TabellaSuperEnalotto;

    // The 10eLotto draw last derived, indexes 1 to 20 in ascending order.
    std::array<std::int32_t, 21> Numeri10eLotto{};
    // Rows 0..NumeroEstrazioni, columns 0..20.
    std::vector<std::array<std::int32_t, 21>> Tabella10eLotto;

    // Wheel names (10 characters, blank-padded) and codes, index 0 = all wheels.
    std::array<std::string, 12> NomiRuote;
    std::array<std::string, 12> SigleRuote;
    // First draw index with numbers on each wheel; entry 0 is 0.
    std::array<std::int32_t, 12> PrimaEstrazioneRuota{};

    // The draw the archive browser hands to the isotope sums window, and the determined
    // spaces window steps from: a draw index shared between windows.
    std::int32_t EstrazioneTrovata = 0;
    // Searches under way that show frmElaborazioni (or none): a count kept by
    // GuardiaElaborazione, which the runner (common/Esecuzione.h) and an archive write hold,
    // so two running jobs never lower each other's flag. Non-zero means busy: the main window
    // and the stop window refuse the user's close. Read here, written by the guards alone.
    int ElaborazioneInCorso() const { return elaborazioneInCorso_; }
    // Archive writes and update downloads under way, counted like the searches: while it
    // is non-zero the game switch is refused, since it would close their windows.
    int ArchivioInAggiornamento = 0;
    // Set by the stop button of frmElaborazioni; the searches poll it.
    bool ElaborazioneAnnullata = false;
    // Calculations under way that show frmStoppaElaborazioni, counted the same way by the
    // runner's ElaborazioneConStop; their calculate buttons do nothing while it is non-zero.
    int ElaborazioneAttiva() const { return elaborazioneAttiva_; }
    // Set by the stop button of frmStoppaElaborazioni; VerificaStop acts on it.
    bool StopRichiesto = false;
    // The windows whose calculation the runner (common/Esecuzione.h) is running, in start order:
    // the one record of a running calculation. Only the runner writes it; the busy names of the
    // windows (RicercaInCorso, ...) and the runner's own refusal of a second run read it.
    std::vector<const ui::Form*> FinestreInCalcolo;

    // The window the search-settings routines work on; each window sets it when it loads.
    ui::Form* FormCorrente = nullptr;
    // Passed by every window to PosizionaForm; nothing sets it.
    bool PosizioneCentrata = false;
    ColoriCorrenti Colori;

    // Wheel, position and period selection.
    bool CaricamentoImpostazioni = false;
    BloccoClickRuote BloccoClick;
    std::int32_t IndiceInizioRicerca = 0, IndiceFineRicerca = 0;
    std::string TestoPosizioniDeterminate;

    // The help file of the program, set up at start-up.
    cHtmlHelp Guida;

    // Search restrictions of the current game.
    StatoRestrizioni Restrizioni;
    std::array<bool, 91> NumeriConsentiti{};      // 0..90, entry 0 answers like 90
    std::array<bool, 8> GiorniConsentiti{};       // 1..7, 1 = Sunday
    std::array<bool, 13> MesiConsentiti{};        // 1..12
    std::array<bool, 367> GiorniAnnoConsentiti{}; // day 0 = 1 January, on the calendar of 2001
    std::int16_t QuantiNumeriConsentiti = 90;
    FiltroEstrazioni Filtro; // the draw look-ups, rebuilt by SettaRestrizioni with the tables

    // Combination counts of the progress percentages, entries 0..90.
    std::array<double, 91> TabellaCombinazioni{};

    // Installed by the analysis-period panel: given the game's last draw (date as
    // dd/mm/yyyy and index) when the period is to follow it, or nothing; the panel
    // takes them and reloads itself.
    struct UltimaEstrazione {
        std::string Data;
        std::int32_t Indice = 0;
    };
    std::function<void(const std::optional<UltimaEstrazione>&)> AggiornaPannelloDati;

    // Application shell.
    // Options / "Compatibile" as read at start-up: the draw lists and the analytic tables
    // install their mouse-wheel handling only when it is false.
    bool ModalitaCompatibile = false;
    // The start-up sequence of the main window has run.
    bool AvvioEseguito = false;
    // The tabulato window that last asked for a shared result window, or nothing.
    ui::Form* FormChiamante = nullptr;
    // The program has ended at once (after the reset, or a start-up that could not open
    // its archives) with this exit status; the windowed program's loop ends on the hook,
    // which is also told when the main window has closed normally (status 0).
    bool ProgrammaTerminato = false;
    int CodiceUscita = 0;
    std::function<void(int codice)> AllaFine;

    // Formation delay method: a copy button of the quadrature tool has put a group of
    // numbers on the clipboard, so the ambo-delay window's paste button takes it.
    bool NumeriNegliAppunti = false;

    // Archive browser.
    // True from the browser's "Grafici somme distanze" until frmSommeDistanze unloads:
    // while it holds, every browser redraw fills that window again.
    bool SommeDistanzeAttivo = false;

    // The boxes of the bet slip set up last; every slip print fills them before its first dot.
    std::array<CasellaSchedina, 91> CaselleNumeri{};                   // number n, 1 to 90
    std::array<CasellaSchedina, 12> CaselleRuote{};                    // 0 Tutte, 1-10 Bari to Venezia, 11 Nazionale
    std::array<std::array<CasellaSchedina, 19>, 11> CaselleImporti{}; // Lotto (row 1-7, column 0-12); 10eLotto (box 1-6, 0)
    std::array<CasellaSchedina, 6> CasellePosizioni{};                 // Estratto determinato 1 to 5

private:
    // The busy counts above: only the guards that the runner holds move them.
    friend class GuardiaElaborazione;
    friend class ElaborazioneConStop;
    int elaborazioneInCorso_ = 0;
    int elaborazioneAttiva_ = 0;
};

Context& ctx();
// A fresh context: archives closed, settings file unset, every name at its start value.
void ResetContext();

// The program's folder: QUINTARA_HOME when set, else the executable's folder.
std::filesystem::path PercorsoAppPredefinito();
// A data path written as the program writes it ("\Archivi\Estrazioni.ind"), under PercorsoApp.
std::filesystem::path PercorsoFile(std::string_view relativo);

} // namespace common
