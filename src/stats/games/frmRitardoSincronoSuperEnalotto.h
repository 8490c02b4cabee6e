#pragma once
// "Ritardi sincroni di livello Superenalotto": the groups of the last 250 draws as they
// wear out (Rls 1<--->5), and the RLS1 Globale indicator of the 90 numbers over the
// analysis period; a printout of each view.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "stats/games/StampaRitardoSincronoSuper.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <utility>

namespace common {
struct OpzioniEsecuzione;
}

namespace stats {

class frmRitardoSincronoSuperEnalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitardoSincronoSuperEnalotto";
    frmRitardoSincronoSuperEnalotto();

    ui::ControlArray<ui::CommandButton> cmdComandi{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdComandi", ui::Rect{120 + 1560 * i, 120, 1500, 375},
                                                   i == 0 ? "Rls 1<--->5" : "Rls1 Globale", i);
    }};
    ui::Label lblDescrizione{*this, "lblDescrizione", {3300, 180, 3600, 255}, "Situazione attuale (Rls 1<--->5)"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {3600, 570, 1400, 315}};
    ui::Label Label7{*this, "Label7", {5100, 600, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {5460, 570, 1400, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {7000, 570, 1200, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {8300, 570, 1200, 315}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9600, 120, 495, 495}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8400, 9960, 240}};

    ui::ControlArray<ui::Frame> FrameSincroni{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Frame>(*this, "FrameSincroni", ui::Rect{120, 915, 9960, 7400}, "", i);
    }};
    // "RLS1 Globale-->" beside the level box of its view; "dal" before the start date.
    ui::ControlArray<ui::Label> Label4{ui::Range(0, 1), [this](int i) {
        if (i == 0) return std::make_unique<ui::Label>(&FrameSincroni[1], "Label4", ui::Rect{900, 330, 1440, 255}, "RLS1 Globale-->", 0);
        return std::make_unique<ui::Label>(*this, "Label4", ui::Rect{3120, 600, 420, 255}, "dal", 1);
    }};
    ui::CommandButton cmdRileva{&FrameSincroni[0], "cmdRileva", {120, 240, 495, 495}};
    ui::CommandButton cmdRilevaLivelli{&FrameSincroni[1], "cmdRilevaLivelli", {120, 240, 495, 495}};
    ui::TextBox txtLivello{&FrameSincroni[1], "txtLivello", {2400, 300, 600, 315}};
    ui::ControlArray<ui::ComboBox> cboOrdinamento{std::vector<int>{0, 2}, [this](int i) {
        return std::make_unique<ui::ComboBox>(&FrameSincroni[i == 0 ? 0 : 1], "cboOrdinamento",
                                              ui::Rect{3300, 300, 3600, 315}, i);
    }};
    ui::ControlArray<ui::CommandButton> cmdStampa{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(&FrameSincroni[i], "cmdStampa", ui::Rect{7200, 240, 495, 495}, "", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdGioca{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(&FrameSincroni[i], "cmdGioca", ui::Rect{7800, 240, 495, 495}, "", i);
    }};
    // Each view's list inside its own frame, so the view shown is the list seen.
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(&FrameSincroni[i], "ListView", ui::Rect{120, 885, 9700, 6300}, i);
    }};

    // Both lists as shown, in their current order, with the RLS1 headings they were drawn
    // under.
    SincroniSuperMostrati Mostrati();

private:
    common::OpzioniEsecuzione OpzioniCalcolo();
    common::RigheMostrate<std::array<std::string, 11>> situazione_;
    // The period of the situation listed and the level of the Rls1 listed, which head them.
    struct CorsaSincroni {
        std::pair<std::string, std::string> Periodo;
        std::string Livello;
        bool Tenuta = false;
    };
    CorsaSincroni corsa_;
    CorsaSincroni Impostazioni() const;
    void TieniCorsa(int lista);
    common::RigheMostrate<std::array<std::string, 4>> rls1_;
    std::array<std::string, 2> colonneRls1_{"RLS1 Globale attuale", "RLS1 Globale storico"};

    void cmdRileva_Click();
    void cmdRilevaLivelli_Click();
};

} // namespace stats
