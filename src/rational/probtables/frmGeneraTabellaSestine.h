#pragma once
// "Tabella probabilistica (sestine Lumira)": the probabilistic table of one Lotto wheel with
// the outings sought and the window of draws counted chosen by the user, in the fifteen
// Lumira sestine, compact or spaced out, shown and printed.
#include "rational/probtables/FinestraTabellaRuota.h"

namespace rational::probtables {

class frmGeneraTabellaSestine : public FinestraTabellaRuota {
public:
    static constexpr const char* FormName = "frmGeneraTabellaSestine";
    frmGeneraTabellaSestine();

    ui::ListView ListView3{*this, "ListView3", {120, 1800, 14985, 6720}};
    ui::Label Label1{&fraContenitore, "Label1", {120, 1080, 3000, 255}, "Ricerca i numeri per                  volte"};
    ui::TextBox txtVolte{&fraContenitore, "txtVolte", {1750, 1020, 450, 315}, "8"};
    ui::Label Label5{&fraContenitore, "Label5", {3300, 1080, 3600, 255}, "Considera  estrazioni da                  a"};
    ui::TextBox txtEstrazioniDa{&fraContenitore, "txtEstrazioniDa", {5050, 1020, 450, 315}, "0"};
    ui::TextBox txtEstrazioniA{&fraContenitore, "txtEstrazioniA", {6950, 1020, 450, 315}, "9"};
    ui::CheckBox chkEstesa{&fraContenitore, "chkEstesa", {9050, 1020, 1800, 315}, "Visualizz. estesa"};

protected:
    bool Parametri(ParametriTabella& p) override;
    void Mostrate(const std::vector<RigaTabella>& righe) override;
    void TitoliNumeri(bool posizioni) override;

private:
    void chkEstesa_Click();
};

} // namespace rational::probtables
