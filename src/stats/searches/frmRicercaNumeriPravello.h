#pragma once
// "Analisi periodica lunghette": up to ten numbers, typed or taken from a preset or a
// personal formation, searched over the chosen months of a period on the chosen wheels
// and positions, every wheel that gave at least the minimum sorte listed with hits,
// expected hits and delays by sorte, and the delay and frequency of every ambo of the
// group; or the ten wheels one by one into the shared wheel-by-wheel report.
#include "common/FormazioniPersonali.h"
#include "stats/searches/AmbiLunghetta.h"
#include "stats/searches/FinestraRicercaLotto.h"
#include "stats/searches/StampaLunghette.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stats {

class frmRicercaNumeriPravello : public FinestraRicercaLotto {
public:
    static constexpr const char* FormName = "frmRicercaNumeriPravello";
    frmRicercaNumeriPravello();

    ui::ControlArray<ui::TextBox> txtEstratto{
        ui::Range(1, 10), [this](int i) {
            return std::make_unique<ui::TextBox>(*this, "txtEstratto", ui::Rect{5040 + 450 * (i - 1), 120, 420, 315},
                                                 "", i);
        }};
    ui::Label LabelMesi{*this, "LabelMesi", {5040, 520, 2000, 255}, "Mesi di riferimento"};
    ui::ControlArray<ui::CheckBox> chkMese{ui::Range(1, 12), [this](int m) {
                                               static const char* nomi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                                                            "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
                                               return std::make_unique<ui::CheckBox>(
                                                   *this, "chkMese",
                                                   ui::Rect{5040 + 720 * ((m - 1) % 6), 840 + 280 * ((m - 1) / 6), 700, 255},
                                                   nomi[m - 1], m);
                                           }};
    ui::CommandButton cmdSelezionaTutti{*this, "cmdSelezionaTutti", {7200, 480, 1500, 330}, "Seleziona tutti"};
    ui::ComboBox cboTipoNumeri{*this, "cboTipoNumeri", {10080, 120, 3120, 315}};
    ui::ListView ListViewElementi{*this, "ListViewElementi", {10080, 540, 3120, 3300}};
    ui::ListView ListViewOrdin{*this, "ListViewOrdin", {10080, 540, 3120, 3300}};

    ui::ControlArray<ui::Label> Label2{ui::Range(0, 1), [this](int i) {
                                           return std::make_unique<ui::Label>(
                                               *this, "Label2", ui::Rect{5340, 2040 + 240 * i, 2200, 255},
                                               i == 0 ? "Posizione determinata --->" : "  (solo per estratti)", i);
                                       }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8520, 3330, 1080, 375}, "Calcola"};
    ui::ListView ListViewAmbi{*this, "ListViewAmbi", {9720, 4380, 3360, 1800}};

    // Counts the filled number boxes into lblSelezionati (" 3") and refills the sorti.
    int ContaNumeriInseriti();
    void CaricaSorti() override;
    void AzzeraRisultati() override;
    void CaricaFormazioni();
    // What the outputs print of the search shown, headed as it was asked for.
    DatiLunghetta DatiStampa();

    bool MesiTuttiScelti = false;
    // The ambi of the group, by the smaller number then the larger.
    std::vector<std::pair<int, int>> AmbiLunghetta;
    // Frequency and current delay of every ambo over the last period searched.
    std::unique_ptr<RitardiAmbiLunghetta> Ambi = std::make_unique<RitardiAmbiLunghetta>();

private:
    // The months of the search shown, as its heading names them.
    std::string mesiCorsa_;
    // The ambi the list shows, beside it as the user sorts it.
    common::RigheMostrate<std::array<std::string, 3>> ambi_;
    void Form_Load();
    void txtEstratto_Validate(int i, int& cancel);
    void lblTabella_Click(int k);
    void cmdCancella_Click();
    void cmdSelezionaTutti_Click();
    void cboTipoNumeri_Click();
    void ListViewElementi_Click();
    void Calcola(common::Esecuzione& e) override;
    void CambiaRuota(int i) override;
    // The inputs and print buttons of this window while a wheel-by-wheel run yields.
    void BloccaInput(bool bloccato) override;
    void ElencaAmbi();

    std::vector<common::RigaFormazione> formazioni_; // behind ListViewOrdin
    std::vector<common::RigaFormazione> elementi_;   // behind ListViewElementi, in its order
};

} // namespace stats
