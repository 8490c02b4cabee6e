#pragma once
// What the three draw-printout windows share: the date range resolved to draw indexes,
// the filters read from their lists, printing pages in copies and writing the text file
// only once everything asked of the user is known to be sound. The 10eLotto and the
// SuperEnalotto printouts are one window with two archives: StampaPeriodo holds it.
#include "archive/drawlists/StampaEstrazioni.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <string>
#include <vector>

namespace archive {

// The near-date filter's day and month from its two lists; false after "Data errata !"
// (the focus then goes to the day list).
bool LeggiDataVicina(ui::ComboBox& cboGiorno, ui::ComboBox& cboMesi1, int& giorno, int& mese);
// Fills a list with the twelve month names, January first, and selects the first.
void RiempiMesi(ui::ComboBox& lista);
// Prints the pages of every copy as documents of their own; "Courier New" 12 unless
// the caller set another font. A failure is reported and drops the document.
void StampaCopie(const std::vector<std::vector<PaginaStampa>>& copie, const std::string& luogo);
// The same for copies whose page header opens every page the rows fill; the number of
// pages of the last copy.
int StampaCopie(const std::vector<CopiaConTestata>& copie, const std::string& luogo);
// The two date filters as the three printout windows open them: both off, their lists
// filled (days 1 to 31, the month names) and disabled until their box is ticked.
void ImpostaFiltriData(ui::CheckBox& chkMeseDi, ui::CheckBox& chkData, ui::ComboBox& cboMesi,
                       ui::ComboBox& cboGiorno, ui::ComboBox& cboMesi1);
// Check-box rules of the two filters: they never hold together.
void ClickMeseDi(ui::CheckBox& chkMeseDi, ui::CheckBox& chkData, ui::ComboBox& cboMesi, ui::ComboBox& cboGiorno,
                 ui::ComboBox& cboMesi1);
void ClickData(ui::CheckBox& chkMeseDi, ui::CheckBox& chkData, ui::ComboBox& cboMesi, ui::ComboBox& cboGiorno,
               ui::ComboBox& cboMesi1);

// The window of the 10eLotto and SuperEnalotto printouts.
class StampaPeriodo : public ui::Form {
public:
    ui::Frame Frame1{*this, "Frame1", {120, 0, 6255, 3855}};
    ui::ControlArray<ui::Label> Label1{ui::Range(1, 2), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "Label1",
                                           i == 1 ? ui::Rect{600, 765, 1755, 375} : ui::Rect{3870, 765, 300, 375},
                                           i == 1 ? "Estrazioni dal" : "al", i);
    }};
    ui::DatePicker DTPickerDa{&Frame1, "DTPickerDa", {2490, 720, 1335, 375}};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {4215, 720, 1335, 375}};
    ui::CheckBox chkMeseDi{&Frame1, "chkMeseDi", {500, 1320, 255, 255}};
    ui::ControlArray<ui::Label> Label5{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "Label5", ui::Rect{795, 1335 + 600 * i, 1605, 300},
                                           i == 0 ? "Solo mese di :" : "Data estrazione :", i);
    }};
    ui::ComboBox cboMesi{&Frame1, "cboMesi", {2480, 1290, 1560, 360}};
    ui::CheckBox chkData{&Frame1, "chkData", {500, 1920, 255, 255}};
    ui::ComboBox cboGiorno{&Frame1, "cboGiorno", {2480, 1890, 735, 360}};
    ui::ComboBox cboMesi1{&Frame1, "cboMesi1", {3320, 1890, 1560, 360}};
    // Three lines in the width of this frame (the Lotto window's, wider, holds the note in two).
    ui::Label Label2{&Frame1,
                     "Label2",
                     {120, 2295, 6015, 645},
                     "(Se spuntata, la casella soprastante permette di considerare solo le estrazioni con data "
                     "uguale o immediatamente successiva alla data impostata, negli anni selezionati)"};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {1820, 3180, 1400, 510}, "", 17};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {3260, 3180, 1400, 510}};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {5160, 3180, 975, 510}};

protected:
    StampaPeriodo(const char* nome, const char* titolo);

    // The game's differences.
    virtual bool Super() const = 0;
    virtual std::int32_t PrimaEstrazione() const = 0;
    virtual std::int32_t UltimaEstrazione() const = 0;
    virtual std::string NomeFile() const = 0;
    // The printed rows of the draws that pass, then a copy's pages of them.
    virtual std::vector<std::string> RigheStampa(std::int32_t inizio, std::int32_t fine, FiltroStampa filtro) = 0;
    virtual CopiaConTestata Pagine(const std::vector<std::string>& righe, const std::string& titolo,
                                   const std::string& sottotitolo) = 0;
    virtual std::vector<std::string> RigheFile(std::int32_t inizio, std::int32_t fine, int mese, int giorno) = 0;

    // "Quintara - Stampa estrazioni 10eLotto", the start of the print's title.
    std::string titolo_;
    // The page number, rebuilt by every print.
    std::int32_t NumeroPagina = 0;

private:
    void Form_Load();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace archive
