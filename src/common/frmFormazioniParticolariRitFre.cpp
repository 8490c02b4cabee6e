/*
 * Works out delays or frequencies, wheel by wheel, for each element of one personal formation over
 * a chosen period, and shows them as a table that can be printed or written to a text file.
 * Loading fills righe_; a click on a formation filters it into elementi_; the calculation turns
 * each element into a list row and a matching RigaRitFre kept in mostrate_. Printout and report
 * read mostrate_ in list order and calculate nothing again. A new formation or search type empties
 * the results and disables both outputs until a calculation runs to its end.
 */
#include "common/frmFormazioniParticolariRitFre.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/GestisciErrore.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/RitardiFormazioni.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace common {

namespace {

using ui::Blu;
// List column 0 holds the element's text, so wheels 1 to 10 keep their own numbers as columns.
// Only two indexes move: 0, the ten together, goes to 11, and 11, Nazionale, goes to 12.
constexpr int ColonnaTutte = 11;
constexpr int ColonnaNZ = 12;
// Ten cells of four dashes, one of five for "Tutte" and one of four for NZ, with their stars: 10 *
// 5 + 6 + 5 + 1 = 62 characters. Headings and cells in the report and the printout are spaced to
// these widths.
const char* const Riga62 = "*----*----*----*----*----*----*----*----*----*----*-----*----*";

// Column of wheel w (0 the ten together, 1 to 11 Bari to Nazionale).
int Colonna(int w) { return w == 0 ? ColonnaTutte : w == 11 ? ColonnaNZ : w; }

// Characters, not bytes: titles may hold accented letters.
int CentroRiga(const std::string& testo) {
    // Int rounds down: a text of 14 characters gives 20.5, so 20, plus the margin of 10 makes 30.
    // A very long text can bring the result below zero, which Spazi turns into no indent.
    return static_cast<int>(vb::Int((55 - static_cast<double>(vb::Len(testo))) / 2.0)) + 10;
}

// A negative count cast to size_t would ask for an enormous string, hence the floor at zero.
std::string Spazi(int n) { return std::string(static_cast<std::size_t>(std::max(0, n)), ' '); }

// Each @ stands for one character and a short text is filled with blanks on the left: "7" in width
// 4 becomes three blanks and the 7.
std::string Destra(const std::string& testo, int larghezza) {
    return vb::FormatText(testo, std::string(static_cast<std::size_t>(larghezza), '@'));
}

} // namespace

frmFormazioniParticolariRitFre::frmFormazioniParticolariRitFre() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardo/frequenza formazioni personali");
    Move(0, 0, 10320, 7260);
    ListViewFormazioni.AddColumn("Formazione", 2200);
    ListViewFormazioni.SetSorted(true);
    ListView1.AddColumn(" Serie", 1400);
    // The order of these columns must agree with Colonna, because cells are coloured and stored by
    // column number.
    for (int w = 1; w <= 10; ++w) ListView1.AddColumn(ctx().SigleRuote[static_cast<std::size_t>(w)], 480, ui::vbRightJustify);
    ListView1.AddColumn("Tutte", 560, ui::vbRightJustify);
    ListView1.AddColumn("NZ", 480, ui::vbRightJustify);
    // Style 2 is the drop-down list without free typing, so the text shown is one of the entries.
    cboTipoRicerca.Style = 2;
    cboSorte.Style = 2;
    // The position of each entry carries its meaning: the index here is the case in the switch of
    // cmdCalcola_Click, and the index in cboSorte plus one is the sorte, 1 to 3.
    for (const char* t : {"Ritardo attuale", "Ritardo storico", "Frequenza"}) cboTipoRicerca.AddItem(t);
    for (const char* t : {"Estratti", "Ambi", "Terni"}) cboSorte.AddItem(t);

    FormLoad = [this] { Form_Load(); };
    // A window refused by Form_Load was never placed by PosizionaForm, so its position is not
    // worth keeping.
    FormUnload = [this](int&) {
        if (!rifiutata_) SalvaPosizioneForm(*this, false);
    };
    ListViewFormazioni.Click = [this] { ListViewFormazioni_Click(); };
    // The listed values belong to the former type, so they go at once. The sorte needs no such
    // handler: it is read when the calculation starts.
    cboTipoRicerca.Click = [this] {
        tipoRicerca_ = cboTipoRicerca.ListIndex();
        AzzeraRisultati();
    };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { ctx().Guida.HelpContext(2070); };
}

void frmFormazioniParticolariRitFre::Form_Load() {
    CaricaNomiRuote();
    const EsitoFormazioni esito = LeggiFormazioniPersonali(righe_);
    if (esito != EsitoFormazioni::Ok) {
        // The flag is raised after the first message, so a second pass through the load would not
        // repeat it.
        if (!rifiutata_) {
            if (esito == EsitoFormazioni::NonValido) ui::MsgBox("Archivio Formazioni non valido!", ui::vbOKOnly);
            else MessaggioFileCorrotto(FileFormazioniPersonali().string());
        }
        rifiutata_ = true;
        Unload();
        return;
    }
    // The text added here is also the key: the click handler reads it back from the list to find
    // the formation's elements.
    for (const std::string& nome : NomiFormazioni(righe_)) ListViewFormazioni.Add(Pulito(nome));
    ctx().FormCorrente = this;
    PosizionaForm(*this, ctx().PosizioneCentrata);
    ImpostaColoriForm(*this);
    CaricaSettaggiRicerca(false);
    cboSorte.SetListIndex(1);
    cboTipoRicerca.SetListIndex(0);
    AzzeraRisultati();
}

// The list and mostrate_ must be emptied together, since rows are looked up in one through the
// entries of the other.
void frmFormazioniParticolariRitFre::AzzeraRisultati() {
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    ListView1.Clear();
    mostrate_.Svuota();
}

void frmFormazioniParticolariRitFre::ListViewFormazioni_Click() {
    // Entries count from 1; 0 means that nothing is selected, and the formation shown stays as it
    // was.
    const int selezionata = ListViewFormazioni.SelectedIndex();
    if (selezionata == 0) return;
    formazione_ = Pulito(ListViewFormazioni.Item(selezionata).Text());
    lblFormazione.SetCaption(formazione_);
    elementi_ = ElementiFormazione(righe_, formazione_);
    // Elements are taken in ascending Elemento order; the stable sort leaves those with equal
    // Elemento in the order they had in righe_.
    std::stable_sort(elementi_.begin(), elementi_.end(),
                     [](const RigaFormazione& a, const RigaFormazione& b) { return a.Elemento < b.Elemento; });
    AzzeraRisultati();
}

void frmFormazioniParticolariRitFre::cmdCalcola_Click() {
    CMouse mouse;
    mouse.SetPointer(ui::vbHourglass);
    if (elementi_.empty()) {
        ui::MsgBox("Selezionare una formazione!", ui::vbExclamation, "Errore");
        return;
    }
    // Emptied before the period is read: if LeggiPeriodo refuses, the list stays empty and both
    // outputs stay disabled.
    AzzeraRisultati();
    const int sorte = cboSorte.ListIndex() + 1;

    // The qualification is needed because the member function Periodo hides the type of the same
    // name inside this class.
    common::Periodo periodo;
    if (!LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.Ordine = true})) return;
    const std::int32_t da = periodo.Inizio, a = periodo.Fine;
    sorte_ = sorte;

    // While the calculation yields, nothing that would start or disturb it again answers.
    OpzioniEsecuzione o;
    // elementi_ and tipoRicerca_ are read throughout the loop, and a click on the formations would
    // replace the vector being walked. The two output buttons are not in the list because
    // AzzeraRisultati has already disabled them.
    o.Abilita = [this](bool si) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdCalcola, &ListViewFormazioni, &cboTipoRicerca,
                                                                  &cboSorte, &DTPickerDa, &DTPickerA})
            c->SetEnabled(si);
    };
    o.Barra = &ProgressBar1;
    Esegui(*this, o, [&](Esecuzione& corsa) {
        ProgressBar1.SetMax(static_cast<int>(elementi_.size()));
        ProgressBar1.SetValue(0);
        for (const RigaFormazione& e : elementi_) {
            // One call gives the figures for all twelve wheel indexes; the inner loop only picks
            // the one asked for and places it by Colonna.
            const RitardiElemento r = CalcolaRitardiElemento(NumeriDaTesto(e.Numeri), sorte, da, a);
            RigaRitFre mostrata;
            mostrata.Testo = e.Numeri;
            std::vector<bool> rossi(ColonnaNZ + 1);
            for (int w = 0; w <= 11; ++w) {
                const auto ruota = static_cast<std::size_t>(w), k = static_cast<std::size_t>(sorte);
                std::string testo;
                bool rosso = false;
                switch (tipoRicerca_) {
                case 0:
                    testo = std::to_string(r.RitardoAttuale(w, sorte));
                    // Red marks a current delay strictly above the recorded maximum: 96 against 95
                    // is red, 95 against 95 is not. The ten together are left out, as their column
                    // stays blue.
                    rosso = w != 0 && r.RitardoAttuale(w, sorte) > r.Massimo[ruota][k];
                    break;
                case 1: testo = r.Massimo[ruota][k] == 0 ? "-" : std::to_string(r.Massimo[ruota][k]); break;
                default: testo = std::to_string(r.Frequenza[ruota][k]); break;
                }
                mostrata.Celle[static_cast<std::size_t>(Colonna(w))] = testo;
                rossi[static_cast<std::size_t>(Colonna(w))] = rosso;
            }
            // Celle[0] is left out because the list's column 0 takes the element's text; cells 1
            // to 12 follow as the other columns.
            ui::ListItem& riga = mostrate_.Aggiungi(ListView1, mostrata, mostrata.Testo,
                                                    {mostrata.Celle.begin() + 1, mostrata.Celle.end()});
            riga.SetCellColor(0, Blu);
            riga.SetCellBold(0, true);
            riga.SetCellColor(ColonnaTutte, Blu);
            riga.SetCellBold(ColonnaTutte, true);
            for (int col = 1; col <= ColonnaNZ; ++col)
                if (col != ColonnaTutte && rossi[static_cast<std::size_t>(col)]) riga.SetCellColor(col, ui::vbRed);
            corsa.Progresso(ProgressBar1.Value() + 1);
            // Closing the window meanwhile ends the calculation; the window then goes.
            if (corsa.Stop()) return;
        }
        if (corsa.Stop()) return;

        // The highest value among the wheels' cells stands out.
        double massimo = 0;
        // The cells are stored as text, so they are turned back into numbers here, with the dash
        // of a missing maximum counting as zero.
        auto valore = [](const std::string& t) { return t == "-" ? 0.0 : vb::Val(t); };
        for (int i = 1; i <= ListView1.Count(); ++i)
            for (int col = 1; col <= ColonnaNZ; ++col)
                if (col != ColonnaTutte)
                    massimo = std::max(massimo,
                                       valore(mostrate_.DellaVoce(ListView1, i).Celle[static_cast<std::size_t>(col)]));
        // A second pass is needed because the highest value is known only once all rows are in.
        // Ties are all marked: with 87, 120 and 120, both cells of 120 stand out.
        for (int i = 1; i <= ListView1.Count(); ++i) {
            ui::ListItem& riga = ListView1.Item(i);
            RigaRitFre& mostrata = mostrate_.DellaVoce(ListView1, i);
            for (int col = 1; col <= ColonnaNZ; ++col) {
                if (col == ColonnaTutte || valore(mostrata.Celle[static_cast<std::size_t>(col)]) != massimo) continue;
                riga.SetCellColor(col, ui::vbRed);
                riga.SetCellBold(col, true);
                // Kept for the printout, which shows the highest value in bold; the red exists
                // only in the list.
                mostrata.Grassetto[static_cast<std::size_t>(col)] = true;
            }
        }
        // Reached only when the calculation was not stopped; after a stop the rows already listed
        // stay without print or file.
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    });
}

std::string frmFormazioniParticolariRitFre::Titolo() const {
    static const char* sorti[] = {"", " per estratto", " per ambo", " per terno"};
    // sorte_ is the one used by the last calculation, not the one now in the combo box. The clamp
    // keeps the index inside the table, giving for example " per ambo" for 2.
    return formazione_ + " - " + cboTipoRicerca.Text() + sorti[std::clamp(sorte_, 1, 3)];
}

std::string frmFormazioniParticolariRitFre::Periodo() const {
    return "Dal " + vb::FormatData(DTPickerDa.Value()) + " al " + vb::FormatData(DTPickerA.Value());
}

void frmFormazioniParticolariRitFre::cmdPrintToFile_Click() {
    const std::string titolo = Titolo(), periodo = Periodo();
    const std::string file = ChiediFileRapporto(false, titolo);
    // An empty name means no file to write to, so nothing is produced.
    if (file.empty()) return;
    std::vector<std::string> righe;
    const std::string dieci = Spazi(10);
    righe.push_back(dieci);
    righe.push_back(vb::Centrato(titolo));
    righe.push_back(dieci);
    righe.push_back(Spazi(40));
    righe.push_back(vb::Centrato(periodo));
    righe.push_back(dieci);
    righe.push_back(dieci + Riga62);
    std::string intestazione = dieci + "|";
    for (int w = 1; w <= 10; ++w) intestazione += " " + ctx().SigleRuote[static_cast<std::size_t>(w)] + " |";
    righe.push_back(intestazione + "Tutte| NZ |");
    righe.push_back(dieci + Riga62);
    for (const RigaRitFre& r : mostrate_.InOrdine(ListView1)) {
        righe.push_back(dieci);
        righe.push_back(Spazi(CentroRiga(r.Testo)) + r.Testo);
        // Eleven blanks are the margin of 10 plus the place under the first bar. Each wheel then
        // takes four characters and a blank, five in all like the cells of Riga62; "Tutte" takes
        // six.
        std::string celle = Spazi(11);
        for (std::size_t col = 1; col <= 10; ++col) celle += Destra(r.Celle[col], 4) + " ";
        celle += Destra(r.Celle[ColonnaTutte], 5) + " " + Destra(r.Celle[ColonnaNZ], 4) + " ";
        righe.push_back(celle);
    }
    righe.push_back(dieci);
    ScriviRapporto(file, righe);
}

// Serves both the start of each copy and the later pages, through the callback given to
// RigheContate. It switches bold off, so callers set it again for what they print next.
void frmFormazioniParticolariRitFre::StampaIntestazioneTabella() {
    ui::Printer& p = ui::ThePrinter();
    p.Print();
    p.Font.Bold = false;
    p.Tab(10);
    p.Print(Riga62);
    p.Tab(10);
    p.PrintInline("|");
    for (int w = 1; w <= 10; ++w) {
        // The opening bar is at column 10 and the bars follow every five: wheel 1 is written from
        // 12 with its bar at 15, wheel 2 from 17 with its bar at 20.
        p.Tab(5 * w + 7);
        p.PrintInline(ctx().SigleRuote[static_cast<std::size_t>(w)] + " |");
    }
    p.Print("Tutte| NZ |");
    p.Tab(10);
    p.Print(Riga62);
}

void frmFormazioniParticolariRitFre::cmdStampa_Click() {
    const std::string titolo = Titolo(), periodo = Periodo();
    StampaConDialogo([&](ui::Printer& p, int copie) {
        // The table is aligned by character columns, which needs a font of fixed width.
        p.Font.Name = "Courier New";
        p.Font.Size = 12;
        for (int copia = 0; copia < copie; ++copia) {
            p.Font.Bold = true;
            p.Tab(vb::RientroCentrato(titolo));
            p.Print(titolo);
            p.Tab(40);
            p.Print();
            p.Tab(vb::RientroCentrato(periodo));
            p.Print(periodo);
            StampaIntestazioneTabella();
            // Seventeen rows a page under the table heading, or what the page holds; a row of
            // three lines starts the next page, under the table heading, when it does not fit.
            RigheContate contate(p, 17, [this] { StampaIntestazioneTabella(); });
            const auto righe = mostrate_.InOrdine(ListView1);
            for (std::size_t i = 0; i < righe.size(); ++i) {
                const RigaRitFre& r = righe[i];
                // Announces the three lines printed below, the blank one, the element and the
                // cells, so that they are not split between pages.
                contate.PrimaDiRiga(3);
                p.Print();
                p.Font.Bold = true;
                p.Tab(CentroRiga(r.Testo));
                p.Print(r.Testo);
                for (int col = 1; col <= 10; ++col) {
                    p.Font.Bold = r.Grassetto[static_cast<std::size_t>(col)];
                    // Wheel 1 fills columns 11 to 14, wheel 2 columns 16 to 19, under the dashes
                    // of Riga62.
                    p.Tab(5 * col + 6);
                    p.PrintInline(Destra(r.Celle[static_cast<std::size_t>(col)], 4));
                }
                p.Font.Bold = true;
                // The "Tutte" cell spans 61 to 65, so four characters from 62 end at its right
                // edge.
                p.Tab(62);
                p.PrintInline(Destra(r.Celle[ColonnaTutte], 4));
                p.Font.Bold = r.Grassetto[ColonnaNZ];
                p.Tab(67);
                p.Print(Destra(r.Celle[ColonnaNZ], 4));
                p.Font.Bold = false;
                // Tells the counter whether another row follows this one.
                contate.DopoRiga(i + 1 < righe.size());
            }
            p.Print();
            p.NewPage();
        }
    }, AvvisoStampa::Nessuno);
}

} // namespace common
