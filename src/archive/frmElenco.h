#pragma once
// The Lotto draw grid: 36 consecutive draws with date, weekday, annual or monthly index,
// the eleven wheels and the draw index; paged, scrolled, searched by date, copied,
// printed and written to a text file, and highlighted by the choices of its dialog.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace archive {

class frmElenco : public ui::Form {
public:
    static constexpr const char* FormName = "frmElenco";
    frmElenco();

    // Row r (1..36) at its place: four blocks of nine rows with a gap between blocks.
    static int RigaY(int r) { return 360 + 240 * (r - 1) + 120 * ((r - 1) / 9); }

    ui::CheckBox chkIndice{*this, "chkIndice", {60, 0, 1840, 320}, "Indice annuale"};
    ui::ControlArray<ui::Label> lblRuota{ui::Range(1, 11), [this](int w) {
        return std::make_unique<ui::Label>(*this, "lblRuota", ui::Rect{1920 + 1440 * (w - 1), 0, 1416, 300}, "", w);
    }};
    ui::Label lblNEstrazioni{*this, "Label1", {17784, 0, 700, 300}, " N. estr."};
    ui::ControlArray<ui::Label> lblData{ui::Range(0, 36), [this](int r) { return Riga("lblData", r, 60, 1000); }};
    ui::ControlArray<ui::Label> lblGiornoSettimana{ui::Range(0, 36),
                                                   [this](int r) { return Riga("lblGiornoSettimana", r, 1080, 372); }};
    ui::ControlArray<ui::Label> lblIndice{ui::Range(0, 36), [this](int r) { return Riga("lblIndice", r, 1488, 372); }};
    ui::LabelGrid lblGrid{*this, "lblGrid", {1920, 360, 15840, 9000}, 36, 55, 1, 288, 252};
    ui::Frame fraNstrazioni{*this, "fraNstrazioni", {17760, 300, 630, 9100}};
    ui::ControlArray<ui::Label> lblNEstraz{ui::Range(0, 36), [this](int r) { return Riga("lblNEstraz", r, 17760, 630); }};
    ui::FlatScrollBar VScroll1{*this, "VScroll1", {18375, 360, 320, 9015}};
    ui::CommandButton cmdPrecedentePag{*this, "cmdPrecedentePag", {60, 9480, 420, 360}, "<<"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {500, 9480, 420, 360}, "<"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {940, 9480, 1400, 360}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {2360, 9480, 420, 360}, ">"};
    ui::CommandButton cmdSuccesivaPag{*this, "cmdSuccesivaPag", {2800, 9480, 420, 360}, ">>"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {3240, 9480, 420, 360}, ">|"};
    ui::CommandButton cmdSettaggi{*this, "cmdSettaggi", {3800, 9480, 1200, 360}, "Evidenzia..."};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {5100, 9480, 420, 360}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {5540, 9480, 420, 360}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5980, 9480, 420, 360}};
    // Pressed from code only (the highlight dialog, a cell click): repaints the marks.
    ui::CommandButton cmdEvidenzia{*this, "cmdEvidenzia", {-2000, -2000, 100, 100}, "Evidenzia"};

    // One step of the scroll bar towards older (up) or newer (down) draws.
    void ScrollUp();
    void ScrollDown();

    // The last-row draw shown, 0 before the first display.
    std::int32_t UltimaRiga() const;
    // The 36 rows as the text file holds them (header and separators included).
    std::vector<std::string> TestoGriglia() const;

private:
    std::unique_ptr<ui::Label> Riga(const char* nome, int r, int x, int w) {
        const int y = r == 0 ? -1000 : RigaY(r);
        auto l = std::make_unique<ui::Label>(*this, nome, ui::Rect{x, y, w, 240}, "", r);
        if (r == 0) l->SetVisible(false);
        return l;
    }

    void Form_Load();
    void MostraEstrazioni(std::int32_t L);
    void VaiAData();
    void Pagina(std::int32_t target);
    void VScroll1_Change();
    void chkIndice_Click();
    void lblData_Click(int r);
    void lblGrid_Click(int cella);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void EvidenziaElenco();
    void RuotaMouse(int delta);
    void AgganciaRotella(bool installa);
    // Rows the grid holds (36, or fewer in a short archive).
    int Righe() const;
    std::string RigaTesto(int r) const;

    bool InAggiornamento = false;
    bool RigaChiara = false;
    bool rotellaInstallata_ = false;
};

} // namespace archive
