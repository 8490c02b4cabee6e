#pragma once
// "Ambata capogioco multiruota": for the five numbers of a draw on one wheel (or five typed),
// the share of their last appearances followed by an outing on each wheel within a few
// draws; five ranked lists, printout and text report.
#include "common/DataScritta.h"
#include "common/RisultatoCorsa.h"
#include "forecast/named/CapogiocoMultiruota.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <vector>

namespace forecast::named {

class frmCapogiocoOrbelli : public ui::Form {
public:
    static constexpr const char* FormName = "frmCapogiocoOrbelli";
    frmCapogiocoOrbelli();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{180 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {5520, 180, 330, 315}, "<"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {5880, 180, 1290, 315}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {7200, 180, 330, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {7536, 180, 360, 315}, ">|"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {5880, 600, 1290, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {7920, 120, 780, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {8820, 120, 780, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {9720, 120, 780, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {10620, 120, 420, 495}, "?"};
    ui::ControlArray<ui::Label> Label{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Trova ciascun numero per", "volte e verifica la sua sortita nelle",
                                            "estrazioni successive su ciascuna ruota"};
        static const int x[] = {120, 2940, 6600}, w[] = {2100, 2940, 3600};
        return std::make_unique<ui::Label>(*this, "Label", ui::Rect{x[i], 840, w[i], 255}, testi[i], i);
    }};
    ui::ComboBox cboCicli{*this, "cboCicli", {2280, 780, 600, 315}};
    ui::ComboBox cboColpi{*this, "cboColpi", {5940, 780, 600, 315}};
    ui::CheckBox chkInserimentoManuale{*this, "chkInserimentoManuale", {120, 1200, 2400, 315}, "Inserimento manuale"};
    ui::ControlArray<ui::TextBox> txtEstrazione{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtEstrazione", ui::Rect{840 + 2220 * (i - 1), 1680, 615, 405}, "", i);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120 + 2220 * (i - 1), 2160, 2100, 3435}, i);
    }};

    int Ruota() const { return RuotaScelta; }
    // The lists as the window shows them now, under the headings and numbers of the run that
    // filled them (those the controls show, while no run is shown).
    DatiCapogioco Mostrati() const;

private:
    // The rows each list 1..5 shows, and whether "Sortite" shows the counts instead of the shares.
    std::array<std::vector<RigaCapogioco>, 6> righe_;
    bool conteggi_ = false;
    int RuotaScelta = 1;
    // The headings and the five numbers of the run the lists show: a count of appearances or of
    // draws chosen since, or a number typed over, keeps the lists until the next run and heads
    // nothing of them. Emptied with the lists.
    struct CorsaCapogioco {
        std::array<std::string, 3> Titoli;
        std::array<std::string, 5> Numeri;
    };
    common::RisultatoCorsa<CorsaCapogioco> corsa_;
    CorsaCapogioco Intestazione() const;

    void Form_Load();
    void chkRuota_Click(int Index);
    void MostraEstrattiRuota(std::int32_t n);
    // A date the user typed or picked, once the picker is left: its draw's numbers and empty
    // lists, as the arrows give them, so the boxes never show another draw's numbers beside
    // the date the run measures them at.
    void DataScritta();
    common::DataScritta data_;
    void PulisciListe();
    void Sposta(int verso);
    void cmdUltima_Click();
    void cmdCalcola_Click();
    void ScambiaSortite();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast::named
