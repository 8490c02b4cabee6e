#pragma once
// "Tabelloni analitici": the analytic tables of the eleven wheels side by side at one draw,
// 36 rows at a time, with the figure and saturation highlights, the numbers of the next
// draw, stepping, the scroll bar and the mouse wheel, the printout and the text report; a
// wheel's name opens that wheel's single table.
#include "stats/tables/TabelloniUndici.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

#include <cstdint>
#include <memory>
#include <string>

namespace stats {

class frmTabelloniAnalitici : public ui::Form {
public:
    static constexpr const char* FormName = "frmTabelloniAnalitici";
    frmTabelloniAnalitici();

    static constexpr int Cella = 270, Altezza = 240, XGriglia = 600, YGriglia = 420;

    ui::ControlArray<ui::Label> lblRuota{ui::Range(1, 11), [this](int w) {
        auto l = std::make_unique<ui::Label>(*this, "lblRuota", ui::Rect{XGriglia + 5 * Cella * (w - 1), 120, 5 * Cella, 270}, "", w);
        l->Alignment = 2;
        l->BorderStyle = 1;
        return l;
    }};
    ui::ControlArray<ui::Label> Label{std::vector<int>{0, 1, 3}, [this](int i) {
        static const ui::Rect posti[] = {{120, 135, 450, 255}, {XGriglia + 55 * Cella + 30, 135, 450, 255}, {},
                                         {8280, 9270, 2040, 255}};
        return std::make_unique<ui::Label>(*this, "Label", posti[i], i == 3 ? "Evidenzia le migliori --->" : " Rit.", i);
    }};
    ui::ControlArray<ui::Label> lblIndice{ui::Range(1, 72), [this](int i) {
        const int r = (i - 1) % 36;
        const int x = i <= 36 ? 120 : XGriglia + 55 * Cella + 30;
        auto l = std::make_unique<ui::Label>(*this, "lblIndice", ui::Rect{x, YGriglia + Altezza * r, 450, Altezza}, "", i);
        l->Alignment = 1;
        return l;
    }};
    ui::LabelGrid lblGrid{*this, "lblGrid", {XGriglia, YGriglia, 55 * Cella, 36 * Altezza}, 36, 55, 1, Cella, Altezza};
    ui::ControlArray<ui::LineControl> Line1{ui::Range(1, 10), [this](int w) {
        const int x = XGriglia + 5 * Cella * w;
        return std::make_unique<ui::LineControl>(*this, "Line1", x, YGriglia, x, YGriglia + 36 * Altezza, w);
    }};
    ui::FlatScrollBar VScroll1{*this, "VScroll1", {XGriglia + 55 * Cella + 510, 120, 255, 36 * Altezza + 300}};

    ui::CheckBox chkSortiti{*this, "chkSortiti", {120, 9240, 3300, 375},
                            "Per gli eventi segnalati, evidenzia i sortiti nell'estrazione successiva"};
    ui::Label Label1{*this, "Label1", {3480, 9300, 420, 255}, "---->"};
    ui::ControlArray<ui::CheckBox> chkFigura{std::vector<int>{0, 5, 6, 7, 8}, [this](int k) {
        static const char* testi[] = {"Saturazione", "", "", "", "", "Cinquine", "Quartine", "Terzine", "Coppie"};
        const int x = k == 0 ? 3960 : 10380 + 1080 * (k - 5);
        return std::make_unique<ui::CheckBox>(*this, "chkFigura", ui::Rect{x, 9240, k == 0 ? 1260 : 1020, 375}, testi[k], k);
    }};
    ui::CommandButton cmdPrecedentePag{*this, "cmdPrecedentePag", {5280, 9240, 360, 375}, "<<"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {5640, 9240, 360, 375}, "<"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {6030, 9240, 1335, 375}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {7380, 9240, 300, 375}, ">"};
    ui::CommandButton cmdSuccesivaPag{*this, "cmdSuccesivaPag", {7680, 9240, 300, 375}, ">>"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {7980, 9240, 300, 375}, ">|"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {14760, 9240, 900, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {15690, 9240, 900, 375}, "File"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {16620, 9240, 360, 375}, "?"};
    ui::Label lblUltimaEstrazioneVisualizzata{*this, "lblUltimaEstrazioneVisualizzata", {0, 0, 600, 255}};

    // One row older (up) or newer (down), as the mouse wheel moves the tables.
    void ScrollUp();
    void ScrollDown();

    const undici::Tabelloni& Tabelle() const { return tabelle_; }
    const undici::Schermo& SchermoMostrato() const { return schermo_; }

private:
    void Form_Load();
    void Form_Unload();
    void CaricaTabelloni(std::int32_t a);
    void VisualizzaTabelloni(int p);
    void Mostra();
    void chkFigura_Click(int k);
    void CambiaData();
    void Passo(std::int32_t a);
    void lblRuota_Click(int w);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void RuotaMouse(int delta);
    std::int32_t Visualizzata() const { return visualizzata_; }
    std::string DataMostrata() const;

    // The draw the tables show, as the hidden label holds it (0 before the first).
    std::int32_t visualizzata_ = 0;
    undici::Tabelloni tabelle_;
    undici::SegniFigura segni_;
    undici::NumeriSortiti sortiti_{};
    undici::Schermo schermo_;
    bool rigaAlternata_ = false;
    bool impostaData_ = false; // the picker moved by the window: no search of its own
    // Set while a draw is being shown: the focus moves then, and the picker's lost focus
    // must not start showing a draw again from inside it.
    bool mostrando_ = false;
};

} // namespace stats
