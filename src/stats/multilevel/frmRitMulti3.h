#pragma once
// "Ritardi multilivello (consecutivi)": the multilevel consecutive delays of groups of one,
// two or three numbers on each chosen wheel, each pair or triple of chosen wheels, or all
// chosen wheels pooled, one level a list; the Top 20 mode computes levels 1 to 20 in two
// passes and sums them up in the report window. Printout and text report of the ten
// visible lists.
#include "common/BarraAvanzamento.h"
#include "common/RisultatoCorsa.h"
#include "stats/multilevel/RitardiMultilivello.h"
#include "stats/multilevel/StampaRitardiMultilivello.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace common {
class Esecuzione;
}

namespace stats {

class frmRitMulti3 : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitMulti3";
    frmRitMulti3();

    // --- Wheels, end date, mode
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::ControlArray<ui::Label> Label2{ui::Range(5, 5), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label2", ui::Rect{5220, 210, 300, 255}, "al", i);
    }};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {5580, 150, 1335, 315}};
    ui::CheckBox chkTop10{*this, "chkTop10", {7080, 180, 2700, 255}, "Riepiloga i migliori 20 livelli"};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 660, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2580 + 420 * (p - 1), 600, 405, 375},
                                              std::to_string(p), p);
    }};
    ui::ComboBox cboRuoteDaElaborare{*this, "cboRuoteDaElaborare", {4800, 630, 2280, 315}};
    ui::ComboBox cboQuanti{*this, "cboQuanti", {7200, 630, 1560, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {9000, 600, 375, 375}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9420, 600, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {9840, 600, 375, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {10260, 600, 375, 375}};

    // --- The ten visible lists: 0-4 in Frame2, 5-9 in Frame1; 10-19 are the hidden work
    // lists of levels 11 to 20 of the Top 20 mode.
    ui::Frame Frame2{*this, "Frame2", {120, 1080, 17460, 4140}, "Ritardo calcolato"};
    ui::Frame Frame1{*this, "Frame1", {120, 5280, 17460, 4140}};
    ui::ControlArray<ui::Label> lblDescLivello{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblDescLivello", ui::Rect{X(i), Y(i), 660, 255}, "Livello", i);
    }};
    ui::ControlArray<ui::ComboBox> cboLivello{ui::Range(0, 19), [this](int i) {
        return std::make_unique<ui::ComboBox>(*this, "cboLivello", ui::Rect{X(i) + 720, Y(i) - 30, 780, 315}, i);
    }};
    ui::ControlArray<ui::CheckBox> chkListaAttiva{ui::Range(0, 19), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkListaAttiva", ui::Rect{X(i) + 1620, Y(i), 255, 255}, "", i);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 19), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{X(i), Y(i) + 360, 3360, 3480}, i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 9480, 17460, 255}};

    // --- Never shown
    ui::ListView ListViewOrdinamento{*this, "ListViewOrdinamento", {-20000, 0, 2000, 2000}};
    ui::ComboBox cboOrdinamento{*this, "cboOrdinamento", {-20000, 0, 2700, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {-20000, 0, 1200, 315}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {-20000, 0, 375, 375}};

    // The chosen wheels of the last AnalisiRuote: 1..11 Bari..Nazionale.
    std::array<bool, 12> RuoteScelte{};
    std::int32_t NumeroRuoteScelte = 0;
    void AnalisiRuote();
    // Empties all twenty lists and disables the print buttons.
    void CancellaListati();

    // The ten visible lists as they show, and the header of the printout and report, under the
    // levels and the heading of the calculation that filled them (read from the window only
    // while none is shown).
    ListeMultilivelloMostrate ListeMostrate() const;
    common::IntestazioneAnalisi Intestazione();

private:
    static int X(int i) { return 240 + 3480 * (i % 5); }
    static int Y(int i) { return i < 5 ? 1380 : i < 10 ? 5580 : 1380; }

    // One calculation's result, shared by the lists it fills.
    struct Passo {
        RisultatoMultilivello Risultato;
        ModoRuoteMultilivello Modo = ModoRuoteMultilivello::Una;
    };
    // What a list shows: a list of the pass's result in the order of ordine, or the row
    // of a list without results.
    struct Contenuto {
        std::shared_ptr<const Passo> passo;
        std::size_t lista = 0;
        std::vector<std::uint32_t> ordine;
        bool discendente = false;
        bool segnaposto = false;
    };
    enum class FinePasso { Completo, Fermato, Rifiutato };

    void Form_Load();
    void cmdCalcola_Click();
    // dataScelta is the end date as the user left it: the first pass moves the picker to its draw,
    // which may fall in the year before, and the second pass keeps to the date the first accepted.
    FinePasso CalcolaRitardiMultilivello(int primaLista, const std::string& dataScelta,
                                         std::shared_ptr<const Passo>& fatto, common::Esecuzione& e);
    void MostraLista(int l, const std::shared_ptr<const Passo>& passo, std::size_t lista);
    void MostraSegnaposto(int l);
    std::string Cella(int l, int riga, int colonna) const;
    bool ListaConRighe(int l) const;
    void chkListaAttiva_Click(int i);
    void chkRuota_Click(int i);
    void chkPosDet_Click();
    void ListView_ColumnClick(int i, int colonna);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    // Inputs off while a pass yields, back as they were afterwards.
    // Every control but the progress bar: inside a calculation nothing else is pressed.
    std::vector<ui::Control*> Comandi();

    std::array<Contenuto, 20> contenuti_;
    // The state the print buttons take when the calculation ends; none: as they were.
    std::optional<bool> usciteDopo_;
    // The heading and the levels of the calculation the lists show, taken as it ends.
    struct TestataLivelli {
        common::IntestazioneAnalisi Intestazione;
        std::array<std::string, 10> Livelli;
    };
    common::RisultatoCorsa<TestataLivelli> corsa_;
    common::IntestazioneAnalisi IntestazioneControlli();
};

} // namespace stats
