#pragma once
// "Ambata - Tipologie di Ritardo": fifteen ways of measuring the delay of a number played as
// ambata, each run appending its current ranking and its history over the period to the
// accumulating result list.
#include "common/BarraAvanzamento.h"
#include "common/FormazioniPersonali.h"
#include "common/RigheMostrate.h"
#include "forecast/ambata/PannelliAmbata.h"
#include "forecast/ambatadelays/RitardiAmbata.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <optional>
#include <vector>

namespace common {
class Esecuzione;
}

namespace forecast {

class frmAmbataRitardi : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbataRitardi";
    frmAmbataRitardi();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 390, 390}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2580 + 420 * (p - 1), 570, 390, 315},
                                              std::to_string(p), p);
    }};
    ui::Label lblDal{*this, "lblDal", {120, 1020, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {480, 990, 1380, 315}};
    ui::Label lblAl{*this, "lblAl", {1980, 1020, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {2280, 990, 1380, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {0, 0, 0, 0}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {0, 0, 0, 0}};
    ui::ControlArray<ui::OptionButton> optElaborazione{ui::Range(0, 14), [this](int i) {
        return std::make_unique<ui::OptionButton>(*this, "optElaborazione", ui::Rect{120, 1440 + 330 * i, 255, 255}, "", i);
    }};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 14), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{420, 1440 + 330 * i, i == 8 ? 2820 : 4800, 255}, Didascalia(i), i);
    }};
    // In the gaps of the captions of analyses 7 and 8.
    ui::TextBox txtLivello{*this, "txtLivello", {1200, 1440 + 330 * 7 - 15, 450, 285}, "2"};
    ui::TextBox txtNumeriInFormazione{*this, "txtNumeriInFormazione", {1380, 1440 + 330 * 8 - 15, 360, 285}, "1"};
    ui::ComboBox cboTipoNumeri{*this, "cboTipoNumeri", {3300, 1440 + 330 * 8 - 30, 1920, 315}};
    ElencoAmbata Elenco;
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {14040, 6360, 495, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {14580, 6360, 495, 375}, "?"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7020, 14880, 255}};
    // The working holders of the formation analysis, never shown.
    ui::Frame fraGruppi{*this, "fraGruppi", {0, 0, 2400, 3000}};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int g) {
        return std::make_unique<ui::Label>(&fraGruppi, "lblDescrizioneFormazione", ui::Rect{60, 15 + 270 * g, 2280, 255},
                                           "", g);
    }};
    ui::ListView ListViewElementi{*this, "ListViewElementi", {0, 0, 0, 0}};

    // The personal formations read at load, one row per record, in name order.
    std::vector<common::RigaFormazione> Formazioni;
    // The classic groups' texts as written ("" for an unused label) and the chosen formation's
    // elements as listed: a calculation reads them here, not from the hidden holders.
    std::array<std::string, 11> GruppiMostrati{};
    common::RigheMostrate<common::RigaFormazione> ElementiMostrati;

private:
    static const char* Didascalia(int i);

    ritardiambata::Parametri parametri_;
    // The printout's heading of this run: the period its pickers gave.
    std::string titolo_;

    void Form_Load();
    void optElaborazione_Click(int Index);
    void cboTipoNumeri_Click();
    void cmdCalcola_Click();
    // The run of one analysis: its check of the wheels, the stop window, the two sections
    // with their headings and the closing separator.
    void Esegui(const ritardiambata::Analisi& analisi);
    void Elabora(const ritardiambata::Analisi& analisi, common::Esecuzione& e);
    void Intestazione(const std::string& titolo, bool situazione, const std::string& vuota);
    // The lines greatest first, at most the chosen count; as they come when already chosen.
    void Elenca(std::vector<Candidato> righe, bool elencate);
    // k, the kind and the groups of the formation analysis, each refusal told; false then.
    bool LeggiFormazioni(ritardiambata::Parametri& p);
};

} // namespace forecast
