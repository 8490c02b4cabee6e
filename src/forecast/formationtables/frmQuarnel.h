#pragma once
// "Metodo Quarnel": the formations of an elaboration of the formations file, their current
// delay on one wheel at one date, the mark of the recent outings, the automatic and the
// saved ticks, and the hand-over of the ticked formations to the presence table.
#include "forecast/formationtables/FileFormazioni.h"
#include "forecast/formationtables/StampaQuarnel.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Menu.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace forecast {

class frmQuarnel : public ui::Form {
public:
    static constexpr const char* FormName = "frmQuarnel";
    frmQuarnel();

    ui::Menu mnuFileFormazioni{*this, "mnuFileFormazioni", "Scelta file formazioni numeriche..."};
    ui::Menu mnuAzzeramentoSelezioni{*this, "mnuAzzeramentoSelezioni", "Azzeramento selezioni"};
    ui::ComboBox cboSceltaelaborazione{*this, "cboSceltaelaborazione", {120, 120, 4800, 315}};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{5100 + 440 * (i - 1), 60, 420, 420}, "", i);
    }};
    ui::Label lblNomeRuota{*this, "lblNomeRuota", {5100, 560, 2000, 255}};
    ui::ListView ListView{*this, "ListView", {120, 900, 10575, 5100}};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {120, 6120, 1380, 315}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {1560, 6120, 375, 315}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {1980, 6120, 375, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {2400, 6120, 375, 315}, ">|"};
    ui::ComboBox cboVerifica{*this, "cboVerifica", {2940, 6120, 2700, 315}};
    ui::CommandButton cmdSalva{*this, "cmdSalva", {5820, 6060, 800, 435}, "Salva"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {6680, 6060, 800, 435}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {7540, 6060, 800, 435}, "File"};
    ui::CheckBox chkAutomatico{*this, "chkAutomatico", {120, 6600, 7000, 255},
                               "Seleziona automaticamente il maggior ritardo di ogni formazione "};
    ui::CommandButton cmdCancellaSelezioni{*this, "cmdCancellaSelezioni", {4935, 6960, 1800, 375}, "Cancella selezioni"};
    ui::CommandButton cmdAggiorna{*this, "cmdAggiorna", {6835, 6960, 1800, 375}, "Aggiorna tabella"};
    ui::CommandButton cmdCaricaRitardi{*this, "cmdCaricaRitardi", {8735, 6960, 1800, 375}, "Carica ritardi"};

    // The file last opened and the elaborations read from it.
    std::string PercorsoFormazioni;
    std::vector<quarnel::TitoloFormazioni> Titoli;
    int ElaborazioneScelta = 0;
    bool SceltaFileDaMenu = false;
    // The rows behind the list, in list order.
    std::vector<quarnel::RigaQuarnel> Righe;
    int RuotaScelta = 0;
    int SogliaVerifica = 0;

    // Reads the elaborations of the file (a picked one when the path is empty and no
    // stored or default file is found); true when at least one was read.
    bool CaricaTitoliFormazioni(std::string percorso, bool nuovaScelta = true);
    void CaricaBloccoFormazioni(const std::string& percorso);
    void CalcolaRitardiFormazioni();
    void ApplicaSelezioniSalvate();
    // The formations ticked now, in list order.
    std::vector<std::string> FormazioniSpuntate() const;

private:
    // What the delay and mark columns show on each row of Righe.
    std::vector<std::array<std::string, 2>> ritardiMostrati_;
    // The wheel's name as written beside its boxes: the outputs' title takes it from here.
    std::string nomeRuota_;
    void MostraNomeRuota(int ruota);
    bool CaricamentoFinestra = false;

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void mnuFileFormazioni_Click(bool nuovaScelta = true);
    void mnuAzzeramentoSelezioni_Click();
    void cboSceltaelaborazione_Click();
    void chkRuota_Click(int Index);
    void PulisciRitardi();
    void TogliSpunteVietate();
    void cmdCancellaSelezioni_Click();
    void cmdSalva_Click();
    void cmdAggiorna_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    quarnel::TabellaQuarnelMostrata Mostrata() const;
    std::string ChiaveSelezioni(int ruota) const;
    bool ElaborazioneValida() const;
};

} // namespace forecast
