#pragma once
// Lotto win verification: every bet of a bet file checked against one draw, each win
// priced with the prize table and taxed, with the grand total and the two printed lists.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>
#include <string>

namespace bets {

class frmVerifica : public ui::Form {
public:
    static constexpr const char* FormName = "frmVerifica";
    frmVerifica();

    ui::Frame fraElenco{*this, "fraElenco", {120, 60, 11400, 3660}, "Elenco giocate in archivio"};
    ui::CommandButton cmdHelp{&fraElenco, "cmdHelp", {120, 300, 480, 420}};
    ui::CommandButton cmdApri{&fraElenco, "cmdApri", {660, 300, 480, 420}};
    ui::CommandButton cmdStampaTabulato{&fraElenco, "cmdStampaTabulato", {1200, 300, 480, 420}};
    ui::Label lblNomeArchivio{&fraElenco, "lblNomeArchivio", {1800, 360, 4000, 300}};
    ui::Label lblTotaleGiocate{&fraElenco, "lblTotaleGiocate", {7800, 360, 3400, 300}};
    ui::ListView ListView1{*this, "ListView1", {240, 840, 11160, 2760}};
    ui::Label Label1{*this, "Label1", {120, 3840, 2000, 300}, "Estrazione da verificare"};
    ui::Label lblEstrazione{*this, "lblEstrazione", {2160, 3840, 4200, 300}};
    ui::ControlArray<ui::CommandButton> cmdCambioData{ui::Range(0, 4), [this](int i) {
        static const int x[] = {8400, 6480, 6960, 7440, 7920};
        return std::make_unique<ui::CommandButton>(*this, "cmdCambioData", ui::Rect{x[i], 3780, 460, 380}, "", i);
    }};
    ui::CommandButton cmdVerifica{*this, "cmdVerifica", {9000, 3780, 480, 420}};
    ui::ListView ListView2{*this, "ListView2", {120, 4320, 11400, 3600}};
    ui::Label Label2{*this, "Label2", {120, 8040, 2000, 300}, "Vincita totale --->"};
    ui::Label lblVincitaTotale{*this, "lblVincitaTotale", {2160, 8040, 3000, 300}};
    ui::CommandButton cmdStampaVincite{*this, "cmdStampaVincite", {5400, 7980, 480, 420}};

    // Fills the bet list from the file in use.
    void LeggiRecords();
    std::int32_t IndiceEstrazione = 0;
    std::string PercorsoArchivio;

private:
    void Form_Load();
    void cmdApri_Click();
    void cmdCambioData_Click(int indice);
    void cmdVerifica_Click();
    void cmdStampaTabulato_Click();
    void cmdStampaVincite_Click();
    void CaricaElenco();
    void AggiornaTotaleElenco();

    std::vector<std::vector<std::string>> righeElenco_;
};

} // namespace bets
