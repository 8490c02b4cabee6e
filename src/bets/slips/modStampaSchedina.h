#pragma once
// What every print on a bet slip shares: the slip measures kept in section Schedina of
// the settings, the dot routines over the slip tables of the context, the page set-up,
// the job that gives the printer its settings back, and the marking of a stake as a sum
// of the slip's amount boxes.
#include "bets/slips/Importo.h"
#include "common/Errore.h"

#include "ui/Printer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bets {

// The slip forms, by the letter that ends their settings keys: C Lotto, D and G 10eLotto,
// E and F SuperEnalotto (F lies turned by a quarter on the page).
enum class Schedina : char { C = 'C', D = 'D', E = 'E', F = 'F', G = 'G' };

enum class Misura {
    MargineSup,        // y of the first row of numbers (F: see its layout)
    MargineSx,         // x of the first column of numbers
    DistanzaVert,      // pitch of the rows of numbers
    DistanzaOrizz,     // pitch of the columns of numbers
    MargineSupGiocate, // y origin of the stake area (C, D)
    MargineSxGiocate,  // x origin of the stake area (C, D)
    DistanzaPannelli,  // distance between two bet panels (E, F, G)
    Raggio,            // dot width in printer pixels
    Altezza,           // slip height in twips (F: the page width)
    Larghezza,         // slip width in twips (F: the page height)
};

// "MargineSupC", "DistanzaPannelliG".
std::string ChiaveSchedina(Misura misura, Schedina schedina);
// The value a measure takes with no key stored; 0 for a measure the layout does not have.
// One set per layout, the one its calibration window shows and restores: the layout's
// routines, the printing paths and the window's preview read the same, so a slip printed
// before any calibration lands where the window says it will.
std::int32_t PredefinitoSchedina(Misura misura, Schedina schedina);
// The stored text of the measure, or its default as text.
std::string LeggiTestoSchedina(Misura misura, Schedina schedina);
// The measure as the layouts read it: the leading number of the stored text (0 when there
// is none, also for a key present with an empty value), to the nearest whole, halves to
// even; the default when no key is stored. A hand-edited measure beyond any slip is held to
// MisuraMassimaSchedina, so that the layouts' products of measures stay in 32 bits.
inline constexpr double MisuraMassimaSchedina = 1e6;
std::int32_t LeggiMisuraSchedina(Misura misura, Schedina schedina);
// The grid and stake-area measures a layout's set-up reads, in that order: margins of
// number 1, row and column pitch, origin of the stake area (0 for a layout without one).
struct GrigliaSchedina {
    std::int32_t MargineSup, MargineSx, DistanzaVert, DistanzaOrizz, MargineSupGiocate, MargineSxGiocate;
};
GrigliaSchedina LeggiGrigliaSchedina(Schedina schedina);
// While one lives, the readers of its layout take the given texts in place of the stored
// ones: a calibration window draws the slip its boxes show, before anything is saved.
class MisureInVista {
public:
    MisureInVista(Schedina schedina, std::vector<std::pair<Misura, std::string>> valori);
    ~MisureInVista();
    MisureInVista(const MisureInVista&) = delete;
    MisureInVista& operator=(const MisureInVista&) = delete;
    const std::string* Valore(Misura misura, Schedina schedina) const;

private:
    Schedina schedina_;
    std::vector<std::pair<Misura, std::string>> valori_;
    MisureInVista* prima_;
};
// The number a text holds whole ("1728", " 12000.5 ", "-3,5": blanks around it, a point or
// a comma before its decimals); nothing for any other text.
std::optional<double> NumeroDaTesto(std::string_view testo);
// Such a text as a whole number, halves to even; any other text raises error 13, the
// runtime's conversion error.
std::int32_t ConvertiIntero(std::string_view testo);

// A filled black dot of the printer's line width, centred on (x, y) twips.
void StampaPunto(std::int32_t x, std::int32_t y);
// While one lives, StampaPunto notes where its dots fall instead of printing them: the
// calibration windows draw the slip's boxes from the layouts' own routines.
class PuntiRaccolti {
public:
    PuntiRaccolti();
    ~PuntiRaccolti();
    PuntiRaccolti(const PuntiRaccolti&) = delete;
    PuntiRaccolti& operator=(const PuntiRaccolti&) = delete;
    std::vector<std::pair<std::int32_t, std::int32_t>> punti;

private:
    PuntiRaccolti* prima_;
};
// A dot on the box of number n (1 to 90) of the slip set up last; other numbers mark nothing.
void StampaPuntoNumero(int n);
// A dot on wheel box w: 0 Tutte, 1 to 10 Bari to Venezia, 11 Nazionale; others mark nothing.
void StampaPuntoRuota(int w);

// The page of a slip: dot width in printer pixels, page width and height in twips.
struct PaginaSchedina {
    int Raggio = 0;
    std::int32_t Larghezza = 0;
    std::int32_t Altezza = 0;
};
// The page of a layout: Raggio, Larghezza and Altezza of its letter; layout F, printed
// turned, takes its Altezza as the page width and its Larghezza as the height.
PaginaSchedina LeggiPaginaSchedina(Schedina schedina);
// Sets the printer up for a slip: twips, the dot width, solid black fill, portrait when
// asked, a paper of the user's own of the page's size. A setting the printer refuses is
// left as the printer has it and the slip prints on the paper it keeps.
void ImpostaPaginaSchedina(ui::Printer& printer, const PaginaSchedina& pagina, bool verticale);

// The printer dialog, shared by every window that prints; false when the user cancelled
// it. copie, when given, receives the copies chosen (at least one).
bool ScegliStampante(ui::Printer& printer, int* copie = nullptr);

// One slip print job. The printer's settings are saved when it starts and given back when
// it ends, whatever happens; a job that ends without EndDoc (an error in the middle) is
// cancelled, so half a slip never reaches the printer.
class SlipPrintJob {
public:
    explicit SlipPrintJob(ui::Printer& printer);
    ~SlipPrintJob();
    SlipPrintJob(const SlipPrintJob&) = delete;
    SlipPrintJob& operator=(const SlipPrintJob&) = delete;
    // Ends the document, so the pages go to the printer.
    void EndDoc();

private:
    ui::Printer& printer_;
    ui::PrinterSettings saved_;
    bool ended_ = false;
};

// The amount boxes that make up a stake exactly, each box used at most once, as indexes
// into tagli (the boxes' amounts, largest first): the choice of the largest box that fits
// at each step when it comes out exact, else the exact combination that takes the largest
// boxes; nothing when no combination makes the stake. A stake of 0 or less takes no box.
std::optional<std::vector<int>> ScomponiImporto(Importo importo, std::span<const Importo> tagli);
// Inside a catch block: the failure in flight as the print routines report it, printer
// errors with their own number.
common::Errore ErroreStampa();

// The message for a stake that the slip cannot show.
std::string MessaggioImportoNonStampabile(Importo importo);

} // namespace bets
