#pragma once
// "Quintara - Fasce di ritardo": the 90 numbers in six bands of current delay by the law of
// the third, the actual against the theoretical counts, the delays of estratto, ambo and
// terno per band; printout, text report and the bet window.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "forecast/ambata/StampaFasceRitardo.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace forecast {

class frmAmbataFasce : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbataFasce";
    frmAmbataFasce();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 390, 390}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2100, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2280 + 420 * (p - 1), 570, 390, 315},
                                              std::to_string(p), p);
    }};
    ui::Label Label2{*this, "Label2", {5400, 180, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {5700, 120, 1380, 315}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {7140, 120, 375, 315}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {7560, 120, 375, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {7980, 120, 375, 315}, ">|"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {5400, 540, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {5940, 540, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {6480, 540, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {7020, 540, 700, 495}, "Gioca"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7760, 540, 495, 495}, "?"};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120, 1140, 10200, 4200}, i);
    }};
    // The summary's row titles and the theoretical quantity of each band.
    static constexpr std::array<const char*, 5> TitoliRiepilogo{"Q.tà effettiva", "Q.tà teorica", "Rit. dell'estratto",
                                                               "Rit. dell'ambo", "Rit. del terno"};
    static constexpr std::array<const char*, 6> QuantitaTeoriche{"60", "20", "6-7", "2-3", "0-1", "0"};
    ui::ControlArray<ui::Label> lblDesc{ui::Range(0, 4), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblDesc", ui::Rect{120, 5460 + 270 * r, 1800, 255},
                                           TitoliRiepilogo[static_cast<std::size_t>(r)], r);
    }};
    ui::ControlArray<ui::Label> lblFascia{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblFascia", ui::Rect{2040 + 1380 * (i % 6), 5460 + 270 * (i / 6), 1300, 255},
                                           i < 6 ? "" : QuantitaTeoriche[static_cast<std::size_t>(i - 6)], i);
    }};
    ui::ControlArray<ui::Label> lblRit1{ui::Range(0, 5), [this](int c) { return Cella("lblRit1", c, 2); }};
    ui::ControlArray<ui::Label> lblRit2{ui::Range(0, 5), [this](int c) { return Cella("lblRit2", c, 3); }};
    ui::ControlArray<ui::Label> lblRit3{ui::Range(0, 5), [this](int c) { return Cella("lblRit3", c, 4); }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6900, 10200, 255}};

    // The last calculation's bands and titles, for the printout and the report.
    LimitiFasce Limiti;
    std::string TestoRuote, TestoPosizioni;
    // What the summary shows of the last calculation: by band, the effective quantity and
    // the delays of estratto, ambo and terno (empty before any).
    std::array<std::array<std::string, 6>, 4> RiepilogoMostrato{};

    FasceMostrate Mostrate() const;

private:
    // What heads the rows of the run shown, whatever date, wheels or restrictions are set since.
    struct Corsa {
        std::string DataFine, Restrizioni;
        bool Tutte = false;
        std::vector<std::string> Sigle;
    };
    Corsa CorsaOra() const;
    common::RisultatoCorsa<Corsa> corsa_;
    // The list's rows as shown, beside the list the user sorts.
    common::RigheMostrate<std::array<std::string, 8>> righe_;
    std::unique_ptr<ui::Label> Cella(const char* nome, int c, int riga) {
        return std::make_unique<ui::Label>(*this, nome, ui::Rect{2040 + 1380 * c, 5460 + 270 * riga, 1300, 255}, "", c);
    }
    void Form_Load();
    void CancellaRisultati();
    void cmdCalcola_Click();
    void Sposta(int verso);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast
