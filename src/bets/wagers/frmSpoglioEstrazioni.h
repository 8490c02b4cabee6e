/*
 * Lays out the window through member initialisers and holds the state its handlers share. Members
 * are built in the order declared, so each frame stands above the controls that receive its
 * address. The control arrays turn an index into a position and keep it as the control's own,
 * which lets one handler serve the whole array. Wheels are numbered 0 to 10 in the boxes,
 * indicators and tallies alike, and outcome columns 0 to 3, so the same pair of indexes reaches an
 * indicator and its count.
 */
#pragma once
// The draw-by-draw check: steps through the Lotto archive one draw at a time, marks on the
// eleven wheels the numbers followed (a selection on the board of the 90 numbers, or the
// formations of a bet file or text list) and keeps a per-wheel tally of ambi, terni,
// quaterne and cinquine.
#include "bets/wagers/SpoglioEstrazioni.h"
#include "common/RecordEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Palette.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bets {

class frmSpoglioEstrazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmSpoglioEstrazioni";
    frmSpoglioEstrazioni();

    // These colours are data as well as looks: a number is chosen when its label's background
    // equals Selezionato and free when it equals Libero. The two must stay different, and nothing
    // else may recolour the board.
    static constexpr ui::Color Selezionato = ui::Giallo, TestoSelezionato = ui::Rosso;
    static constexpr ui::Color Libero = ui::CianoChiaro, TestoLibero = ui::BluScuro;

    ui::Frame fraArchivio{*this, "fraArchivio", {120, 60, 5400, 780}, "Archivio giocate"};
    ui::CommandButton cmdApri{&fraArchivio, "cmdApri", {120, 240, 420, 420}};
    ui::CommandButton cmdChiudiArchivio{&fraArchivio, "cmdChiudiArchivio", {600, 240, 420, 420}};
    ui::Label lblNomeArchivio{&fraArchivio, "lblNomeArchivio", {1140, 300, 4100, 300}};
    ui::CheckBox chkAutomatico{*this, "chkAutomatico", {5640, 120, 3400, 300}, "Carica automaticamente le sortite"};
    ui::CheckBox chkOrdin{*this, "chkOrdin", {5640, 480, 3400, 300}, "Visualizza estrazioni ordinate"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {9120, 180, 480, 480}};

    ui::Frame fraFormazioni{*this, "fraFormazioni", {120, 900, 5400, 1100}, "Formazioni"};
    // The index is the digit itself, and the ampersand makes it the button's access key.
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(&fraFormazioni, "cmdNumero", ui::Rect{120 + 510 * d, 240, 480, 360},
                                                   "&" + std::to_string(d), d);
    }};
    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 3), [this](int k) {
        static const char* const c[] = {"&Cadenza", "&Decina", "&Figura", "&Gemelli"};
        return std::make_unique<ui::CommandButton>(&fraFormazioni, "cmdFormazione", ui::Rect{120 + 1290 * k, 660, 1200, 360},
                                                   c[k], k);
    }};

    ui::Frame fraNumeri{*this, "fraNumeri", {120, 2060, 5400, 3400}, "Numeri da ricercare"};
    // Ten numbers to a row: index 46 is number 47, in column 6 of row 4, at 120 + 520 * 6 = 3240
    // and 240 + 300 * 4 = 1440.
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int i) {
        return std::make_unique<ui::Label>(&fraNumeri, "lblTabella", ui::Rect{120 + 520 * (i % 10), 240 + 300 * (i / 10), 500, 280},
                                           std::to_string(i + 1), i);
    }};
    // Shares the board's place in the frame, so it is shown only while a list is in use.
    ui::ListBox lstArchivio{&fraNumeri, "lstArchivio", {120, 240, 5160, 2700}};
    ui::CommandButton cmdCancella{&fraNumeri, "cmdCancella", {120, 2980, 1200, 340}, "Cancella"};
    ui::Label Label5{&fraNumeri, "Label5", {3000, 3000, 1000, 300}, "Selezionati:"};
    ui::Label lblSelezionati{&fraNumeri, "lblSelezionati", {4000, 3000, 600, 300}, "0"};

    ui::Frame fraNavigazione{*this, "fraNavigazione", {5640, 900, 5400, 1500}};
    ui::CommandButton cmdFastPrec{&fraNavigazione, "cmdFastPrec", {120, 240, 480, 360}, "<<"};
    ui::CommandButton cmdPrecedente{&fraNavigazione, "cmdPrecedente", {640, 240, 480, 360}, "<"};
    ui::CommandButton cmdSuccessiva{&fraNavigazione, "cmdSuccessiva", {1160, 240, 480, 360}, ">"};
    ui::CommandButton cmdFastSucc{&fraNavigazione, "cmdFastSucc", {1680, 240, 480, 360}, ">>"};
    ui::Label lblSalto{&fraNavigazione, "Label3", {2280, 280, 500, 300}, "Salto"};
    ui::ComboBox cboSalto{&fraNavigazione, "cboSalto", {2800, 240, 800, 360}};
    ui::Label lblEstraz{&fraNavigazione, "Label4", {3640, 280, 700, 300}, "estraz."};
    // A child of the form, so its position is measured from the window although it lies over
    // fraNavigazione. It ends at 1560 + 400 = 1960, just above the frame's labels at 900 + 1100 =
    // 2000.
    ui::Slider Slider1{*this, "Slider1", {5760, 1560, 5160, 400}};
    ui::Label lblDescEstrazione{&fraNavigazione, "lblDescEstrazione", {120, 1100, 1100, 300}, "Estrazione n."};
    ui::Label lblNumeroAnnoEstraz{&fraNavigazione, "lblNumeroAnnoEstraz", {1220, 1100, 500, 300}};
    ui::Label lblAnnoEstrazione{&fraNavigazione, "lblAnnoEstrazione", {1720, 1100, 800, 300}};
    ui::Label lblGiornoEstraz{&fraNavigazione, "lblGiornoEstraz", {2520, 1100, 1200, 300}};
    // The date beside the draw's number, clear of the A T Q C headings of the outcome columns.
    ui::TextBox txtGiorno{*this, "txtGiorno", {7100, 2480, 400, 300}};
    ui::TextBox txtMese{*this, "txtMese", {7520, 2480, 400, 300}};
    ui::TextBox txtAnno{*this, "txtAnno", {7940, 2480, 700, 300}};
    ui::Label Label2{*this, "Label2", {5760, 2480, 300, 300}, "n."};
    ui::Label lblTotaleEstrazioni{*this, "lblTotaleEstrazioni", {6060, 2480, 900, 300}};

    // Numbered from 1, five to a wheel: box 13 gives w = 2 and c = 2, hence 6960 + 840 = 7800
    // across and 2900 + 600 = 3500 down. The code that fills and marks the boxes relies on the
    // same w * 5 + position rule.
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 55), [this](int i) {
        const int w = (i - 1) / 5, c = (i - 1) % 5;
        return std::make_unique<ui::TextBox>(*this, "txtEstratto", ui::Rect{6960 + 420 * c, 2900 + 300 * w, 400, 280}, "", i);
    }};
    // Each draw row by its wheel: the badges Bari to Venezia, then the word for Nazionale.
    ui::ControlArray<ui::Image> imgRuota{ui::Range(0, 9), [this](int w) {
        auto img = std::make_unique<ui::Image>(*this, "imgRuota", ui::Rect{6555, 2900 + 300 * w, 345, 280}, w);
        img->Picture = "ruota-" + std::to_string(w + 1);
        return img;
    }};
    // Row 10 falls at 2900 + 3000 = 5900, level with boxes 51 to 55.
    ui::Label lblNazionale{*this, "lblNazionale", {5760, 2900 + 300 * 10, 1140, 280}, "Nazionale"};
    ui::ControlArray<ui::Label> lblLabel{ui::Range(0, 3), [this](int k) {
        static const char* const c[] = {"A", "T", "Q", "C"};
        return std::make_unique<ui::Label>(*this, "lblLabel", ui::Rect{9120 + 300 * k, 2640, 280, 240}, c[k], k);
    }};
    ui::ControlArray<ui::Label> lblAmbo{ui::Range(0, 10), [this](int w) { return Indicatore("lblAmbo", 0, w); }};
    ui::ControlArray<ui::Label> lblterno{ui::Range(0, 10), [this](int w) { return Indicatore("lblterno", 1, w); }};
    ui::ControlArray<ui::Label> lblquaterna{ui::Range(0, 10), [this](int w) { return Indicatore("lblquaterna", 2, w); }};
    ui::ControlArray<ui::Label> lblcinquina{ui::Range(0, 10), [this](int w) { return Indicatore("lblcinquina", 3, w); }};
    // Numbered 2 to 5, so both the position and the handler subtract 2 to get the outcome column.
    ui::ControlArray<ui::CommandButton> cmdCancellaColonna{ui::Range(2, 5), [this](int k) {
        return std::make_unique<ui::CommandButton>(*this, "cmdCancellaColonna", ui::Rect{9120 + 300 * (k - 2), 6240, 280, 280},
                                                   "x", k);
    }};
    // Its background is a state that cmdCalcola tests: red lets the shown draw be counted, green
    // refuses it.
    ui::Label lblOk{*this, "lblOk", {10400, 6240, 300, 280}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {10440, 180, 480, 480}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9780, 180, 480, 480}};
    ui::ListBox lstOrdin{*this, "lstOrdin", {-3000, -3000, 100, 100}};

    // Position in the archive counted from 1; 0 means that no draw can be shown.
    std::int32_t IndiceEstrazione = 0;
    int SaltoEstrazioni = 10;
    // Index of the last formation button pressed, which decides how cmdNumero_Click reads a digit:
    // 0 cadenza, 1 decina, 2 figura, 3 gemelli.
    int ModoFormazione = 0;
    // Chooses the source each draw is checked against: TabellaFormazioni when true, the board when
    // false.
    bool ArchivioInUso = false;
    ListaFormazioni TabellaFormazioni; // the formations followed; their entries went to lstArchivio
    // One tally per wheel, the last for Nazionale. The indicators only mirror these, so both must
    // be cleared together.
    std::array<ContatoriSorte, 11> Contatori{};
    // Ordered by outcome column: ambi, terni, quaterne, cinquine.
    static constexpr std::array<ui::Color, 4> ColoriSorte{12582912, 65535, 49152, 192};

private:
    // Called while the members are still being built, so it must not read those declared further
    // down; it uses just its arguments and the form.
    std::unique_ptr<ui::Label> Indicatore(const char* nome, int colonna, int w) {
        return std::make_unique<ui::Label>(*this, nome, ui::Rect{9120 + 300 * colonna, 2900 + 300 * w, 280, 280}, "", w);
    }
    ui::Label& IndicatoreDi(int colonna, int w);

    void Form_Load();
    // Pass true only when the draw should enter the tallies; sorting and the slider pass false so
    // that looking again does not count again.
    void VisualizzaEstrazione(bool conta);
    void CaricaNumeriEstrazione();
    void AzzeraIndicatori();
    void AggiornaIndicatoriRuota(int w);
    int ContaSelezionati();
    void ImpostaUltimaEstrazione();
    void AggiornaSelezione();
    void Naviga(std::int32_t nuovo);
    void cmdApri_Click();
    void cmdChiudiArchivio_Click();
    void cmdFormazione_Click(int k);
    void cmdNumero_Click(int d);
    void cmdCancella_Click();
    void cmdCancellaColonna_Click(int k);
    void SelezionaNumero(int n, bool si);
    void ArchivioNonValido(const std::string& messaggio = "Archivio non valido !");

    // The count of numbers chosen, as lblSelezionati shows it: the check runs on it.
    void MostraSelezionati(int n);

    bool InCaricamento = false;
    // True while a draw is being shown, to stop the slider's own change from starting a second
    // showing.
    bool InAggiornamento = false;
    // The draw on screen, kept so its numbers can be repainted without another read. It is all
    // zeros until the first draw is loaded.
    common::RecordEstrazione record_{};
    // Kept in step by MostraSelezionati, sparing cmdCalcola a scan of ninety labels.
    int selezionati_ = 0;
};

} // namespace bets
