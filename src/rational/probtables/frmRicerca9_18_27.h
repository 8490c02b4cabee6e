#pragma once
// "Quintara - Ricerca decine alla +1 per 9 - 18 - 27 volte" on the Lotto wheels: for each
// number, the decine or cadenze of the draw after its last 27 outings on the chosen wheels or
// drawing seat, in blocks of nine; a panel adds up the totals of the numbers marked on it, and
// "Comparativa..." sets one number now beside itself a few outings back.
#include "rational/probtables/FinestraRicerca9_18_27.h"

namespace rational::probtables {

class frmRicerca9_18_27 : public FinestraRicerca9_18_27 {
public:
    static constexpr const char* FormName = "frmRicerca9_18_27";
    frmRicerca9_18_27();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        const int x = i == 0 ? 4920 : i == 11 ? 5640 : 120 + 480 * (i - 1);
        return std::make_unique<ui::CheckBox>(&Frame1[1], "chkRuota", ui::Rect{x, 240, i == 0 ? 705 : 460, 440}, "", i);
    }};
    ui::CommandButton cmdComparativa{&Frame1[1], "cmdComparativa", {10920, 240, 1620, 450}, "Comparativa..."};
    ui::ControlArray<ui::CommandButton> cmdSede{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Sede estraz. di Roma", "Sede estraz. di Milano", "Sede estraz. di Napoli"};
        static const int x[] = {120, 2135, 4150};
        return std::make_unique<ui::CommandButton>(&Frame1[1], "cmdSede", ui::Rect{x[i], 800, 1950, 375}, testi[i], i);
    }};
    ui::CommandButton cmdSomma{&Frame1[1], "cmdSomma", {7080, 800, 975, 375}, "Somma..."};
    ui::TextBox txtDataInizio{&Frame1[1], "txtDataInizio", {0, 0, 100, 100}};
    ui::ControlArray<ui::Label> Label2{std::vector<int>{6}, [this](int i) {
        return std::make_unique<ui::Label>(&Frame1[1], "Label2", ui::Rect{0, 0, 300, 255}, "dal", i);
    }};

    ui::Frame fraSomme{&Frame1[0], "fraSomme", {6315, 600, 4695, 5850}, "Numeri da sommare"};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int i) {
        return std::make_unique<ui::Label>(&fraSomme, "lblTabella",
                                           ui::Rect{120 + 453 * (i % 10), 240 + 360 * (i / 10), 390, 345},
                                           std::to_string(i + 1), i);
    }};
    ui::ControlArray<ui::Label> Label{ui::Range(0, 9), [this](int k) {
        // One line high, so that the last row's marks stand clear of the arrows under them.
        return std::make_unique<ui::Label>(&fraSomme, "Label", ui::Rect{240 + 1080 * (k % 4), 4150 + 480 * (k / 4), 375, 315},
                                           "", k);
    }};
    ui::ControlArray<ui::Label> lblSomma{ui::Range(0, 9), [this](int k) {
        return std::make_unique<ui::Label>(&fraSomme, "lblSomma", ui::Rect{600 + 1080 * (k % 4), 4080 + 480 * (k / 4), 615, 340},
                                           "", k);
    }};
    ui::CommandButton cmdCancella{&fraSomme, "cmdCancella", {120, 3540, 1600, 385}};
    ui::CommandButton cmdEsci{&fraSomme, "cmdEsci", {3000, 3540, 1600, 385}};
    ui::CommandButton cmdSinistra{&fraSomme, "cmdSinistra", {30, 5430, 390, 315}, "<"};
    ui::CommandButton cmdCentro{&fraSomme, "cmdCentro", {2040, 5430, 735, 315}, "<->"};
    ui::CommandButton cmdDestra{&fraSomme, "cmdDestra", {4270, 5430, 390, 315}, ">"};

    std::int16_t NumeroRuote = 0;
    std::array<bool, 12> RuoteScelte{};
    bool BloccoSede = false;

    bool Segnato(int numero) const;

protected:
    bool LeggiRuote(std::vector<int>& ruote) override;
    std::string DescrizioneRuote() override;
    std::vector<ui::Control*> UsabiliInRicerca() override;
    void DopoCalcolo() override { AggiornaSomme(); }

private:
    void Form_Load();
    void chkRuota_Click(int Index);
    void cmdSede_Click(int Index);
    void lblTabella_Click(int Index);
    void EtichetteSomme();
    void AggiornaSomme();
};

// The wheels of the drawing seats the seat buttons tick, the last one ticked by hand.
const std::vector<int>& RuoteSede9_18_27(int sede);
// The window placed and its wheel boxes and end date loaded from the settings shared by the
// windows with Nazionale; the number of wheels chosen.
std::int16_t CaricaRuote9_18_27(ui::Form& f);
// Ticks a seat's wheels on the boxes: only the last tick runs the window's wheel click.
void TicchettaSede(ui::ControlArray<ui::CheckBox>& chkRuota, bool& blocco, int sede);

} // namespace rational::probtables
