/*
 * Lays out one window through member initialisers and keeps next to the controls the state that a
 * calculation leaves behind. The search parameters sit in a top frame; below it, two result views
 * occupy the same area, a 15 by 15 grid with editable headers and a text list, and VistaTabulato
 * belongs to that choice. Initialisers run in declaration order, so a frame has to stay above the
 * controls that take it as parent.
 */
#pragma once
// "Quintara - Tabulato libero": the follow-up percentages between two groups of up to 15
// numbers on chosen wheels or a drawing seat, as a grid with the highest values highlighted or
// as a text list, printed or written to a text file.
#include "common/BarraAvanzamento.h"
#include "rational/lunghette/ControlliTabulati.h"
#include "rational/lunghette/TabulatoLibero.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <memory>
#include <string>
#include <vector>

namespace rational::lunghette {

class frmQuindicineCompleteGaruzziSedi : public ui::Form {
public:
    static constexpr const char* FormName = "frmQuindicineCompleteGaruzziSedi";
    frmQuindicineCompleteGaruzziSedi();

    ui::Frame fraParametri{*this, "fraParametri", {120, 60, 11800, 2000}, "Parametri di ricerca"};
    // Twelve boxes, indexes 0 to 11. CaselleRuote receives the frame itself, so fraParametri must
    // already be constructed at this point.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), CaselleRuote(fraParametri, 260)};
    ui::ControlArray<ui::CommandButton> cmdSede{ui::Range(0, 2), PulsantiSede(fraParametri, 780)};
    ui::Label lblDescrizioneRuote{&fraParametri, "lblDescrizioneRuote", {6300, 340, 2400, 255}};
    ui::Frame fraColpi{&fraParametri, "fraColpi", {6300, 700, 5400, 560}, "Limite colpi"};
    ui::Label lblEntro{&fraColpi, "lblEntro", {120, 240, 700, 255}, "Entro il:"};
    ui::ControlArray<ui::OptionButton> optColpi{ui::Range(0, 3), OpzioniColpi(fraColpi, 900, 2300, 1000)};
    // The two labels and the two boxes after them read as one sentence on the same row. Label 0
    // runs from 120 to 3620, just before txtNumeroVolte at 3640, and label 1 from 4300 to 5500,
    // just before txtDataFine at 5520. Moving one of the four means moving its neighbours.
    ui::ControlArray<ui::Label> Label1{
        ui::Range(0, 1), [this](int i) {
            return std::make_unique<ui::Label>(
                &fraParametri, "Label1", ui::Rect{i == 0 ? 120 : 4300, 1440, i == 0 ? 3500 : 1200, 255},
                i == 0 ? "Ricerca del primo sortito nel gruppo per " : "volte fino al", i);
        }};
    // The starting text "27" agrees with the initial value of NumeroUscite; change both together.
    ui::TextBox txtNumeroVolte{&fraParametri, "txtNumeroVolte", {3640, 1400, 600, 315}, "27"};
    ui::TextBox txtDataFine{&fraParametri, "txtDataFine", {5520, 1400, 1150, 315}};
    ui::CommandButton cmdDataPrec{&fraParametri, "cmdDataPrec", {6720, 1400, 380, 315}, "<"};
    ui::CommandButton cmdDataSucc{&fraParametri, "cmdDataSucc", {7120, 1400, 380, 315}, ">"};
    ui::CommandButton cmdCalcola{&fraParametri, "cmdCalcola", {9800, 1340, 495, 440}};
    ui::CommandButton cmdStampa{&fraParametri, "cmdStampa", {10340, 1340, 495, 440}};
    ui::CommandButton cmdPrintToFile{&fraParametri, "cmdPrintToFile", {10880, 1340, 495, 440}};

    ui::Label lblOrizz{*this, "lblOrizz", {120, 2160, 2000, 255}, "Intestazione orizzontale"};
    ui::ComboBox cboOrizz{*this, "cboOrizz", {2160, 2120, 2400, 315}};
    ui::Label lblVert{*this, "lblVert", {4700, 2160, 1800, 255}, "Intestazione verticale"};
    ui::ComboBox cboVert{*this, "cboVert", {6540, 2120, 2400, 315}};
    ui::CommandButton cmdTabella{*this, "cmdTabella", {9100, 2100, 1300, 375}, "Tabella"};
    ui::CommandButton cmdTabulato{*this, "cmdTabulato", {10500, 2100, 1300, 375}, "Tabulato"};
    // Option 0 starts at 120 and option 1 at 5120, each 4800 wide, so they share a row without
    // touching.
    ui::ControlArray<ui::OptionButton> optEvidenzia{
        ui::Range(0, 1), [this](int i) {
            // The two escaped bytes are the UTF-8 form of an accented u. The space after them also
            // ends the hex escape: a digit or a letter from a to f placed right there would be
            // read as part of it.
            return std::make_unique<ui::OptionButton>(*this, "optEvidenzia", ui::Rect{120 + 5000 * i, 2560, 4800, 255},
                                                      i == 0 ? "Evidenzia i valori pi\xC3\xB9 alti in orizzontale"
                                                             : "Evidenzia i valori pi\xC3\xB9 alti in verticale",
                                                      i);
        }};

    // Has the same rectangle as fraTabulato, so the two views cover each other and just one can be
    // seen at a time.
    ui::Frame fraTabella{*this, "fraTabella", {120, 2900, 11800, 6000}};
    // Column headers, indexed from 1. Box i starts at 700 + 700 * (i - 1), so box 3 is at 2100
    // inside the frame.
    ui::ControlArray<ui::TextBox> txtOrizz{ui::Range(1, 15), [this](int i) {
                                               return std::make_unique<ui::TextBox>(
                                                   &fraTabella, "txtOrizz",
                                                   ui::Rect{700 + 700 * (i - 1), 120, 600, 315}, "", i);
                                           }};
    // Row headers, also indexed from 1, 360 apart. Box 3 is at 480 + 720 = 1200 inside the frame.
    ui::ControlArray<ui::TextBox> txtVert{ui::Range(1, 15), [this](int i) {
                                              return std::make_unique<ui::TextBox>(
                                                  &fraTabella, "txtVert", ui::Rect{60, 480 + 360 * (i - 1), 600, 315},
                                                  "", i);
                                          }};
    // The cells are children of the window, not of fraTabella, so their position includes the
    // frame's offset: 120 + 700 = 820 and 2900 + 480 = 3380. The steps of 700 and 360 equal those
    // of txtOrizz and txtVert; if one changes, headers and cells no longer line up.
    ui::LabelGrid lblTabella{*this, "lblTabella", {820, 3380, 10500, 5400}, 15, 15, 0, 700, 360};
    ui::Frame fraTabulato{*this, "fraTabulato", {120, 2900, 11800, 6000}};
    ui::ListView ListView1{&fraTabulato, "ListView1", {60, 120, 11600, 5800}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 9000, 11800, 255}};

    // The window's state.
    IndiciInMemoria Indici;
    // Sixteen slots let the box indexes 1 to 15 be used without a shift.
    std::array<int, 16> NumeriVerticali{}, NumeriOrizzontali{};
    TabulatoLiberoCalcolato ConteggiTabella;
    std::string DescrizioneRuote;
    int RuotaSingola = 0;
    int NumeroRuote = 0;
    bool VistaTabulato = false;
    bool BloccoSede = false;
    bool InCaricamento = false;
    std::int32_t EstrazioneFine = 0;
    int NumeroUscite = 27;
    // The lines of the text view, as printed and written, and the printout's heading from the
    // boxes as they stood when the lines were calculated.
    std::vector<std::string> Righe;
    std::string TestataRighe;

    void AzzeraRisultati();
    void PulisciTabella();

private:
    void Form_Load();
    void chkRuota_Click(int i);
    void cmdSede_Click(int i);
    void ImpostaGruppo(bool orizzontale);
    void PremiVista();
    void Naviga(int verso);
    // chiesto: pressed by the user, who is told when a group has no number.
    void cmdCalcola_Click(bool chiesto = true);
    void EvidenziaMassimi();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    int LimiteColpi() const;

    bool ricalcolo_ = false; // a view button pressed by the window itself
};

} // namespace rational::lunghette
