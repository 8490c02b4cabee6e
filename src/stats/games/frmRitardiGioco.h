#pragma once
// "Ritardi" of the SuperEnalotto and of the 10eLotto: the current and historical delays
// of the 90 numbers with their ratio, in a grid of five bands of 18 in one of four
// orders; the number finder; the first 30 numbers handed to the system builders; the
// printout and the text report. One window for both games: the SuperEnalotto adds the
// part of the draw (sestina, jolly, superstar) and the count of its valid draws.
#include "common/BarraAvanzamento.h"
#include "common/RisultatoCorsa.h"
#include "stats/games/EstrazioniGioco.h"
#include "stats/games/StampaRitardiGioco.h"
#include "stats/shared/TrovaNumeri.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>
#include <string>

namespace stats {

class frmRitardiGioco : public ui::Form {
public:
    frmRitardiGioco(const char* nome, Gioco gioco);
    const Gioco GiocoFinestra;

    ui::Frame Frame2;
    std::unique_ptr<ui::ComboBox> cboTipo; // SuperEnalotto only
    ui::ComboBox cboOrdinamento{&Frame2, "cboOrdinamento", {120, 660, 2760, 315}};
    ui::Label Label2{&Frame2, "Label2", {120, 1080, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame2, "DTPickerA", {480, 1050, 1400, 315}};
    std::unique_ptr<ui::TextBox> txtDataFine; // SuperEnalotto only

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {3240, 120, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {3780, 120, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {4320, 120, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {4860, 120, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5400, 120, 495, 495}};
    std::unique_ptr<ui::Label> lblEstrazioni; // SuperEnalotto only
    common::BarraAvanzamento ProgressBar1{*this, {120, 1560, 9060, 240}};

    // Row k stands in band k / 18, column k % 18: number, current delay, historical
    // delay and ratio one under the other.
    ui::Frame FrameSingole{*this, "FrameSingole", {120, 1860, 9060, 5520}};
    ui::ControlArray<ui::Label> lblDescrizioni{ui::Range(0, 19), [this](int k) {
        static const char* testi[] = {"N.", "Ritardo", "Storico", "Rapporto"};
        return std::make_unique<ui::Label>(&FrameSingole, "lblDescrizioni",
                                           ui::Rect{60, RigaGriglia(k / 4, k % 4), 840, 225}, testi[k % 4], k);
    }};
    ui::ControlArray<ui::Label> lblNumero{ui::Range(0, 89), [this](int i) { return Cella("lblNumero", i, 0); }};
    ui::ControlArray<ui::Label> lblValore{ui::Range(0, 89), [this](int i) { return Cella("lblValore", i, 1); }};
    ui::ControlArray<ui::Label> lblStorico{ui::Range(0, 89), [this](int i) { return Cella("lblStorico", i, 2); }};
    ui::ControlArray<ui::Label> lblRapporto{ui::Range(0, 89), [this](int i) { return Cella("lblRapporto", i, 3); }};

    TrovaNumeri Trova{*this, lblNumero, {6000, 120, 1000, 375}, {120, 7440, 9060, 495}, "Label7", 1};

    // The grid as shown, kept when it was drawn, with the headings the outputs print.
    RitardiGiocoMostrati Mostrati();

private:
    ElencoRitardiMostrato elenco_{};
    // What heads the rows of the run shown: its end date and the restrictions it ran under.
    struct Corsa {
        std::string DataFine, Restrizioni;
    };
    common::RisultatoCorsa<Corsa> corsa_;

    static int RigaGriglia(int banda, int linea) { return 240 + 1050 * banda + 240 * linea; }
    std::unique_ptr<ui::Label> Cella(const char* nome, int i, int linea) {
        return std::make_unique<ui::Label>(&FrameSingole, nome,
                                           ui::Rect{960 + 440 * (i % 18), RigaGriglia(i / 18, linea), 420, 225}, "", i);
    }
    bool Super() const { return GiocoFinestra == Gioco::SuperEnalotto; }

    void Form_Load();
    void cmdCalcola_Click();
    void cboOrdinamento_Click();
    void ScriviRitardiDat(const std::vector<int>& numeri);
    void cmdPrintToFile_Click();
};

class frmRitardiSuperEnalotto : public frmRitardiGioco {
public:
    static constexpr const char* FormName = "frmRitardiSuperEnalotto";
    frmRitardiSuperEnalotto() : frmRitardiGioco(FormName, Gioco::SuperEnalotto) {}
};

class frmRitardi10eLotto : public frmRitardiGioco {
public:
    static constexpr const char* FormName = "frmRitardi10eLotto";
    frmRitardi10eLotto() : frmRitardiGioco(FormName, Gioco::DieciELotto) {}
};

} // namespace stats
