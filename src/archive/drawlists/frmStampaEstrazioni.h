#pragma once
// The Lotto draws of a date range printed or written to a text file, for all wheels or
// one, every draw or one month of every year or the first draw of each year on or after
// a day; for one wheel also the detailed printout on a grid of the 90 numbers. The window
// edits the print settings that other printouts read too.
#include "archive/drawlists/StampaEstrazioni.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <string>
#include <vector>

namespace archive {

// The detailed printout's grid: slot s (from 1) of the row holds the number it stands
// for, 0 for the gap after each decina (99 slots) or quindicina (96 slots).
std::vector<int> SlotDettagliati(bool quindicine);
// The tens and units texts over the grid.
const char* DecineTesto(bool quindicine);
const char* UnitaTesto(bool quindicine);

class frmStampaEstrazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmStampaEstrazioni";
    frmStampaEstrazioni();

    ui::Frame Frame1{*this, "Frame1", {120, 0, 7695, 5415}};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 4), [this](int i) {
        static const ui::Rect posti[] = {{700, 1090, 1700, 375}, {670, 490, 1695, 375}, {3840, 495, 300, 375},
                                         {0, 2520, 2175, 375},   {3840, 2520, 2175, 375}};
        static const char* testi[] = {"Ruota :", "Estrazioni dal", "al", "Righe per pagina vert. ",
                                      "Righe per pagina orizz."};
        return std::make_unique<ui::Label>(&Frame1, "Label1", posti[i], testi[i], i);
    }};
    ui::DatePicker DTPickerDa{&Frame1, "DTPickerDa", {2480, 450, 1335, 375}};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {4320, 450, 1335, 375}};
    ui::ComboBox cboRuota{&Frame1, "cboRuota", {2480, 1011, 1575, 360}};
    ui::CheckBox chkDettagliata{&Frame1, "chkDettagliata", {4320, 1080, 1695, 255}, "Stampa Dettagliata"};
    ui::ControlArray<ui::OptionButton> optDivisione{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(
            &Frame1, "optDivisione", i == 0 ? ui::Rect{2480, 1530, 1575, 255} : ui::Rect{4080, 1530, 2535, 255},
            i == 0 ? "Dividi in decine" : "Dividi in quindicine", i);
    }};
    ui::CommandButton cmdFont{&Frame1, "cmdFont", {660, 1920, 1725, 360}, "Font di stampa..."};
    ui::Label lblFont{&Frame1, "lblFont", {2475, 1920, 3495, 375}};
    ui::Label lblSizeFont{&Frame1, "lblSizeFont", {6000, 1920, 615, 375}};
    ui::CommandButton cmdPrev{&Frame1, "cmdPrev", {2235, 2475, 375, 360}, "<"};
    ui::Label lblRighe{&Frame1, "lblRighe", {2640, 2475, 615, 360}};
    ui::CommandButton cmdNext{&Frame1, "cmdNext", {3270, 2475, 375, 360}, ">"};
    ui::CommandButton cmdPrevOrizz{&Frame1, "cmdPrevOrizz", {6075, 2475, 375, 360}, "<"};
    ui::Label lblRigheOrizzontali{&Frame1, "lblRigheOrizzontali", {6480, 2475, 615, 360}};
    ui::CommandButton cmdNextOrizz{&Frame1, "cmdNextOrizz", {7110, 2475, 375, 360}, ">"};
    ui::CheckBox chkMeseDi{&Frame1, "chkMeseDi", {495, 3120, 1920, 255}, "        Solo mese di"};
    ui::ComboBox cboMesi{&Frame1, "cboMesi", {2480, 3030, 1560, 360}};
    ui::CheckBox chkData{&Frame1, "chkData", {495, 3600, 1920, 255}, "   Data estrazione"};
    ui::ComboBox cboGiorno{&Frame1, "cboGiorno", {2480, 3570, 735, 360}};
    ui::ComboBox cboMesi1{&Frame1, "cboMesi1", {3320, 3570, 1560, 360}};
    ui::Label Label2{&Frame1, "Label2", {120, 3975, 7455, 405},
                     "(Se spuntata, la casella soprastante permette di considerare solo le estrazioni con data "
                     "uguale o immediatamente successiva alla data impostata, negli anni selezionati)"};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {2532, 4760, 1400, 510}, "", 17};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {3972, 4760, 1400, 510}};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {6600, 4760, 975, 510}};

    // The print's page header texts and page number, rebuilt by every print.
    std::string Titolo, Sottotitolo;
    std::int32_t NumeroPagina = 0;
    // Rows per page of the detailed (portrait) and of landscape printouts.
    std::int16_t RighePagina = 72, RighePaginaOrizzontale = 48;

private:
    void Form_Load();
    void chkDettagliata_Click();
    void cmdFont_Click();
    void Righe(std::int16_t& conta, ui::Label& etichetta, const char* chiave, int passo);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void StampaDettagliata(std::int32_t inizio, std::int32_t fine, int ruota);
    void IntestazioneDettagliata(bool quindicine);
};

} // namespace archive
