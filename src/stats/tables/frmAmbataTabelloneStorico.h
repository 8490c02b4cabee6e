#pragma once
// "Tabellone analitico - Max storici": brings a wheel's stored tables up to date (rebuilding
// them after a confirmation when they disagree with the archive), then lists the twenty rows
// that stood longest at one level over a period; printed and written to a text report.
#include "common/BarraAvanzamento.h"
#include "stats/tables/MassimiStorici.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stats {

class frmAmbataTabelloneStorico : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbataTabelloneStorico";
    frmAmbataTabelloneStorico();

    // What the single-wheel table hands over: its wheel (number and name, the name shown),
    // the name of its table's archive and its first and end draws.
    void Imposta(int ruota, const std::string& nomeRuota, const std::string& archivio, std::int32_t inizio,
                 std::int32_t fine);

    ui::Label lblRuota{*this, "lblRuota", {120, 120, 1500, 255}};

    ui::Frame fraLivello{*this, "fraLivello", {120, 420, 3900, 435}};
    ui::Label Label1{&fraLivello, "Label1", {120, 120, 1080, 255}, "Q.tà numeri"};
    ui::ControlArray<ui::OptionButton> optLivello{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraLivello, "optLivello", ui::Rect{1260 + 510 * (i - 1), 90, 480, 255},
                                                  "L" + std::to_string(i), i);
    }};
    ui::ComboBox cboOrdinamento{*this, "cboOrdinamento", {4140, 480, 2700, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 960, 1200, 375}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {1440, 960, 1200, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {2760, 960, 1200, 375}, "Salva"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {4080, 960, 600, 375}, "?"};
    ui::ListView ListView{*this, "ListView", {120, 1440, 5640, 4200}};
    ui::ControlArray<ui::Label> lblElaborazioneParziale{ui::Range(0, 4), [this](int i) {
        static const char* testi[] = {"Elaborazione", "parziale dal", "fino al", "", ""};
        static const int righe[] = {0, 1, 3, 2, 4};
        return std::make_unique<ui::Label>(*this, "lblElaborazioneParziale",
                                           ui::Rect{5880, 1440 + 300 * righe[i], 1200, 255}, testi[i], i);
    }};
    // The search's bar; the writing of the stored tables has its own in their frame.
    common::BarraAvanzamento ProgressBar1{*this, {120, 5760, 7920, 255}};
    ui::Frame fraInfo{*this, "fraInfo", {120, 6120, 7920, 555}};
    ui::Label lblTitolo{&fraInfo, "lblTitolo", {120, 180, 2700, 255}, "Aggiornamento tabella in corso"};
    ui::Label lblInfoTabella{&fraInfo, "lblInfoTabella", {2880, 180, 2400, 255}};
    ui::ProgressBar ProgressBar2{*this, "ProgressBar2", {5460, 6300, 1200, 255}}; // shown with fraInfo
    ui::CommandButton cmdAnnulla{&fraInfo, "cmdAnnulla", {6660, 120, 1200, 375}, "Annulla"};

private:
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void Abilita(bool si);
    int Livello() const;
    std::string Titolo() const;

    int ruota_ = 0;
    std::string nomeRuota_, archivio_;
    std::int32_t inizio_ = 0, fine_ = 0;
    std::vector<RigaMassimo> righe_;
    bool annulla_ = false;
    bool aggiornamento_ = false; // the table files are being written: the window stays open
};

} // namespace stats
