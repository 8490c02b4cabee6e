/*
 * Lays out the window's controls and holds the two values its handlers share, the chosen level and
 * the cancel request. Members are built in the order they are declared, and controls inside a
 * frame take that frame's address, so fraLivello and fraInfo must stay above their contents. The
 * handlers are attached in the constructor, not here.
 */
#pragma once
// " Tabellone analitico 10eLotto - Max storici": brings the 10eLotto table store up to date
// with the archive, then lists the rows that stood longest at one level over the period of
// the classic 10eLotto table window's pickers.
#include "common/BarraAvanzamento.h"
#include "stats/tables/MassimiStorici10eLotto.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace common {
// A forward declaration is enough to declare Opzioni(); the full type is needed only where that
// method is defined or called.
struct OpzioniEsecuzione;
}

namespace stats {

class frmMaxStorici10eLotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmMaxStorici10eLotto";
    frmMaxStorici10eLotto();

    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return i == 0 ? std::make_unique<ui::Label>(*this, "Label1", ui::Rect{120, 120, 1080, 255}, "Q.tà numeri", 0)
                      : std::make_unique<ui::Label>(*this, "Label1", ui::Rect{8880, 120, 1200, 255}, "Ordina per:", 1);
    }};
    ui::Frame fraLivello{*this, "fraLivello", {120, 360, 6240, 630}};
    // Two rows of ten: level 13 has i - 1 = 12, so it lands in column 2 (x 1200) of the second row
    // (y 300).
    ui::ControlArray<ui::OptionButton> optLivello{ui::Range(1, 20), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraLivello, "optLivello",
                                                  ui::Rect{600 * ((i - 1) % 10), 300 * ((i - 1) / 10), 570, 285},
                                                  "L" + std::to_string(i), i);
    }};
    ui::ComboBox cboOrdinamento{*this, "cboOrdinamento", {8880, 420, 2700, 315}};
    // From top to bottom the labels run 0, 3, 2, 4, so a stopped scan reads as fixed words, date
    // reached, "fino al", end date. Label 1 has no text and no size, and stays hidden.
    ui::ControlArray<ui::Label> lblElaborazioneParziale{ui::Range(0, 4), [this](int i) {
        static const char* testi[] = {"Elaborazione parziale dal", "", "fino al", "", ""};
        static const ui::Rect posti[] = {{6600, 120, 2160, 255}, {0, 0, 0, 0}, {6600, 660, 2160, 255},
                                         {6600, 390, 2160, 255}, {6600, 930, 2160, 255}};
        return std::make_unique<ui::Label>(*this, "lblElaborazioneParziale", posti[i], testi[i], i);
    }};
    // Both lists share one rectangle, so swapping their visibility moves nothing on screen.
    // Results go into list 1.
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120, 1080, 12795, 3495}, i);
    }};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label2", ui::Rect{120 + 1800 * i, 4740, 900, 255},
                                           i == 0 ? "Visualizza" : "risultati", i);
    }};
    ui::ComboBox cboQta{*this, "cboQta", {1080, 4680, 780, 315}};
    ui::CheckBox chkRipetizione{*this, "chkRipetizione", {3120, 4710, 3000, 285}, "Non visualizzare numeri uguali"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {11700, 4650, 1200, 375}, "Calcola"};
    ui::Frame fraInfo{*this, "fraInfo", {6240, 4620, 5340, 480}};
    ui::Label lblTitolo{&fraInfo, "lblTitolo", {60, 60, 2460, 255}, "Aggiornamento tabella in corso"};
    ui::Label lblInfoTabella{&fraInfo, "lblInfoTabella", {60, 240, 2460, 225}};
    ui::ProgressBar ProgressBar2{*this, "ProgressBar2", {8820, 4740, 1500, 255}}; // shown with fraInfo
    ui::CommandButton cmdAnnulla{&fraInfo, "cmdAnnulla", {4140, 60, 1140, 375}, "Annulla"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 5280, 12795, 255}};

    // The chosen level, 1..20.
    int Livello() const { return livello_; }

private:
    void optLivello_Click(int k);
    void chkRipetizione_Click();
    void cmdCalcola_Click();
    // True means the table file covers the archive and Scansione may read it; on false the
    // calculation must end.
    bool AggiornaStore();
    void Scansione(const OpzioniMassimi10eLotto& opzioni);
    // Takes the count to keep selected, as text.
    void RiempiQta(const std::string& scelta);
    void AzzeraParziali();
    // The levels and the calculate button stay off while the store is written or scanned.
    common::OpzioniEsecuzione Opzioni();
    void PreparaLista(bool svuota);

    // Set by optLivello_Click and copied into the search options when a calculation starts.
    int livello_ = 1;
    // Raised by cmdAnnulla and consumed by AggiornaStore; the scan has its own way to stop.
    bool annulla_ = false;
};

} // namespace stats
