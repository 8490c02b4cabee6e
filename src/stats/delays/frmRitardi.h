#pragma once
// "Ritardi": the current and historical delays of the 90 Lotto numbers over the ticked
// wheels and positions with their ratio, in four orders, or the top 15 of each wheel; a
// highlight of up to five numbers; the hand-over of the most delayed numbers to the
// system builders, the printout and the text report.
#include "common/BarraAvanzamento.h"
#include "common/Periodo.h"
#include "common/RisultatoCorsa.h"
#include "stats/delays/StampaRitardi.h"
#include "ui/Color.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace stats {

class frmRitardi : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitardi";
    frmRitardi();

    // --- Wheels and positions
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 360 * i, 120, 345, 345}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2160, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2400 + 420 * (p - 1), 600, 405, 255},
                                              std::to_string(p), p);
    }};

    // --- Order and end date
    ui::Frame Frame1{*this, "Frame1", {4680, 60, 3000, 1080}, "Ordinamento"};
    ui::ComboBox cboOrdinamento{&Frame1, "cboOrdinamento", {120, 270, 2760, 315}};
    ui::Label Label1{&Frame1, "Label1", {120, 690, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {480, 660, 1400, 315}};
    ui::Frame FraTop{*this, "FraTop", {7800, 60, 1380, 540}};
    ui::CheckBox chkTop15{&FraTop, "chkTop15", {120, 210, 1140, 255}, "top 15"};

    // --- Buttons and progress
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 960, 1200, 375}, "Calcola"};
    ui::CommandButton cmdTrova{*this, "cmdTrova", {1440, 960, 1000, 375}, "Trova..."};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {2580, 960, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {3000, 960, 375, 375}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {3420, 960, 375, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {3840, 960, 375, 375}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 1440, 9060, 240}};

    // --- The result grid: row i stands in band i / 18, column i % 18; each band shows
    // the number, its current delay, its historical delay and its ratio, top to bottom.
    ui::Frame FrameSingole{*this, "FrameSingole", {120, 1740, 9060, 5520}};
    ui::ControlArray<ui::Label> lblTitoloRiga{ui::Range(0, 19), [this](int k) {
        static const char* testi[] = {"N.", "Ritardo", "Storico", "Rapporto"};
        return std::make_unique<ui::Label>(&FrameSingole, "lblTitoloRiga", ui::Rect{60, RigaGriglia(k / 4, k % 4), 840, 225},
                                           testi[k % 4], k);
    }};
    ui::ControlArray<ui::Label> lblNumero{ui::Range(0, 89), [this](int i) { return Cella("lblNumero", i, 0); }};
    ui::ControlArray<ui::Label> lblValore{ui::Range(0, 89), [this](int i) { return Cella("lblValore", i, 1); }};
    ui::ControlArray<ui::Label> lblStorico{ui::Range(0, 89), [this](int i) { return Cella("lblStorico", i, 2); }};
    ui::ControlArray<ui::Label> lblRapporto{ui::Range(0, 89), [this](int i) { return Cella("lblRapporto", i, 3); }};

    // --- The top-15 panel: one row a wheel, Bari to Venezia.
    ui::Frame FrameTop15{*this, "FrameTop15", {120, 7440, 9060, 5520}};
    ui::ControlArray<ui::PictureBox> picRuota{ui::Range(0, 9), [this](int w) {
        return std::make_unique<ui::PictureBox>(&FrameTop15, "picRuota", ui::Rect{60, RigaTop(w), 420, 420}, w);
    }};
    ui::ControlArray<ui::Label> lblTitoloNum{ui::Range(0, 9), [this](int w) {
        return std::make_unique<ui::Label>(&FrameTop15, "lblTitoloNum", ui::Rect{540, RigaTop(w), 480, 225}, "Num.", w);
    }};
    ui::ControlArray<ui::Label> lblTitoloRit{ui::Range(0, 9), [this](int w) {
        return std::make_unique<ui::Label>(&FrameTop15, "lblTitoloRit", ui::Rect{540, RigaTop(w) + 240, 480, 225}, "Rit.", w);
    }};
    ui::ControlArray<ui::Label> lblTop10{ui::Range(0, 149), [this](int e) { return VoceTop("lblTop10", e, 0); }};
    ui::ControlArray<ui::Label> lblRitTop10{ui::Range(0, 149), [this](int e) { return VoceTop("lblRitTop10", e, 240); }};

    // --- The find panel
    ui::PictureBox picEvidenzia{*this, "picEvidenzia", {120, 7320, 9060, 480}};
    ui::Label Label2{&picEvidenzia, "Label2", {60, 120, 2000, 255}, "Trova i seguenti numeri:"};
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 5), [this](int k) {
        return std::make_unique<ui::TextBox>(&picEvidenzia, "txtEstratto", ui::Rect{2160 + 480 * (k - 1), 80, 420, 315}, "", k);
    }};
    ui::CommandButton cmdOk{&picEvidenzia, "cmdOk", {4740, 80, 800, 315}, "Ok"};
    ui::CommandButton cmdAnnulla{&picEvidenzia, "cmdAnnulla", {5640, 80, 1000, 315}, "Annulla"};

    // The highlight list: places 1..5, 0 for none.
    std::array<int, 6> NumeriEvidenziati{};
    // The wheels of the last calculation as the hand-over file names them.
    std::string TestoRuote;
    // The numbers of the last list calculation in the order shown, row by row: what the
    // hand-over file takes.
    std::vector<int> NumeriOrdinati;

    // The result as shown, kept when the labels were drawn.
    const ElencoRitardiMostrato& ElencoMostrato() const { return elenco_; }
    const Top15Mostrato& Top15() const { return top15_; }
    // The heading of the delays shown (end date, wheels, restrictions, positions) as they were
    // counted; read from the window only while none is shown.
    common::IntestazioneAnalisi Intestazione();

private:
    ElencoRitardiMostrato elenco_{};
    Top15Mostrato top15_{};
    // The heading of the delays shown, taken as their count ends; none once the outputs go off.
    common::RisultatoCorsa<common::IntestazioneAnalisi> corsa_;
    common::IntestazioneAnalisi IntestazioneControlli();

    static int RigaGriglia(int banda, int linea) { return 240 + 1050 * banda + 240 * linea; }
    static int RigaTop(int w) { return 240 + 525 * w; }
    std::unique_ptr<ui::Label> Cella(const char* nome, int i, int linea) {
        return std::make_unique<ui::Label>(&FrameSingole, nome,
                                           ui::Rect{960 + 440 * (i % 18), RigaGriglia(i / 18, linea), 420, 225}, "", i);
    }
    std::unique_ptr<ui::Label> VoceTop(const char* nome, int e, int scarto) {
        return std::make_unique<ui::Label>(&FrameTop15, nome,
                                           ui::Rect{1080 + 520 * (e % 15), RigaTop(e / 15) + scarto, 480, 225}, "", e);
    }

    void Form_Load();
    void Form_Unload();
    void cmdCalcola_Click();
    void CalcolaElenco(const common::Periodo& periodo, const std::array<bool, 12>& ruote,
                       const std::array<bool, 6>& posizioni);
    void CalcolaTop15(std::int32_t fine, const std::array<bool, 6>& posizioni);
    void ScriviRitardiDat();
    void cboOrdinamento_Click();
    void chkRuota_Click(int Index);
    void chkTop15_Click();
    void chkPosDet_Click();
    void chkPosizione_Click();
    void cmdOk_Click();
    void cmdAnnulla_Click();
    void txtEstratto_Validate(int Index, int& Cancel);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

    void SvuotaElenco();
    void AbilitaUscite(bool abilita);
    void FuocoOrdinamento();
    void EvidenziaNumeriElenco();
    void EvidenziaNumeriTop15();
    void RipristinaColoriElenco();
    void RipristinaColoriTop15();
};

} // namespace stats
