/*
 * Lays out the search window and declares the state and handlers that drive it. Controls are built
 * as members, in declaration order, and the repeated ones come from builders that place them by
 * index. Panel lines and grid rows are numbered by the method's own scheme, and small index
 * functions turn those numbers into screen cells. Text for the two number grids goes through
 * SetNumero and SetTrovato, which store it beside the cell so that later steps read the stored
 * copy. The search object and the flag for an open search are separate, so its tables stay
 * available after the last step.
 */
#pragma once
// " Metodo Trevanza": a chosen Lotto draw and wheel with the twelve draws before and after
// it; the search walks back for the draws where its numbers, ambi, terni or the ambi of one
// decina came out again, shows each with the draws around it in the 25-row grid, counts the
// ticked rows into the rankings of numbers, ambi and decine, prints and writes them.
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "forecast/repetitions/RicercaTrevanza.h"
#include "forecast/repetitions/StampaTrevanza.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace forecast {

namespace trevanzalayout {
// One row height serves the panel and the found-draw grid, and both start at 600, so equal slots
// stand at equal heights. Twenty-five rows end at 600 + 25 * 270 = 7350, just above the select-all
// boxes at 7440. Those boxes use a literal position, so a taller row needs them moved too.
constexpr int AltezzaRiga = 270;
constexpr int CimaPannello = 600;
constexpr int CimaGriglia = 600;
constexpr int Cella = 420;
// The columns are packed closely. The number grid runs from 7350 to 7350 + 5 * 420 = 9450, shortly
// before XTrovati at 9600, and the found numbers from 12950 to 15050, shortly before the view
// boxes at 9600 + 5500 = 15100. A wider Cella would make neighbours overlap.
constexpr int XPannello = 5450;
constexpr int XGrigliaNumeri = 7350;
constexpr int XTrovati = 9600;
constexpr int XTrovati3 = 12950;
constexpr int CimaOpzioni = 2700;
// Frames given this top start far below the rest of the layout, whose lowest control, the ranking
// list, ends at 8100 + 2400 = 10500.
constexpr int FuoriVista = 20000;
// The screen slot of a panel line: -12 at the top, the chosen draw in the middle, +12 last.
constexpr int SlotPannello(int p) { return p == 0 ? 12 : p <= 12 ? 12 - p : p; }
// The screen slot of a grid row: A..L, M, N..Y.
constexpr int SlotGriglia(int r) { return r == 0 ? 12 : r <= 12 ? r - 1 : r; }
} // namespace trevanzalayout

// C++ builds the members in declaration order and destroys them in reverse. A frame must therefore
// stay declared above the controls that take its address as parent, so that it exists before them
// and outlives them.
class frmTrevanza : public ui::Form {
public:
    static constexpr const char* FormName = "frmTrevanza";
    frmTrevanza();

    // --- Search settings -----------------------------------------------------------
    ui::Label lblTipoRicerca{*this, "lblTipoRicerca", {60, 60, 1500, 255}, "Tipo ricerca  --->"};
    ui::ComboBox cboTipoRicerca{*this, "cboTipoRicerca", {1600, 30, 3300, 315}};
    // The index runs from 1 to 11 and is also handed to the control, matching the int that
    // chkRuota_Click receives. Position uses i - 1, so box 1 starts at 60 and box 11 at 4260. The
    // captions start empty.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{60 + 420 * (i - 1), 420, 405, 405}, "", i);
    }};
    ui::Label lblDal{*this, "lblDal", {60, 930, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {460, 900, 1380, 315}};
    ui::Label lblAl{*this, "lblAl", {1900, 930, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {2200, 900, 1380, 315}};
    // The count is held as text, starting at 8, so it has to be converted before it can be used as
    // a number.
    ui::TextBox txtRipetizioni{*this, "txtRipetizioni", {3700, 900, 500, 315}, "8"};
    ui::Label lblRipetizioniTesto{*this, "lblRipetizioniTesto", {4250, 930, 1100, 255}, "ripetizioni"};
    ui::CheckBox chkValuta{*this, "chkValuta", {60, 1290, 5300, 255}, "Valuta una sola volta ogni estrazione rintracciata"};
    // This box starts at the same point as chkValuta, and so overlaps it. The two cannot both be
    // shown and remain usable.
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {60, 1290, 1200, 285}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {1300, 1290, 1200, 285}};

    ui::Frame fraEstrattiAmbi{*this, "fraEstrattiAmbi", {60, 1620, 5300, 960}};
    // The order of the texts carries meaning: ClassificaDecine tests index 2 for the ranking of
    // decine. Reordering the captions without changing that test would select the wrong ranking.
    ui::ControlArray<ui::OptionButton> optRicercaEstrattiAmbiDecine{ui::Range(0, 2), [this](int i) {
        static const char* testi[] = {"classifica dei numeri", "classifica degli ambi", "classifica delle decine"};
        return std::make_unique<ui::OptionButton>(&fraEstrattiAmbi, "optRicercaEstrattiAmbiDecine",
                                                  ui::Rect{60, 30 + 300 * i, 3000, 255}, testi[i], i);
    }};

    // --- The four option frames, one in view at a time ----------------------------------
    ui::Frame FrameSceltaEstratti{*this, "FrameSceltaEstratti", {60, trevanzalayout::CimaOpzioni, 5300, 3700}};
    ui::Label lblRipetizioneDi{&FrameSceltaEstratti, "lblRipetizioneDi", {120, 240, 1400, 255}, "Ripetizione di:"};
    // The fourth option is narrower than the others to leave room for its number box: it ends at
    // 1560 + 1000 = 2560, and txtNrDeterminato starts at 2640 on nearly the same height.
    ui::ControlArray<ui::OptionButton> optsingolo{ui::Range(0, 3), [this](int i) {
        static const char* testi[] = {"tutti i selezionati", "uno dei selezionati", "in totale", "del n."};
        return std::make_unique<ui::OptionButton>(&FrameSceltaEstratti, "optsingolo",
                                                  ui::Rect{1560, 240 + 300 * i, i == 3 ? 1000 : 2400, 255}, testi[i], i);
    }};
    ui::TextBox txtNrDeterminato{&FrameSceltaEstratti, "txtNrDeterminato", {2640, 1110, 500, 300}};
    ui::CheckBox chkIsotopi{&FrameSceltaEstratti, "chkIsotopi", {120, 600, 1300, 255}, "Isotopi"};
    ui::CheckBox chkNonIsotopi{&FrameSceltaEstratti, "chkNonIsotopi", {120, 900, 1400, 255}, "Non Isotopi"};
    ui::Label lblConsiderati{&FrameSceltaEstratti, "lblConsiderati", {120, 1500, 2200, 255}, "Verranno considerati:"};
    ui::ControlArray<ui::CheckBox> chkNumero{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::CheckBox>(&FrameSceltaEstratti, "chkNumero", ui::Rect{120, 1800 + 300 * (i - 1), 255, 255},
                                              "", i);
    }};
    ui::ControlArray<ui::Label> Label9{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(&FrameSceltaEstratti, "Label9", ui::Rect{420, 1800 + 300 * (i - 1), 1200, 255},
                                           vb::Ordinale(i) + " estratto", i);
    }};
    // Tops use the same formula as chkNumero and Label9, so count i stands on the line of choice
    // i. Moving one of the three arrays means moving the other two.
    ui::ControlArray<ui::Label> lblRicorrenze{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(&FrameSceltaEstratti, "lblRicorrenze",
                                           ui::Rect{1700, 1800 + 300 * (i - 1), 700, 255}, "", i);
    }};
    ui::Label lblTotRicorrenzeTesto{&FrameSceltaEstratti, "lblTotRicorrenzeTesto", {120, 3360, 1550, 255},
                                    "Totale ricorr. --->"};
    ui::Label lblTotRicorrenze{&FrameSceltaEstratti, "lblTotRicorrenze", {1700, 3360, 700, 255}};

    ui::Frame FrameSceltaAmbi{*this, "FrameSceltaAmbi", {60, trevanzalayout::FuoriVista, 5300, 3700}};
    ui::Label lblAmbiComposti{&FrameSceltaAmbi, "lblAmbiComposti", {120, 240, 3000, 255}, "Ricerca di ambi composti da:"};
    // Controls count from 1 and the text array from 0, hence testi[i - 1]. The index identifies
    // the kind of ambo, and lblRicorrenzeAmbi uses the same index and height for its count, so the
    // text order must stay tied to both.
    ui::ControlArray<ui::CheckBox> chkVisualizza{ui::Range(1, 5), [this](int i) {
        static const char* testi[] = {"Identici isotopi", "Laterali isotopi", "Identici non isotopi",
                                      "Laterali non isotopi", "Un Isotopo e uno no"};
        return std::make_unique<ui::CheckBox>(&FrameSceltaAmbi, "chkVisualizza", ui::Rect{120, 600 + 330 * (i - 1), 2300, 255},
                                              testi[i - 1], i);
    }};
    ui::ControlArray<ui::Label> lblRicorrenzeAmbi{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(&FrameSceltaAmbi, "lblRicorrenzeAmbi", ui::Rect{2800, 600 + 330 * (i - 1), 700, 255},
                                           "", i);
    }};
    ui::Label lblTotRicorrenzeAmbiTesto{&FrameSceltaAmbi, "lblTotRicorrenzeAmbiTesto", {120, 2400, 1550, 255},
                                        "Totale ricorr. --->"};
    ui::Label lblTotRicorrenzeAmbi{&FrameSceltaAmbi, "lblTotRicorrenzeAmbi", {2800, 2400, 700, 255}};

    ui::Frame frameSceltaTerni{*this, "frameSceltaTerni", {60, trevanzalayout::FuoriVista, 5300, 3700}};
    ui::CheckBox chkCercaLateraliTerni{&frameSceltaTerni, "chkCercaLateraliTerni", {120, 240, 5000, 255},
                                       "Cerca anche i laterali dei componenti il terno"};
    ui::Label lblEvidenzia{&frameSceltaTerni, "lblEvidenzia", {120, 2400, 1000, 255}, "Evidenzia ->"};
    ui::ControlArray<ui::OptionButton> optEvidenzia{ui::Range(0, 2), [this](int i) {
        static const char* testi[] = {"Decine", "Ambi uguali (senza i laterali)", "Ambi uguali (con i laterali)"};
        return std::make_unique<ui::OptionButton>(&frameSceltaTerni, "optEvidenzia",
                                                  ui::Rect{1200, 2400 + 300 * i, 3000, 255}, testi[i], i);
    }};
    ui::Label lblRipetizTerniTrovate{&frameSceltaTerni, "lblRipetizTerniTrovate", {120, 720, 3000, 255}};

    ui::Frame FrameSceltaDecine{*this, "FrameSceltaDecine", {60, trevanzalayout::FuoriVista, 5300, 3700}};
    // The second entry, index 1, is what Quindicine reads as the choice of quindicine, so the
    // order in which this list is filled matters.
    ui::ComboBox cboDecinaQuindicina{&FrameSceltaDecine, "cboDecinaQuindicina", {120, 240, 2000, 315}};
    ui::ControlArray<ui::Label> Label16{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(&FrameSceltaDecine, "Label16", ui::Rect{120, 690 + 360 * i, 2300, 255}, "", i);
    }};
    ui::ComboBox cboDecinaRicerca{&FrameSceltaDecine, "cboDecinaRicerca", {2500, 660, 2000, 315}};
    // Nine rows at a step of 255 just fit: the last starts at 1350 + 8 * 255 = 3390 and ends at
    // 3630, inside the frame's height of 3700. The counts in lblRicorrenzeDecine follow the same
    // steps.
    ui::ControlArray<ui::CheckBox> chkDecina{ui::Range(1, 9), [this](int i) {
        return std::make_unique<ui::CheckBox>(&FrameSceltaDecine, "chkDecina", ui::Rect{120, 1350 + 255 * (i - 1), 1600, 240},
                                              "", i);
    }};
    ui::ControlArray<ui::Label> lblRicorrenzeDecine{ui::Range(1, 9), [this](int i) {
        return std::make_unique<ui::Label>(&FrameSceltaDecine, "lblRicorrenzeDecine",
                                           ui::Rect{2100, 1350 + 255 * (i - 1), 700, 240}, "", i);
    }};
    ui::Label lblTotRicorrenzeDecineTesto{&FrameSceltaDecine, "lblTotRicorrenzeDecineTesto", {2900, 1350, 1500, 255},
                                          "Totale ricorr -->"};
    ui::Label lblTotRicorrenzeDecine{&FrameSceltaDecine, "lblTotRicorrenzeDecine", {4450, 1350, 700, 255}};
    ui::Label lblRipetizioni{&FrameSceltaDecine, "lblRipetizioni", {2900, 1750, 2000, 255}};

    // The colour squares (the ambi kinds and the decina legends) and the legend labels.
    ui::ControlArray<ui::Label> lblColore{ui::Range(0, 40), [this](int i) { return Quadrato(i); }};
    ui::ControlArray<ui::Label> Label29{ui::Range(0, 26), [this](int i) { return Legenda(i); }};

    // --- Chosen draw panel ---------------------------------------------------------------
    ui::Label lblPannello{*this, "lblPannello", {trevanzalayout::XPannello, 60, 4000, 255},
                          "Estrazione e numeri su cui effettuare la ricerca"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente",
                                    {trevanzalayout::XPannello, trevanzalayout::CimaPannello + 12 * trevanzalayout::AltezzaRiga, 300, 270}, "<"};
    ui::TextBox txtDataConsiderata{*this, "txtDataConsiderata",
                                   {trevanzalayout::XPannello + 320, trevanzalayout::CimaPannello + 12 * trevanzalayout::AltezzaRiga, 1230, 270}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva",
                                    {trevanzalayout::XPannello + 1570, trevanzalayout::CimaPannello + 12 * trevanzalayout::AltezzaRiga, 300, 270}, ">"};
    ui::ControlArray<ui::Label> lblRigaPannello{ui::Range(1, 24), [this](int p) {
        const int d = p <= 12 ? p : p - 12;
        const std::string testo = std::string(p <= 12 ? "- " : "+ ") + (d < 10 ? " " : "") + std::to_string(d) +
                                  (d < 10 ? "   --->" : "  --->");
        return std::make_unique<ui::Label>(*this, "lblRigaPannello",
                                           ui::Rect{trevanzalayout::XPannello + 300,
                                                    trevanzalayout::CimaPannello + trevanzalayout::SlotPannello(p) * trevanzalayout::AltezzaRiga,
                                                    1300, 255},
                                           testo, p);
    }};
    // Cells are numbered from 1 in screen order, left to right and then down, so cell 1 belongs to
    // the draw twelve before the chosen one. Use Numero for the method's numbering; indexing this
    // grid directly with 5p + k reaches another line.
    ui::LabelGrid lblNumero{*this, "lblNumero",
                            {trevanzalayout::XGrigliaNumeri, trevanzalayout::CimaPannello, 5 * trevanzalayout::Cella, 25 * trevanzalayout::AltezzaRiga},
                            25, 5, 1, trevanzalayout::Cella, trevanzalayout::AltezzaRiga};

    // --- Found-draw grid ----------------------------------------------------------------
    ui::Label lblTrovatiTitolo{*this, "lblTrovatiTitolo", {trevanzalayout::XTrovati, 60, 3000, 255}, "Estrazioni da considerare"};
    ui::Label lblColonnaCarica{*this, "lblColonnaCarica", {trevanzalayout::XTrovati + 120, 330, 900, 255}, "Carica in"};
    ui::Label lblColonnaNumero{*this, "lblColonnaNumero", {trevanzalayout::XTrovati + 1650, 330, 450, 255}, "N. "};
    ui::Label lblColonnaData{*this, "lblColonnaData", {trevanzalayout::XTrovati + 2150, 330, 1000, 255}, "data"};
    ui::Label lblColonnaEstrazione{*this, "lblColonnaEstrazione", {trevanzalayout::XTrovati3, 330, 2100, 255}, "Estrazione"};
    ui::Label lblColonnaVedi{*this, "lblColonnaVedi", {trevanzalayout::XTrovati3 + 2150, 330, 400, 255}, "Vedi"};
    ui::ControlArray<ui::Label> lblLettera{ui::Range(0, 24), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblLettera", RigaTrovati(r, 0, 220), std::string(1, LetteraRiga(r)), r);
    }};
    // The row index r is the method's number, not the screen position: box 0 belongs to the centre
    // row and box 1 to the top one. Loops over r from 0 to 24 therefore do not go down the screen.
    ui::ControlArray<ui::CheckBox> chkQuale{ui::Range(0, 24), [this](int r) {
        return std::make_unique<ui::CheckBox>(*this, "chkQuale", RigaTrovati(r, 240, 255), "", r);
    }};
    ui::ControlArray<ui::TextBox> txtCaricaIn{ui::Range(0, 24), [this](int r) {
        return std::make_unique<ui::TextBox>(*this, "txtCaricaIn", RigaTrovati(r, 540, 360), "", r);
    }};
    ui::ControlArray<ui::Label> lblSegno{ui::Range(0, 24), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblSegno", RigaTrovati(r, 960, 180), r == 0 ? "0" : r <= 12 ? "-" : "+", r);
    }};
    // The box holds a distance without its sign, which stands in lblSegno. Row 1 starts with 12,
    // row 12 with 1, row 13 with 1 and row 24 with 12, so the signed offset needs both controls.
    // Row 0 starts at zero.
    ui::ControlArray<ui::TextBox> txtN{ui::Range(0, 24), [this](int r) {
        return std::make_unique<ui::TextBox>(*this, "txtN", RigaTrovati(r, 1160, 420),
                                             std::to_string(r == 0 ? 0 : r <= 12 ? 13 - r : r - 12), r);
    }};
    ui::ControlArray<ui::Label> lblNumeroEst{ui::Range(0, 24), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblNumeroEst", RigaTrovati(r, 1650, 450), "", r);
    }};
    ui::ControlArray<ui::Label> lblDataEst{ui::Range(0, 24), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblDataEst", RigaTrovati(r, 2150, 1150), "", r);
    }};
    // This grid counts its cells from 0, while the panel grid counts from 1. That is why the found
    // draws use 5r + k - 1 and the panel 5p + k for the same k from 1 to 5.
    ui::LabelGrid lblTrovati3{*this, "lblTrovati3",
                              {trevanzalayout::XTrovati3, trevanzalayout::CimaGriglia, 5 * trevanzalayout::Cella, 25 * trevanzalayout::AltezzaRiga},
                              25, 5, 0, trevanzalayout::Cella, trevanzalayout::AltezzaRiga};
    ui::ControlArray<ui::CheckBox> chkVedi{ui::Range(0, 24), [this](int r) {
        return std::make_unique<ui::CheckBox>(*this, "chkVedi", RigaTrovati(r, 5500, 255), "", r);
    }};
    ui::CheckBox chkSelezionaTutto{*this, "chkSelezionaTutto", {trevanzalayout::XTrovati, 7440, 255, 255}, ""};
    ui::Label lblSelezionaTutto{*this, "lblSelezionaTutto", {trevanzalayout::XTrovati + 300, 7440, 2600, 255},
                                "Seleziona/deseleziona tutto"};
    ui::Label lblVediTutto{*this, "lblVediTutto", {trevanzalayout::XTrovati3, 7440, 1400, 255}, "Vedi tutto --->"};
    ui::CheckBox chkVediTutto{*this, "chkVediTutto", {trevanzalayout::XTrovati3 + 1450, 7440, 255, 255}, ""};

    // --- Positions, step controls, buttons ---------------------------------------------------
    ui::Label lblPosizioniTitolo{*this, "lblPosizioniTitolo", {60, 6480, 2900, 255}, "Riscontro posizioni determinate:"};
    ui::ControlArray<ui::Label> lblPosizioneTesta{ui::Range(1, 5), [this](int k) {
        return std::make_unique<ui::Label>(*this, "lblPosizioneTesta", ui::Rect{3000 + 460 * (k - 1), 6480, 440, 255},
                                           std::to_string(k), k);
    }};
    ui::ControlArray<ui::Label> lblPosizione{ui::Range(1, 5), [this](int k) {
        return std::make_unique<ui::Label>(*this, "lblPosizione", ui::Rect{3000 + 460 * (k - 1), 6750, 440, 255}, "", k);
    }};
    ui::CheckBox chkPasso{*this, "chkPasso", {60, 7110, 1800, 255}, " Passo per passo"};
    ui::CommandButton cmdProssima{*this, "cmdProssima", {1900, 7070, 1400, 330}, "Un passo -->"};
    ui::CommandButton cmdStop{*this, "cmdStop", {3400, 7070, 1000, 330}, "STOP"};
    // This box and cmdCarica stand where chkPasso and cmdProssima stand, so the two pairs are
    // alternatives: showing both at once would cover one with the other.
    ui::CheckBox chkCarica{*this, "chkCarica", {60, 7110, 1900, 255}, "abilita tasto ---->"};
    ui::CommandButton cmdCarica{*this, "cmdCarica", {1900, 7070, 1000, 330}, "CARICA"};
    ui::Label lblCarichi{*this, "lblCarichi", {3000, 7110, 600, 255}, "0"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {60, 7500, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {600, 7500, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1140, 7500, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {1680, 7500, 495, 495}, "?"};
    ui::Label lblElementi{*this, "lblElementi", {2300, 7620, 2000, 255}, "Max elementi in lista"};
    ui::TextBox txtElementiInLista{*this, "txtElementiInLista", {4400, 7590, 600, 300}, "90"};

    ui::ListView ListView1{*this, "ListView1", {60, 8100, 15300, 2400}};

    // --- Window state ----------------------------------------------------------------------
    // The cells by the numbers the method gives them: lblNumero(5p + k) of panel line p,
    // lblTrovati3(5r + k - 1) of grid row r. The grids hold them in screen order.
    ui::GridCell& Numero(int i) { return lblNumero.Cell(IndicePannello(i)); }
    const ui::GridCell& Numero(int i) const { return lblNumero.Cell(IndicePannello(i)); }
    // The same rule holds here: a caption changed through this reference does not reach trovati_,
    // which SetTrovato keeps in step.
    ui::GridCell& Trovato(int i) { return lblTrovati3.Cell(IndiceTrovati(i)); }
    const ui::GridCell& Trovato(int i) const { return lblTrovati3.Cell(IndiceTrovati(i)); }
    static int IndicePannello(int i) { return 1 + 5 * trevanzalayout::SlotPannello((i - 1) / 5) + (i - 1) % 5; }
    // Needs no shift by one, as both numberings start at 0. The centre row's first cell, i = 0,
    // gives 5 * 12 = 60, row 1's first cell, i = 5, gives 0, and i = 124 stays 124.
    static int IndiceTrovati(int i) { return 5 * trevanzalayout::SlotGriglia(i / 5) + i % 5; }

    int RuotaScelta = 0;
    int TipoRicercaEseguita = 1;
    std::int32_t IndiceInizioPeriodo = 0, IndiceFinePeriodo = 0;
    std::string SelezioneEstrazioni;
    bool CaricamentoSelezioni = false;
    bool FinestraPronta = false;
    bool PassoPasso = false;
    bool PassoRichiesto = false;
    bool StopRicerca = false;
    bool EvidenziazioneAmbi = false;
    // Thirteen entries, indexed 0 to 12, with text and background colours in parallel arrays. An
    // index must be valid for both, and the two must be filled together for a readable pair.
    std::array<ui::Color, 13> ColoriSfondoDecina{}, ColoriTestoDecina{};

    // Whether a search is under way (running or waiting for a step).
    bool RicercaInCorso() const { return bool(ricerca_) && ricercaAperta_; }
    // The tables of the last search, nullptr before the first.
    const trevanza::RicercaTrevanza* UltimaRicerca() const { return ricerca_.get(); }
    trevanza::TrevanzaMostrata Mostrata() const;

private:
    // Returning a unique_ptr hands the new label to the control array, so the form keeps no second
    // owner.
    std::unique_ptr<ui::Label> Quadrato(int i);
    std::unique_ptr<ui::Label> Legenda(int i);
    // To line up with lblTrovati3, row r must start at CimaGriglia + SlotGriglia(r) * AltezzaRiga:
    // 600 for row 1 and 3840 for row 0. The x offset counts from the left edge of the found-draw
    // block, as the column headings do.
    ui::Rect RigaTrovati(int r, int x, int larghezza) const;
    static char LetteraRiga(int r);

    void Form_Load();
    void Form_Unload();
    void CaricaColori();
    void MostraEstrazioneScelta();
    void AzzeraRisultati();
    // The column comes first and the line second, the reverse of the way they are written in 5p +
    // k. Both are int, so swapped arguments would compile without complaint.
    void EvidenziaDecinePannello(int k, int p);
    void EvidenziazionePannello();
    void cboTipoRicerca_Click();
    void cboDecinaQuindicina_Click();
    void optRicercaEstrattiAmbiDecine_Click(int i);
    void chkRuota_Click(int i);
    void chkVisualizza_Click(int i);
    void optsingolo_Click(int i);
    void chkQuale_Click(int r);
    void chkSelezionaTutto_Click();
    void chkPasso_Click();
    void cmdProssima_Click();
    void Naviga(int verso);
    // The key code comes by reference, so the handler can change the value its caller goes on to
    // use.
    void txtCaricaIn_KeyPress(int& k);
    void txtNrDeterminato_Validate(int& cancel);

    // The search.
    void cmdCalcola_Click();
    void cmdStop_Click();
    void cmdCarica_Click();
    void BloccaControlli();
    void SbloccaControlli();
    // The offsets come back through s, with one place for each grid row, while the return value is
    // a separate bool that callers need to examine.
    bool LeggiSpostamenti(std::array<int, trevanza::RigheGriglia>& s);
    void Prosegui();
    void MostraTrovata();
    void Conta();
    void Chiudi();
    void Interrompi();
    void MostraGriglia();
    void MostraClassifica();
    void EvidenziaAmbiUguali();
    void optEvidenzia_Click(int i);
    void ListView1_ItemClick(int i);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    // The chosen draw's numbers in lblNumero(1..5), 0 for an empty cell.
    std::array<int, 5> NumeriScelti() const;
    int Valore(int indicePannello) const;
    bool ClassificaDecine() const { return optRicercaEstrattiAmbiDecine[2].Value(); }
    // Any index other than 1, including the one for no selection, counts as decine.
    bool Quindicine() const { return cboDecinaQuindicina.ListIndex() == 1; }
    void ColoraCella(ui::GridCell& cella, int segno, bool grassetto, ui::Color testoNormale);
    static void Colori(ui::GridCell& cella, ui::Color testo, ui::Color sfondo) {
        cella.ForeColor = testo;
        cella.BackColor = sfondo;
    }
    // Stores the text first and shows it second. The at call throws for an index above 125 or
    // below 0, before the label is touched. Index 0 passes that check because the array has an
    // unused place 0, so callers must start from 1.
    void SetNumero(int i, const std::string& testo) {
        numeri_.at(static_cast<std::size_t>(i)) = testo;
        Numero(i).Caption = testo;
    }
    // Works as SetNumero does, but from 0: places 0 to 124 are valid, and 125 throws before a cell
    // changes.
    void SetTrovato(int i, const std::string& testo) {
        trovati_.at(static_cast<std::size_t>(i)) = testo;
        Trovato(i).Caption = testo;
    }

    // Assigning a new search frees the previous one together with its tables, and pointers
    // obtained from UltimaRicerca then dangle.
    std::unique_ptr<trevanza::RicercaTrevanza> ricerca_;
    // A search stays open from its start to its last step, across the pauses between the
    // runner's runs where the user reads a step: while it runs, the runner says so.
    bool ricercaAperta_ = false;
    // RicercaInCorso does not look at this flag, so it stays true while the search waits for the
    // user.
    bool inAttesa_ = false;

    // The counts written beside the choice panels and the loads counter, kept as written:
    // the outputs take them from here, not from the labels.
    struct ConteggiMostrati {
        std::array<std::string, 5> Ricorrenze, RicorrenzeAmbi;
        std::string TotaleRicorrenze, TotaleRicorrenzeAmbi;
        int Carichi = 0;
    };
    ConteggiMostrati conteggi_;
    // The panel's numbers as written (1..125): the search and the marks read them here.
    std::array<std::string, 126> numeri_{};
    // The found draws' grid as written (0..124): the marks read it here, not from the grid.
    std::array<std::string, 125> trovati_{};
    // A count written to its label alone would leave the outputs with the old value, because they
    // read conteggi_. Label and stored text have to change together here and in the four methods
    // below.
    void MostraRicorrenza(int posizione, const std::string& testo);
    void MostraRicorrenzaAmbi(int tipo, const std::string& testo);
    void MostraTotaleRicorrenze();
    void MostraTotaleRicorrenzeAmbi();
    void MostraCarichi(int carichi);
    // The ranking's items as listed (label, total, rows A..Y): the outputs follow the list's order.
    common::RigheMostrate<std::vector<std::string>> voci_;
    // The numbers, wheel, period and choices of the search shown, which head its rows.
    common::RisultatoCorsa<trevanza::TrevanzaMostrata> corsa_;
    trevanza::TrevanzaMostrata Impostazioni() const;
};

} // namespace forecast
