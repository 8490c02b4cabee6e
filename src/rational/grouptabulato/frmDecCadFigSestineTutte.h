/*
 * The controls declared here gather the wheels, the end date and the family; the resulting
 * tabulato is kept in tabulato_, its text lines in righe_, and one group at a time is shown in the
 * ten by ten grid. GruppoCorrente and TipoGruppo say which group that is, while typed numbers use
 * the same grid with a result of their own, scelti_. Forecast windows are followed in two separate
 * lists, one for tendencies and one for evolutions. Members are initialized in the order of their
 * declaration, so a frame must be declared before whatever stands in it.
 */
#pragma once
// The multi-wheel group tabulato: the wheels or a drawing seat, the end date with its steps, the
// family, the text tabulato and the grid of one group with its stepping and highlight, and the
// forecasts made from them (short-term tendency, probable pairings, table of sums), the text
// report and the printout.
#include "common/BarraAvanzamento.h"
#include "common/modRazionale.h"
#include "common/RecordEstrazione.h"
#include "rational/books/Tabellina.h"
#include "rational/followup/FinestreRisultato.h"
#include "rational/grouptabulato/NumeriScelti.h"
#include "rational/grouptabulato/TabulatoGruppi.h"
#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rational::tabulatogruppi {

// The lambdas that build the control arrays capture this, and the controls receive a reference to
// the window or a pointer to one of its frames. An instance must therefore stay where it was
// constructed: the lambdas of a copied or moved one would still point at the first.
class frmDecCadFigSestineTutte : public ui::Form {
public:
    static constexpr const char* FormName = "frmDecCadFigSestineTutte";
    frmDecCadFigSestineTutte();

    // The indexes run against the order on screen: 1 is the upper frame with the search
    // parameters, 0 the lower one with the results. The later members evaluate &Frame1[1] while
    // they are being initialized, so this array has to stay ahead of them.
    ui::ControlArray<ui::Frame> Frame1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Frame>(*this, "Frame1", i == 1 ? ui::Rect{120, 60, 8900, 2700} : ui::Rect{120, 2820, 8900, 6600},
                                           i == 1 ? "Parametri di ricerca" : "Risultato elaborazione", i);
    }};
    // A step of 450 with boxes 435 wide leaves a gap of 15. The last box, index 11, starts at 5070
    // and ends at 5505, just short of the seat buttons that begin at 5640.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1[1], "chkRuota", ui::Rect{120 + 450 * i, 240, 435, 435}, "", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdSede{ui::Range(0, 2), [this](int i) {
        // The table is indexed with i directly, so it needs one text for each index of the range:
        // a further button takes both a wider range and a further entry.
        static const char* const testi[] = {"Sede estraz. di Roma", "Sede estraz. di Milano", "Sede estraz. di Napoli"};
        return std::make_unique<ui::CommandButton>(&Frame1[1], "cmdSede", ui::Rect{5640 + 1080 * i, 240, 1050, 435}, testi[i], i);
    }};
    ui::TextBox txtNumeroVolte{&Frame1[1], "txtNumeroVolte", {2700, 780, 500, 285}, "27"};
    ui::TextBox txtDataFine{&Frame1[1], "txtDataFine", {4500, 780, 1100, 285}};
    ui::CommandButton cmdDataPrec{&Frame1[1], "cmdDataPrec", {5650, 780, 300, 285}, "<"};
    ui::CommandButton cmdDataSucc{&Frame1[1], "cmdDataSucc", {6000, 780, 300, 285}, ">"};
    ui::TextBox txtDataInizio{&Frame1[1], "txtDataInizio", {6900, 780, 1100, 285}};
    // The two labels and the boxes between them read as one sentence: "Ricerca del primo sortito
    // per" 27 "volte fino al" and then the end date. Their positions are therefore tied to those
    // of txtNumeroVolte and txtDataFine.
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        static const char* const testi[] = {"Ricerca del primo sortito  per ", "volte fino al"};
        static const ui::Rect posti[] = {{120, 810, 2500, 255}, {3300, 810, 1150, 255}};
        return std::make_unique<ui::Label>(&Frame1[1], "Label1", posti[i], testi[i], i);
    }};
    ui::CheckBox chkTipoAnalisi{&Frame1[1], "chkTipoAnalisi", {120, 1170, 5000, 255}, "Analisi anche della estrazione zero e delle precedenti"};
    ui::Frame fraColpi{&Frame1[1], "fraColpi", {120, 1500, 6300, 540}, "Limite colpi"};
    ui::Label Label6{&fraColpi, "Label6", {120, 220, 600, 255}, "Entro il:"};
    // The captions come from a table in common, which must have at least four entries; index i of
    // the button is also the index of its text there.
    ui::ControlArray<ui::OptionButton> optColpi{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraColpi, "optColpi", ui::Rect{780 + 1350 * i, 200, 1300, 255}, common::TestiLimiteColpi[i], i);
    }};
    // The caption is the bare index, 0 to 15. For these values i % 16 is i itself, so the boxes
    // form a single row: the last starts at 8220 and ends at 8740, inside the frame's width of
    // 8900.
    ui::ControlArray<ui::CheckBox> chkDecina{ui::Range(0, 15), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1[1], "chkDecina", ui::Rect{120 + 540 * (i % 16), 2160, 520, 255},
                                              std::to_string(i), i);
    }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {9240, 60, 900, 420}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {10200, 60, 600, 420}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10860, 60, 600, 420}};
    ui::ControlArray<ui::OptionButton> optTipo{ui::Range(0, 3), [this](int i) {
        static const char* const testi[] = {"Decine", "Cadenze", "Figure", "Sestine Lumira"};
        return std::make_unique<ui::OptionButton>(*this, "optTipo", ui::Rect{9240 + 1100 * i, 600, i == 3 ? 1500 : 1080, 255}, testi[i], i);
    }};
    // The headings, the typed-number boxes and the totals are placed around this grid with
    // coordinates of their own, repeating its left edge 9675, its top 4320 and its row step 360.
    // Moving or resizing the grid means changing lblEtic, txtEtic and lblTotaleTabella too.
    ui::LabelGrid lblTabella{*this, "lblTabella", {9675, 4320, 3990, 3600}, 10, 10, 0, 400, 360};
    // Indexes 0 to 9 are the column headings above the grid, 10 to 19 the row headings on its
    // left. Index 13, for example, is the fourth row: top 4320 + 360 * 3 = 5400.
    ui::ControlArray<ui::Label> lblEtic{ui::Range(0, 19), [this](int i) {
        static const int x[] = {9675, 10080, 10470, 10875, 11280, 11670, 12075, 12480, 12870, 13275};
        const ui::Rect r = i < 10 ? ui::Rect{x[i], 3960, 375, 375} : ui::Rect{9240, 4320 + 360 * (i - 10), 375, 375};
        auto l = std::make_unique<ui::Label>(*this, "lblEtic", r, "", i);
        l->Alignment = 2;
        return l;
    }};
    // It is constructed from lblEtic, so it must stay declared after that array.
    libri::IntestazioniGriglia Etichette{lblEtic}; // the headings lblEtic shows, as written
    ui::Label lblDescrizioneDecina{*this, "lblDescrizioneDecina", {10065, 3435, 3105, 375}, "Decina  1"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {13300, 3450, 300, 345}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {13650, 3450, 300, 345}, ">"};
    ui::Frame Frame3{*this, "Frame3", {9240, 7980, 4800, 660}, ""};
    ui::ControlArray<ui::OptionButton> optEvidenzia{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&Frame3, "optEvidenzia", ui::Rect{120, 100 + 270 * i, 4500, 255},
                                                  i == 0 ? "Evidenzia i valori più alti in orizzontale"
                                                         : "Evidenzia i valori più alti in verticale",
                                                  i);
    }};
    ui::Frame Frame2{*this, "Frame2", {9240, 960, 5800, 1400}, "Tendenza a breve delle decine"};
    ui::CommandButton cmdTendenzaBreve{&Frame2, "cmdTendenzaBreve", {120, 240, 1500, 315}, "Tendenza a breve"};
    ui::ComboBox cboPercentuale{&Frame2, "cboPercentuale", {4700, 240, 800, 315}};
    ui::CheckBox chkLaterali{&Frame2, "chkLaterali", {120, 640, 5500, 255}, "Cerca anche i laterali dei numeri segnalati nel tabulato"};
    ui::CommandButton Command1{&Frame2, "Command1", {120, 960, 400, 315}};
    ui::CommandButton cmdProbabiliAbbinamenti{*this, "cmdProbabiliAbbinamenti", {9240, 8700, 1800, 375}, "Abbinamenti probabili"};
    ui::CommandButton cmdCancellaAbbinamenti{*this, "cmdCancellaAbbinamenti", {11100, 8700, 400, 375}};
    ui::CommandButton cmdTabellina{*this, "cmdTabellina", {11600, 8700, 400, 375}, "S"};
    ui::CommandButton cmdEvoluzione{*this, "cmdEvoluzione", {12100, 8700, 1200, 375}, "Evoluzione"};
    ui::CommandButton cmdCancellaEvoluzioni{*this, "cmdCancellaEvoluzioni", {13400, 8700, 400, 375}};
    ui::CommandButton cmdProbabilitaGenerali{*this, "cmdProbabilitaGenerali", {9240, 9120, 1900, 315}, "Sfaldamento di ogni n."};
    ui::CommandButton cmdRicercaSfaldamenti{*this, "cmdRicercaSfaldamenti", {11200, 9120, 1600, 315}, "Ricerca sfaldamenti"};
    // Together with the two text boxes, Label3 to Label5 read as a sentence: "entro" 3 "colpi dopo
    // le ultime" 2 "sortite".
    ui::Label Label3{*this, "Label3", {12860, 9150, 450, 255}, "entro"};
    ui::Label Label4{*this, "Label4", {13700, 9150, 1500, 255}, "colpi dopo le ultime"};
    ui::Label Label5{*this, "Label5", {15600, 9150, 600, 255}, "sortite"};
    ui::TextBox txtColpi{*this, "txtColpi", {13320, 9120, 360, 285}, "3"};
    ui::TextBox txtSortite{*this, "txtSortite", {15220, 9120, 360, 285}, "2"};
    ui::CommandButton cmdCancellaElenco{*this, "cmdCancellaElenco", {16260, 9120, 400, 315}};
    ui::CommandButton cmdSfaldamentiInSede{*this, "cmdSfaldamentiInSede", {14100, 8280, 2600, 375}, "Sfaldamenti stessa sede estraz."};
    // This frame covers exactly the place of ListView1: the list stands at 120, 240 inside
    // Frame1[0], which itself starts at 120, 2820, and that gives 240, 3060 with the same size
    // 8640 by 6240. The two share one area of the window, so only one of them can be in view there
    // at a time.
    ui::Frame fraSfaldamenti{*this, "fraSfaldamenti", {240, 3060, 8640, 6240}, "Sfaldamenti nella stessa sede estrazionale"};
    ui::Label lblSpia{&fraSfaldamenti, "lblSpia", {120, 300, 500, 255}, "Spia"};
    ui::Label lblSegnalati{&fraSfaldamenti, "lblSegnalati", {1700, 300, 1600, 255}, "Numeri segnalati"};
    ui::ComboBox cboNumero{&fraSfaldamenti, "cboNumero", {660, 270, 800, 315}};
    ui::ControlArray<ui::Label> lblNumeroSegnalato{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::Label>(&fraSfaldamenti, "lblNumeroSegnalato", ui::Rect{3300 + 700 * i, 300, 360, 255}, "", i);
    }};
    // Each box stands directly to the right of the number label with the same index: both use the
    // step of 700, and the box starts 360 further on, which is the label's width.
    ui::ControlArray<ui::CheckBox> chkSegnalato{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraSfaldamenti, "chkSegnalato", ui::Rect{3660 + 700 * i, 300, 255, 255}, "", i);
    }};
    ui::Label lblDescrizioneRuote{&fraSfaldamenti, "lblDescrizioneRuote", {120, 720, 5000, 255}};
    ui::ControlArray<ui::Label> lblSiglaRuota{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::Label>(&fraSfaldamenti, "lblSiglaRuota", ui::Rect{120, 1080 + 280 * i, 500, 255}, "", i);
    }};
    // Four rows of six, filled row by row: the column is i % 6, under the signalled number of that
    // index, and the row is i / 6, level with the wheel label of that index. Index 8 is column 2,
    // row 1, so left 4700 and top 1360.
    ui::ControlArray<ui::Label> lblTotale{ui::Range(0, 23), [this](int i) {
        return std::make_unique<ui::Label>(&fraSfaldamenti, "lblTotale",
                                           ui::Rect{3300 + 700 * (i % 6), 1080 + 280 * (i / 6), 360, 255}, "", i);
    }};
    ui::ListView lvSfaldamenti{&fraSfaldamenti, "lvSfaldamenti", {120, 2280, 8400, 3360}};
    ui::CommandButton cmdTrovaSfaldamenti{&fraSfaldamenti, "cmdTrovaSfaldamenti", {6000, 5760, 1200, 375}, "Elabora"};
    ui::CommandButton cmdOkSfaldamenti{&fraSfaldamenti, "cmdOkSfaldamenti", {7300, 5760, 1200, 375}, "Esci"};
    ui::CheckBox chkInputNumeri{*this, "chkInputNumeri", {13400, 3060, 1700, 255}, "Input n. a scelta"};
    // These boxes lie exactly over the row headings lblEtic 10 to 19 and start hidden. Their
    // visibility is also state: NumeriSceltiAttivi reads it from the first box, so the ten should
    // be shown and hidden together.
    ui::ControlArray<ui::TextBox> txtEtic{ui::Range(0, 9), [this](int i) {
        auto t = std::make_unique<ui::TextBox>(*this, "txtEtic", ui::Rect{9240, 4320 + 360 * i, 375, 375}, "", i);
        t->MaxLength = 2;
        t->Alignment = ui::vbCenter;
        t->SetVisible(false);
        return t;
    }};
    // This array counts from 1, while the headings count from 0. Totals 1 to 10 stand under the
    // columns and 11 to 20 to the right of the rows: total 12 has its top at 4320 + 360 = 4680,
    // level with lblEtic 11.
    ui::ControlArray<ui::Label> lblTotaleTabella{ui::Range(1, 20), [this](int i) {
        static const int x[] = {9675, 10080, 10470, 10875, 11280, 11670, 12075, 12480, 12870, 13275};
        const ui::Rect r = i <= 10 ? ui::Rect{x[i - 1], 7920, 390, 300} : ui::Rect{13680, 4320 + 360 * (i - 11), 390, 300};
        auto l = std::make_unique<ui::Label>(*this, "lblTotaleTabella", r, "0", i);
        l->Alignment = 2;
        l->SetVisible(false);
        return l;
    }};
    ui::ListView ListView1{&Frame1[0], "ListView1", {120, 240, 8640, 6240}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 9480, 14900, 255}};

    // What the last wheel click left: the wheel text of headings and result windows, the only
    // wheel ticked (0 for several) and the count of wheels (0 stops a calculation).
    std::string DescrizioneRuote;
    int RuotaSingola = 0;
    int NumeroRuote = 0;
    // The group the grid shows: window state, from which the headings are written.
    int GruppoCorrente = 1;
    // The starting pair, group 1 of the Decine, agrees with the "Decina  1" that
    // lblDescrizioneDecina and descrizione_ start with; a change to one start value has to reach
    // the others.
    Famiglia TipoGruppo = Famiglia::Decine;

    // Null while no tabulato is held. The pointer leads into the optional itself, so it must not
    // be kept across a new calculation or a reset, nor beyond the life of the window.
    const TabulatoGruppi* Tabulato() const { return tabulato_ ? &*tabulato_ : nullptr; }
    // The tendency windows still open.
    std::vector<ui::Form*> FinestreAperte() { return finestre_.Aperte(); }
    // The evolution windows still open.
    std::vector<ui::Form*> FinestreEvoluzione() { return evoluzioni_.Aperte(); }

    void cmdCalcola_Click();
    void AzzeraTabulato();
    void MostraGruppo(int g, Famiglia f);

private:
    // The constructor's steps: the start values, then the handlers of each part of the window.
    void ValoriIniziali();
    void CollegaParametri();
    void CollegaPrevisioni();
    void CollegaSfaldamentiInSede();
    void CollegaNumeriScelti();
    void Form_Load();
    void chkRuota_Click(int indice);
    void LeggiRuote();
    void cmdSede_Click(int indice);
    void SpostaFine(int passo);
    void SpostaGruppo(int passo);
    void optTipo_Click(int indice);
    void cmdTendenzaBreve_Click();
    void cmdProbabiliAbbinamenti_Click();
    void cmdTabellina_Click();
    void cmdEvoluzione_Click();
    bool InizioSfaldamenti();
    void cmdProbabilitaGenerali_Click();
    void cmdRicercaSfaldamenti_Click();
    void ApriSfaldamentiInSede();
    void CaricaNumeriSegnalati();
    void cmdTrovaSfaldamenti_Click();
    // The mode has no flag of its own; hiding or showing the first box of txtEtic is what switches
    // it.
    bool NumeriSceltiAttivi() const { return txtEtic[0].Visible(); }
    void CaricaGruppoInput();
    void CalcolaNumeriInput();
    void MostraNumeriInput(bool verticale);
    // The grid's captions and highlight, as a display of a group or of the typed numbers gives them.
    void DipingiGriglia(const std::array<std::string, 100>& celle, const std::array<bool, 100>& evidenziate);
    void cmdPrintToFile_Click();
    void cmdStampa_Click();
    Famiglia FamigliaScelta() const;
    int LimiteColpi() const;
    const SorgenteTabulato& Sorgente();

    bool bloccoRuote_ = false;
    // Empty until a result for the typed numbers is stored, so it has to be tested before it is
    // read.
    std::optional<RisultatoScelti> scelti_;
    std::vector<int> ruoteSede_; // the seat of the spy wheel, as the frame was last opened
    std::optional<TabulatoGruppi> tabulato_;
    std::vector<std::string> righe_; // the text tabulato, as the list and the report show it
    GrigliaGruppo griglia_;
    // Owned by the window and null at the start.
    std::unique_ptr<SorgenteTabulato> sorgente_;
    seguito::FinestreRisultato finestre_, evoluzioni_;
    std::string descrizione_ = "Decina  1";   // the group's description shown over the grid
    // One entry for each of the six lblNumeroSegnalato labels, with the same index.
    std::array<std::string, 6> segnalati_;   // the same-seat panel's signalled numbers, as shown
};

} // namespace rational::tabulatogruppi
