#pragma once
// "Ricerca numeri ruota per ruota": the shared report of a search run wheel by wheel,
// one row for each wheel Bari to Venezia. The searches fill it; it prints and saves
// what it shows.
#include "stats/searches/StampaRuoteDistinte.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <string>
#include <utility>

namespace stats {

class frmRicNumeriRuoteDistinte : public ui::Form {
public:
    static constexpr const char* FormName = "frmRicNumeriRuoteDistinte";
    frmRicNumeriRuoteDistinte();

    ui::Label Label2{*this, "Label2", {120, 120, 8400, 255}};
    ui::Label lblNumeriCercati{*this, "lblNumeriCercati", {120, 420, 8400, 495}};
    ui::ControlArray<ui::Label> Label1{
        ui::Range(0, 4), [this](int i) {
            static const char* testi[] = {"N. estrazioni", "Uscite teoriche", "Uscite effettive", "Ritardo max",
                                          "Ritardo attuale"};
            return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{PrimaColonna + PassoColonne * i, 1020,
                                                                         PassoColonne - 20, 255},
                                               testi[i], i);
        }};
    // Row r's wheel by its badge, Bari on row 0 to Venezia on row 9.
    ui::ControlArray<ui::Image> imgRuota{
        ui::Range(0, 9), [this](int i) {
            auto img = std::make_unique<ui::Image>(*this, "imgRuota", ui::Rect{120, 1320 + 360 * i, 345, 300}, i);
            img->Picture = "ruota-" + std::to_string(i + 1);
            return img;
        }};
    ui::ControlArray<ui::ProgressBar> ProgressBar{
        ui::Range(0, 9), [this](int i) {
            return std::make_unique<ui::ProgressBar>(*this, "ProgressBar", ui::Rect{600, 1320 + 360 * i, 2040, 255}, i);
        }};
    ui::ControlArray<ui::Label> lblNEstrazioni{ui::Range(0, 9),
                                               [this](int i) { return Valore("lblNEstrazioni", 0, i); }};
    ui::ControlArray<ui::Label> lblUsciteTeoriche{ui::Range(0, 9),
                                                  [this](int i) { return Valore("lblUsciteTeoriche", 1, i); }};
    ui::ControlArray<ui::Label> lblUsciteEffettive{ui::Range(0, 9),
                                                   [this](int i) { return Valore("lblUsciteEffettive", 2, i); }};
    ui::ControlArray<ui::Label> lblRiterdoMax{ui::Range(0, 9), [this](int i) { return Valore("lblRiterdoMax", 3, i); }};
    ui::ControlArray<ui::Label> lblRiterdoAttuale{ui::Range(0, 9),
                                                  [this](int i) { return Valore("lblRiterdoAttuale", 4, i); }};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {7380, 5040, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {7920, 5040, 495, 375}};

    // Row r cleared: its bar set to 0 of massimo, its five values empty.
    void AzzeraRiga(int r, int massimo);
    // Row r's values: draws, expected hits, actual hits, maximum and current delay.
    void ScriviRiga(int r, const std::array<std::string, 5>& valori);
    // The search's sorte and period line, and "Numeri : ..." or "Figure : ...".
    void ScriviDescrizione(const std::string& descrizione);
    void ScriviNumeriCercati(const std::string& numeri);
    // The restrictions the search that fills the report runs under, which head its printout and file.
    void ScriviRestrizioni(const std::string& restrizioni);
    // What the window shows, as the search wrote it with the restrictions it ran under, and the time now.
    DatiRuoteDistinte DatiStampa() const;

    // What the window shows, taken before a search refills it and put back when that search
    // is stopped, so that a stopped search leaves no half-filled report.
    struct Mostrato {
        std::string Titolo;
        bool Visibile = false;
        ui::Form* Proprietario = nullptr; // the window that filled it, which takes it along when it closes
        DatiRuoteDistinte Scritti;
        std::array<std::pair<int, int>, 10> Barre{}; // by row: value and maximum
    };
    Mostrato Mostra() const;
    void Rimetti(const Mostrato& m);

private:
    // The five value columns under their headings, each as wide as its longest heading.
    static constexpr int PrimaColonna = 2760, PassoColonne = 1200;
    // What the searches wrote, kept beside the labels for the printout and the report.
    DatiRuoteDistinte scritti_;
    std::unique_ptr<ui::Label> Valore(const char* nome, int colonna, int riga);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
