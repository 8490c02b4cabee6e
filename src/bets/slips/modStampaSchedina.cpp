/*
 * Reads the measures of a slip layout, turns them into a grid and a page, and sends dots to the
 * printer or to a collector; it also guards a print job and splits an amount over the slip's
 * boxes. Measures come from the innermost MisureInVista that has them, else from the settings,
 * else from the defaults table. Two file-level pointers hold the active MisureInVista and
 * PuntiRaccolti, and objects of either type must be destroyed in reverse order of creation. Number
 * and wheel dots read the shared context, so a layout has to be set up first.
 */
#include "bets/slips/modStampaSchedina.h"

#include "common/Context.h"
#include "common/Errore.h"
#include "common/clsIni.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cctype>

namespace bets {

namespace {

constexpr std::string_view SezioneMisure = common::SezioneCalibrazioneSchedina;

// Only the count is checked: names are looked up by enumerator value, so their order must match
// Misura too.
static_assert(static_cast<std::size_t>(Misura::Larghezza) + 1 == common::MisureCalibrazioneSchedina.size(),
              "every measure of a layout belongs to its calibration setting");

std::string_view NomeMisura(Misura misura) {
    return common::MisureCalibrazioneSchedina[static_cast<std::size_t>(misura)];
}

// The defaults by layout, in the order of Misura; 0 where the layout has no such measure.
struct Predefiniti {
    Schedina schedina;
    // Indexed by Misura; a row given fewer than ten values would still compile, with zeros at its
    // end.
    std::int32_t valori[10];
};
constexpr Predefiniti TabellaPredefiniti[] = {
    //            Sup   Sx    Vert Orizz SupGio SxGio Pannelli Raggio Altezza Larghezza
    {Schedina::C, {1467, 281, 388, 393, 5500, 1074, 0, 45, 11622, 5670}},
    {Schedina::D, {2288, 562, 438, 454, 6924, 562, 0, 45, 11622, 5670}},
    {Schedina::E, {1672, 508, 200, 284, 0, 0, 1398, 40, 12472, 5670}},
    {Schedina::F, {512, 1201, 280, 249, 0, 0, 2000, 45, 5385, 11055}},
    {Schedina::G, {924, 930, 281, 286, 0, 0, 1728, 40, 12472, 5670}},
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

} // namespace

// The whole text must be a number: "12,5" gives 12.5, while "1.234,50" (two separators) and
// "1d999" give none.
std::optional<double> NumeroDaTesto(std::string_view testo) {
    testo = Trim(testo);
    std::string numero;
    std::size_t i = 0;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) numero += testo[i++];
    bool cifre = false, separatore = false;
    for (; i < testo.size(); ++i) {
        char c = testo[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            numero += c;
            cifre = true;
        } else if ((c == '.' || c == ',') && !separatore) {
            numero += '.';
            separatore = true;
        } else {
            return std::nullopt;
        }
    }
    // Turns down "", "-" and ","; the limit of 20 characters includes sign and separator.
    if (!cifre || numero.size() > 20) return std::nullopt;
    return vb::Val(numero);
}

// The enumerator's own value is the last character of the key, so changing it would lose the
// stored settings.
std::string ChiaveSchedina(Misura misura, Schedina schedina) {
    return std::string(NomeMisura(misura)) + static_cast<char>(schedina);
}

std::int32_t PredefinitoSchedina(Misura misura, Schedina schedina) {
    for (const auto& p : TabellaPredefiniti)
        if (p.schedina == schedina) return p.valori[static_cast<std::size_t>(misura)];
    return 0;
}

namespace {
MisureInVista* misureAttive = nullptr;
} // namespace

MisureInVista::MisureInVista(Schedina schedina, std::vector<std::pair<Misura, std::string>> valori)
    : schedina_(schedina), valori_(std::move(valori)), prima_(misureAttive) {
    misureAttive = this;
}

// Were an outer object destroyed before an inner one, the inner one's destructor would leave
// misureAttive pointing at a dead object.
MisureInVista::~MisureInVista() { misureAttive = prima_; }

// A measure not held here is sought in the enclosing object. The pointer leads into valori_ and
// lives no longer than this object, which is why LeggiTestoSchedina returns a copy.
const std::string* MisureInVista::Valore(Misura misura, Schedina schedina) const {
    if (schedina == schedina_)
        for (const auto& [m, testo] : valori_)
            if (m == misura) return &testo;
    return prima_ ? prima_->Valore(misura, schedina) : nullptr;
}

std::string LeggiTestoSchedina(Misura misura, Schedina schedina) {
    if (misureAttive)
        if (const std::string* testo = misureAttive->Valore(misura, schedina)) return *testo;
    return common::LeggiIni("Quintara11", SezioneMisure, ChiaveSchedina(misura, schedina),
                            std::to_string(PredefinitoSchedina(misura, schedina)));
}

std::int32_t LeggiMisuraSchedina(Misura misura, Schedina schedina) {
    // A value past any number ("1d999") is none: the measure's default stands.
    try {
        return vb::ValArrotondato(LeggiTestoSchedina(misura, schedina), MisuraMassimaSchedina);
    } catch (const vb::Overflow&) {
        // Used for an overflowing text from a MisureInVista as well; the stored setting is not
        // tried.
        return PredefinitoSchedina(misura, schedina);
    }
}

GrigliaSchedina LeggiGrigliaSchedina(Schedina schedina) {
    // The order is that of the fields, which callers unpack by position; two swapped values would
    // compile unnoticed.
    return {LeggiMisuraSchedina(Misura::MargineSup, schedina),        LeggiMisuraSchedina(Misura::MargineSx, schedina),
            LeggiMisuraSchedina(Misura::DistanzaVert, schedina),      LeggiMisuraSchedina(Misura::DistanzaOrizz, schedina),
            LeggiMisuraSchedina(Misura::MargineSupGiocate, schedina), LeggiMisuraSchedina(Misura::MargineSxGiocate, schedina)};
}

// Unlike LeggiMisuraSchedina, bad text raises an error instead of giving a default. The
// dereference below relies on SollevaErrore not returning.
std::int32_t ConvertiIntero(std::string_view testo) {
    auto numero = NumeroDaTesto(testo);
    if (!numero) common::SollevaErrore(13);
    try {
        return vb::CLng(*numero);
    } catch (const vb::Overflow&) {
        common::SollevaErrore(common::ErrOverflow);
    }
}

namespace {
PuntiRaccolti* raccoltaAttiva = nullptr;
} // namespace

PuntiRaccolti::PuntiRaccolti() : prima_(raccoltaAttiva) { raccoltaAttiva = this; }

PuntiRaccolti::~PuntiRaccolti() { raccoltaAttiva = prima_; }

void StampaPunto(std::int32_t x, std::int32_t y) {
    // While a collector is active nothing reaches the printer, and with nested collectors only the
    // innermost receives the dot.
    if (raccoltaAttiva) {
        raccoltaAttiva->punti.emplace_back(x, y);
        return;
    }
    ui::ThePrinter().PSet(static_cast<float>(x), static_cast<float>(y), ui::vbBlack);
}

void StampaPuntoNumero(int n) {
    // Tested before the cast, which would turn a negative number into a huge index.
    if (n < 1 || n > 90) return;
    const auto& c = common::ctx().CaselleNumeri[static_cast<std::size_t>(n)];
    StampaPunto(c.X, c.Y);
}

void StampaPuntoRuota(int w) {
    if (w < 0 || w > 11) return;
    const auto& c = common::ctx().CaselleRuote[static_cast<std::size_t>(w)];
    StampaPunto(c.X, c.Y);
}

PaginaSchedina LeggiPaginaSchedina(Schedina schedina) {
    PaginaSchedina pagina;
    pagina.Raggio = LeggiMisuraSchedina(Misura::Raggio, schedina);
    const std::int32_t altezza = LeggiMisuraSchedina(Misura::Altezza, schedina);
    const std::int32_t larghezza = LeggiMisuraSchedina(Misura::Larghezza, schedina);
    // Layout F is printed turned, so its sides change places: the default 5385 high by 11055 wide
    // gives a page 5385 wide and 11055 high.
    const bool girata = schedina == Schedina::F;
    pagina.Larghezza = girata ? altezza : larghezza;
    pagina.Altezza = girata ? larghezza : altezza;
    return pagina;
}

bool ScegliStampante(ui::Printer& printer, int* copie) {
    ui::PrinterDialogRequest richiesta;
    richiesta.Copies = printer.Copies();
    richiesta.Orientation = printer.Orientation();
    richiesta.DeviceName = printer.DeviceName();
    // On cancel, copie keeps its old value; it may also be null.
    if (!ui::app().platform().ShowPrinter(richiesta)) return false;
    if (copie) *copie = richiesta.Copies < 1 ? 1 : richiesta.Copies;
    return true;
}

void ImpostaPaginaSchedina(ui::Printer& printer, const PaginaSchedina& pagina, bool verticale) {
    auto prova = [](auto&& imposta) {
        try {
            imposta();
        } catch (const ui::PrinterError& e) {
            // A refused value leaves that property as it was, and the next one is still tried;
            // other printer errors go on to the caller.
            if (e.Number != ui::ErrInvalidPropertyValue) throw;
        }
    };
    printer.ScaleMode = ui::vbTwips;
    printer.DrawWidth = pagina.Raggio;
    printer.FillStyle = ui::vbFSSolid;
    printer.FillColor = ui::vbBlack;
    if (verticale) prova([&] { printer.SetOrientation(ui::vbPRORPortrait); });
    prova([&] { printer.SetPaperSize(ui::vbPRPSUser); });
    prova([&] { printer.SetWidth(pagina.Larghezza); });
    prova([&] { printer.SetHeight(pagina.Altezza); });
}

// Saves the settings as they stand, so the job must be created before ImpostaPaginaSchedina
// changes them.
SlipPrintJob::SlipPrintJob(ui::Printer& printer) : printer_(printer), saved_(printer.SaveSettings()) {}

SlipPrintJob::~SlipPrintJob() {
    if (!ended_) printer_.KillDoc();
    printer_.RestoreSettings(saved_);
}

void SlipPrintJob::EndDoc() {
    // Set first, so that if EndDoc throws, the destructor does not call KillDoc as well.
    ended_ = true;
    printer_.EndDoc();
}

// Returns positions in tagli, using a box at most once. An empty list means nothing to mark (zero
// or negative amount); no value means that no combination fits.
std::optional<std::vector<int>> ScomponiImporto(Importo importo, std::span<const Importo> tagli) {
    std::vector<int> scelte;
    if (importo <= Importo()) return scelte;
    // The largest box that fits, box by box.
    Importo resto = importo;
    for (int j = 0; j < static_cast<int>(tagli.size()) && resto > Importo(); ++j) {
        if (resto - tagli[static_cast<std::size_t>(j)] < Importo()) continue;
        scelte.push_back(j);
        resto -= tagli[static_cast<std::size_t>(j)];
    }
    if (resto == Importo()) return scelte;
    // The boxes are few (13 at most): try every combination, larger boxes first.
    std::vector<Importo> restanti(tagli.size() + 1);
    for (std::size_t j = tagli.size(); j-- > 0;) restanti[j] = restanti[j + 1] + tagli[j];
    // Drops the picks of the first pass. With boxes 4, 3, 2 and an amount of 5 it took 4 and was
    // left with 1; the search gives up 4 and finds 3 + 2, positions 1 and 2.
    scelte.clear();
    auto cerca = [&](auto&& self, std::size_t j, Importo manca) -> bool {
        if (manca == Importo()) return true;
        // restanti[j] is the sum of the boxes from j on (9, 5, 2, 0 for 4, 3, 2), so a branch that
        // cannot reach the amount stops early.
        if (j == tagli.size() || restanti[j] < manca) return false;
        if (tagli[j] <= manca) {
            scelte.push_back(static_cast<int>(j));
            if (self(self, j + 1, manca - tagli[j])) return true;
            scelte.pop_back();
        }
        return self(self, j + 1, manca);
    };
    if (cerca(cerca, 0, importo)) return scelte;
    return std::nullopt;
}

common::Errore ErroreStampa() {
    try {
        // Throws again the exception being handled, so this may be called only from a catch block;
        // elsewhere it would end the program.
        throw;
    } catch (const ui::PrinterError& e) {
        return {e.Number, e.what()};
    } catch (...) {
        return common::ErroreCorrente();
    }
}

std::string MessaggioImportoNonStampabile(Importo importo) {
    return "L'importo di " + importo.Testo() +
           " euro non si può segnare sulla schedina: nessuna combinazione delle sue caselle lo compone!";
}

} // namespace bets
