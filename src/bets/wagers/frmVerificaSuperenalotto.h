#pragma once
// SuperEnalotto win verification: every bet of a bet file checked against one draw, with
// the categories each bet hits, and the two printed lists.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>
#include <string>

namespace bets {

class frmVerificaSuperenalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmVerificaSuperenalotto";
    frmVerificaSuperenalotto();

    ui::Frame fraElenco{*this, "fraElenco", {120, 60, 8400, 3660}, "Elenco giocate in archivio"};
    ui::CommandButton cmdHelp{&fraElenco, "cmdHelp", {120, 300, 480, 420}};
    ui::CommandButton cmdApri{&fraElenco, "cmdApri", {660, 300, 480, 420}};
    ui::CommandButton cmdStampaTabulato{&fraElenco, "cmdStampaTabulato", {1200, 300, 480, 420}};
    ui::Label lblNomeArchivio{&fraElenco, "lblNomeArchivio", {1800, 360, 4000, 300}};
    ui::ListView ListView1{*this, "ListView1", {240, 840, 8160, 2760}};
    ui::Label Label1{*this, "Label1", {120, 3840, 2000, 300}, "Estrazione da verificare"};
    ui::Label lblEstrazione{*this, "lblEstrazione", {2160, 3840, 3600, 300}};
    ui::ControlArray<ui::CommandButton> cmdCambioData{ui::Range(0, 4), [this](int i) {
        static const int x[] = {7800, 5880, 6360, 6840, 7320};
        return std::make_unique<ui::CommandButton>(*this, "cmdCambioData", ui::Rect{x[i], 3780, 460, 380}, "", i);
    }};
    ui::CommandButton cmdVerifica{*this, "cmdVerifica", {7800, 4260, 480, 420}};
    ui::ListView ListView2{*this, "ListView2", {120, 4800, 8400, 2600}};
    ui::CommandButton cmdStampaVincite{*this, "cmdStampaVincite", {120, 7500, 480, 420}};

    void LeggiRecords();
    std::int32_t IndiceEstrazione = 0;
    std::string PercorsoArchivio;

private:
    void Form_Load();
    void CaricaElenco();
    void MostraEstrazione();
    void cmdApri_Click();
    void cmdVerifica_Click();
    void cmdStampaTabulato_Click();
    void cmdStampaVincite_Click();

    std::vector<std::vector<std::string>> righeElenco_;
};

} // namespace bets
