#pragma once
// "Tabella mastro lettere": a page of 27 rows of a decade table as a grid of 90 cells a row,
// the numbers drawn in the row marked, its columns regrouped by decina, quindicina, cadenza,
// figura or Lumira sestina. A new one opens at each "T" of the decade table window and reads
// that window's table at every page move; once the table window has gone it shows nothing.
#include "rational/probtables/TabellaMostrata.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

#include <memory>
#include <string>
#include <vector>

namespace rational::probtables {

class frmTabellaPR : public ui::Form {
public:
    static constexpr const char* FormName = "frmTabellaPR";
    static constexpr int RighePagina = 27;
    frmTabellaPR();

    ui::Frame Frame{*this, "Frame", {0, 0, 15420, 8400}};
    ui::ComboBox cboFormazione{&Frame, "cboFormazione", {120, 60, 1800, 315}};
    ui::CommandButton cmdInizio{&Frame, "cmdInizio", {2100, 30, 450, 375}, "|<"};
    ui::CommandButton cmdMeno27{&Frame, "cmdMeno27", {2580, 30, 450, 375}, "<<"};
    ui::CommandButton cmdMeno{&Frame, "cmdMeno", {3060, 30, 450, 375}, "<"};
    ui::CommandButton cmdPiu{&Frame, "cmdPiu", {3540, 30, 450, 375}, ">"};
    ui::CommandButton cmd27{&Frame, "cmd27", {4020, 30, 450, 375}, ">>"};
    ui::CommandButton cmdFine{&Frame, "cmdFine", {4500, 30, 450, 375}, ">|"};
    ui::CommandButton cmdStampa{&Frame, "cmdStampa", {5100, 30, 900, 375}, "Stampa"};
    ui::Label lblRuota{&Frame, "lblRuota", {6300, 90, 3000, 255}};
    ui::Label lblDescrizioneData{&Frame, "lblDescrizioneData", {120, 480, 900, 255}, " Data"};
    ui::ControlArray<ui::Label> lblDescrizione{ui::Range(0, 14), [this](int i) {
                                                   return std::make_unique<ui::Label>(
                                                       &Frame, "lblDescrizione",
                                                       ui::Rect{1080 + 810 * i, 480, 805, 255}, "", i);
                                               }};
    ui::LabelGrid lblGridDecina{*this, "lblGridDecina", {1080, 720, 12150, 240}, 1, 90, 1};
    ui::LabelGrid lblGridUnita{*this, "lblGridUnita", {1080, 960, 12150, 240}, 1, 90, 1};
    ui::LabelGrid lblData{*this, "lblData", {120, 1200, 900, 6480}, RighePagina, 1, 1};
    ui::LabelGrid lblGrid{*this, "lblGrid", {1080, 1200, 12150, 6480}, RighePagina, 90, 1};
    ui::LabelGrid lblGridNumero{*this, "lblGridNumero", {13300, 1200, 1500, 6480}, RighePagina, 5, 1};
    ui::LabelGrid lblGridDecinaD{*this, "lblGridDecinaD", {1080, 7740, 12150, 240}, 1, 90, 1};
    ui::LabelGrid lblGridUnitaD{*this, "lblGridUnitaD", {1080, 7980, 12150, 240}, 1, 90, 1};
    ui::FlatScrollBar FlatScrollBar1{*this, "FlatScrollBar1", {14950, 1200, 255, 6480}};

    // The table the grid reads (its window may close first) and the wheel it was opened on.
    void Collega(std::weak_ptr<const TabellaMostrata> fonte, const std::string& ruota);
    void MostraPagina(int spostamento, bool daBarra);

    int PrimaRiga = 0, UltimaRiga = 0;

private:
    void InizializzaGriglia();
    void DisponiColonne();
    void Disegna();
    void cmdStampa_Click();

    std::weak_ptr<const TabellaMostrata> fonte_;
    std::vector<RigaTabella> pagina_; // the rows the page shows
    ui::Color coloreListe_ = 0, coloreEtichette_ = 0;
    bool inPagina_ = false;
};

} // namespace rational::probtables
