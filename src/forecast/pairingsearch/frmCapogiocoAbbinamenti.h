#pragma once
// "Quintara - Ricerca Capogioco e accoppiamenti a ruota": the outings of a capogioco on one
// Lotto wheel and what came with them, by number or by decade, with its printout and report.
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "common/RigheMostrate.h"
#include "forecast/pairingsearch/RicercaCapogioco.h"
#include "forecast/pairingsearch/StampaCapogioco.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>

namespace forecast::pairingsearch {

class frmCapogiocoAbbinamenti : public ui::Form {
public:
    static constexpr const char* FormName = "frmCapogiocoAbbinamenti";
    frmCapogiocoAbbinamenti();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        // Each box shows its wheel's picture, as the main window's wheels.
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};

    ui::Frame fraBase{*this, "fraBase", {120, 660, 5400, 2700}, "Base della ricerca"};
    ui::OptionButton optNumero{&fraBase, "optNumero", {120, 300, 1100, 255}, "Numero"};
    ui::TextBox txtNumero{&fraBase, "txtNumero", {1300, 260, 500, 315}};
    ui::OptionButton optEstrazione{&fraBase, "optEstrazione", {120, 720, 1500, 255}, "Estrazione del"};
    ui::DatePicker DTPickerEstrazione{&fraBase, "DTPickerEstrazione", {1680, 680, 1380, 315}};
    ui::CommandButton cmdPrecedenteFast{&fraBase, "cmdPrecedenteFast", {3120, 680, 420, 315}, "<<"};
    ui::CommandButton cmdPrecedente{&fraBase, "cmdPrecedente", {3560, 680, 420, 315}, "<"};
    ui::CommandButton cmdSuccessiva{&fraBase, "cmdSuccessiva", {4000, 680, 420, 315}, ">"};
    ui::CommandButton cmdSuccessivaFast{&fraBase, "cmdSuccessivaFast", {4440, 680, 420, 315}, ">>"};
    ui::CommandButton cmdUltima{&fraBase, "cmdUltima", {4880, 680, 420, 315}, ">|"};
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::TextBox>(&fraBase, "txtEstratto", ui::Rect{1680 + 520 * (p - 1), 1140, 480, 315}, "", p);
    }};
    ui::CheckBox chkPosDet{&fraBase, "chkPosDet", {120, 1680, 2200, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(&fraBase, "chkPosizione", ui::Rect{1680 + 520 * (p - 1), 2100, 480, 315},
                                              std::to_string(p), p);
    }};

    ui::Frame fraTipo{*this, "fraTipo", {5640, 660, 7200, 2700}, "Tipo, estrazioni e periodi della ricerca"};
    ui::ComboBox cboTipo{&fraTipo, "cboTipo", {120, 280, 3000, 315}};
    // The range on a line of its own under the two boxes it bounds: beside them on one line
    // neither caption had its room.
    ui::Frame fraEstrazioni{&fraTipo, "fraEstrazioni", {3240, 180, 3840, 660}};
    ui::Label lblRicercaDalla{&fraEstrazioni, "lblRicercaDalla", {60, 70, 2160, 255}, "Ricerca nelle estrazioni dalla"};
    ui::Label lblMeno{&fraEstrazioni, "lblMeno", {2240, 70, 120, 255}, "-"};
    ui::TextBox txtDalla{&fraEstrazioni, "txtDalla", {2380, 40, 300, 315}};
    ui::Label lblAllaTesto{&fraEstrazioni, "lblAllaTesto", {2700, 70, 300, 255}, "alla"};
    ui::Label lblPiu{&fraEstrazioni, "lblPiu", {3020, 70, 120, 255}, "+"};
    ui::TextBox txtAlla{&fraEstrazioni, "txtAlla", {3160, 40, 300, 315}};
    ui::Label lblRange{&fraEstrazioni, "lblRange", {2240, 380, 1540, 240}, "(range: -9 <----> +9)"};
    ui::Frame fraPeriodo{&fraTipo, "fraPeriodo", {120, 900, 6960, 1700}, "Periodo"};
    ui::OptionButton optPeriodo{&fraPeriodo, "optPeriodo", {120, 300, 300, 255}, "", 0};
    ui::ComboBox cboPeriodo{&fraPeriodo, "cboPeriodo", {480, 260, 2000, 315}};
    ui::OptionButton optDalAl{&fraPeriodo, "optDalAl", {120, 760, 300, 255}, "", 0};
    ui::Label lblDal{&fraPeriodo, "lblDal", {480, 790, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraPeriodo, "DTPickerDa", {900, 720, 1380, 315}, 0};
    ui::Label lblAl{&fraPeriodo, "lblAl", {2360, 790, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&fraPeriodo, "DTPickerA", {2700, 720, 1380, 315}, 0};
    ui::OptionButton optNumeroEstrazioni{&fraPeriodo, "optNumeroEstrazioni", {120, 1240, 300, 255}, "", 0};
    ui::Label lblNEstrazioni{&fraPeriodo, "lblNEstrazioni", {480, 1270, 1200, 255}, "N. Estrazioni"};
    ui::TextBox txtNumeroEstrazioni{&fraPeriodo, "txtNumeroEstrazioni", {1700, 1200, 700, 315}, "", 0};
    ui::Label lblDalla{&fraPeriodo, "lblDalla", {4300, 300, 800, 255}, "", 0};
    ui::Label lblAlla{&fraPeriodo, "lblAlla", {5200, 300, 800, 255}, "", 0};
    ui::Label lblNumeroUltimaEstrazione{&fraPeriodo, "lblNumeroUltimaEstrazione", {4300, 760, 800, 255}};
    ui::TextBox txtDataFine{&fraPeriodo, "txtDataFine", {5200, 760, 1200, 315}};

    ui::Frame fraRisultati{*this, "fraRisultati", {120, 3480, 12720, 5400}, "Risultati"};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(&fraRisultati, "Label2", ui::Rect{120 + 6300 * i, 260, 6000, 255},
                                           i == 0 ? "Numeri abbinati" : "Statistica delle sortite", i);
    }};
    ui::ListView ListView1{*this, "ListView1", {240, 4040, 6000, 4700}};
    ui::ListView ListView2{*this, "ListView2", {6540, 4040, 6180, 4700}};

    common::BarraAvanzamento ProgressBar1{*this, {120, 9000, 10000, 255}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {10300, 8940, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {10860, 8940, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {11420, 8940, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {11980, 8940, 495, 495}, "?"};

    int RuotaCliccata = 1;
    std::int32_t InizioPeriodo = 0, FinePeriodo = 0;
    std::array<bool, 6> PosizioniScelte{};
    RisultatoCapogioco Risultato;

    void AzzeraRisultati();
    // The reference draw and the period from the date of DTPickerEstrazione; false, with the
    // window as it was, when a date was refused.
    bool ImpostaEstrazioneBase();
    IntestazioneCapogioco Intestazione();

private:
    void Form_Load();
    void Form_Unload();
    void cboTipo_Click();
    void AggiornaEtichetta();
    void Passo(int quanti);
    void PeriodoDaDate(bool inizio);
    void PeriodoDaNumero();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void GrassettoEstratti();
    void MostraEstratti();
    bool BloccoPeriodo = false;
    // A reference date typed or picked shows its draw once the picker is left, as the arrows show it.
    common::DataScritta data_;

    // The draw indexes written in the period labels, the reference draw's numbers written in
    // their boxes, the kind of the list's first column, and the rows of both lists, kept as
    // written: the search and the outputs take them from here, not from the screen.
    void MostraIndice(ui::Label& etichetta, std::int32_t& indice, std::int32_t valore);
    std::int32_t dalla_ = 0, alla_ = 0, ultima_ = 0;
    std::array<std::string, 6> estratti_{};
    bool decine_ = false;
    std::vector<std::string> statistica_;
    common::RigheMostrate<std::array<std::string, 3>> righe_;
};

} // namespace forecast::pairingsearch
