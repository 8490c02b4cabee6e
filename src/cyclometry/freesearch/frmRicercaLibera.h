/*
 * Lays out one window class whose controls are all members, then derives four thin classes that
 * fix only its form name and wheel count. Default member initialisers describe the controls, so
 * declaration order is also construction order: the form base comes first, then each frame ahead
 * of the controls placed in it. The numbers to search and the options are gathered by const
 * readers, the combinations found are handed over as a vector of wheel sets, and the wheels of the
 * one picked stay in the window. Draw position and board belong to each window, while the formula
 * list is held through a shared pointer.
 */
#pragma once
// The free searches over one to four wheels: a draw of the archive on the board, the
// numbers to search spread over its wheels, the ambata of a combination with its
// companions and its outcomes, the stored formulas, their verification on the draw
// shown and the period report. One window design, built with the wheel count.
#include "cyclometry/shared/ArchivioFormule.h"
#include "cyclometry/shared/InsiemiRuote.h"
#include "cyclometry/shared/TavolaEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cyclometry {

// The control factories below capture this, so a window has to stay at the address where it was
// built; moving one would leave them pointing at the old object.
class FinestraRicercaLibera : public ui::Form {
public:
    FinestraRicercaLibera(const char* nome, int ruote);
    // Const, so the wheel count is settled at construction. It is the first member declared, which
    // means it already has its value when the initialisers of the controls run.
    const int Ruote;

    // Indices start at 1 and fill the board row by row, five to a row, hence the e - 1 in both
    // terms. Box 8 gives 7 % 5 = 2 and 7 / 5 = 1, so it sits at left 1980, top 945. Box 55 ends
    // the eleventh row, at top 4050.
    ui::ControlArray<ui::TextBox> txtEstratto{
        ui::Range(1, 55), [this](int e) {
            // The rectangle is spelled ui::Rect because make_unique cannot deduce a type from bare
            // braces; the plain members further down can leave it out.
            return std::make_unique<ui::TextBox>(
                *this, "txtEstratto", ui::Rect{1080 + 450 * ((e - 1) % 5), 600 + 345 * ((e - 1) / 5), 420, 315}, "", e);
        }};
    ui::ControlArray<ui::Image> imgRuota{
        ui::Range(0, 9), [this](int i) {
            // The wheel's name badge: Bari on row 0 to Venezia on row 9.
            auto img = std::make_unique<ui::Image>(*this, "imgRuota", ui::Rect{120, 600 + 345 * i, 420, 315}, i);
            // The index counts from 0 but the picture names from 1: badge 9 loads ruota-10.
            img->Picture = "ruota-" + std::to_string(i + 1);
            return img;
        }};
    // The badges cover ten rows, the last at top 3705; this label names the eleventh row of boxes
    // instead.
    ui::Label lblNazionale{*this, "lblNazionale", {120, 4080, 900, 255}, "Nazionale"};
    ui::Label lblDataEstrazione{*this, "lblDataEstrazione", {120, 180, 1300, 255}, "28/12/2008"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {1500, 120, 495, 375}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {2050, 120, 495, 375}, ">"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {2600, 120, 1200, 315}};
    ui::CheckBox chkScorri{*this, "chkScorri", {120, 4500, 1600, 255}, "Scorri estr."};
    ui::CheckBox chkIsotopi{*this, "chkIsotopi", {120, 4800, 2400, 255}, "Solo numeri isotopi"};
    ui::CheckBox chkConsecutive{*this, "chkConsecutive", {120, 5100, 2400, 255}, "Solo ruote consecutive"};
    ui::CommandButton cmdVerifica{*this, "cmdVerifica", {120, 5460, 2700, 375}, "Verifica formule in archivio"};

    ui::ControlArray<ui::Label> Label1{
        ui::Range(0, 1), [this](int i) {
            // Indexed directly by i, so the range and this table must grow together or the read
            // runs past its end.
            static const char* const testi[] = {"Numeri da ricercare", "Numeri da mettere in gioco"};
            return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{3500, 120 + 1500 * i, 2800, 255}, testi[i], i);
        }};
    // Starts at 1, unlike txtAmbata, which starts at 0. The fourth box ends at 5360 and the clear
    // button begins at 5450, so a fifth, at 5420, would overlap it.
    ui::ControlArray<ui::TextBox> txtDistanza{ui::Range(1, 4), [this](int i) {
                                                  return std::make_unique<ui::TextBox>(
                                                      *this, "txtDistanza",
                                                      ui::Rect{3500 + 480 * (i - 1), 420, 420, 315}, "", i);
                                              }};
    ui::CommandButton cmdCancellaNumeriDaCercare{*this, "cmdCancellaNumeriDaCercare", {5450, 390, 495, 375}};
    ui::Label lblNumeri{*this, "lblNumeri", {3500, 840, 2400, 255}, "Numeri da giocare"};
    // The sixth box, index 5, ends at 6320, just short of the clear button at 6400.
    ui::ControlArray<ui::TextBox> txtAmbata{
        ui::Range(0, 5), [this](int i) {
            return std::make_unique<ui::TextBox>(*this, "txtAmbata", ui::Rect{3500 + 480 * i, 1140, 420, 315}, "", i);
        }};
    ui::CommandButton cmdCancellaNumeri{*this, "cmdCancellaNumeri", {6400, 1110, 495, 375}};
    ui::ControlArray<ui::Label> lblNumInGioco{ui::Range(1, 4), [this](int i) {
                                                  // The range starts at 1 and the table at 0, hence
                                                  // testi[i - 1]: label 3 reads +10.
                                                  static const char* const testi[] = {"+1", "-1", "+10", "-10"};
                                                  return std::make_unique<ui::Label>(
                                                      *this, "lblNumInGioco",
                                                      ui::Rect{3500 + 780 * (i - 1), 1950, 480, 255}, testi[i - 1], i);
                                              }};
    // Each spinner shares its index with a label of lblNumInGioco and starts where that label
    // ends. For index 3 the label runs from 5060 to 5540 and the spinner begins at 5540, so the
    // 780 step must stay equal in both arrays.
    ui::ControlArray<ui::UpDown> UpDown{
        ui::Range(1, 4), [this](int i) {
            return std::make_unique<ui::UpDown>(*this, "UpDown", ui::Rect{3980 + 780 * (i - 1), 1920, 255, 315}, i);
        }};
    ui::CheckBox chkAbilitazione{*this, "chkAbilitazione", {6650, 1950, 255, 255}};
    ui::Label Label2{*this, "Label2", {3500, 2400, 2400, 255}, "Combinazioni trovate"};
    ui::ListView ListView1{*this, "ListView1", {3500, 2700, 2600, 1800}};
    // Starts empty, so check its size before indexing. The vector owns the labels through
    // pointers, and a label keeps its address when the vector grows.
    std::vector<std::unique_ptr<ui::Label>> lblR; // lblR1 .. lblR2 or lblR4
    ui::Label lblCheckAmbata{*this, "lblCheckAmbata", {3500, 4560, 4000, 255}};
    ui::ControlArray<ui::Label> Label3{ui::Range(0, 0), [this](int i) {
                                           return std::make_unique<ui::Label>(*this, "Label3",
                                                                              ui::Rect{3500, 4920, 1700, 255},
                                                                              "Controllo esiti nei", i);
                                       }};
    ui::Label lblColpi{*this, "lblColpi", {5250, 4920, 400, 255}, "9"};
    ui::UpDown UpDown1{*this, "UpDown1", {5650, 4890, 255, 315}};
    ui::ComboBox cboSuccPrec{*this, "cboSuccPrec", {6000, 4890, 1600, 315}};
    ui::CommandButton cmdControlla{*this, "cmdControlla", {3500, 5280, 1800, 375}, "Controlla esiti"};
    ui::ListBox lstRisultati{*this, "lstRisultati", {3500, 5760, 4100, 1500}};
    ui::Label lblVincite{*this, "lblVincite", {3500, 7320, 4100, 255}};

    // Declared ahead of its children, which take its address as parent; members are destroyed in
    // reverse, so the children also go first.
    ui::Frame fraMemorizzazione{*this, "fraMemorizzazione", {7800, 120, 5400, 780}, "Memorizzazione"};
    ui::Label Label4{&fraMemorizzazione, "Label4", {120, 330, 700, 255}, "Gruppo"};
    ui::TextBox txtNomeGruppo{&fraMemorizzazione, "txtNomeGruppo", {850, 300, 2500, 315}};
    ui::CommandButton cmdAggiungi{&fraMemorizzazione, "cmdAggiungi", {3450, 270, 1800, 375}, "Aggiungi formula"};
    ui::Frame Frame2{*this, "Frame2", {7800, 1020, 5400, 3480}};
    // Its parent is the form, not Frame2, so its position is in form coordinates chosen to fall
    // inside the frame. Moving Frame2 means moving this list too, and the same holds for ListView3
    // and Frame3.
    ui::ListView ListView2{*this, "ListView2", {7920, 1320, 5160, 2460}};
    ui::Label lblTotFormule{&Frame2, "lblTotFormule", {120, 2940, 2600, 255}};
    ui::CheckBox chkGruppo{&Frame2, "chkGruppo", {2800, 2940, 1000, 255}, "Gruppo"};
    ui::CommandButton cmdSalva{&Frame2, "cmdSalva", {3800, 2880, 495, 435}};
    ui::CommandButton cmdStampa{&Frame2, "cmdStampa", {4300, 2880, 495, 435}};
    ui::CommandButton cmdCancellaElenco{&Frame2, "cmdCancellaElenco", {4800, 2880, 495, 435}};
    ui::Frame Frame3{*this, "Frame3", {7800, 4620, 5400, 2160}, "Formule presenti nell'estrazione"};
    ui::ListView ListView3{*this, "ListView3", {7920, 4920, 5160, 1740}};
    ui::CommandButton cmdReport{*this, "cmdReport", {7800, 6900, 2200, 375}, "Report statistico"};

    // The window's state.
    std::int32_t IndiceEstrazione = 0;
    bool FermaScorrimento = false;
    bool AbilitazioneCompagni = false;
    TavolaEstrazione Tavola;
    // A window with no list attached reports no changes; the null test comes first so that the
    // pointer is not followed when empty.
    bool ElencoModificato() const { return elenco_ && elenco_->Modificato(); }

    void MostraEstrazione();
    void PulisciEsiti();
    void CercaCombinazioni();
    void VerificaFormule();

private:
    void Form_Load();
    // The argument is a reference, so the handler can pass its answer back to the caller.
    void Form_QueryUnload(int& cancel);
    void Form_Unload();
    void Scorri(int direzione);
    void MostraCombinazioni(const std::vector<InsiemeRuote>& trovate);
    void ListView1_ItemClick(int indice);
    void cmdControlla_Click();
    void ListView3_ItemClick(int indice);
    void cmdAggiungi_Click();
    void ListView2_DblClick();
    void cmdCancellaElenco_Click();
    // Returns a result, unlike the other click handlers, so code that calls it directly can act on
    // the outcome.
    bool cmdSalva_Click();
    void cmdStampa_Click();
    void cmdReport_Click();
    void UpDown_Change(int indice);
    void PulisciControllo();
    // The numbers to search and to play emptied, in black.
    void SvuotaNumeri();
    // The list of the formula archive shown again when another window changed it.
    void AggiornaElenco(bool sempre = false);
    std::vector<int> NumeriDaCercare() const;
    OpzioniInsiemi Opzioni() const;

    // Null until a list is attached, and the list lives as long as some holder keeps it.
    std::shared_ptr<ElencoFormule> elenco_;
    // Kept per window and not in the list, so two windows sharing one list can each record a
    // different version as shown.
    std::uint64_t versioneMostrata_ = 0;
    std::vector<int> ruote_; // the wheels of the combination picked, as lblR shows them (0 for none)
};

class frmRicercaLiberaDoppia : public FinestraRicercaLibera {
public:
    // A compile-time constant, so it can be passed to the base constructor before the derived
    // object exists.
    static constexpr const char* FormName = "frmRicercaLiberaDoppia";
    frmRicercaLiberaDoppia() : FinestraRicercaLibera(FormName, 2) {}
};

class frmRicercaLiberaQuattro : public FinestraRicercaLibera {
public:
    static constexpr const char* FormName = "frmRicercaLiberaQuattro";
    frmRicercaLiberaQuattro() : FinestraRicercaLibera(FormName, 4) {}
};

class frmRicercaLiberaTre : public FinestraRicercaLibera {
public:
    static constexpr const char* FormName = "frmRicercaLiberaTre";
    frmRicercaLiberaTre() : FinestraRicercaLibera(FormName, 3) {}
};

// The single-wheel search keeps a formula list of its own.
class frmRicercaLiberaSingola : public FinestraRicercaLibera {
public:
    static constexpr const char* FormName = "frmRicercaLiberaSingola";
    frmRicercaLiberaSingola() : FinestraRicercaLibera(FormName, 1) {}
};

} // namespace cyclometry
