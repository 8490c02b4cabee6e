#pragma once
// The three cinquina statistics of one draw on one wheel, one window with its kind as a
// parameter: at -1/0/+1 (frmStatisticaCinquina), at +1/+2/+3 with the summary of the 90 numbers
// (frmStatisticaCinquinaBis) and by decina up to the K-th draw (frmStatisticaCinquinaDecine).
#include "common/RigheMostrate.h"
#include "rational/signals/StatisticaCinquina.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <vector>

namespace rational::segnali {

enum class TipoCinquina { MenoUnoPiuUno, PiuTre, Decina };

class FinestraCinquina : public ui::Form {
public:
    const TipoCinquina Tipo;

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {5520, 160, 380, 360}, "<"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {5910, 160, 1200, 360}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {7120, 160, 380, 360}, ">"};
    ui::ControlArray<ui::Label> lblEstrazione{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblEstrazione", ui::Rect{7700 + 480 * (i - 1), 180, 420, 330}, "", i);
    }};
    ui::Label Label1{*this, "Label1", {120, 700, 600, 255}, "Range"};
    ui::TextBox txtNumeroVolte{*this, "txtNumeroVolte", {760, 660, 500, 315}};
    ui::Label Label2{*this, "Label2", {1300, 700, 600, 255}, "volte"};
    ui::Label Label3{*this, "Label3", {2000, 700, 2700, 255}, "Visualizza tabella a partire da"};
    ui::TextBox txtPresenze{*this, "txtPresenze", {4750, 660, 500, 315}, "0"};
    ui::Label Label4{*this, "Label4", {5300, 700, 900, 255}, "presenze"};
    ui::Label Label5{*this, "Label5", {6300, 700, 1000, 255}, "fino alla +"};
    ui::TextBox txtAvanzamento{*this, "txtAvanzamento", {7350, 660, 450, 315}, "1"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {10300, 120, 1000, 450}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {11400, 120, 1000, 450}, "Stampa"};
    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 1100, 13000, 255}};
    ui::ListView ListView2{*this, "ListView2", {120, 1450, 13300, 7000}};
    // The summary of the 90 numbers (+1/+2/+3 only) stands beside the grid, which it would hide.
    ui::Frame fraRiepilogo{*this, "fraRiepilogo", {13040, 1450, 5300, 7000}, "Riepilogo dei 90 numeri"};
    ui::ListView ListViewRiepilogo{&fraRiepilogo, "ListViewRiepilogo", {120, 300, 5060, 6000}};
    ui::CommandButton cmdStampaElenco{&fraRiepilogo, "cmdStampaElenco", {120, 6450, 1000, 400}, "Stampa"};
    ui::CommandButton cmdOk{&fraRiepilogo, "cmdOk", {4180, 6450, 1000, 400}, "Ok"};

    int RuotaScelta = 1;
    // The rows the lists show, as calculated.
    const std::vector<RigaCinquina>& Righe() const { return righe_; }

protected:
    FinestraCinquina(const char* nome, TipoCinquina tipo);

private:
    void Form_Load();
    void chkRuota_Click(int Index);
    void Passo(int verso);
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdStampaElenco_Click();
    void MostraNumeriEstrazione(std::int32_t d);
    void PulisciRisultati();
    void MostraRiga(const RigaCinquina& r);

    std::vector<RigaCinquina> righe_;
    std::array<int, 5> estratti_{};  // the draw's numbers shown, the search's cinquina
    std::string descrizione_;        // the search's description shown over the grid
    std::string range_, seconda_;    // the search's count, and its second heading line
    common::RigheMostrate<RigaRiepilogo> riepilogo_;
    bool caricata_ = false;
};

class frmStatisticaCinquina : public FinestraCinquina {
public:
    static constexpr const char* FormName = "frmStatisticaCinquina";
    frmStatisticaCinquina() : FinestraCinquina(FormName, TipoCinquina::MenoUnoPiuUno) {}
};
class frmStatisticaCinquinaBis : public FinestraCinquina {
public:
    static constexpr const char* FormName = "frmStatisticaCinquinaBis";
    frmStatisticaCinquinaBis() : FinestraCinquina(FormName, TipoCinquina::PiuTre) {}
};
class frmStatisticaCinquinaDecine : public FinestraCinquina {
public:
    static constexpr const char* FormName = "frmStatisticaCinquinaDecine";
    frmStatisticaCinquinaDecine() : FinestraCinquina(FormName, TipoCinquina::Decina) {}
};

} // namespace rational::segnali
