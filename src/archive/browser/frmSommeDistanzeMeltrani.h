#pragma once
// Equal isotopic sums or distances over thirty draws of one wheel: each coincidence of
// a pair of positions between two draws gets a colour pair of its own.
#include "archive/browser/SommeIsotope.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>

namespace archive {

class frmSommeDistanzeMeltrani : public ui::Form {
public:
    static constexpr const char* FormName = "frmSommeDistanzeMeltrani";
    frmSommeDistanzeMeltrani();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * (i - 1), 60, 400, 400}, "", i);
    }};
    ui::ControlArray<ui::Label> lblData{ui::Range(1, 30), [this](int n) {
        return std::make_unique<ui::Label>(*this, "lblData", ui::Rect{120, 600 + 240 * (n - 1), 1100, 230}, "", n);
    }};
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 150), [this](int i) {
        const int n = (i - 1) / 5 + 1, p = (i - 1) % 5 + 1;
        return std::make_unique<ui::TextBox>(*this, "txtEstratto",
                                             ui::Rect{1260 + 420 * (p - 1), 600 + 240 * (n - 1), 400, 230}, "", i);
    }};
    ui::CommandButton cmdSommeUguali{*this, "cmdSommeUguali", {3600, 600, 1200, 375}, "Somme"};
    ui::CommandButton cmdDistanzeUguali{*this, "cmdDistanzeUguali", {3600, 1050, 1200, 375}, "Distanze"};
    ui::Label lblDescrizione{*this, "lblDescrizione", {3600, 1500, 2400, 285}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {3600, 2000, 450, 375}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {4100, 2000, 450, 375}};
    ui::CommandButton cmdFastPrec{*this, "cmdFastPrec", {4600, 2000, 450, 375}};
    ui::CommandButton cmdFastSucc{*this, "cmdFastSucc", {5100, 2000, 450, 375}};
    ui::Label Label3{*this, "Label3", {3600, 2500, 500, 285}, "Salto"};
    ui::ComboBox cboSalto{*this, "cboSalto", {4100, 2460, 700, 315}};
    ui::Label Label4{*this, "Label4", {4850, 2500, 700, 285}, "estraz."};
    ui::Slider Slider1{*this, "Slider1", {3600, 2900, 2400, 400}};
    ui::DatePicker DTPicker1{*this, "DTPicker1", {3600, 3400, 1400, 315}};
    ui::CommandButton cmdConferma{*this, "cmdConferma", {5050, 3400, 900, 315}, "Ok"};
    ui::Label lblDescEstrazione{*this, "lblDescEstrazione", {3600, 3850, 1800, 285}, "Ultima estrazione n."};
    ui::Label lblNumeroAnnoEstraz{*this, "lblNumeroAnnoEstraz", {5400, 3850, 500, 285}};
    ui::Label Label2{*this, "Label2", {3600, 4200, 300, 285}, "n."};
    ui::Label lblAnnoEstrazione{*this, "lblAnnoEstrazione", {3900, 4200, 900, 285}};
    ui::Label lblGiornoEstraz{*this, "lblGiornoEstraz", {4800, 4200, 1200, 285}};
    ui::Label lblTotaleEstrazioni{*this, "lblTotaleEstrazioni", {3600, 4550, 1200, 285}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {3600, 5000, 975, 405}};

    std::int32_t EstrazioneCorrente = 0;
    std::int32_t RuotaScelta = 0;
    std::int16_t Salto = 30;
    Confronto TipoConfronto = Confronto::Nessuno;

private:
    void Form_Load();
    void InizializzaIsotopi();
    void CaricaTrentaEstrazioni();
    void EvidenziaIsotopi();
    void chkRuota_Click(int i);
    void Sposta(std::int32_t passo);
    void cmdConferma_Click();
    void cmdStampa_Click();

    bool BloccoClick = false;
};

} // namespace archive
