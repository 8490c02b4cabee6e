/*
 * Builds the window's controls where they are declared and keeps the state its handlers share.
 * Control arrays use the index as meaning: a number, month, weekday, position or option code that
 * the handlers use directly. A run leaves its period, filters and texts in the fields below, while
 * righe_ and the stored headings feed the chart and the printout. Frames are declared before the
 * controls they hold, because members are built in that order and each child receives its frame's
 * address.
 */
#pragma once
// "Metodo Tris per tre": outings and delays of small formations of chosen numbers on chosen
// Lotto wheels, ranked, with the period options, the weekday and month filters, a chart of
// the listed values and a paged printout.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "forecast/named/TrisPerTre.h"
#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include "vb/vb.h"

#include <array>
#include <string>

namespace forecast::named {

class frmStatistica3per1 : public ui::Form {
public:
    // Static, so the constructor can pass it to the base class before any member of this object
    // exists.
    static constexpr const char* FormName = "frmStatistica3per1";
    frmStatistica3per1();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 390, 390}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2100, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2280 + 420 * (p - 1), 570, 390, 315},
                                              std::to_string(p), p);
    }};
    ui::ComboBox cboTipoElaborazione{*this, "cboTipoElaborazione", {5400, 120, 2700, 315}};

    ui::Frame fraNumeri{*this, "fraNumeri", {120, 960, 3840, 3900}, "Numeri da considerare"};
    // Ten boxes to a row, indexed by the number itself. Number 47 has 46 % 10 = 6 and 46 / 10 = 4,
    // so it sits at 120 + 2160 = 2280 across and 240 + 1440 = 1680 down.
    ui::ControlArray<ui::CheckBox> chkNumero{ui::Range(1, 90), [this](int n) {
        return std::make_unique<ui::CheckBox>(&fraNumeri, "chkNumero",
                                              ui::Rect{120 + 360 * ((n - 1) % 10), 240 + 360 * ((n - 1) / 10), 350, 350},
                                              std::to_string(n), n);
    }};
    ui::Label lblSelezionati{&fraNumeri, "lblSelezionati", {120, 3520, 600, 255}, "0"};
    ui::CommandButton cmdSeleziona{&fraNumeri, "cmdSeleziona", {800, 3480, 1400, 315}, "Seleziona tutti"};
    ui::CommandButton cmdElimina{&fraNumeri, "cmdElimina", {2300, 3480, 1400, 315}, "Elimina tutti"};

    ui::Frame fraRisultati{*this, "fraRisultati", {4080, 960, 8160, 1980}, "Scelta risultati"};
    ui::Label lblVisualizza{&fraRisultati, "lblVisualizza", {120, 300, 900, 255}, "Visualizza"};
    ui::TextBox txtRisultati{&fraRisultati, "txtRisultati", {1050, 270, 500, 315}};
    ui::Label lblRisultatiE{&fraRisultati, "lblRisultatiE", {1600, 300, 1000, 255}, "risultati e"};
    ui::Frame fraOrdine{&fraRisultati, "fraOrdine", {120, 660, 2900, 1200}};
    // The index becomes TipoOrdinamento and, with 2 added, the list's sort column, so these
    // captions must keep the order of the three value columns.
    ui::ControlArray<ui::OptionButton> optOrdine{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"ordina per frequenza", "ordina per ritardo att.", "ordina per ritardo max"};
        return std::make_unique<ui::OptionButton>(&fraOrdine, "optOrdine", ui::Rect{120, 200 + 300 * i, 2650, 255},
                                                  testi[i], i);
    }};
    ui::Label lblE{&fraRisultati, "lblE", {3100, 1100, 200, 255}, "e"};
    ui::Frame fraMinMax{&fraRisultati, "fraMinMax", {3400, 660, 3400, 900}};
    // The index becomes MaxOrdinamento, which serves both as the list's sort order and, when it is
    // 1, as the request to rank from the highest value.
    ui::ControlArray<ui::OptionButton> optMinMax{ui::Range(0, 1), [this](int i) {
        static const char* const testi[] = {"classifica dal valore più basso", "classifica dal valore più alto"};
        return std::make_unique<ui::OptionButton>(&fraMinMax, "optMinMax", ui::Rect{120, 200 + 300 * i, 3150, 255},
                                                  testi[i], i);
    }};
    ui::Label Label5{&fraRisultati, "Label5", {3400, 300, 2200, 255}, "Calcola ritardo globale"};
    ui::TextBox txtGlobale{&fraRisultati, "txtGlobale", {5650, 270, 450, 315}};

    ui::Frame fraPeriodo{*this, "fraPeriodo", {4080, 3000, 8160, 1620}, "Scelta periodo"};
    // The index is the code ImpostaPeriodo tests, not the place on screen: option 5 stands at the
    // top of the right column, above 1 and 2. Options 0, 3, 4 and 5 have no caption because the
    // labels, boxes and date pickers beside them complete the sentence.
    ui::ControlArray<ui::OptionButton> optPeriodo{ui::Range(0, 5), [this](int i) {
        static const ui::Rect posti[] = {{120, 270, 250, 255}, {4300, 630, 1500, 255}, {4300, 990, 3700, 255},
                                         {120, 630, 250, 255}, {120, 990, 250, 255},   {4300, 270, 250, 255}};
        static const char* const testi[] = {"", "Ultimo anno", "Dall'inizio dell'anno in corso", "", "", ""};
        return std::make_unique<ui::OptionButton>(&fraPeriodo, "optPeriodo", posti[i], testi[i], i);
    }};
    ui::Label lblUltime{&fraPeriodo, "lblUltime", {400, 300, 600, 255}, "Ultime"};
    // The starting 900 is set here alone: Form_Load does not restore this box and Form_Unload does
    // not store it, so each new window begins with it.
    ui::TextBox txtNumeroEstrazioni{&fraPeriodo, "txtNumeroEstrazioni", {1050, 240, 600, 315}, "900"};
    ui::Label lblEstrazioni{&fraPeriodo, "lblEstrazioni", {1700, 300, 900, 255}, "estrazioni"};
    ui::Label lblUltimi{&fraPeriodo, "lblUltimi", {4580, 300, 600, 255}, "Ultimi"};
    ui::TextBox txtAnni{&fraPeriodo, "txtAnni", {5250, 240, 450, 315}};
    ui::Label lblAnni{&fraPeriodo, "lblAnni", {5750, 300, 600, 255}, "anni"};
    ui::Label lblDal{&fraPeriodo, "lblDal", {400, 660, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraPeriodo, "DTPickerDa", {850, 600, 1380, 315}};
    ui::Label lblAl{&fraPeriodo, "lblAl", {2300, 660, 300, 255}, "al"};
    // Not only the end of the "Dal ... al" option: options 0, 1 and 5 also end at this date, and 1
    // and 5 count their years back from it.
    ui::DatePicker DTPickerA{&fraPeriodo, "DTPickerA", {2650, 600, 1380, 315}};
    ui::Label lblDal4{&fraPeriodo, "lblDal4", {400, 1020, 400, 255}, "Dal"};
    ui::DatePicker DTPicker4{&fraPeriodo, "DTPicker4", {850, 960, 1380, 315}};
    ui::Label lblRetrocedere{&fraPeriodo, "lblRetrocedere", {850, 1320, 1700, 255}, "a retrocedere per"};
    ui::TextBox txtEstrazioni4{&fraPeriodo, "txtEstrazioni4", {2600, 1260, 700, 315}};
    ui::Label lblEstrazioni4{&fraPeriodo, "lblEstrazioni4", {3350, 1320, 900, 255}, "estrazioni"};

    ui::Frame fraMesi{*this, "fraMesi", {4080, 4680, 8160, 900}, "Scelta mesi"};
    ui::CheckBox chkMesi{&fraMesi, "chkMesi", {120, 240, 1500, 255}, "Solo mesi di:"};
    // Six months to a row, indexed 1 to 12. Month 8 has 7 % 6 = 1 and 7 / 6 = 1, so it sits at
    // 2760 across and 540 down.
    ui::ControlArray<ui::CheckBox> chkMese{ui::Range(1, 12), [this](int m) {
        return std::make_unique<ui::CheckBox>(&fraMesi, "chkMese",
                                              ui::Rect{1700 + 1060 * ((m - 1) % 6), 240 + 300 * ((m - 1) / 6), 1050, 255},
                                              vb::NomeMese(m), m);
    }};
    ui::Frame fraGiorni{*this, "fraGiorni", {4080, 5640, 8160, 600}, "Scelta giorni"};
    ui::CheckBox chkGiorni{&fraGiorni, "chkGiorni", {120, 240, 1500, 255}, "Solo giorni di:"};
    // The keys are weekday numbers with a gap, so loops over this array must name 3, 4, 5 and 7
    // instead of counting. Key 7 takes slot 3, at 1700 + 3900 = 5600, next to key 5 in slot 2.
    ui::ControlArray<ui::CheckBox> chkDay{std::vector<int>{3, 4, 5, 7}, [this](int g) {
        const int k = g == 7 ? 3 : g - 3;
        return std::make_unique<ui::CheckBox>(&fraGiorni, "chkDay", ui::Rect{1700 + 1300 * k, 240, 1250, 255},
                                              vb::NomeGiorno(g), g);
    }};

    ui::Label lblLimitazioni{*this, "lblLimitazioni", {120, 4920, 3840, 255}};
    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 5220, 3840, 500}};
    ui::ListView ListViewAmbate{*this, "ListViewAmbate", {120, 6360, 8000, 2640}};
    // Box i selects the list's column i + 1 for the chart, so the captions follow the order of the
    // last four columns.
    ui::ControlArray<ui::CheckBox> chkGrafico{ui::Range(1, 4), [this](int i) {
        static const char* const testi[] = {"Frequenza", "Ritardo att.", "Ritardo Max", "Ritardo globale"};
        return std::make_unique<ui::CheckBox>(*this, "chkGrafico", ui::Rect{8280, 6360 + 300 * (i - 1), 1800, 255},
                                              testi[i - 1], i);
    }};
    ui::CommandButton cmdGrafico{*this, "cmdGrafico", {8280, 7620, 1200, 375}, "Grafico"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {10320, 6360, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {10860, 6360, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {11400, 6360, 495, 495}, "?"};
    // Its range is set to the draw numbers of the period, not to a percentage.
    common::BarraAvanzamento ProgressBar1{*this, {120, 9120, 12120, 255}};

    // The window variables of the ranking and of the last run.
    int TipoOrdinamento = 2, MaxOrdinamento = 0;
    // Draw numbers with both ends included. LeggiPeriodo supplies the first two and ImpostaPeriodo
    // may change them; EstrazioniValide is reset to 0 there and filled from the result of a
    // completed run.
    std::int32_t InizioPeriodo = 0, FinePeriodo = 0, EstrazioniValide = 0;
    // Indexed by weekday number, which is why there are eight slots for keys up to 7. MesiScelti
    // likewise has thirteen for months 1 to 12. Slot 0 matches no box in either.
    std::array<bool, 8> GiorniScelti{};
    std::array<bool, 13> MesiScelti{};
    // Empty when the filter is off or nothing is ticked; cmdCalcola_Click reads two empty texts as
    // a search without restrictions.
    std::string TestoGiorni, TestoMesi;

    // The period of the chosen option, "" when no calculation may run (after the message).
    std::string ImpostaPeriodo();
    void PulisciRisultati();

private:
    // The listed rows' six cells, which the printout and the chart take in the list's order.
    common::RigheMostrate<std::array<std::string, 6>> righe_;
    // The list's headings, the restrictions and the description as written: the printout and
    // the chart take them from here, not from the screen.
    std::array<std::string, 6> intestazioni_{};
    std::string limitazioni_, descrizione_;
    // Writes the fields and the labels together, so what is printed matches what is shown.
    void MostraDescrizione(const std::string& limitazioni, const std::string& descrizione);
    void Form_Load();
    void Form_Unload();
    void chkNumero_Click(int n);
    void ContaNumeriSelezionati();
    void cmdCalcola_Click();
    void cmdGrafico_Click();
    void cmdStampa_Click();
    // Kept as the text read from the settings and converted each time a colour is needed. The
    // initial value is the same default Form_Load uses.
    std::string coloreForm_ = "12566463";
};

} // namespace forecast::named
