#pragma once
// "FernoVask": the spy and spied numbers method. The user picks search wheels, game wheels,
// positions, colpi and a period; the search evaluates every combination of them that the
// automatic-search options ask for and lists the best spy and spied pairs of each.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "forecast/spymethod/AnalisiRiga.h"
#include "forecast/spymethod/CompletaRiga.h"
#include "forecast/spymethod/StampaFernoVask.h"
#include "forecast/spymethod/ValutaConfigurazione.h"
#include "forecast/spymethod/mMetodoSpia.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace forecast::metodospia {

// A listed row: its printed values with the colours the printout gives them, what the row
// analysis takes of it and the pairing count as the list shows it ("Pres." and "Su" each in
// four characters), for the details window.
struct RigaFernoVask {
    ValoriRiga Valori;
    std::array<ui::Color, 15> Colori{};
    RigaDaAnalizzare Analisi;
    std::string Valore;
    std::string Tag;
};

class frmFernoVask : public ui::Form, public FinestraRuoteSpia {
public:
    static constexpr const char* FormName = "frmFernoVask";
    frmFernoVask();

    ui::Frame fraRuote{*this, "fraRuote", {120, 60, 5160, 1860}, "Ruote"};
    ui::Label lblRuoteRicerca{&fraRuote, "lblRuoteRicerca", {120, 240, 2600, 255}, "Ruote di ricerca spia"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraRuote, "chkRuota", ui::Rect{120 + 405 * i, 520, 375, 375}, "", i);
    }};
    ui::Frame fraRuoteGioco{&fraRuote, "fraRuoteGioco", {60, 960, 5040, 840}, ""};
    ui::Label lblRuoteGioco{&fraRuoteGioco, "lblRuoteGioco", {60, 60, 2600, 255}, "Ruote di gioco spiati"};
    ui::ControlArray<ui::CheckBox> chkRuotaG{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraRuoteGioco, "chkRuotaG", ui::Rect{60 + 405 * i, 380, 375, 375}, "", i);
    }};

    ui::Frame fraRicercaAutomatica{*this, "fraRicercaAutomatica", {5400, 60, 4800, 1860}, "Ricerca automatica"};
    ui::Frame fraRRicerca{&fraRicercaAutomatica, "fraRRicerca", {120, 240, 4560, 450}, ""};
    ui::Label lblRRicerca1{&fraRRicerca, "lblRRicerca1", {60, 120, 1500, 255}, "Ruote di ricerca"};
    ui::ControlArray<ui::OptionButton> optRicerca{ui::Range(1, 2), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraRRicerca, "optRicerca", ui::Rect{1620 + 540 * (i - 1), 100, 480, 285},
                                                  std::to_string(i), i);
    }};
    ui::Label lblRRicerca2{&fraRRicerca, "lblRRicerca2", {2760, 120, 1700, 255}, "in simultanea"};
    ui::Frame fraRGioco{&fraRicercaAutomatica, "fraRGioco", {120, 750, 4560, 450}, ""};
    ui::Label lblRGioco1{&fraRGioco, "lblRGioco1", {60, 120, 1500, 255}, "Ruote di gioco"};
    ui::ControlArray<ui::OptionButton> optGioco{ui::Range(1, 3), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraRGioco, "optGioco", ui::Rect{1620 + 540 * (i - 1), 100, 480, 285},
                                                  std::to_string(i), i);
    }};
    ui::Label lblRGioco2{&fraRGioco, "lblRGioco2", {3300, 120, 1200, 255}, "in simultanea"};
    ui::Label lblQuanti1{&fraRicercaAutomatica, "lblQuanti1", {120, 1380, 1500, 255}, "Considera i primi"};
    ui::ComboBox cboQuanti{&fraRicercaAutomatica, "cboQuanti", {1680, 1320, 720, 315}};
    ui::Label lblQuanti2{&fraRicercaAutomatica, "lblQuanti2", {2460, 1380, 2280, 255}, "risultati di ogni ricerca"};

    ui::Frame fraColpi{*this, "fraColpi", {10320, 60, 3000, 1860}, "Colpi e abbinamenti"};
    ui::Label lblColpi{&fraColpi, "lblColpi", {120, 360, 1500, 255}, "Colpi di gioco"};
    ui::TextBox txtColpi{&fraColpi, "txtColpi", {1800, 300, 900, 315}};
    ui::Label lblAbbinamenti{&fraColpi, "lblAbbinamenti", {120, 900, 1500, 255}, "Abbinamenti"};
    ui::ComboBox cboAbbinamenti{&fraColpi, "cboAbbinamenti", {1800, 840, 900, 315}};

    ui::Frame fraPosizioni{*this, "fraPosizioni", {120, 1980, 7500, 1560}, "Posizioni estrattive"};
    ui::CheckBox chkPosDet{&fraPosizioni, "chkPosDet", {120, 300, 255, 255}};
    ui::Label lblPosDet{&fraPosizioni, "lblPosDet", {420, 300, 2300, 255}, "Posizione determinata"};
    ui::Label lblPosDet2{&fraPosizioni, "lblPosDet2", {420, 560, 2300, 255}, "numeri spia"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(&fraPosizioni, "chkPosizione", ui::Rect{2760 + 420 * (p - 1), 260, 405, 315},
                                              std::to_string(p), p);
    }};
    ui::CheckBox chkRuotaPosizioneSpia{&fraPosizioni, "chkRuotaPosizioneSpia", {4920, 290, 2450, 255}, "  Ruota singole posizioni spia"};
    ui::CheckBox chkPosDetSpiati{&fraPosizioni, "chkPosDetSpiati", {120, 900, 255, 255}};
    ui::Label lblPosDetSpiati{&fraPosizioni, "lblPosDetSpiati", {420, 900, 2300, 255}, "Posizione determinata"};
    ui::Label lblPosDetSpiati2{&fraPosizioni, "lblPosDetSpiati2", {420, 1160, 2300, 255}, "numeri spiati"};
    ui::ControlArray<ui::CheckBox> chkPosizioneS{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(&fraPosizioni, "chkPosizioneS", ui::Rect{2760 + 420 * (p - 1), 860, 405, 315},
                                              std::to_string(p), p);
    }};
    ui::CheckBox chkRuotaPosizioneSpiati{&fraPosizioni, "chkRuotaPosizioneSpiati", {4920, 890, 2450, 255}, "  Ruota posizioni spiati"};
    ui::ComboBox cboPosizioniSpiatiAllaVolta{&fraPosizioni, "cboPosizioniSpiatiAllaVolta", {4920, 1180, 600, 315}};
    ui::Label lblAllaVolta{&fraPosizioni, "lblAllaVolta", {5580, 1220, 900, 255}, "alla volta"};

    ui::Frame fraIntervalli{*this, "fraIntervalli", {7740, 1980, 5580, 1560}, "Intervallo di ricerca"};
    ui::Frame fraOption{&fraIntervalli, "fraOption", {60, 200, 5460, 1300}, ""};
    ui::ControlArray<ui::OptionButton> optDalEstrazioni{ui::Range(0, 2), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraOption, "optDalEstrazioni", ui::Rect{60, 60 + 420 * i, 255, 285}, "", i);
    }};
    ui::Label lblDal{&fraOption, "lblDal", {360, 80, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraOption, "DTPickerDa", {800, 40, 1500, 315}};
    ui::Label lblAl{&fraOption, "lblAl", {2400, 80, 400, 255}, "al"};
    ui::TextBox txtEstrazioni{&fraOption, "txtEstrazioni", {360, 460, 800, 315}, "1000"};
    ui::Label lblEstrazioni{&fraOption, "lblEstrazioni", {1240, 500, 2200, 255}, "estrazioni fino al"};
    ui::TextBox txtSortite{&fraOption, "txtSortite", {360, 880, 800, 315}};
    ui::Label lblSortite{&fraOption, "lblSortite", {1240, 920, 2200, 255}, "sortite spia al"};
    ui::DatePicker DTPickerA{&fraOption, "DTPickerA", {3600, 460, 1500, 315}};

    ui::Frame fraScompensi{*this, "fraScompensi", {120, 3600, 3000, 900}, "Scompensi"};
    ui::Label lblScompensi1{&fraScompensi, "lblScompensi1", {120, 420, 1000, 255}, "Ricerca di"};
    ui::TextBox txtScompensi{&fraScompensi, "txtScompensi", {1140, 360, 800, 315}};
    ui::Label lblScompensi2{&fraScompensi, "lblScompensi2", {2000, 420, 900, 255}, "sortite"};

    ui::CheckBox chkRicercaSingole{*this, "chkRicercaSingole", {3240, 3620, 5000, 255}, "Ricerca spiati solo nella stessa ruota"};
    ui::CheckBox chkSoloInGioco{*this, "chkSoloInGioco", {3240, 3900, 5000, 255}, "Mostra solo casi in gioco"};
    ui::CheckBox chkEsclusioneSfaldati{*this, "chkEsclusioneSfaldati", {3240, 4180, 5000, 255}, "Escludi già sfaldati nei colpi impostati"};
    ui::CheckBox chkSfaldatiDopoSpia{*this, "chkSfaldatiDopoSpia", {8280, 3900, 5000, 255}, "Escludi solo se lo spiato è presente dopo la spia"};
    ui::CheckBox chkDoppieSfaldature{*this, "chkDoppieSfaldature", {8280, 3620, 5000, 255}, "Solo uscite della spia distanti oltre i colpi di gioco impostati"};

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8280, 4140, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {8880, 4140, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {9480, 4140, 495, 495}};
    ui::CommandButton cmdLaterali{*this, "cmdLaterali", {10080, 4140, 1000, 375}, "Laterali"};
    // The run's count on one line, under the options and clear of the buttons.
    ui::Label lblInfo{*this, "lblInfo", {3240, 4460, 4980, 255}};
    ui::ListView ListView1{*this, "ListView1", {120, 4740, 13200, 3900}};
    ui::ListView ListViewOrdin{*this, "ListViewOrdin", {120, 4740, 13200, 1000}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8700, 13200, 255}};

    // FinestraRuoteSpia
    ui::Form& Finestra() override { return *this; }
    ui::CheckBox& RuotaGioco(int i) override { return chkRuotaG[i]; }
    ui::DatePicker* DataDa() override { return &DTPickerDa; }
    ui::DatePicker* DataA() override { return &DTPickerA; }

    bool InElaborazione = false;
    int NumRuoteRicerca = 0, NumRuoteGioco = 0;
    std::string TestoRuoteRicerca, TestoRuoteGioco;
    std::string TestoPosizioniSpia, TestoPosizioniSpiati;
    std::array<bool, 12> RuoteRicercaScelte{}, RuoteGiocoScelte{};
    // What the last search read, kept for the reports and the row analysis.
    ParametriValutazione Parametri;
    int AbbinamentiMinimi = 0, LimiteScompensi = 0;
    bool RicercaFermata = false;

    bool VerificaRuote();
    std::int32_t RilevaIterazioni();
    // The choice the search turns into configurations, as the boxes stand.
    SceltaRicerca Scelta() const;
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    // The reports' header from the controls, and row i of the list in report order.
    TestataFernoVask Testata() const;
    // The wheels, period and counts of the search listed, which head its outputs.
    TestataFernoVask testata_;
    // The values of the list's i-th row as printed, from the rows the list holds.
    const ValoriRiga& Valori(int i) const;
    // The list's i-th row (from 1) as it was listed.
    const RigaFernoVask& Riga(int i) const { return righe_.DellaVoce(ListView1, i); }
    common::RigheMostrate<RigaFernoVask> righe_;

private:
    void Form_Load();
    void Form_Unload();
    void AggiungiRiga(const RigaValutazione& r, const Completamento& k, const LarghezzeValutazione& l);
};

// A box's or a cell's number to the nearest whole number, halves to even; no number is 0.
int NumeroDi(const std::string& testo);

} // namespace forecast::metodospia
