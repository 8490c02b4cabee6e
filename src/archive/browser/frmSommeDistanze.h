#pragma once
// Sums and distances of the ten position pairs of the rows the draw browser shows:
// equal values marked along rows or columns, a chart per row or pair, a printout and a report.
#include "archive/browser/SommeDistanze.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <string>
#include <vector>

namespace archive {

class frmSommeDistanze : public ui::Form {
public:
    static constexpr const char* FormName = "frmSommeDistanze";
    frmSommeDistanze();

    static constexpr std::array<int, 10> ColonneX{1380, 2325, 3255, 4200, 5145, 6075, 7020, 7965, 8895, 9840};

    ui::Label Label5{*this, "Label5", {60, 180, 1275, 315}, "Coppia -->"};
    ui::Label lblDescrizioneRuota{*this, "lblDescrizioneRuota", {60, 540, 1275, 315}};
    ui::ControlArray<ui::CommandButton> lblEtichetta{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::CommandButton>(*this, "lblEtichetta", ui::Rect{X(k), 120, 855, 375},
                                                   EtichettaCoppia(k), k);
    }};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::Label>(*this, "Label2", ui::Rect{X(k), 540, 420, 285}, "So", k);
    }};
    ui::ControlArray<ui::Label> Label3{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::Label>(*this, "Label3", ui::Rect{X(k) + 420, 540, 420, 285}, "Di", k);
    }};
    ui::ControlArray<ui::CommandButton> lblRuota{ui::Range(1, 11), [this](int r) {
        return std::make_unique<ui::CommandButton>(*this, "lblRuota", ui::Rect{50, Y(r), 1280, 330}, "", r);
    }};
    ui::ControlArray<ui::Label> lblSomma{ui::Range(1, 110), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblSomma", ui::Rect{X((i - 1) % 10), Y((i - 1) / 10 + 1), 420, 330}, "", i);
    }};
    ui::ControlArray<ui::Label> Label1{ui::Range(1, 110), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{X((i - 1) % 10) + 420, Y((i - 1) / 10 + 1), 420, 330}, "", i);
    }};
    ui::Label Label4{*this, "Label4", {1320, 5040, 2500, 285}, "Verifica valori uguali in ---->"};
    ui::CheckBox chkColonne{*this, "chkColonne", {3870, 4980, 1400, 375}, "Colonne"};
    ui::CheckBox chkRighe{*this, "chkRighe", {5370, 4980, 1400, 375}, "Righe"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {7560, 4940, 975, 405}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {8625, 4940, 975, 405}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9675, 4940, 975, 405}};

    // The browser's fill: the row captions (11), the description and the rows of five
    // numbers as displayed (an empty box is 0). Called again on every browser redraw.
    void Riempi(const std::array<std::string, 11>& didascalie, const std::string& descrizione,
                const std::vector<RigaCinque>& righe);
    // Who fills the window again when the highlighting mode changes: the browser that filled it last.
    std::function<void()> Riempitore;

private:
    static int X(int k) { return ColonneX[static_cast<std::size_t>(k)]; }
    static int Y(int r) { return 900 + 360 * (r - 1); }

    void Form_Load();
    void Form_Unload();
    void Modo_Click(ui::CheckBox& cliccato, ui::CheckBox& altro);
    void GraficoRiga(int i);
    void GraficoColonna(int k);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    std::string RigaTesto(int r) const;
    const CellaSommaDistanza& Cella(int r, int k) const;

    // What the last fill showed: the rows of numbers, their captions, the description and
    // the grid computed from them (empty until the first fill).
    std::vector<RigaCinque> righe_;
    std::array<std::string, 11> didascalie_;
    std::string descrizione_;
    GrigliaSommeDistanze griglia_;
    bool inCaricamento_ = false;
};

} // namespace archive
