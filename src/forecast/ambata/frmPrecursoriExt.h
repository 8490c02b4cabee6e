#pragma once
// "Precursori (Extended)" of Lotto (one wheel) and of SuperEnalotto (the six numbers): the
// numbers present in the N draws before each outing of a searched number, ranked as single
// numbers, pairs, triples and sets of 4 to 15; the precursors present now for a chosen row,
// the printout, the text report and the bet window. One window, the game given by the class.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "forecast/ambata/PrecursoriEstesi.h"
#include "forecast/ambata/StampaPrecursoriEstesi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace common {
class Esecuzione;
struct OpzioniEsecuzione;
}

namespace forecast {

class FinestraPrecursoriExt : public ui::Form {
public:
    FinestraPrecursoriExt(const char* nome, bool super);

    const bool Super;

    ui::Frame Frame1{*this, "Frame1", {120, 60, 12000, 1980}, "Parametri di ricerca"};
    std::unique_ptr<ui::ControlArray<ui::CheckBox>> chkRuota; // Lotto only
    ui::Label Label2{&Frame1, "Label2", {120, 720, 3600, 255}, "Numero da ricercare  ------------------>"};
    ui::ComboBox cboNumero{&Frame1, "cboNumero", {3780, 690, 800, 315}};
    ui::Label Label3{&Frame1, "Label3", {120, 1080, 3600, 255}, "Numero estrazioni precedenti nelle"};
    ui::Label Label6{&Frame1, "Label6", {120, 1320, 3600, 255}, "quali cercare i precursori  ------------>"};
    ui::ComboBox cboNumeroEstrazioni{&Frame1, "cboNumeroEstrazioni", {3780, 1170, 800, 315}};
    ui::CheckBox Check1{&Frame1, "Check1", {4800, 720, 255, 255}, ""}; // a bare box: the label beside it says what it does
    ui::Label Label8{&Frame1, "Label8", {5100, 720, 1000, 255}, "Solo ultime"};
    ui::ComboBox cboUscite{&Frame1, "cboUscite", {6150, 690, 700, 315}};
    ui::Label Label9{&Frame1, "Label9", {6900, 720, 700, 255}, "uscite"};
    ui::Label Label4_2{&Frame1, "Label4", {4800, 1200, 360, 255}, "Dal", 2};
    ui::DatePicker DTPickerDa{&Frame1, "DTPickerDa", {5160, 1170, 1380, 315}};
    ui::Label Label7{&Frame1, "Label7", {6600, 1200, 240, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {6900, 1170, 1380, 315}};
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {5160, 1560, 1380, 315}};
    ui::TextBox txtDataFine{&Frame1, "txtDataFine", {6900, 1560, 1380, 315}};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {9000, 1200, 495, 495}};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {9540, 1200, 495, 495}};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {10080, 1200, 495, 495}};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {10620, 1200, 495, 495}, "?"};

    ui::Frame Frame2{*this, "Frame2", {120, 2100, 12000, 5700}, "Risultato ricerca"};
    ui::ComboBox cboInsieme{&Frame2, "cboInsieme", {120, 300, 4200, 315}};
    ui::CommandButton cmdCancella{&Frame2, "cmdCancella", {4440, 270, 495, 375}};
    ui::CommandButton cmdGioca{&Frame2, "cmdGioca", {5040, 270, 900, 375}, "Gioca"};
    ui::Label lblSortite{&Frame2, "lblSortite", {6120, 330, 5700, 255}};
    // Right above its list, which would hide its lower part.
    ui::Label Label4_1{&Frame2, "Label4", {8160, 585, 2000, 255}, "  Precursori presenti", 1};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView",
                                              ui::Rect{i == 0 ? 240 : 8280, 2940, i == 0 ? 6300 : 2000, 4680}, i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7920, 12000, 255}};

    // State of the last calculation.
    std::int16_t RuotaScelta = 1;
    std::int32_t IndiceInizio = 0, IndiceFine = 0, EstrazioniDaAnalizzare = 9, NumeroCercato = 1, UltimeSortite = 0;
    TabellaPresenze Presenze;
    // A search of this window is running (the runner keeps the record).
    bool RicercaInCorso() const;
    // The lists of the set sizes 4 to 15 built for Presenze; with them, a calculation over the
    // same inputs runs the search alone and adds its rows below the rows shown.
    std::optional<ListeInsiemi> Insiemi;

    // The rows listed, in the list's order, under the inputs of the pass they come from.
    PrecursoriEstesiMostrati Mostrati() const;

private:
    // The inputs a pass was made with: the cache serves only the same inputs.
    struct Ingressi {
        std::int16_t Ruota = 0;
        std::int32_t Inizio = 0, Fine = 0, Estrazioni = 0, Numero = 0, Ultime = 0;
        bool operator==(const Ingressi&) const = default;
    };
    std::optional<Ingressi> UltimaPassata;
    // The sets listed (numbers, share, presences): the outputs and the click on a set take
    // them from here, in the list's order.
    common::RigheMostrate<std::vector<std::string>> insiemi_;
    // The heading of the rows listed (count of previous draws, wheel, number, outings, period), as
    // the pass that found them was made: a number picked since keeps the rows and heads nothing.
    common::RisultatoCorsa<PrecursoriEstesiMostrati> corsa_;
    void AggiungiInsieme(std::vector<std::string> riga);

    void Form_Load();
    void chkRuota_Click(int Index);
    void Invalida(bool svuota);
    void Check1_Click();
    void cmdCalcola_Click();
    common::OpzioniEsecuzione Opzioni();
    void Cerca(common::Esecuzione& stop);
    void ListView_Click();
    void cmdCancella_Click();
    void cmdGioca_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void BloccaIngressi(bool blocca);
};

class frmPrecursoriExt : public FinestraPrecursoriExt {
public:
    static constexpr const char* FormName = "frmPrecursoriExt";
    frmPrecursoriExt() : FinestraPrecursoriExt(FormName, false) {}
};

class frmPrecursoriExtSuper : public FinestraPrecursoriExt {
public:
    static constexpr const char* FormName = "frmPrecursoriExtSuper";
    frmPrecursoriExtSuper() : FinestraPrecursoriExt(FormName, true) {}
};

} // namespace forecast
