#pragma once
// The probabilistic table windows: one implementation, the variant (decine, quindicine,
// SuperEnalotto, Lumira sestine, drawing seat) a parameter. This holds what they share:
// the period boxes, threshold and view, the list, the calculation through the runner, the
// semicolon-separated file and the printout. Each window adds its own selection controls.
#include "common/BarraAvanzamento.h"
#include "rational/probtables/LayoutTabella.h"
#include "rational/probtables/TabellaMostrata.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <optional>
#include <string>

namespace stats {
struct DatiStampaTabellaRicerca;
}

namespace rational::probtables {

class FinestraTabella : public ui::Form {
public:
    FinestraTabella(const char* nome, const char* titolo, Variante variante);

    ui::Frame fraContenitore{*this, "fraContenitore", {120, 120, 14895, 1455}};
    ui::Label Label2{&fraContenitore, "Label2", {120, 660, 1700, 255}, "Visualizza tabella dal"};
    ui::TextBox txtDataInizio{&fraContenitore, "txtDataInizio", {1850, 600, 1150, 315}};
    ui::Label Label3{&fraContenitore, "Label3", {3080, 660, 250, 255}, "al"};
    ui::TextBox txtDataFine{&fraContenitore, "txtDataFine", {3380, 600, 1150, 315}};
    ui::Label Label4{&fraContenitore, "Label4", {4650, 660, 600, 255}, "minimo"};
    ui::ComboBox cboMinimo{&fraContenitore, "cboMinimo", {5280, 600, 650, 315}};
    ui::ComboBox cboVisualizza{&fraContenitore, "cboVisualizza", {6050, 600, 2900, 315}};
    ui::CommandButton cmdCalcola{&fraContenitore, "cmdCalcola", {11100, 540, 900, 435}, "Calcola"};
    ui::CommandButton cmdStampa{&fraContenitore, "cmdStampa", {12900, 540, 900, 435}, "Stampa"};
    ui::ListView ListView2{*this, "ListView2", {120, 1800, 14985, 6720}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8640, 14985, 255}};

    Variante Tipo() const { return variante_; }
    // The table shown, for the windows opened from this one.
    std::weak_ptr<const TabellaMostrata> Tabella() const { return tabella_; }
    bool PosizioniScelte() const { return cboVisualizza.Text() == "Visualizza singole posizioni"; }

protected:
    // Controls only some variants have, named by the window that declares them.
    ui::CheckBox* orizzontale_ = nullptr; // chkStampaOrizzontale
    ui::CommandButton* excel_ = nullptr;  // cmdExcel

    // What each variant adds to the common steps.
    // Load: the stored period (and the stored wheels) into the boxes.
    virtual void CaricaSelezione();
    // Before the period is read: false stops the calculation (its message already shown).
    virtual bool PrimaDelCalcolo() { return true; }
    // The variant's own parameters after period and threshold; false stops (after a message).
    virtual bool Parametri(ParametriTabella& p) = 0;
    // The name the file is proposed under, after "Tabella_probabilistica_".
    virtual std::string NomeFile() const { return ""; }
    // The page header's title line.
    virtual void TitoloStampa(stats::DatiStampaTabellaRicerca& d) const = 0;
    // The table's lists are emptied (a wheel or seat change).
    virtual void SvuotaLista();
    // The rows shown, after the compact list is filled (the sestine's extended list).
    virtual void Mostrate(const std::vector<RigaTabella>&) {}
    virtual void TitoliNumeri(bool posizioni);

    void Form_Load();
    void cmdCalcola_Click();
    void cmdExcel_Click();
    void cmdStampa_Click();
    // The date boxes' filter: control keys, "/" and digits.
    static void FiltroData(int& tasto);

    std::shared_ptr<TabellaMostrata> tabella_ = std::make_shared<TabellaMostrata>();

private:
    std::optional<common::Periodo> LeggiPeriodoTabella();
    std::vector<RigaLista> RigheLista() const;
    Variante variante_;
};

} // namespace rational::probtables
