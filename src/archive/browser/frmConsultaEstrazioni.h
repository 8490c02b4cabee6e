/*
 * Builds one window out of member controls and keeps beside them the state they show: the current
 * draw, the wheel, the display type, the analysis and the finds. The constructor sets the start
 * values and attaches the handlers group by group; the handlers and display routines then turn
 * that state into the 55 boxes of the grid. What is written into the boxes is also kept in private
 * arrays, from which the printout, the hand-overs and the later redraw steps work. State belongs
 * to the single window, apart from one static pointer to the browser that last filled the sums and
 * distances window.
 */
#pragma once
// The draw browser: the Lotto draws one at a time on all wheels, or ten at a time on one
// wheel; delays and frequencies in place of the numbers, highlight analyses, finds with
// running totals, row sums, the hand-over to the sums and distances windows, printing.
// Any number of browsers can be open, each with its own state.
#include "archive/browser/EvidenziazioniConsulta.h"
#include "common/RecordEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Menu.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace archive {

// Members are built in the order they are declared, and a control takes its parent by reference or
// address, so a frame or menu has to stand above whatever it contains. The state fields come after
// the controls and are not initialised yet while the control initialisers run; those therefore use
// only constants, static functions and containers declared earlier. Destruction runs backwards,
// contents before containers.
class frmConsultaEstrazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmConsultaEstrazioni";
    static constexpr const char* Titolo = "Quintara - Consulta estrazioni";
    frmConsultaEstrazioni();

    // The one browser other windows reach by name (the lateral-numbers search drives it),
    // loaded on first use; never one of those opened from the menu.
    static frmConsultaEstrazioni& Condivisa();
    bool ECondivisa() const { return condivisa_; }

    // clang-format off
    // ---- Menus
    ui::Menu mnuTrova{*this, "mnuTrova", "Trova..."};
    ui::Menu mnuTrovaNumeri{mnuTrova, "mnuTrovaNumeri", "Numeri"};
    ui::Menu mnuTrovaSomme{mnuTrova, "mnuTrovaSomme", "Somme"};
    ui::Menu mnuTrovaDistanze{mnuTrova, "mnuTrovaDistanze", "Distanze"};
    ui::Menu mnuVisualizza{*this, "mnuVisualizza", "Visualizza..."};
    ui::Menu mnuVisualizzaRiepilogo{mnuVisualizza, "mnuVisualizzaRiepilogo", "Finestra di riepilogo"};

    // ---- Grid
    ui::Label Label1{*this, "Label1", {1400, 120, 2400, 285}, "Tutte le ruote"};
    // imgRuota and lblData take exactly the same ten rectangles, so a row can show its picture or
    // its date but not both legibly. Row 10 has neither: lblNazionale fills it with text.
    ui::ControlArray<ui::Image> imgRuota{ui::Range(0, 9), [this](int r) {
        return std::make_unique<ui::Image>(*this, "imgRuota", ui::Rect{120, Y(r), 1200, 330}, r);
    }};
    // Indexes 0 to 9 match date_ and EstrazioniRighe, one entry for each of the ten draws of the
    // one-wheel view.
    ui::ControlArray<ui::Label> lblData{ui::Range(0, 9), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblData", ui::Rect{120, Y(r), 1200, 330}, "", r);
    }};
    ui::Label lblNazionale{*this, "lblNazionale", {120, Y(10), 1200, 330}, "Nazionale"};
    // Boxes count from 1, left to right and then down: the column is (i - 1) % 5 and the row (i -
    // 1) / 5. Box 18 gives column 2 and row 3, so left 1400 + 960 = 2360 and top 480 + 1200 =
    // 1680. Row r, counted from 0, therefore owns boxes 5r + 1 to 5r + 5.
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 55), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtEstratto", ui::Rect{1400 + 480 * ((i - 1) % 5), Y((i - 1) / 5), 450, 330}, "", i);
    }};
    // Marks count from 1 while grid rows count from 0, hence Y(k - 1): mark 11 stands at Y(10), on
    // the Nazionale row. The left edge of 3820 clears the last box of a row, which ends at 3320 +
    // 450 = 3770.
    ui::ControlArray<ui::Label> lblAsterisco{ui::Range(1, 11), [this](int k) {
        return std::make_unique<ui::Label>(*this, "lblAsterisco", ui::Rect{3820, Y(k - 1), 200, 330}, "*", k);
    }};
    ui::Label lblVisualizzazione{*this, "lblVisualizzazione", {1400, Y(11), 2000, 285}, "Numeri estratti"};
    ui::CommandButton cmdResize{*this, "cmdResize", {3500, Y(11), 450, 375}};
    ui::CheckBox chkOrdin{*this, "chkOrdin", {120, Y(11) + 420, 1300, 400}, "Estrazioni ordinate"};

    // ---- Narrow-mode commands
    ui::Frame fraComandiSmall{*this, "fraComandiSmall", {120, 6100, 3900, 1200}};
    // The narrow window has buttons and a date picker of its own, placed relative to
    // fraComandiSmall. They are counterparts of cmdFastPrec, cmdPrecedente, cmdSuccessiva,
    // cmdFastSucc and DTPicker1, so a change in how one set navigates has to reach the other as
    // well.
    ui::CommandButton cmdPrecPlus{&fraComandiSmall, "cmdPrecPlus", {60, 200, 600, 375}, "<<"};
    ui::CommandButton cmdPrec{&fraComandiSmall, "cmdPrec", {700, 200, 600, 375}, "<"};
    ui::CommandButton cmdsucc{&fraComandiSmall, "cmdsucc", {1340, 200, 600, 375}, ">"};
    ui::CommandButton cmdSuccPlus{&fraComandiSmall, "cmdSuccPlus", {1980, 200, 600, 375}, ">>"};
    ui::DatePicker DTPicker2{&fraComandiSmall, "DTPicker2", {60, 700, 1500, 315}};
    ui::CommandButton cmdConfermaSmall{&fraComandiSmall, "cmdConfermaSmall", {1620, 700, 600, 315}, "Ok"};

    // ---- Navigation
    ui::CommandButton cmdFastPrec{*this, "cmdFastPrec", {4300, 120, 600, 375}, "<<"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {4950, 120, 600, 375}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {5600, 120, 600, 375}, ">"};
    ui::CommandButton cmdFastSucc{*this, "cmdFastSucc", {6250, 120, 600, 375}, ">>"};
    ui::Slider Slider1{*this, "Slider1", {4300, 560, 3600, 400}};
    ui::DatePicker DTPicker1{*this, "DTPicker1", {4300, 1040, 1500, 315}};
    ui::CommandButton cmdConferma{*this, "cmdConferma", {5860, 1040, 600, 315}, "Ok"};
    // "Salto [n] estraz." ends before the frame at its right.
    ui::Label lblSalto{*this, "lblSalto", {6490, 1080, 420, 285}, "Salto"};
    ui::ComboBox cboSalto{*this, "cboSalto", {6930, 1040, 580, 315}};
    ui::Label lblEstraz{*this, "lblEstraz", {7530, 1080, 560, 285}, "estraz."};
    ui::Label lblDescEstrazione{*this, "lblDescEstrazione", {4300, 1440, 1200, 285}, "Estrazione n."};
    // Declaration order is not reading order on this line. From left to right it shows the caption
    // at 4300, this number at 5500, the year at 6000, "n." at 6950 and the total at 7250, which
    // ends at 8050, just before fraTipo at 8100.
    ui::Label lblNumeroAnnoEstraz{*this, "lblNumeroAnnoEstraz", {5500, 1440, 500, 285}};
    ui::Label Label2{*this, "Label2", {6950, 1440, 300, 285}, "n."};
    ui::Label lblAnnoEstrazione{*this, "lblAnnoEstrazione", {6000, 1440, 900, 285}};
    ui::Label lblTotaleEstrazioni{*this, "lblTotaleEstrazioni", {7250, 1440, 800, 285}};
    ui::Label lblGiornoEstraz{*this, "lblGiornoEstraz", {4300, 1760, 1500, 285}};
    ui::Label lblGiornoPrevisto{*this, "lblGiornoPrevisto", {5850, 1760, 1800, 285}};
    // Index 0 is the choice of all wheels and 1 to 11 are the single wheels in the order of nomi,
    // so the table needs one name for each index of the range. Buttons stand three to a row: index
    // 7, Palermo, falls in column 1 and row 2, at left 5500 and top 2960.
    ui::ControlArray<ui::CommandButton> cmdRuota{ui::Range(0, 11), [this](int i) {
        static const char* nomi[] = {"Tutte", "Bari", "Cagliari", "Firenze", "Genova", "Milano",
                                     "Napoli", "Palermo", "Roma", "Torino", "Venezia", "Nazionale"};
        return std::make_unique<ui::CommandButton>(*this, "cmdRuota", ui::Rect{4300 + 1200 * (i % 3), 2160 + 400 * (i / 3), 1150, 375}, nomi[i], i);
    }};

    // ---- Display type and its period
    ui::Frame fraTipo{*this, "fraTipo", {8100, 120, 3600, 3700}, "Tipo di visualizzazione"};
    // These buttons have empty captions; the text stands in the Label7 of the same index, 20 twips
    // lower. For index 1 the button is at 680 and its label at 700. A further display type needs
    // an entry in both arrays.
    ui::ControlArray<ui::OptionButton> optTipoVis{ui::Range(0, 2), [this](int t) {
        return std::make_unique<ui::OptionButton>(&fraTipo, "optTipoVis", ui::Rect{120, 300 + 380 * t, 300, 300}, "", t);
    }};
    ui::ControlArray<ui::Label> Label7{ui::Range(0, 2), [this](int t) {
        static const char* testi[] = {"NORMALE", "RITARDO ALLA SORTITA ", "FREQUENZA NEL PERIODO:"};
        return std::make_unique<ui::Label>(&fraTipo, "Label7", ui::Rect{450, 320 + 380 * t, 2800, 285}, testi[t], t);
    }};
    // A frame inside fraTipo, so its position counts from that frame and the controls below count
    // from this one. It ends at 1460 + 1800 = 3260, leaving room for lblSorMedia at 3300.
    ui::Frame fraPeriodo{&fraTipo, "fraPeriodo", {120, 1460, 3360, 1800}};
    // The step of 310 brings two options level with their number boxes: option 0 at 120 with
    // txtNumeroEstrazioni, option 3 at 120 + 930 = 1050 with txtCicli. A width of 900 keeps them
    // clear of those boxes, which begin at 1000. Option 2 has no box beside it and takes 3200 for
    // its long caption.
    ui::ControlArray<ui::OptionButton> optPeriodo{ui::Range(0, 3), [this](int i) {
        static const char* testi[] = {"Ultime", "Ultimo anno", "Dall'inizio dell'anno considerato", "Ultimi"};
        return std::make_unique<ui::OptionButton>(&fraPeriodo, "optPeriodo", ui::Rect{60, 120 + 310 * i, i == 2 ? 3200 : 900, 300}, testi[i], i);
    }};
    ui::TextBox txtNumeroEstrazioni{&fraPeriodo, "txtNumeroEstrazioni", {1000, 120, 500, 285}, "90"};
    ui::Label lblEstrazioniPeriodo{&fraPeriodo, "lblEstrazioniPeriodo", {1550, 140, 900, 285}, "estrazioni"};
    // Read with the caption at its right, the start value means 5 * 18 = 90 draws, the same length
    // as the 90 that txtNumeroEstrazioni starts with.
    ui::TextBox txtCicli{&fraPeriodo, "txtCicli", {1000, 1050, 500, 285}, "5"};
    ui::Label lblCicli{&fraPeriodo, "lblCicli", {1550, 1070, 1800, 285}, "cicli da 18 estraz."};
    // Two lines high: the caption is wider than the frame.
    ui::CheckBox chkConsideraAttuale{&fraPeriodo, "chkConsideraAttuale", {60, 1360, 3200, 420},
                                     "Non considerare l'estrazione attuale nelle frequenze"};
    ui::Label lblSorMedia{&fraTipo, "lblSorMedia", {120, 3300, 3000, 285}, "Sortita media: "};

    // ---- Highlight analyses
    // The right column fits the width the window opens with (15585 twips outside).
    ui::Frame fraAnalisi{*this, "fraAnalisi", {11720, 120, 3740, 5600}};
    ui::CommandButton cmdDecine{&fraAnalisi, "cmdDecine", {60, 200, 850, 375}, "Dec."};
    ui::CommandButton cmdCadenze{&fraAnalisi, "cmdCadenze", {960, 200, 850, 375}, "Cad."};
    ui::CommandButton cmdFigure{&fraAnalisi, "cmdFigure", {1860, 200, 850, 375}, "Fig."};
    ui::CommandButton cmdQuindicina{&fraAnalisi, "cmdQuindicina", {2760, 200, 850, 375}, "Quin."};
    // The ampersand follows the Windows convention for a mnemonic, which makes Alt and the digit
    // press the button. Ten buttons just fit the frame: digit 9 starts at 60 + 3240 = 3300 and
    // ends at 3640, against a width of 3740.
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(&fraAnalisi, "cmdNumero", ui::Rect{60 + 360 * d, 620, 340, 340}, "&" + std::to_string(d), d);
    }};
    ui::CommandButton cmdComplementari{&fraAnalisi, "cmdComplementari", {60, 1020, 1800, 340}, "Complementari"};
    ui::CommandButton cmdSimmetrici{&fraAnalisi, "cmdSimmetrici", {1900, 1020, 1800, 340}, "Simmetrici"};
    ui::CommandButton cmdGemelli{&fraAnalisi, "cmdGemelli", {60, 1380, 1800, 340}, "Gemelli"};
    ui::CommandButton cmdVertibili{&fraAnalisi, "cmdVertibili", {1900, 1380, 1800, 340}, "Vertibili"};
    ui::CommandButton cmdRadicali{&fraAnalisi, "cmdRadicali", {60, 1740, 1800, 340}, "Radicali"};
    ui::CommandButton cmdTerzine{&fraAnalisi, "cmdTerzine", {1900, 1740, 1800, 340}, "Terzine simm."};
    // The two buttons of the row leave their box room for its caption whole at the frame's edge.
    ui::CommandButton cmdNumeriRipetuti{&fraAnalisi, "cmdNumeriRipetuti", {60, 2100, 1500, 340}, "Numeri ripetuti"};
    ui::CommandButton cmdAmbiRipetuti{&fraAnalisi, "cmdAmbiRipetuti", {1600, 2100, 1250, 340}, "Ambi ripetuti"};
    ui::CheckBox chkNumeriAmbiIsotopi{&fraAnalisi, "chkNumeriAmbiIsotopi", {2870, 2100, 850, 340}, "isotopi"};
    ui::CommandButton cmdUsciti{&fraAnalisi, "cmdUsciti", {60, 2460, 1800, 340}, "Usciti su 90"};
    ui::CommandButton cmdNonUsciti{&fraAnalisi, "cmdNonUsciti", {1900, 2460, 1800, 340}, "Non usciti su 90"};
    ui::CommandButton cmdUscitiScorsa{&fraAnalisi, "cmdUscitiScorsa", {60, 2820, 1800, 340}, "Usciti scorsa estr."};
    ui::CommandButton cmdNonUscitiScorsa{&fraAnalisi, "cmdNonUscitiScorsa", {1900, 2820, 1800, 340}, "Non usciti scorsa estr."};
    ui::CommandButton cmd1x2{&fraAnalisi, "cmd1x2", {60, 3180, 1800, 340}, "1 - X - 2"};
    ui::CommandButton cmdPariDispari{&fraAnalisi, "cmdPariDispari", {1900, 3180, 1800, 340}, "Pari-dispari"};
    ui::CommandButton cmdSomma{&fraAnalisi, "cmdSomma", {60, 3540, 1200, 340}, "Somma --->"};
    ui::TextBox txtSomma{&fraAnalisi, "txtSomma", {1300, 3540, 450, 340}, "90"};
    ui::CheckBox chkF90{&fraAnalisi, "chkF90", {1800, 3540, 1000, 340}, "Fuori 90"};
    ui::CheckBox chkIsotopi{&fraAnalisi, "chkIsotopi", {2850, 3540, 850, 340}, "Isotopi"};
    ui::CommandButton cmdDistanza{&fraAnalisi, "cmdDistanza", {60, 3900, 1200, 340}, "Distanza -->"};
    ui::TextBox txtDistanza{&fraAnalisi, "txtDistanza", {1300, 3900, 450, 340}, "45"};
    ui::CheckBox chlIsotopiDistanza{&fraAnalisi, "chlIsotopiDistanza", {1800, 3900, 900, 340}, "Isotopi"};
    ui::CommandButton cmdRitardi{&fraAnalisi, "cmdRitardi", {60, 4260, 1800, 340}, "Ultimo ritardo =>"};
    ui::TextBox txtRitardo{&fraAnalisi, "txtRitardo", {1900, 4260, 600, 340}, "100"};
    ui::CommandButton cmdReset{&fraAnalisi, "cmdReset", {2600, 4260, 1100, 340}, "Reset"};
    ui::Label lblDescrFamiglia{&fraAnalisi, "lblDescrFamiglia", {60, 4700, 2800, 285}, "Nessuna selezione"};
    ui::Label lblNFamiglia{&fraAnalisi, "lblNFamiglia", {2900, 4700, 600, 285}};

    // ---- Ciclometria
    ui::Frame fraCiclometria{*this, "fraCiclometria", {8100, 3900, 3600, 1900}, "Ciclometria"};
    ui::CommandButton cmdCadDecFig{&fraCiclometria, "cmdCadDecFig", {60, 240, 3450, 340}, "Somme  Dec. - Cad. - Fig."};
    ui::CommandButton cmdSommeDistanze{&fraCiclometria, "cmdSommeDistanze", {60, 600, 2600, 340}, "Grafici somme distanze"};
    ui::CommandButton cmdGraficiSommeDistanzeMeltrani{&fraCiclometria, "cmdGraficiSommeDistanzeMeltrani", {2700, 600, 810, 340}, "30 estr."};
    ui::CommandButton cmdSommeUguali{&fraCiclometria, "cmdSommeUguali", {60, 960, 2600, 340}, "Somme uguali isotope"};
    ui::CommandButton cmdDistanzeUguali{&fraCiclometria, "cmdDistanzeUguali", {60, 1320, 2600, 340}, "Distanze uguali isotope"};
    // The index follows the button at the left: 0 stands at 960 beside cmdSommeUguali, 1 at 1320
    // beside cmdDistanzeUguali. The click handler receives this index and has nothing else to tell
    // sums from distances.
    ui::ControlArray<ui::CommandButton> cmdSommeDistanzeMeltrani{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(&fraCiclometria, "cmdSommeDistanzeMeltrani", ui::Rect{2700, 960 + 360 * i, 810, 340}, "30 estr.", i);
    }};

    // ---- Commands
    ui::CommandButton cmdStampa{*this, "cmdStampa", {4300, 3900, 975, 405}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5350, 3900, 975, 405}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {6400, 3900, 975, 405}, "Esci"};
    // Pressed by other windows: shows the window and redraws it.
    ui::CommandButton cmdVisualizza{*this, "cmdVisualizza", {-2000, -2000, 100, 100}, "V"};

    // ---- Find panels
    ui::Frame fraTrovaNumeri{*this, "fraTrovaNumeri", {4300, 4400, 7400, 3500}, "Trova i seguenti numeri:"};
    // The index is the Lotto number itself, laid out ten to a row. Number 47 gives column 6 and
    // row 4, so left 60 + 3360 = 3420 and top 240 + 1200 = 1440. The last column ends at 5640,
    // short of the two buttons at 5800.
    ui::ControlArray<ui::CheckBox> chkNumero{ui::Range(1, 90), [this](int n) {
        return std::make_unique<ui::CheckBox>(&fraTrovaNumeri, "chkNumero", ui::Rect{60 + 560 * ((n - 1) % 10), 240 + 300 * ((n - 1) / 10), 540, 285}, std::to_string(n), n);
    }};
    ui::CommandButton cmdOk{&fraTrovaNumeri, "cmdOk", {5800, 600, 975, 375}, "Ok"};
    ui::CommandButton cmdElimina{&fraTrovaNumeri, "cmdElimina", {5800, 1100, 975, 375}, "Elimina"};
    ui::Frame fraRiepilogoNumeri{*this, "fraRiepilogoNumeri", {11720, 5800, 3740, 2200}, "Riepilogo numeri rintracciati"};
    // Its parent is the form, not fraRiepilogoNumeri, although it is drawn within that frame's
    // area. The position is therefore in form coordinates, and moving the frame means moving the
    // list by the same amount.
    ui::ListView ListViewNumeri{*this, "ListViewNumeri", {11860, 6040, 2400, 1800}};
    ui::CommandButton cmdEliminaNumeri{&fraRiepilogoNumeri, "cmdEliminaNumeri", {2600, 1500, 975, 375}, "Elimina"};

    // The three find panels share the corner 4300, 4400 and cover one another, and the summaries
    // of sums and distances also overlap fraCiclometria. Only one find can be usable on screen at
    // a time, which is why MostraPannello takes the panel as a number.
    ui::Frame fraSomme{*this, "fraSomme", {4300, 4400, 3600, 2600}, "Trova le seguenti somme:"};
    // Position i runs through the whole find: this box, SommeCercate, txtRiepilogoSomma,
    // lblTotaleSomma and totaliSomme_ each have six entries. A different number of sums means
    // changing them all together. The distance find is built the same way.
    ui::ControlArray<ui::TextBox> txtSommaTot{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::TextBox>(&fraSomme, "txtSommaTot", ui::Rect{400, 240 + 360 * i, 500, 315}, "", i);
    }};
    ui::CheckBox chkTrovaF90{&fraSomme, "chkTrovaF90", {1500, 240, 1000, 315}, "Fuori 90"};
    ui::CommandButton cmdOkSomme{&fraSomme, "cmdOkSomme", {1500, 1200, 975, 375}, "Ok"};
    ui::CommandButton cmdEliminaSomme{&fraSomme, "cmdEliminaSomme", {1500, 1700, 975, 375}, "Elimina"};
    ui::Frame fraRiepilogoSomme{*this, "fraRiepilogoSomme", {8000, 4400, 3600, 2600}, "Riepilogo somme rintracciate"};
    ui::ControlArray<ui::TextBox> txtRiepilogoSomma{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::TextBox>(&fraRiepilogoSomme, "txtRiepilogoSomma", ui::Rect{120, 240 + 360 * i, 500, 315}, "", i);
    }};
    ui::ControlArray<ui::Label> lblTotaleSomma{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::Label>(&fraRiepilogoSomme, "lblTotaleSomma", ui::Rect{900, 240 + 360 * i, 700, 315}, "0", i);
    }};
    ui::CommandButton cmdAzzeraSomme{&fraRiepilogoSomme, "cmdAzzeraSomme", {2000, 1700, 975, 375}, "Azzera"};

    ui::Frame fraDistanze{*this, "fraDistanze", {4300, 4400, 3600, 2600}, "Trova le seguenti distanze:"};
    ui::ControlArray<ui::TextBox> txtDistanzaTot{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::TextBox>(&fraDistanze, "txtDistanzaTot", ui::Rect{400, 240 + 360 * i, 500, 315}, "", i);
    }};
    // One array serves two frames: indexes below 8 go into fraSomme, the others into fraDistanze,
    // and i % 8 gives the row in either. Index 3 lands in fraSomme at top 1320, level with
    // txtSommaTot 3; index 11 lands at the same height in fraDistanze. Modelli decides which
    // indexes exist.
    ui::ControlArray<ui::TextBox> txtModello{Modelli(), [this](int i) {
        ui::Control* contenitore = i < 8 ? static_cast<ui::Control*>(&fraSomme) : static_cast<ui::Control*>(&fraDistanze);
        return std::make_unique<ui::TextBox>(contenitore, "txtModello", ui::Rect{960, 240 + 360 * (i % 8), 400, 315}, "88", i);
    }};
    ui::CommandButton cmdOkDistanze{&fraDistanze, "cmdOkDistanze", {1500, 1200, 975, 375}, "Ok"};
    ui::CommandButton cmdEliminaDistanze{&fraDistanze, "cmdEliminaDistanze", {1500, 1700, 975, 375}, "Elimina"};
    ui::Frame fraRiepilogoDistanze{*this, "fraRiepilogoDistanze", {8000, 4400, 3600, 2600}, "Riepilogo distanze rintracciate"};
    ui::ControlArray<ui::TextBox> txtRiepilogoDistanza{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::TextBox>(&fraRiepilogoDistanze, "txtRiepilogoDistanza", ui::Rect{120, 240 + 360 * i, 500, 315}, "", i);
    }};
    ui::ControlArray<ui::Label> lblTotaleDistanza{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::Label>(&fraRiepilogoDistanze, "lblTotaleDistanza", ui::Rect{900, 240 + 360 * i, 700, 315}, "0", i);
    }};
    ui::CommandButton cmdAzzeraDistanze{&fraRiepilogoDistanze, "cmdAzzeraDistanze", {2000, 1700, 975, 375}, "Azzera"};

    // ---- Row sums
    ui::Frame fraSomma{*this, "fraSomma", {4100, 120, 1200, 5000}};
    // The rows line up with the grid: the frame's top of 120 plus 360 is 480, which is Y(0), and
    // both use a step of 400. Changing Y without changing these numbers would put the sums beside
    // the wrong rows.
    ui::ControlArray<ui::Label> Label5{ui::Range(0, 10), [this](int r) {
        return std::make_unique<ui::Label>(&fraSomma, "Label5", ui::Rect{60, 360 + 400 * r, 400, 330}, "S =", r);
    }};
    ui::ControlArray<ui::Label> lblSomma{ui::Range(0, 10), [this](int r) {
        return std::make_unique<ui::Label>(&fraSomma, "lblSomma", ui::Rect{480, 360 + 400 * r, 500, 330}, "", r);
    }};
    ui::Label lblIndice{&fraSomma, "lblIndice", {0, 0, 100, 100}};
    ui::CommandButton cmdCancella{&fraSomma, "cmdCancella", {60, 4800, 1000, 200}, "x"};
    // clang-format on

    // ---- Window state
    std::int32_t EstrazioneCorrente = 0;
    // The start value 0 agrees with cmdRuota 0 and with the starting title "Tutte le ruote".
    std::int16_t RuotaSelezionata = 0;
    std::int16_t TipoVisualizzazione = 0;
    std::int32_t TipoAnalisi = 0;
    std::int16_t SaltoEstrazioni = 10;
    common::RecordEstrazione RecordCorrente{};
    std::array<std::string, 12> TitoliRuote;
    // In the one-wheel view the rows show different draws, so EstrazioneCorrente alone cannot tell
    // which draw a row stands for; this holds one index per row.
    std::array<std::int32_t, 10> EstrazioniRighe{};
    bool MostraRiepilogo = false;
    bool VisualizzazioneInCorso = false;
    bool FinestraRistretta = false;
    std::array<std::array<int, 4>, 8> TabellaRadicali{};
    // Period of the frequency display.
    std::int32_t InizioPeriodo = 0, FinePeriodo = 0;
    double SortitaMedia = 0;
    // Finds.
    std::array<bool, 91> NumeriCercati{};
    // With 91 entries a number from 1 to 90 is its own index, as in NumeriCercati and chkNumero.
    // Number 90 uses entry 90, and entry 0 corresponds to no Lotto number.
    std::array<std::int32_t, 91> ContaNumeriTrovati{};
    bool CercaNumeriAttivo = false;
    std::array<int, 6> SommeCercate{};
    // Numbers, sums and distances each have a flag and targets of their own, so the state can hold
    // several finds at once even though their panels overlap.
    bool CercaSommeAttivo = false;
    std::array<int, 6> DistanzeCercate{};
    bool CercaDistanzeAttivo = false;

    // ---- Routines other windows and tests use
    void ConsultaEstrazioni_Visualizza();
    void ImpostaUltimaEstrazione();
    void ImpostaTipoVisualizzazione(int t);
    void TitoloAnalisi();
    void DisabilitaCifre();
    // The 55 boxes as numbers, as the window last wrote them: each text's value rounded, an
    // empty box 0.
    GrigliaConsulta Griglia() const;

private:
    // The constructor's steps: the start values, then the handlers of each part of the window.
    void ValoriIniziali();
    void CollegaNavigazione();
    void CollegaVisualizzazione();
    void CollegaAnalisi();
    void CollegaConsegne();
    void CollegaRicerche();
    // Top of a grid row in twips. Y(0) is 480 and Y(10), the Nazionale row, is 4480; Y(11) = 4880
    // is the first line under the grid, used by the view label and cmdResize.
    static int Y(int riga) { return 480 + 400 * riga; }
    // Static because the initialiser of txtModello calls it while the window is still being built,
    // before the state fields have their values.
    static std::vector<int> Modelli();

    void Form_Load();
    // ultimoRiempitore_ is shared by all browsers and owns nothing. It must not go on naming a
    // browser that has been destroyed, or the next refill asked for by the mode boxes would follow
    // a dangling pointer.
    void Form_Unload();
    void Form_Resize();
    void Errore(int passo, const char* procedura);

    // Display
    void RiempiRiga(int riga, const common::RecordEstrazione& r, int ruota);
    // Here one record feeds all eleven rows, each with another wheel. In the one-wheel view the
    // wheel stays fixed and the record changes from row to row. RiempiRiga takes row, record and
    // wheel separately, which fits both cases.
    void MostraEstrazioneTutteRuote();
    void ColoriPredefiniti(int casella);
    void MostraRitardiAllaSortita(std::int32_t d);
    void EvidenziaRitardi(std::int32_t p, std::int32_t soglia);
    // The return value is only a bool, so the bounds of the period travel through InizioPeriodo
    // and FinePeriodo. They have to be worked out before any frequency is counted.
    bool CalcolaPeriodo();
    void MostraFrequenzePeriodo();
    // The number of boxes is an argument because the views differ: eleven wheels fill 11 * 5 = 55
    // boxes, ten draws of one wheel only 50.
    void MarcaEstremi(int caselle);

    // Navigation
    void Sposta(std::int32_t nuova, bool sommeRighe);
    void cmdSuccessiva_Click(bool sommeRighe);
    // Taking the picker as an argument lets DTPicker1 of the wide layout and DTPicker2 of the
    // narrow one share the same routine.
    void Conferma(ui::DatePicker& picker, bool sommeRighe);
    void cmdRuota_Click(int i);
    void cmdResize_Click();
    void cmdStampa_Click();

    // Analyses
    void ConsultaEstrazioni_VisualizzaAnalisi();
    // Paints the link marks of the lateral-numbers window while it is linked; answers them.
    std::array<std::optional<CoppiaColori>, 55> MarcheLaterali();
    // One routine for many buttons: the caller supplies the analysis number and the text that
    // describes it, so each analysis needs a number of its own.
    void Analisi_Click(int tipo, const std::string& descrizione);
    void Classe_Click(int tipo, const std::string& descrizione, int prima, int ultima);
    void cmdSomma_Click();
    void cmdDistanza_Click();
    void cmdReset_Click();
    void cmdCadDecFig_Click();
    void AbilitaAnalisi(bool abilita);
    void ScaricaAnalisi();
    // The report window's list, the window loaded when needed; nullptr when the program has none.
    ui::ListBox* ListaAnalisi();

    // Finds and row sums
    void MostraPannello(int quale);
    void cmdOk_Click();
    void cmdOkSomme_Click();
    void cmdOkDistanze_Click();
    void AggiornaRiepilogoNumeri();
    void CalcolaSommeRighe();
    void RigaSomme_Click(int riga);
    void ColoraRicerche();

    // Hand-over
    void AggiornaSommeDistanze();
    // The argument is the control array index, 0 for the button on the sums row and 1 for the one
    // on the distances row.
    void cmdSommeDistanzeMeltrani_Click(int indice);

    // What the window last wrote where the user reads it, kept for the printout, the
    // hand-overs and the redraw's later steps: the text of each box (a number, a delay, a
    // count or an analysis mark), the analysis description and digit, the wheel title, the
    // row dates of the one-wheel view, the draw's number in its year and the draw index shown.
    void MostraCasella(int i, const std::string& testo);
    void ColoraCasella(int i, const CoppiaColori& colori);
    void MostraFamiglia(const std::string& descrizione, const std::string& cifra);
    void MostraData(int riga, const std::string& data);
    // The elements run from 0 to 54 while txtEstratto runs from 1 to 55, so a box number has to be
    // lowered by one before it is used here; 55 itself would be past the end. The same holds for
    // colori_.
    std::array<std::string, 55> caselle_{};
    std::array<CoppiaColori, 55> colori_{};
    // The start text repeats the caption of lblDescrFamiglia, as titoloRuota_ repeats that of
    // Label1. Changing one without the other would make a printout made before the first update
    // differ from the screen.
    std::string descrFamiglia_ = "Nessuna selezione", nFamiglia_;
    std::string titoloRuota_ = "Tutte le ruote";
    std::array<std::string, 10> date_{};
    std::string numeroAnno_;
    // Kept apart from EstrazioneCorrente, which is public and can be changed ahead of a redraw;
    // until that redraw the grid still shows the draw recorded here.
    std::int32_t estrazioneMostrata_ = 0;
    // The running totals of the sum and distance finds, as their labels show them.
    std::array<std::int32_t, 6> totaliSomme_{}, totaliDistanze_{};
    // The stored totals and their labels come in as arguments so that sums and distances share the
    // routine. totali is a non-const reference to the member to update, so it must be paired with
    // the labels of the same find.
    void MostraTotali(std::array<std::int32_t, 6>& totali, ui::ControlArray<ui::Label>& etichette,
                      const std::array<std::int32_t, 6>& valori);

    // False from the start, so only the instance answered by Condivisa has to be marked;
    // ECondivisa reports this flag unchanged.
    bool condivisa_ = false;
    // The browser that filled the sums and distances window last: the one its mode boxes
    // ask to fill it again, while that browser is loaded.
    static inline frmConsultaEstrazioni* ultimoRiempitore_ = nullptr;
};

} // namespace archive
