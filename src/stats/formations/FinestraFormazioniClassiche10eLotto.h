#pragma once
// "Ricerca Formazioni classiche 10eLotto": for a sorte, the delays and frequencies of the
// groups of a classic formation kind, or the formations of some of the ticked numbers
// whose delay reaches a minimum (a long search, with progress and a stop window); the
// printout and the text report of the list. Three windows share it: the one of formations
// of ten, nine or eight numbers and the one the 10eLotto menu opens, down to six, and the
// SuperEnalotto one, of the fixed groups alone over the sestina (a sorte up to six).
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/games/EstrazioniGioco.h"
#include "stats/formations/StampaFormazioni.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace common {
class Esecuzione;
}

namespace stats {

// Where the two windows differ.
struct VarianteFormazioni10eLotto {
    int Misure = 3;                    // sizes offered: 10 numbers down to 11 - Misure
    bool SpazioSelezionati = true;     // the ticked count is shown after a blank
    bool RitardoSenzaProposta = false; // "1" where no minimum is proposed (else the box is left)
    const char* RitardoIniziale = "100";
    const char* DescrizioneRicerca = "Ricerca formazioni in corso...";
    bool GruppiVisibili = true; // the frame of the group labels is shown, numbered at load
    Gioco GiocoFinestra = Gioco::DieciELotto; // the SuperEnalotto has no search of chosen numbers
};

class FinestraFormazioniClassiche10eLotto : public ui::Form {
public:
    ui::ListView ListView1{*this, "ListView1", {60, 120, 8835, 4635}};

    ui::Frame fraNumeriScelti{*this, "fraNumeriScelti", {9000, 120, 4440, 6465}, "Numeri da considerare"};
    ui::ControlArray<ui::CheckBox> chkCadenza{ui::Range(1, 10), [this](int c) {
                                                  return std::make_unique<ui::CheckBox>(
                                                      &fraNumeriScelti, "chkCadenza",
                                                      ui::Rect{540 + 385 * (c - 1), 300, 380, 255},
                                                      "c" + std::to_string(c), c);
                                              }};
    ui::ControlArray<ui::CheckBox> chkDecina{ui::Range(0, 8), [this](int r) {
                                                 return std::make_unique<ui::CheckBox>(
                                                     &fraNumeriScelti, "chkDecina",
                                                     ui::Rect{60, 620 + 300 * r, 450, 255}, "d" + std::to_string(r), r);
                                             }};
    ui::ControlArray<ui::CheckBox> chkNumero{
        ui::Range(1, 90), [this](int n) {
            return std::make_unique<ui::CheckBox>(
                &fraNumeriScelti, "chkNumero",
                ui::Rect{540 + 385 * ((n - 1) % 10), 620 + 300 * ((n - 1) / 10), 380, 255}, std::to_string(n), n);
        }};
    ui::CommandButton cmdSeleziona{&fraNumeriScelti, "cmdSeleziona", {120, 3480, 1500, 360}, "Seleziona tutti"};
    ui::CommandButton cmdElimina{&fraNumeriScelti, "cmdElimina", {1740, 3480, 1500, 360}, "Elimina tutti"};
    ui::Label lblSelezionati{&fraNumeriScelti, "lblSelezionati", {3360, 3530, 900, 255}};
    ui::Label Label2{&fraNumeriScelti, "Label2", {120, 4020, 1900, 255}, "Formazioni calcolate:"};
    ui::Label lblFormazioni{&fraNumeriScelti, "lblFormazioni", {2100, 4020, 2200, 255}};
    ui::Label Label5{&fraNumeriScelti, "Label5", {120, 4380, 1900, 255}, "Formazioni elaborate:"};
    ui::Label lblElaborate{&fraNumeriScelti, "lblElaborate", {2100, 4380, 2200, 255}};
    ui::Label Label3{&fraNumeriScelti, "Label3", {120, 4740, 1900, 255}, "Formazioni nella lista:"};
    ui::Label lblClassificate{&fraNumeriScelti, "lblClassificate", {2100, 4740, 2200, 255}};
    ui::Label Label1{&fraNumeriScelti, "Label1", {120, 5260, 2800, 255}, "Ritardo minimo da considerare"};
    ui::TextBox txtRitMin{&fraNumeriScelti, "txtRitMin", {3000, 5220, 1000, 315}};

    ui::Frame fraOrdina{*this, "fraOrdina", {60, 4800, 4575, 1875}, "Formazione da ricercare"};
    ui::ControlArray<ui::OptionButton> optOrdine{
        ui::Range(0, 8), [this](int i) {
            static const char* testi[] = {" N. A SCELTA IN", " DECINA NATURALE", " DECINA CABALISTICA",
                                          " FIGURA",         " CONTROFIGURA",    " CADENZA",
                                          " CIFRA PURA",     " CIFRA IMPURA",    " RADICALI"};
            const ui::Rect posto =
                i < 5 ? ui::Rect{90, 240 + 300 * i, 2280, 255} : ui::Rect{2430, 240 + 300 * (i - 5), 2050, 255};
            return std::make_unique<ui::OptionButton>(&fraOrdina, "optOrdine", posto, testi[i], i);
        }};
    ui::ComboBox cboTipoFormazioni{&fraOrdina, "cboTipoFormazioni", {2430, 1440, 1500, 315}};

    ui::Label Label6{*this, "Label6", {4760, 4860, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5200, 4830, 1500, 315}};
    ui::Label Label7{*this, "Label7", {6800, 4860, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {7150, 4830, 1500, 315}};
    ui::Label lblSorte{*this, "Label4", {4760, 5340, 600, 255}, "Sorte"};
    ui::ComboBox cboSorte{*this, "cboSorte", {5400, 5310, 1500, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {4760, 5850, 615, 615}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {5435, 5850, 615, 615}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {6110, 5850, 615, 615}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6785, 5850, 615, 615}};
    common::BarraAvanzamento ProgressBar1{*this, {60, 6780, 13380, 300}};

    // The group slots: the search reads each group's numbers back from a label's tooltip.
    ui::Frame fraGruppi{*this, "Frame1", {13560, 120, 2880, 3900}};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int i) {
                                                             return std::make_unique<ui::Label>(
                                                                 &fraGruppi, "lblDescrizioneFormazione",
                                                                 ui::Rect{120, 180 + 330 * i, 2640, 255}, "", i);
                                                         }};

    // The ticked numbers by number; rebuilt by ContaNumeriScelti.
    std::array<bool, 91> NumeriScelti{};
    int FormazioneScelta = 0;

    // The rows shown, headed with the kind, sorte and period of the run that listed them,
    // whatever the controls read since.
    FormazioniMostrate Mostrate();
    // Lists a row and keeps it: the printout and the report take the kept rows in the list's order.
    ui::ListItem& Aggiungi(const RigaFormazioneMostrata& riga);

protected:
    FinestraFormazioniClassiche10eLotto(const char* nome, const VarianteFormazioni10eLotto& variante);

private:
    common::RigheMostrate<RigaFormazioneMostrata> righe_;
    // What the outputs take of the run shown: its headings (no rows) and the report's name.
    struct Corsa {
        FormazioniMostrate Intestazione;
        std::string NomeRapporto;
    };
    common::RisultatoCorsa<Corsa> corsa_;
    Corsa CorsaControlli() const;
    // The groups of the chosen kind shown beside the list and enabled, in their order.
    std::vector<std::string> gruppiAttivi_;
    VarianteFormazioni10eLotto variante_;
    bool Super() const { return variante_.GiocoFinestra == Gioco::SuperEnalotto; }
    int Dimensione() const;
    void ContaNumeriScelti();
    int Selezionati() const;
    void ImpostaRitardoMinimo();
    void PreparaGruppiFormazione();
    void AbilitaComandi(bool abilita);
    void cmdCalcola_Click();
    void CalcolaGruppi(std::int32_t da, std::int32_t a, int sorte, common::Esecuzione& e);
    // The checks of a search of chosen numbers; the minimum delay when it may run.
    bool ControllaScelti(int sorte, std::int32_t& minimo);
    void CercaScelti(std::int32_t da, std::int32_t a, int sorte, std::int32_t minimo, double& esaminate,
                     common::Esecuzione& stop);
    void cmdPrintToFile_Click();
};

} // namespace stats
