#pragma once
// The frame of the two ambata windows: wheels, positions, the formation type with its group
// labels, the period panel, the accumulating result list, and the reading of the choices
// every calculation starts from.
#include "common/BarraAvanzamento.h"
#include "common/FormazioniPersonali.h"
#include "common/RigheMostrate.h"
#include "forecast/ambata/PannelliAmbata.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace forecast {

// What the ambata windows do alike with their boxes and lists, wherever the boxes live.
// Wheel boxes that may join Nazionale to "Tutte", and the positions that chkPosDet enables.
void CollegaRuotePosizioni(ui::Form& f, ui::ControlArray<ui::CheckBox>& chkRuota, ui::CheckBox& chkPosDet);
// The groups of classic type tipo in the eleven labels (caption, tip, enabled); none for
// any other type. Answers the texts written, "" for an unused label.
std::array<std::string, 11> MostraGruppiClassici(int tipo, ui::ControlArray<ui::Label>& etichette);
// The personal formations read into formazioni, their names added to the type list, trimmed.
// False when the file is refused (common::ApriFormazioniPersonali): the window is not to open.
bool CaricaFormazioniPersonali(std::vector<common::RigaFormazione>& formazioni, ui::ComboBox& tipi);
// The loader's common part: results per run at "5", the saved position, colours, wheels
// and period, and the first formation type.
void CaricaSceltePredefinite(ui::Form& f, ElencoAmbata& elenco, ui::ComboBox& cboTipoNumeri);
// The elements of the personal formation of that name in the list view, emptied first, and
// kept beside it: a calculation takes them from there, in the list's order.
void MostraElementi(const std::vector<common::RigaFormazione>& formazioni, const std::string& nome,
                    ui::ListView& elementi, common::RigheMostrate<common::RigaFormazione>& mostrati);

// What a calculation has checked before its search.
struct SceltaAmbata {
    std::array<bool, 12> Ruote{};
    int NumeroRuote = 0;
    std::array<bool, 6> Posizioni{};
    int NumeroPosizioni = 0;
    PeriodoAmbata Periodo;
};

class FinestraAmbata : public ui::Form {
public:
    FinestraAmbata(const char* nome, bool testiCentrati, const char* titolo, const char* nomeRapporto);

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 390, 390}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2580 + 420 * (p - 1), 570, 390, 315},
                                              std::to_string(p), p);
    }};
    ui::ComboBox cboTipoNumeri{*this, "cboTipoNumeri", {4260, 990, 2280, 315}};
    // A column at the right of the result list: a group text is up to 29 characters.
    ui::Frame fraGruppi{*this, "fraGruppi", {10500, 4680, 2400, 3000}};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int g) {
        return std::make_unique<ui::Label>(&fraGruppi, "lblDescrizioneFormazione",
                                           ui::Rect{60, 15 + 270 * g, 2280, 255}, "", g);
    }};
    PannelloPeriodo Periodo;
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {6600, 3900, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7140, 3900, 495, 495}, "?"};
    ElencoAmbata Elenco;
    common::BarraAvanzamento ProgressBar1{*this, {120, 8400, 12780, 255}};

protected:
    // The loader's common part, after the window's own lists are filled.
    void CaricaFinestra();
    // The group labels of the classic type chosen in cboTipoNumeri; none for any other.
    void CaricaGruppiPredefiniti();
    // The group labels' texts as written, "" for an unused one: a calculation reads them here.
    std::array<std::string, 11> GruppiMostrati{};
    // Wheels, the two pickers, positions and the period, each refusal told by its check.
    std::optional<SceltaAmbata> LeggiScelte();
};

} // namespace forecast
