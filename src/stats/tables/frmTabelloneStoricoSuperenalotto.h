#pragma once
// " Tabellone analitico SuperEnalotto - Max storici": brings the SuperEnalotto table files up
// to date (rebuilding them after a confirmation when they are out of line), then lists the
// twenty row states of one level with the highest RC, RLS or RLS/RC over the board's period;
// printed and written to a text report. Each click of the board's "Massimi Storici" opens a
// new one, which the board hands its period through Imposta.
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

namespace common {
struct OpzioniEsecuzione;
}

namespace stats {

class frmTabelloneStoricoSuperenalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmTabelloneStoricoSuperenalotto";
    frmTabelloneStoricoSuperenalotto();

    // The board's start and end draws.
    void Imposta(std::int32_t inizio, std::int32_t fine);
    // Stops the table update or the scan under way at its next draw.
    void Ferma() { ferma_ = true; }

    ui::ControlArray<ui::Label> Label1{
        ui::Range(0, 0), [this](int i) {
            return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{120, 180, 1080, 255}, "Q.tà numeri", i);
        }};
    ui::ControlArray<ui::OptionButton> optLivello{
        ui::Range(1, 6), [this](int i) {
            return std::make_unique<ui::OptionButton>(
                *this, "optLivello", ui::Rect{1260 + 540 * (i - 1), 150, 510, 285}, "L" + std::to_string(i), i);
        }};
    ui::ComboBox cboOrdinamento{*this, "cboOrdinamento", {4680, 150, 2700, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 600, 1200, 375}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {1440, 600, 1200, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {2760, 600, 1200, 375}, "Salva"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {4080, 600, 600, 375}, "?"};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
                                                return std::make_unique<ui::ListView>(
                                                    *this, "ListView", ui::Rect{120, i == 0 ? 5200 : 1080, 6600, 4000},
                                                    i);
                                            }};
    ui::ControlArray<ui::Label> lblElaborazioneParziale{
        ui::Range(0, 4), [this](int i) {
            static const char* testi[] = {"Elaborazione", "parziale dal", "fino al", "", ""};
            static const int righe[] = {0, 1, 3, 2, 4};
            return std::make_unique<ui::Label>(*this, "lblElaborazioneParziale",
                                               ui::Rect{6840, 1080 + 300 * righe[i], 1200, 255}, testi[i], i);
        }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 5160, 6600, 255}};
    ui::Frame fraInfo{*this, "fraInfo", {120, 5520, 7920, 555}};
    ui::Label lblTitolo{&fraInfo, "lblTitolo", {120, 180, 2700, 255}, "Aggiornamento tabella in corso"};
    ui::Label lblInfoTabella{&fraInfo, "lblInfoTabella", {2880, 180, 2000, 255}, "Superenalotto_Tab.ind"};
    ui::ProgressBar ProgressBar2{*this, "ProgressBar2", {5040, 5700, 1500, 255}}; // shown with fraInfo
    ui::CommandButton cmdAnnulla{&fraInfo, "cmdAnnulla", {6600, 120, 1200, 375}, "Annulla"};

    int Livello() const;

private:
    void cmdCalcola_Click();
    bool AggiornaTabelle(std::int32_t fine);
    void Mostra(const RisultatoMassimiSuper& r, std::int32_t fine);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    common::OpzioniEsecuzione Opzioni();

    std::int32_t inizio_ = 0, fine_ = 0;
    std::vector<RigaMassimoSuper> righe_;
    bool ferma_ = false;
};

} // namespace stats
