/*
 * Builds the search window from in-class initialisers: constructing the object creates its
 * controls in declaration order, so each frame stands ahead of the controls that name it as
 * parent. The handlers share state through members: the board selection in scelti_, the game in
 * gioco_ and the rows of the two result lists in elenchi_. A search runs on a TabellaEstrazioni
 * and a ParametriSimpatici, and Cerca hands back its RisultatoSimpatici inside an Esito. The three
 * classes at the end add only a form name and a game.
 */
#pragma once
// "Numeri simpatici o spia": up to ten spy numbers picked on a board of the 90 numbers, and the
// numbers, ambi or terni drawn with them in the same draw or in the next N draws, with the
// combinations of spies that came out; printouts, the text report and, on Lotto, the hand-over
// file "\Datiutente\Simpatici.dat". One implementation for the three games: frmNumeriSimpatici,
// frmNumeriSimpatici10eLotto and frmNumeriSimpaticiSuperEnalotto are this window with their game.
#include "common/BarraAvanzamento.h"
#include "common/Esecuzione.h"
#include "forecast/spies/ListeSpie.h"
#include "forecast/spies/NumeriSimpatici.h"
#include "forecast/spies/StampaSpie.h"
#include "forecast/spies/UsciteSpia.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Palette.h"

#include <array>
#include <string>
#include <vector>

namespace forecast::spie {

// The derived windows override nothing, so whatever differs between the games has to be decided at
// run time from this value, which Gioco() returns.
enum class GiocoSimpatici { Lotto, DieciELotto, SuperEnalotto };

class FinestraSimpatici : public ui::Form {
public:
    FinestraSimpatici(const char* nome, GiocoSimpatici gioco);

    // Must stay declared before the labels, boxes and buttons built with &fraNumeri: members are
    // initialised in declaration order, and those controls take the frame as parent.
    ui::Frame fraNumeri{*this, "fraNumeri", {120, 60, 4800, 4800}, "Numeri da ricercare"};
    // Index k runs from 0 to 89 and shows the number k + 1, ten to a row. For k = 34 the column is
    // 4 and the row 3, so the label sits at 1932, 1290 and reads 35. The last one, k = 89, ends at
    // 2940 + 300 = 3240, just above the controls that start at 3300.
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int k) {
        return std::make_unique<ui::Label>(&fraNumeri, "lblTabella",
                                           ui::Rect{120 + 453 * (k % 10), 300 + 330 * (k / 10), 390, 300},
                                           std::to_string(k + 1), k);
    }};
    ui::Label lblSelezionatiTitolo{&fraNumeri, "lblSelezionatiTitolo", {120, 3390, 1000, 255}, "Selezionati:"};
    // The initial "0" agrees with scelti_, which starts with no number selected.
    ui::Label lblSelezionati{&fraNumeri, "lblSelezionati", {1140, 3390, 500, 255}, "0"};
    ui::Label lblMassimo{&fraNumeri, "lblMassimo", {1700, 3390, 900, 255}, "(max 10)"};
    ui::CommandButton cmdCancella{&fraNumeri, "cmdCancella", {4200, 3300, 495, 375}};
    ui::Label lblAlmeno{&fraNumeri, "lblAlmeno", {120, 3780, 1500, 255}, "Ricerca di almeno"};
    ui::ComboBox cboQuanti{&fraNumeri, "cboQuanti", {1700, 3720, 2100, 315}};
    ui::CheckBox Check1{&fraNumeri, "Check1", {120, 4110, 2500, 255}, "Usciti nell'estrazione n."};
    ui::TextBox txtNumeroEstrazione{&fraNumeri, "txtNumeroEstrazione", {2650, 4080, 800, 315}};
    ui::CommandButton cmdOk{&fraNumeri, "cmdOk", {3550, 4050, 495, 375}};
    ui::Label lblDataEstrazione{&fraNumeri, "lblDataEstrazione", {120, 4440, 2500, 255}};

    // The index carries the meaning, since the boxes get an empty caption here. RuoteSpie reads 1
    // to 11 as single wheels and 0 as the box for all, which turns on 1 to 10. Renumbering the
    // boxes would change which wheels are searched.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{5040 + 360 * i, 120, 345, 435}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {5040, 660, 2100, 255}, "Posizione determinata"};
    ui::Label lblPosCercati{*this, "lblPosCercati", {7200, 660, 1500, 255}, "numeri da cercare"};
    // The range starts at 1 so that index, caption and position agree, as PosizioniSpie expects
    // when it reads boxes 1 to 5. Position 1 sits at 8800 and position 5 at 8800 + 4 * 380 =
    // 10320.
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{8800 + 380 * (p - 1), 630, 345, 315},
                                              std::to_string(p), p);
    }};
    ui::CheckBox chkPosDetSpiati{*this, "chkPosDetSpiati", {5040, 1020, 2100, 255}, "Posizione determinata"};
    ui::Label lblPosSpiati{*this, "lblPosSpiati", {7200, 1020, 1500, 255}, "numeri spiati"};
    // A second set with the same indexes and columns, 360 lower: this one restricts where the
    // spied numbers may fall, the set above where the numbers to look for may.
    ui::ControlArray<ui::CheckBox> chkPosizioneS{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizioneS", ui::Rect{8800 + 380 * (p - 1), 990, 345, 315},
                                              std::to_string(p), p);
    }};

    ui::Frame fraIntervallo{*this, "fraIntervallo", {5040, 1380, 6840, 1980}, "Intervallo di ricerca"};
    ui::Label lblCerca{&fraIntervallo, "lblCerca", {120, 270, 1500, 255}, "Cerca gli spiati:"};
    ui::OptionButton optStessaEstrazione{&fraIntervallo, "optStessaEstrazione", {1700, 240, 2600, 255},
                                         "nella stessa estrazione"};
    // "nelle [n] estrazioni successive": the box between the option and the rest of its words.
    ui::OptionButton optEstrazioniSuccessive{&fraIntervallo, "optEstrazioniSuccessive", {1700, 560, 840, 255}, "nelle"};
    // The sentence is split over three controls on one line: the option ends at 2540, this box
    // covers 2550 to 3000 and the closing words start at 3060. Moving or widening one means
    // shifting the others.
    ui::TextBox txtNumeroEstrazioni{&fraIntervallo, "txtNumeroEstrazioni", {2550, 530, 450, 315}, "5"};
    ui::Label lblEstrazioniSuccessive{&fraIntervallo, "lblEstrazioniSuccessive", {3060, 590, 3000, 255},
                                      "estrazioni successive (max 18)"};
    ui::CheckBox chkSola{&fraIntervallo, "chkSola", {120, 900, 4100, 255}, "Cerca nella SOLA estrazione indicata"};
    ui::Label lblSola{&fraIntervallo, "lblSola", {4300, 900, 2400, 255}, "(attendibilità più elevata)"};
    ui::CheckBox chk2Consecutive{&fraIntervallo, "chk2Consecutive", {120, 1200, 4100, 255},
                                 "Cerca le spie per 2 sortite consecutive"};
    ui::CheckBox chkOrdinate{&fraIntervallo, "chkOrdinate", {120, 1500, 4100, 255},
                             "Analisi delle estrazioni in ordine numerico"};
    ui::Label lblDal{&fraIntervallo, "lblDal", {4300, 1230, 350, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraIntervallo, "DTPickerDa", {4700, 1200, 1500, 315}};
    ui::Label lblAl{&fraIntervallo, "lblAl", {4300, 1590, 350, 255}, "al"};
    ui::DatePicker DTPickerA{&fraIntervallo, "DTPickerA", {4700, 1560, 1500, 315}};

    ui::Frame fraRisultati{*this, "fraRisultati", {5040, 3420, 6840, 4260}, "Risultati"};
    ui::ComboBox cboSorte{&fraRisultati, "cboSorte", {120, 270, 1500, 315}};
    ui::Label lblMessaggio{&fraRisultati, "lblMessaggio", {1740, 300, 4980, 255}};
    // Index 0 is the narrow label on the right and index 1 the wide one on the left, so the order
    // of the table matters. The table is static and constant, and one copy serves every call.
    ui::ControlArray<ui::Label> Label5{ui::Range(0, 1), [this](int i) {
        static const ui::Rect posti[] = {{4500, 660, 2220, 255}, {120, 660, 4300, 255}};
        return std::make_unique<ui::Label>(&fraRisultati, "Label5", posti[i], "", i);
    }};
    // Both lists are children of the form, not of fraRisultati, so their coordinates are the
    // form's even though they are drawn inside that frame's area. They must stay declared before
    // elenchi_, which is built on them and tells them apart by address.
    ui::ListView ListView1{*this, "ListView1", {5160, 4380, 4300, 2800}};
    ui::ListView ListView2{*this, "ListView2", {9540, 4380, 2220, 2800}};
    // The two lists' rows, which the printouts and reports take.
    ElenchiSpie elenchi_{ListView1, ListView2};
    ui::Label lblConsiderateTitolo{&fraRisultati, "lblConsiderateTitolo", {120, 3880, 2000, 255}, "Estrazioni considerate :"};
    ui::Label lblEstrazioniConsiderate{&fraRisultati, "lblEstrazioniConsiderate", {2150, 3880, 900, 255}};

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 5000, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {720, 5000, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1320, 5000, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {1920, 5000, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2520, 5000, 495, 495}, "?"};
    ui::Frame frameSceltaStampa{*this, "frameSceltaStampa", {120, 5640, 4800, 1260}};
    ui::CommandButton cmdStampaListaSpiati{&frameSceltaStampa, "cmdStampaListaSpiati", {120, 300, 2200, 375},
                                           "Stampa lista Spiati"};
    ui::CommandButton cmdStampaListaRicercati{&frameSceltaStampa, "cmdStampaListaRicercati", {2400, 300, 2200, 375},
                                              "Stampa lista Ricercati"};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {120, 750, 2200, 375}, "Annulla"};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {3200, 5000, 800, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {4100, 5000, 800, 315}};
    // Starts at 7800, below fraRisultati, which ends at 3420 + 4260 = 7680, and reaches the same
    // right edge as the frames: 120 + 11760 = 5040 + 6840 = 11880.
    common::BarraAvanzamento ProgressBar1{*this, {120, 7800, 11760, 255}};

    // The texts of the last search that the reports print (Lotto).
    std::string TestoRuote, TestoPosDetRicercati, TestoPosDetSpiati;

    GiocoSimpatici Gioco() const { return gioco_; }
    // The selected numbers, ascending.
    std::vector<int> Selezionati() const;
    void AggiornaNumeriSelezionati();

private:
    void Form_Load();
    void Form_Activate();
    void NascondiEsclusi();
    void Dipingi(int n);
    void SvuotaListe();
    void lblTabella_Click(int k);
    void cmdCancella_Click();
    void chkRuota_Click(int i);
    void Check1_Click();
    void txtNumeroEstrazione_Change();
    void cmdOk_Click();
    void cboSorte_Click();
    void cmdCalcola_Click();
    void CalcolaLotto();
    void CalcolaGemelli();
    // The table and the parameters come in as constant references, so a search leaves its inputs
    // unchanged. The Esito has to be examined before the result in it is shown.
    common::Esito<RisultatoSimpatici> Cerca(const TabellaEstrazioni& t, const ParametriSimpatici& p);
    void ScriviSimpatici(int tipo, const std::vector<RigaSpiata>& spiati);
    void StampaLista(bool spiati);
    void cmdPrintToFile_Click();
    std::string TestoNumeri() const;
    std::string TestoIntervallo(bool maiuscola) const;
    std::string TestoPosizioni() const;
    // The headings of the search that has just filled the lists, from the window as it ran.
    TestataSpie TestataControlli();
    std::int32_t UltimaEstrazione() const;
    std::int32_t PrimaEstrazioneCaricabile() const;
    // Answers through numeri and data instead of a return value; being const, it leaves scelti_ as
    // it is, and selecting the numbers read is up to the caller.
    void LeggiNumeriEstrazione(std::int32_t n, std::vector<int>& numeri, std::string& data) const;

    // Declared after the controls, so it is initialised after them: a control initialiser above
    // that read it would see an indeterminate value. Set-up that depends on the game belongs in
    // the constructor body or later.
    GiocoSimpatici gioco_;
    // With 91 places a number from 1 to 90 can be its own index, place 0 being spare, whereas
    // lblTabella counts from 0: number 35 is label 34.
    std::array<bool, 91> scelti_{}; // the board's selection; the labels only show it
};

class frmNumeriSimpatici : public FinestraSimpatici {
public:
    // A static constant, so it can be passed to the base constructor, which runs before any member
    // of this class would exist.
    static constexpr const char* FormName = "frmNumeriSimpatici";
    frmNumeriSimpatici() : FinestraSimpatici(FormName, GiocoSimpatici::Lotto) {}
};
class frmNumeriSimpatici10eLotto : public FinestraSimpatici {
public:
    static constexpr const char* FormName = "frmNumeriSimpatici10eLotto";
    frmNumeriSimpatici10eLotto() : FinestraSimpatici(FormName, GiocoSimpatici::DieciELotto) {}
};
class frmNumeriSimpaticiSuperEnalotto : public FinestraSimpatici {
public:
    static constexpr const char* FormName = "frmNumeriSimpaticiSuperEnalotto";
    frmNumeriSimpaticiSuperEnalotto() : FinestraSimpatici(FormName, GiocoSimpatici::SuperEnalotto) {}
};

} // namespace forecast::spie
