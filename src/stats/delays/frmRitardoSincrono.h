#pragma once
// "Ritardi sincroni di livello": three pages over one wheel's synchronous level delays,
// the situation of the last 250 draws, RLS1 Globale and RLS1 Multiruota, each with its
// sort choice, its list, its printout and the button to the bet window.
#include "common/BarraAvanzamento.h"
#include "stats/delays/StampaRitardoSincrono.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace common {
struct OpzioniEsecuzione;
}

namespace stats {

class frmRitardoSincrono : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitardoSincrono";
    frmRitardoSincrono();

    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 120, 5600, 315}};
    ui::ControlArray<ui::CommandButton> cmdComandi{ui::Range(0, 2), [this](int i) {
        static const char* testi[] = {"Rls 1<--->5", "Rls1 Globale", "Rls1 Multiruota"};
        return std::make_unique<ui::CommandButton>(*this, "cmdComandi", ui::Rect{120 + 1860 * i, 540, 1800, 375},
                                                   testi[i], i);
    }};
    // The pages: 0 the situation, 1 RLS1 Globale, 2 RLS1 Multiruota; 3 is an empty hidden frame.
    ui::ControlArray<ui::Frame> FrameSincroni{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::Frame>(*this, "FrameSincroni", ui::Rect{120, 1400, 11220, 6000}, "", i);
    }};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{5760 + 330 * (i > 0 ? i - 1 : 0), 120, 315, 315},
                                              "", i);
    }};
    ui::ControlArray<ui::Label> Label4{ui::Range(0, 1), [this](int i) {
        // Index 0 stands on the RLS1 Globale page, index 1 beside the start date.
        if (i == 0) return std::make_unique<ui::Label>(&FrameSincroni[1], "Label4", ui::Rect{120, 300, 1500, 255},
                                                       "RLS1 Globale-->", 0);
        return std::make_unique<ui::Label>(*this, "Label4", ui::Rect{5760, 600, 300, 255}, "dal", 1);
    }};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {6090, 570, 1300, 315}};
    ui::Label Label7{*this, "Label7", {7470, 600, 250, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {7770, 570, 1300, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {6090, 960, 1300, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7770, 960, 1300, 315}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9240, 570, 375, 315}, "?"};

    ui::CommandButton cmdRileva{&FrameSincroni[0], "cmdRileva", {120, 240, 1500, 375}, "Elabora"};
    ui::TextBox txtLivello{&FrameSincroni[1], "txtLivello", {1680, 270, 420, 315}};
    ui::CommandButton cmdRilevaLivelli{&FrameSincroni[1], "cmdRilevaLivelli", {2220, 240, 1500, 375}, "Elabora"};
    ui::CommandButton cmdRilevaMultiruota{&FrameSincroni[2], "cmdRilevaMultiruota", {120, 240, 1500, 375}, "Elabora"};
    // Index 0 sorts page 0, index 1 page 2, index 2 page 1.
    ui::ControlArray<ui::ComboBox> cboOrdinamento{ui::Range(0, 2), [this](int i) {
        const int pagina = i == 0 ? 0 : (i == 1 ? 2 : 1);
        const int x = pagina == 1 ? 3840 : 1740;
        return std::make_unique<ui::ComboBox>(&FrameSincroni[pagina], "cboOrdinamento", ui::Rect{x, 270, 3600, 315}, i);
    }};
    ui::ControlArray<ui::CommandButton> cmdStampa{ui::Range(0, 2), [this](int i) {
        return std::make_unique<ui::CommandButton>(&FrameSincroni[i], "cmdStampa", ui::Rect{7620, 240, 1000, 375},
                                                   "Stampa", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdGioca{ui::Range(0, 2), [this](int i) {
        return std::make_unique<ui::CommandButton>(&FrameSincroni[i], "cmdGioca", ui::Rect{8700, 240, 1000, 375},
                                                   "Gioca", i);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 2), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{240, 2160, 10980, 5100}, i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7500, 11220, 255}};

    // What the printout of each page names: the wheel of the last calculation of pages
    // 0 and 1 (0 before any), and the draws each page's calculation actually covered.
    std::array<int, 3> RuotaStampa{};
    std::array<std::int32_t, 3> InizioStampa{}, FineStampa{};
    // The rows each page lists, which its printout prints.
    PagineSincrone Pagine;

    // The three heading lines of page indice's printout.
    std::array<std::string, 3> TestataStampa(int indice) const;

private:
    common::OpzioniEsecuzione OpzioniCalcolo();
    void Form_Load();
    void Form_Unload();
    void cmdComandi_Click(int Index);
    void chkRuota_Click(int Index);
    void cmdRileva_Click();
    void cmdRilevaLivelli_Click();
    void cmdRilevaMultiruota_Click();
    void cmdStampa_Click(int Index);
    // The first ticked wheel of 1..11; 0 after a message when none is.
    int RuotaScelta();
};

} // namespace stats
