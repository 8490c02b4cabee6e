#pragma once
// "Ammortizzatori del ritardo": the stored shock-absorber table of a draw, built or extended
// up to it on request, walked draw by draw, rebuilt from the menu, printed and written to a
// text file; and the historical values searched over the stored tables.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "forecast/methods/StampaAmmortizzatori.h"
#include "forecast/methods/StoriciAmmortizzatori.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Menu.h"

#include <array>
#include <cstdint>
#include <optional>

namespace common {
struct OpzioniEsecuzione;
}

namespace forecast {

namespace ammortizzatori {

enum class Passo { Prima, IndietroPagina, Indietro, Avanti, AvantiPagina, Ultima };
// The draw a navigation button moves to from `richiesta`, between the set's first table
// `primo` and the archive's last draw `ultima`; nothing when the button does nothing there.
std::optional<std::int32_t> DopoPasso(Passo passo, std::int32_t richiesta, std::int32_t primo, std::int32_t ultima);

} // namespace ammortizzatori

class frmAmmortizzatoriRitardo : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmmortizzatoriRitardo";
    frmAmmortizzatoriRitardo();

    ui::Menu mnuRicalcolo{*this, "mnuRicalcolo", "Ricalcolo tabelle"};
    ui::Label Label7_1{*this, "Label7", {120, 150, 2400, 255}, "Ammortizzatori del ritardo al", 1};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {2580, 120, 1380, 315}};
    ui::CommandButton cmdPrima{*this, "cmdPrima", {4020, 120, 420, 315}, "|<"};
    ui::CommandButton cmdPrecedentePag{*this, "cmdPrecedentePag", {4460, 120, 420, 315}, "<<"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {4900, 120, 420, 315}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {5340, 120, 420, 315}, ">"};
    ui::CommandButton cmdSuccesivaPag{*this, "cmdSuccesivaPag", {5780, 120, 420, 315}, ">>"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {6220, 120, 420, 315}, ">|"};
    ui::CheckBox chkNazionale{*this, "chkNazionale", {6780, 150, 2500, 255}, "Includi la ruota Nazionale"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {9400, 60, 495, 495}};
    ui::Label Label1{*this, "Label1", {120, 690, 500, 255}, "Data"};
    ui::TextBox txtDataCalcolata{*this, "txtDataCalcolata", {640, 660, 1200, 315}};
    ui::Label Label2{*this, "Label2", {1960, 690, 1500, 255}, "Numero estrazione"};
    ui::TextBox txtNumeroEstrazioneCalcolata{*this, "txtNumeroEstrazioneCalcolata", {3480, 660, 1200, 315}};
    ui::Label Label3{*this, "Label3", {4800, 690, 1700, 255}, "Capolista in vetta da"};
    ui::TextBox txtQuanteInVetta{*this, "txtQuanteInVetta", {6520, 660, 600, 315}};
    ui::Label Label4{*this, "Label4", {7180, 690, 900, 255}, "estrazioni"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9400, 600, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {9940, 600, 495, 495}};
    ui::ListView ListView1{*this, "ListView1", {120, 1200, 10400, 3200}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 4500, 10400, 255}};

    ui::Frame fraStorici{*this, "fraStorici", {120, 4860, 10400, 2400}, "Valori storici"};
    ui::Label Label5{&fraStorici, "Label5", {120, 300, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDaStorico{&fraStorici, "DTPickerDaStorico", {560, 270, 1380, 315}};
    ui::Label Label6{&fraStorici, "Label6", {2040, 300, 300, 255}, "al"};
    ui::DatePicker DTPickerAStorico{&fraStorici, "DTPickerAStorico", {2400, 270, 1380, 315}};
    ui::ComboBox cboRpdAttesa{&fraStorici, "cboRpdAttesa", {3900, 270, 2000, 315}};
    ui::ComboBox cboPosizioneRPD{&fraStorici, "cboPosizioneRPD", {6000, 270, 2400, 315}};
    ui::CommandButton cmdCalcolaStorici{&fraStorici, "cmdCalcolaStorici", {8600, 240, 1600, 375}, "Calcola storico"};
    ui::ControlArray<ui::CommandButton> CmdPiu{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::CommandButton>(&fraStorici, "CmdPiu", ui::Rect{120, 720 + 400 * i, 375, 315}, "+", i);
    }};
    ui::ControlArray<ui::ComboBox> cboScala{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::ComboBox>(&fraStorici, "cboScala", ui::Rect{560, 720 + 400 * i, 900, 315}, i);
    }};
    ui::ControlArray<ui::ComboBox> cboIndicatore{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::ComboBox>(&fraStorici, "cboIndicatore", ui::Rect{1520, 720 + 400 * i, 1600, 315}, i);
    }};
    ui::ControlArray<ui::Label> lblSpiegazione{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::Label>(&fraStorici, "lblSpiegazione", ui::Rect{3180, 750 + 400 * i, 1500, 255},
                                           "entro la posizione", i);
    }};
    ui::ControlArray<ui::ComboBox> cboPosizione{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::ComboBox>(&fraStorici, "cboPosizione", ui::Rect{4740, 720 + 400 * i, 700, 315}, i);
    }};
    ui::CommandButton cmdStampaStorico{&fraStorici, "cmdStampaStorico", {8600, 720, 495, 495}};
    ui::CommandButton cmdPrintToFileStorico{&fraStorici, "cmdPrintToFileStorico", {9140, 720, 495, 495}};
    ui::ListView ListViewStorici{*this, "ListViewStorici", {120, 7340, 10400, 2200}};

    std::int32_t EstrazioneRichiesta = 0;
    std::int32_t UltimoRecordTabella = 0;
    bool RicalcoloRichiesto = false;
    bool CaricamentoStorico = false;

    bool Nazionale() const;
    // What the lists show, for the printouts and reports.
    ammortizzatori::TabellaStampa TabellaMostrata() const;
    ammortizzatori::StoriciStampa StoriciMostrati() const;

private:
    // The rows of the two lists as their printouts take them, in each list's order.
    common::RigheMostrate<ammortizzatori::RigaTabellaStampa> tabella_;
    common::RigheMostrate<std::array<std::string, 4>> storici_;
    // The computed draw's date and number and the count at the top as written in their boxes,
    // and the measure's heading over the history list: the printouts take them from here.
    std::string dataCalcolata_, numeroCalcolato_, inVetta_;
    std::string intestazioneMisura_ = "R P D";
    static void Scrivi(ui::TextBox& casella, std::string& tenuto, const std::string& testo) {
        tenuto = testo;
        casella.SetText(testo);
    }
    bool DataDaCodice = false;

    void Form_Load();
    void ImpostaPeriodoStorico();
    void Abilita(bool si);
    void ImpostaData(ui::DatePicker& picker, std::int32_t estrazione);
    void Naviga(ammortizzatori::Passo passo);
    void cmdCalcola_Click();
    void Mostra(const std::vector<ammortizzatori::RecordAmmortizzatori>& tabella);
    common::OpzioniEsecuzione Opzioni();
    void cmdCalcolaStorici_Click();
    void cmdPiu_Click(int i);
    void RiempiPosizioniRpd();
    void cboRpdAttesa_Click();
    void chkNazionale_Click();
    void ListViewStorici_ItemClick(int riga);
    void mnuRicalcolo_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void cmdStampaStorico_Click();
    void cmdPrintToFileStorico_Click();
};

} // namespace forecast
