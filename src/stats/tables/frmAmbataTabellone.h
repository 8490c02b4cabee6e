#pragma once
// "Tabellone analitico": the analytic table of one Lotto wheel at an end draw, filtered by
// level, sorted, highlighted, copied, printed and written to a text report, with the
// deviation of each level's quantity from the mean of the wheel's level file. The same
// window with the SuperEnalotto as its game is frmAmbataTabelloneSuper: six numbers a row,
// no wheel, its own table store and maxima window.
#include "common/DataScritta.h"
#include "stats/tables/TabelloneAnalitico.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stats {

class frmAmbataTabellone : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbataTabellone";
    // The tables the eleven-wheel window opens go by another name, so the menu's shared
    // window is never one of them.
    static constexpr const char* NomeAltraRuota = "frmAmbataTabelloneRuota";
    explicit frmAmbataTabellone(const char* nome = FormName, bool superEnalotto = false);

private:
    // Declared before the controls, whose counts follow the game.
    const bool super_;
    const int posti_; // numbers a row: 5 on a wheel, 6 for the SuperEnalotto

public:
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 330 * (i > 0 ? i - 1 : 0), 150, 315, 315},
                                              "", i);
    }};
    ui::Frame fraDate{*this, "fraDate", {3900, 60, 4740, 495}};
    ui::Label lblElaborazione{&fraDate, "lblElaborazione", {120, 150, 1260, 255}, "Elaborazione al"};
    ui::DatePicker DTPickerA{&fraDate, "DTPickerA", {1440, 120, 1500, 315}};
    ui::CommandButton cmdPrecedente{&fraDate, "cmdPrecedente", {3060, 120, 495, 315}, "<"};
    ui::CommandButton cmdSuccessiva{&fraDate, "cmdSuccessiva", {3600, 120, 495, 315}, ">"};
    ui::CommandButton cmdUltima{&fraDate, "cmdUltima", {4140, 120, 495, 315}, ">|"};
    ui::CommandButton cmdMaxStorici{*this, "cmdMaxStorici", {8760, 120, 1800, 375}, "Massimi Storici"};
    // Hidden: the period as draw indexes and the archive the table files are named after.
    ui::TextBox txtNumEstrazioneInizio{*this, "txtNumEstrazioneInizio", {0, 0, 900, 315}};
    ui::TextBox txtNumEstrazioneFine{*this, "txtNumEstrazioneFine", {0, 0, 900, 315}};
    ui::ComboBox cboArchivio{*this, "cboArchivio", {0, 0, 900, 315}};

    ui::ListView ListView{*this, "ListView", {120, 660, 10440, 4500}};

    ui::Frame fraComandi{*this, "fraComandi", {120, 5280, 10440, 3420}};
    ui::CommandButton cmdCalcola{&fraComandi, "cmdCalcola", {120, 240, 1200, 375}, "Calcola"};
    ui::Label lblLivelli{&fraComandi, "lblLivelli", {120, 1020, 1200, 255}, "Q.tà numeri"};
    ui::Label lblScompensi{&fraComandi, "lblScompensi", {1440, 240, 3200, 255}, "SCOMPENSI RISPETTO ALLA MEDIA"};
    ui::ControlArray<ui::CommandButton> cmdLivello{ui::Range(1, posti_), [this](int i) {
                                                       return std::make_unique<ui::CommandButton>(
                                                           &fraComandi, "cmdLivello",
                                                           ui::Rect{1440 + Passo() * (i - 1), 600, Passo() - 60, 315},
                                                           "L" + std::to_string(i), i);
                                                   }};
    ui::ControlArray<ui::Label> lblQtaNUmeri{
        ui::Range(1, posti_), [this](int i) {
            return std::make_unique<ui::Label>(&fraComandi, "lblQtaNUmeri",
                                               ui::Rect{1440 + Passo() * (i - 1), 1020, Passo() - 60, 255}, "0", i);
        }};
    ui::ControlArray<ui::Label> lblMediaNumeri{
        ui::Range(1, posti_), [this](int i) {
            return std::make_unique<ui::Label>(&fraComandi, "lblMediaNumeri",
                                               ui::Rect{1440 + Passo() * (i - 1), 1380, Passo() - 60, 255}, "-", i);
        }};
    ui::Label lblEvidenzia{&fraComandi, "lblEvidenzia", {4680, 240, 2700, 255}, "EVIDENZIA"};
    // Five levels of highlights ("E" level 1 to "C" level 5), one button a position.
    ui::ControlArray<ui::CommandButton> cmdEvidenzia{
        ui::Range(0, 5 * posti_ - 1), [this](int k) {
            static const char lettere[] = "EATQC";
            const std::string testo = std::string(1, lettere[k / posti_]) + std::to_string(k % posti_ + 1);
            return std::make_unique<ui::CommandButton>(
                &fraComandi, "cmdEvidenzia",
                ui::Rect{4680 + (Passo() - 60 - (posti_ - 5) * 40) * (k % posti_), 540 + 360 * (k / posti_),
                         Passo() - 105 - (posti_ - 5) * 30, 315},
                testo, k);
        }};
    ui::CommandButton cmdUscitiProx{&fraComandi, "cmdUscitiProx", {120, 2460, 4200, 375},
                                    "Evidenzia usciti l'estrazione successiva"};
    ui::CommandButton cmdReset{&fraComandi, "cmdReset", {4680, 2460, 1200, 375}, "RESET"};
    ui::CommandButton cmdCopia{&fraComandi, "cmdCopia", {7680, 240, 1200, 375}, "Copia"};
    ui::Label lblSelezionati{&fraComandi, "lblSelezionati", {7680, 720, 540, 255}, "0"};
    ui::Label lblClipboard{&fraComandi, "lblClipboard", {8280, 720, 2040, 255}, "numeri nella clipboard"};
    ui::ComboBox cboOrdinamento{&fraComandi, "cboOrdinamento", {120, 1860, 4200, 315}};
    ui::CommandButton cmdStampa{&fraComandi, "cmdStampa", {7680, 1140, 1200, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{&fraComandi, "cmdPrintToFile", {7680, 1620, 1200, 375}, "Salva"};
    ui::CommandButton cmdHelp{&fraComandi, "cmdHelp", {7680, 2100, 1200, 375}, "?"};

    int RuotaScelta = 0;
    int LivelloScelto = 0;

    // The maxima windows this board opened, asked to stop their scans when it closes.
    std::vector<ui::Form*> FinestreMassimi;

    // Empties the table and resets the level labels when pulisci is set.
    void ImpostaColonneTabellone(bool pulisci);
    common::DataScritta data_;

private:
    void Form_Load();
    void Form_Unload();
    void cmdCalcola_Click();
    void chkRuota_Click(int Index);
    void cboOrdinamento_Click();
    void cmdEvidenzia_Click(int Index);
    void cmdUscitiProx_Click();
    void cmdReset_Click();
    void cmdCopia_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void cmdMaxStorici_Click();
    void SpostaFine(std::int32_t n);
    // The end draw of the end picker, the earlier draw for a date between two; 0 when refused.
    std::int32_t FineScelta();
    void Riempi();
    void ContaEvidenziati();
    std::string TitoloStampa() const;
    int Passo() const { return posti_ == 6 ? 540 : 600; }
    std::int32_t Conta() const;
    // The level file's bytes, the file created empty when missing; "" for no file. rifiuto receives what
    // to tell when a missing one could not be made.
    std::string FileLivelli(int ruota, std::string& rifiuto);
    void CambiaAltezza(bool schermo);
    // Runs f on the lines of this game's board.
    template <class F>
    void PerVoci(F&& f) {
        if (super_) f(vociSuper_);
        else f(voci_);
    }

    // The board's first and end draws, as the hidden period boxes show them.
    std::int32_t inizio_ = 0, fine_ = 0;
    void MostraFine(std::int32_t fine);

    std::vector<VoceTabelloneAnalitico> voci_; // the lines shown, in the list's order
    std::vector<VoceTabelloneSuper> vociSuper_;
};

} // namespace stats
