#pragma once
// " Visualizzazione estrazioni": the reference draw and the nine before it on one wheel (or
// the SuperEnalotto sestine), with the numbers paired with the clicked one marked. A new
// viewer opens for every click on a pairing list; it shares the recent-draw flags of the
// window that opened it. One window for both games: the numbers of a row are five or six.
#include "forecast/pairingsearch/EstrazioniScelte.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace forecast::pairingsearch {

class FinestraEstrazScelte : public ui::Form {
public:
    FinestraEstrazScelte(const char* nome, int quanti);
    const int Quanti; // numbers in a row: 5 on a Lotto wheel, 6 in the SuperEnalotto

    static int Alto(int k) { return 3180 - 286 * k; }

    ui::Label Label{*this, "Label", {120, 120, 400, 285}, "N."};
    ui::Label lblNumero{*this, "lblNumero", {560, 120, 600, 285}};
    ui::ControlArray<ui::CheckBox> chkQuale{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::CheckBox>(*this, "chkQuale", ui::Rect{120, Alto(k), 255, 255}, "", k);
    }};
    ui::ControlArray<ui::Label> Label11{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::Label>(*this, "Label11", ui::Rect{420, Alto(k), 400, 255},
                                           k == 0 ? std::string("  0") : "- " + std::to_string(k), k);
    }};
    ui::ControlArray<ui::Label> Label5{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::Label>(*this, "Label5", ui::Rect{840, Alto(k), 400, 255}, "-->", k);
    }};
    ui::ControlArray<ui::Label> lblNumeroEst{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::Label>(*this, "lblNumeroEst", ui::Rect{1260, Alto(k), 500, 255}, "", k);
    }};
    ui::ControlArray<ui::Label> lblDataEst{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::Label>(*this, "lblDataEst", ui::Rect{1800, Alto(k), 1150, 255}, "", k);
    }};
    ui::ControlArray<ui::Label> lblEstratto{ui::Range(1, 10 * Quanti), [this](int i) {
        const int k = (i - 1) / Quanti, j = (i - 1) % Quanti;
        return std::make_unique<ui::Label>(*this, "lblEstratto", ui::Rect{3000 + 540 * j, Alto(k), 500, 255}, "", i);
    }};
    ui::Label lblNumeroEstrazione{*this, "lblNumeroEstrazione", {3000, 120, 800, 255}};
    ui::Label lblNumeroRuota{*this, "lblNumeroRuota", {3900, 120, 500, 255}};
    ui::CommandButton cmdRefresh{*this, "cmdRefresh", {120, 3600, 1500, 375}, "Ricarica"};
    ui::CommandButton cmdChudi{*this, "cmdChudi", {1740, 3600, 1500, 375}, "Chiudi"};
    ui::CommandButton cmdExcel{*this, "cmdExcel", {3360, 3600, 1500, 375}, ".CSV"};

    // Fills the viewer for the clicked row: its number and pair text, the wheel shown (none
    // in the SuperEnalotto) and the reference draw, and the flags it shares with the window
    // that opened it.
    void Apri(const std::string& numero, const std::string& abbinamenti, int ruota, std::int32_t riferimento,
              std::shared_ptr<Scostamenti> scelte, ui::Form& proprietario);

private:
    void Riempi(bool ricarica);
    void cmdExcel_Click();
    bool InCaricamento = false;
    // What the viewer was opened for and the ten rows it shows, kept as written: the marks
    // and the export take them from here, not from the labels.
    std::string numero_, abbinamenti_;
    int ruota_ = 0;
    std::int32_t riferimento_ = 0;
    std::array<RigaEstrazioneSceltaN<6>, 10> righe_{};
    std::shared_ptr<Scostamenti> scelte_ = std::make_shared<Scostamenti>();
    bool Super() const { return Quanti == 6; }
};

class frmVisualizzaEstrazScelte : public FinestraEstrazScelte {
public:
    static constexpr const char* FormName = "frmVisualizzaEstrazScelte";
    frmVisualizzaEstrazScelte() : FinestraEstrazScelte(FormName, 5) {}
};

} // namespace forecast::pairingsearch
