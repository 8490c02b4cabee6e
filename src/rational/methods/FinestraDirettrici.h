#pragma once
// "Verifica direttrici decine" (frmDirettrici) and "Verifica direttrici sestine Lumira"
// (frmDirettriciSestine): one window with the grouping as its parameter. The control block of
// the last 18 draws with the group's grid, the direttrice at the draw shown, the search of its
// earlier recurrences over a period, and the printout.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "rational/methods/BloccoControllo.h"
#include "rational/methods/Direttrici.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace rational::metodi {

class FinestraDirettrici : public ui::Form {
public:
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {5500, 160, 330, 360}, "<"};
    ui::DatePicker dtpData{*this, "dtpData", {5860, 160, 1332, 372}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {7220, 160, 330, 360}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {7570, 160, 330, 360}, ">|"};
    BloccoDisegnato Blocco{*this, 120, 800};
    ui::UpDown UDDecine{*this, "UDDecine", {3000, 800, 255, 300}};
    GrigliaDisegnata Griglia;
    ui::Label Label1{*this, "Label1", {120, 6400, 1500, 255}, "Direttrici aperte"};
    ui::Label lblDirAperte{*this, "lblDirAperte", {1700, 6400, 4000, 255}, ""};
    ui::Label Label2{*this, "Label2", {7500, 800, 3000, 255}, "Verifica le ricorrenze in passato"};
    ui::Label Label4{*this, "Label4", {7500, 1150, 400, 255}, "Dal", 2};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {7950, 1100, 1332, 372}};
    ui::Label Label7{*this, "Label7", {9350, 1150, 300, 255}, "al", 1};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {9700, 1100, 1332, 372}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {11200, 1060, 820, 415}, "Calcola"};
    common::BarraAvanzamento ProgressBar1{*this, {7500, 1600, 4500, 255}};
    ui::Label lblRicorrenze{*this, "lblRicorrenze", {7500, 1950, 4500, 255}, ""};
    ui::ListView ListView{*this, "ListView", {7500, 2300, 1800, 3900}};
    ui::ListView ListViewRicorrenze{*this, "ListViewRicorrenze", {9400, 2300, 2600, 3900}};
    ui::ControlArray<ui::CommandButton> cmdStampa{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdStampa", ui::Rect{12100, 1060 + 500 * i, 820, 415}, "Stampa", i);
    }};

    int RuotaScelta = 1;
    int GruppoScelto = 0;
    std::int32_t EstrazioneCorrente = 0;
    const EsitoDirettrici& Esito() const { return esito_; }

protected:
    FinestraDirettrici(const char* nome, Raggruppamento tipo);

private:
    TipoGriglia Tipo() const { return tipo_ == Raggruppamento::Decine ? TipoGriglia::Decine : TipoGriglia::Sestina; }
    void Form_Load();
    void chkRuota_Click(int Index);
    void Vai(std::int32_t d);
    void Sposta(int passo);
    void dtpData_Change();
    void UDDecine_Change();
    void VisualizzaEstrazioni(std::int32_t d);
    void RiempiGrigliaControllo();
    void PulisciRicorrenze();
    void cmdCalcola_Click();
    void ListView_Click();
    void ListViewRicorrenze_Click();
    void cmdStampa_Click();

    // A number with its outcomes, as the first list shows it.
    struct Sortita {
        int Numero = 0;
        int Volte = 0;
    };

    Raggruppamento tipo_;
    EsitoDirettrici esito_;
    // The printout's heading lines of the search shown: the wheel, the grid at its date with
    // the open direttrici, the period.
    struct TestataDirettrici {
        std::string Ruota, Griglia, Periodo;
    };
    common::RisultatoCorsa<TestataDirettrici> corsa_;
    std::string direttrice_;           // the open direttrici shown under the grid
    std::string conteggio_;            // the count of recurrences shown over the lists
    common::RigheMostrate<Sortita> sortite_;
    common::RigheMostrate<Ricorrenza> ricorrenze_;
    bool daCodice_ = false;
};

class frmDirettrici : public FinestraDirettrici {
public:
    static constexpr const char* FormName = "frmDirettrici";
    frmDirettrici();
};

class frmDirettriciSestine : public FinestraDirettrici {
public:
    static constexpr const char* FormName = "frmDirettriciSestine";
    frmDirettriciSestine();
};

} // namespace rational::metodi
