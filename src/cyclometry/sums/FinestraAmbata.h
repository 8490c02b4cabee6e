#pragma once
// The two ambata boards of the sum methods: two marked extracts give the capogioco (the
// ambata) and its vertibile, with companions at offsets of their own. The Metodo sommativo
// moves the ambata and the vertibile by four offsets; the Somme interne adds the other
// extracts of the marked wheels, each moved by one of eight offsets. One design, built
// with the method.
#include "cyclometry/sums/FinestraSomme.h"

#include <array>
#include <string>

namespace cyclometry {

class FinestraAmbata : public FinestraSomme {
public:
    FinestraAmbata(const char* nome, bool interne);
    // Somme interne: ten boxes and eight offsets; otherwise six boxes and four offsets.
    const bool Interne;
    const int UltimaCasella; // the vertibile's box
    const int Offset;

    ui::Label Label1{*this, "Label1", {3500, 120, 2800, 255}, "Numeri da giocare"};
    ui::ControlArray<ui::Label> Label5{
        ui::Range(0, Interne ? 3 : 1), [this](int i) {
            static const char* const testi[] = {"C", "V", "1° ruota", "2° ruota"};
            const ui::Rect sommativo[] = {{3500, 780, 420, 255}, {5900, 780, 420, 255}};
            const ui::Rect interne[] = {
                {3500, 1320, 420, 255}, {7120, 1320, 420, 255}, {3340, 780, 640, 255}, {3340, 1590, 640, 255}};
            return std::make_unique<ui::Label>(*this, "Label5", Interne ? interne[i] : sommativo[i], testi[i], i);
        }};
    ui::ControlArray<ui::TextBox> txtAmbata{
        ui::Range(0, UltimaCasella), [this](int i) {
            return std::make_unique<ui::TextBox>(*this, "txtAmbata", PostoCasella(i), "", i);
        }};
    ui::ControlArray<ui::Label> lblNumInGioco{
        ui::Range(1, Offset), [this](int i) {
            return std::make_unique<ui::Label>(*this, "lblNumInGioco", PostoOffset(i, 0), "", i);
        }};
    ui::ControlArray<ui::UpDown> UpDown{
        ui::Range(1, Offset), [this](int i) {
            return std::make_unique<ui::UpDown>(*this, "UpDown", PostoOffset(i, 480), i);
        }};
    ui::Label lblCheckAmbata{*this, "lblCheckAmbata", {3500, 1860, 4100, 255}};

    // The method over the two marks; the offsets are checked unless they came from the
    // spin buttons (the Somme interne never checks them).
    void CalcolaMetodo(bool saltaVerifica = false);

protected:
    void DopoPasso() override;
    void PulisciControllo() override;
    void CaricaImpostazioni() override;
    void SalvaImpostazioni() override;

private:
    ui::Rect PostoCasella(int i) const;
    ui::Rect PostoOffset(int i, int dx) const;
    std::string ChiaveOffset(int i) const;
    const char* OffsetPredefinito(int i) const;
    void lblEstratto_Click(int k);
    void cmdControlla_Click();
    void PulisciNumeri();
};

class frmMetodoSommativo : public FinestraAmbata {
public:
    static constexpr const char* FormName = "frmMetodoSommativo";
    frmMetodoSommativo();
    ui::Label Label2{*this, "Label2", {3500, 1110, 3000, 255}, " Operazioni sui numeri trovati"};
};

class frmSommeInterne : public FinestraAmbata {
public:
    static constexpr const char* FormName = "frmSommeInterne";
    frmSommeInterne() : FinestraAmbata(FormName, true) {}
};

} // namespace cyclometry
