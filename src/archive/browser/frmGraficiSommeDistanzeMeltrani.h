#pragma once
// Sums and distances of the ten position pairs of one wheel over thirty draws: equal
// values marked along the draws or along the pairs, a chart per draw or per pair, a
// printout and a text report. It follows the draw browser while it is open.
#include "archive/browser/SommeDistanze.h"
#include "archive/browser/frmGraficoSomme.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace archive {

// True from the browser's "30 estr." until this window unloads: while it holds, every
// browser redraw calls AggiornaSommeDistanze30.
inline bool SommeDistanze30Attivo = false;

class frmGraficiSommeDistanzeMeltrani : public ui::Form {
public:
    static constexpr const char* FormName = "frmGraficiSommeDistanzeMeltrani";
    frmGraficiSommeDistanzeMeltrani();

    // clang-format off
    static constexpr int Righe = 30;

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 60, 450, 450}, "", i);
    }};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {5640, 60, 615, 450}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {6300, 60, 615, 450}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6960, 60, 615, 450}};
    ui::Label Label4{*this, "Label4", {7800, 150, 2400, 255}, "Verifica valori uguali in ---->"};
    ui::ControlArray<ui::OptionButton> optOrdinamento{ui::Range(0, 1), [this](int i) {
        static const char* testi[] = {"Colonne", "Righe"};
        return std::make_unique<ui::OptionButton>(*this, "optOrdinamento", ui::Rect{10260 + 1200 * i, 120, 1100, 285},
                                                  testi[i], i);
    }};
    ui::Label lblInizio{*this, "lblInizio", {12800, 150, 600, 255}};
    ui::Label lblDescrizioneRuota{*this, "lblDescrizioneRuota", {60, 900, 1080, 255}};
    ui::ControlArray<ui::Label> Label5{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label5", ui::Rect{Pannello(i), 600, 1080, 255}, "Coppia -->", i);
    }};
    ui::ControlArray<ui::CommandButton> lblEtichetta{ui::Range(0, 19), [this](int k) {
        return std::make_unique<ui::CommandButton>(*this, "lblEtichetta", ui::Rect{X(k / 10, k % 10), 570, 650, 285},
                                                   EtichettaCoppia(k % 10), k);
    }};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 19), [this](int k) {
        return std::make_unique<ui::Label>(*this, "Label2", ui::Rect{X(k / 10, k % 10), 870, 325, 240}, "So", k);
    }};
    ui::ControlArray<ui::Label> Label3{ui::Range(0, 19), [this](int k) {
        return std::make_unique<ui::Label>(*this, "Label3", ui::Rect{X(k / 10, k % 10) + 325, 870, 325, 240}, "Di", k);
    }};
    ui::ControlArray<ui::CommandButton> lblRuota{ui::Range(1, Righe), [this](int r) {
        return std::make_unique<ui::CommandButton>(*this, "lblRuota", ui::Rect{Pannello((r - 1) / 15), Y(r), 1080, 240},
                                                   "", r);
    }};
    ui::ControlArray<ui::Label> lblSomma{ui::Range(1, 10 * Righe), [this](int n) {
        return std::make_unique<ui::Label>(*this, "lblSomma", Cella(n, 0), "", n);
    }};
    ui::ControlArray<ui::Label> Label1{ui::Range(1, 10 * Righe), [this](int n) {
        return std::make_unique<ui::Label>(*this, "Label1", Cella(n, 325), "", n);
    }};
    // clang-format on

    // The wheel shown, 0 until one is chosen, then 1..11.
    int RuotaScelta = 0;

    // Row 1 shows draw `inizio`: lblInizio and the row captions take it and the dates of the
    // thirty draws from it (blank past the archive's last draw).
    void ImpostaInizio(std::int32_t inizio);
    // Refills the grid: the draw of row 1 set by ImpostaInizio, the wheel and the ordering chosen.
    void CalcolaSommeDistanze();

private:
    static int Pannello(int i) { return 60 + 7800 * i; }
    static int X(int pannello, int coppia) { return Pannello(pannello) + 1140 + 660 * coppia; }
    static int Y(int r) { return 1140 + 255 * ((r - 1) % 15); }
    static ui::Rect Cella(int n, int scarto) {
        const int r = (n - 1) / 10 + 1, p = (n - 1) % 10;
        return {X((r - 1) / 15, p) + scarto, Y(r), 325, 240};
    }

    void Form_Load();
    void chkRuota_Click(int i);
    void lblEtichetta_Click(int k);
    void lblRuota_Click(int r);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    std::string RigaTesto(int r) const;
    frmGraficoSomme::Punto PuntoCella(std::string etichetta, int r, int k) const;

    bool inCambioRuota_ = false;
    // What the grid shows: the draw of row 1, the row dates, the wheel's name and the cells
    // (none until a wheel is chosen).
    std::int32_t inizio_ = 0;
    std::array<std::string, Righe> date_;
    std::string descrizione_;
    std::vector<std::array<CellaSommaDistanza, 10>> celle_;
};

// The browser's refill (its "30 estr." button, and every redraw while SommeDistanze30Attivo):
// the thirty draws ending at the browsed draw (the first thirty when it is lower), the
// browser's wheel (Bari when it shows all wheels), back to "Colonne". Shown owned by the browser.
void AggiornaSommeDistanze30(ui::Form* browser, std::int32_t estrazioneCorrente, int ruotaSelezionata);

} // namespace archive
