#pragma once
// The cyclic frequency window of both games: the period cut into cycles of N draws, pilot-spy
// cycles or months; numbers, pairs, terzine, quartine, ambi and formations counted per cycle
// and ranked. The Lotto window (frmAmbataSortiECicli) and the SuperEnalotto one
// (frmAmbataSortiECicliSuper, no wheels or positions) are this one with their game.
#include "common/BarraAvanzamento.h"
#include "common/CercaEstrazione.h"
#include "common/FormazioniPersonali.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "common/Selezione.h"
#include "forecast/cyclic/FrequenzeCicliche.h"
#include "forecast/cyclic/StampaFrequenzeCicliche.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forecast {

class FinestraCicli : public ui::Form {
public:

    ui::ListView ListView{*this, "ListView", {120, 4640, 12060, 3940}};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 390, 390}, "", i);
    }};
    ui::ComboBox cboSorteRicerca{*this, "cboSorteRicerca", {5160, 150, 2700, 315}};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2580 + 420 * (p - 1), 570, 390, 315},
                                              std::to_string(p), p);
    }};

    ui::Frame fraPeriodoRicerca{*this, "fraPeriodoRicerca", {120, 1020, 3000, 1380}, "Periodo di ricerca"};
    ui::ControlArray<ui::OptionButton> optPeriodo{ui::Range(0, 2), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraPeriodoRicerca, "optPeriodo", ui::Rect{120, 270 + 360 * i, 255, 255}, "", i);
    }};
    ui::Label lblUltime{&fraPeriodoRicerca, "lblUltime", {420, 285, 600, 255}, "Ultime"};
    ui::TextBox txtNumeroEstrazioni{&fraPeriodoRicerca, "txtNumeroEstrazioni", {1020, 255, 600, 285}, "180"};
    ui::Label lblEstrazioniAl{&fraPeriodoRicerca, "lblEstrazioniAl", {1680, 285, 1260, 255}, "estrazioni al"};
    ui::Label lblUltimoAnno{&fraPeriodoRicerca, "lblUltimoAnno", {420, 645, 1500, 255}, "Ultimo anno"};
    ui::Label lblDal{&fraPeriodoRicerca, "lblDal", {420, 1005, 2400, 255}, "Dal                           al"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {3240, 1980, 1500, 315}};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {4860, 1980, 1500, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {-3000, 0, 1200, 285}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {-3000, 400, 1200, 285}};

    ui::Frame fraConsidera{*this, "fraConsidera", {3240, 1020, 3120, 900}, "Considera"};
    ui::ComboBox cboTipoNumeri{&fraConsidera, "cboTipoNumeri", {120, 360, 2880, 315}};

    ui::Frame fraSuddivisione{*this, "fraSuddivisione", {6480, 600, 6900, 2100}, "Suddivisione"};
    ui::ControlArray<ui::OptionButton> optSuddivisione{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraSuddivisione, "optSuddivisione", ui::Rect{120, 270 + 900 * i, 1300, 255},
                                                  i == 0 ? "In cicli da" : "in mesi", i);
    }};
    ui::TextBox txtEstrazioniPerCiclo{&fraSuddivisione, "txtEstrazioniPerCiclo", {1500, 240, 600, 285}, "18"};
    ui::Label lblEstrazioni{&fraSuddivisione, "lblEstrazioni", {2160, 270, 1100, 255}, "estrazioni"};
    ui::CheckBox ChkCalcoloAutomatico{&fraSuddivisione, "ChkCalcoloAutomatico", {120, 570, 6660, 255},
                                      "Calcola automaticamente il numero di estrazioni per ciclo"};
    ui::CheckBox chkAdegua{&fraSuddivisione, "chkAdegua", {120, 840, 6660, 255},
                           "Adegua il n.di estrazioni per ottenere il n. dei cicli completi"};
    ui::ControlArray<ui::CheckBox> chkMese{ui::Range(1, 12), [this](int m) {
        static const char* const nomi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
        return std::make_unique<ui::CheckBox>(&fraSuddivisione, "chkMese",
                                              ui::Rect{120 + 900 * ((m - 1) % 6), 1470 + 270 * ((m - 1) / 6), 840, 255},
                                              nomi[m - 1], m);
    }};
    ui::CheckBox chkRaggruppa{&fraSuddivisione, "chkRaggruppa", {1500, 1170, 2700, 255}, "Raggruppa mesi uguali"};
    ui::CommandButton cmdSelezionaTutti{&fraSuddivisione, "cmdSelezionaTutti", {4500, 1140, 1700, 300}, "cancella tutti"};
    ui::CheckBox chkPilota{&fraSuddivisione, "chkPilota", {3900, 270, 1500, 255}, "Spia pilota"};
    ui::TextBox txtPilota{&fraSuddivisione, "txtPilota", {5460, 240, 450, 285}};

    // Below the division frame, whose second row of months it would otherwise cover.
    ui::Frame fraRisultati{*this, "fraRisultati", {120, 2760, 8220, 1860}, "Ordinamento risultati"};
    ui::CheckBox chkOnniPresenti{&fraRisultati, "chkOnniPresenti", {120, 240, 5400, 255},
                                 "Considera solo formazioni presenti in tutti i cicli"};
    ui::Label lblQuanti{&fraRisultati, "lblQuanti", {120, 525, 3700, 255}, "Quantità di risultati da visualizzare:"};
    ui::ComboBox cboQuantiRisultati{&fraRisultati, "cboQuantiRisultati", {3900, 495, 1100, 315}};
    ui::ControlArray<ui::OptionButton> optOrdinamento{ui::Range(0, 4), [this](int i) {
        static const char* const testi[] = {"Ordina per ritardo assoluto", "Ordina per frequenza assoluta",
                                            "Ordina per frequenza di", "Ordina per numero/ambo/terna/quaterna",
                                            "Ordina per cicli di presenza"};
        const int x = i % 2 == 0 ? 120 : 3900, y = 870 + 300 * (i / 2);
        return std::make_unique<ui::OptionButton>(&fraRisultati, "optOrdinamento",
                                                  ui::Rect{x, y, i == 2 ? 2400 : 3700, 255}, testi[i], i);
    }};
    ui::ComboBox cboMese{&fraRisultati, "cboMese", {2580, 1140, 1250, 315}};

    ui::Frame fraInfo{*this, "fraInfo", {8460, 2760, 4920, 1560}, "Informazioni"};
    ui::ListBox lstInfo{&fraInfo, "lstInfo", {60, 240, 4800, 1260}};
    ui::Label lblDescrizioneJob{*this, "lblDescrizioneJob", {120, 8640, 12060, 255}};

    ui::Frame fraFiltri{*this, "fraFiltri", {120, 8940, 13260, 1020}};
    ui::TextBox txtCapo{&fraFiltri, "txtCapo", {120, 120, 450, 285}};
    ui::ControlArray<ui::OptionButton> optCapo{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraFiltri, "optCapo", ui::Rect{660, 90 + 300 * i, 3900, 255},
                                                  i == 0 ? "Mantieni formazioni con il numero" : "Elimina formazioni con il numero", i);
    }};
    ui::CommandButton cmdCapo{&fraFiltri, "cmdCapo", {4620, 120, 1000, 315}, "Procedi"};
    ui::TextBox txtFormazioni2{&fraFiltri, "txtFormazioni2", {5820, 120, 450, 285}, "10"};
    ui::Label Label1{&fraFiltri, "Label1", {6360, 150, 5700, 255}, "Mostra le            formazioni con pres. minima di 2 per più cicli"};
    ui::CommandButton cmdDuePresenzeCiclo{&fraFiltri, "cmdDuePresenzeCiclo", {12120, 120, 1000, 315}, "Procedi"};
    ui::Label lblCopertura{&fraFiltri, "lblCopertura", {6360, 660, 5700, 255}, "Mostra solo copertura totale dei cicli"};
    ui::CommandButton cmdCoperturaTotale{&fraFiltri, "cmdCoperturaTotale", {12120, 630, 1000, 315}, "Procedi"};

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {12360, 4380, 1020, 495}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {12360, 4980, 1020, 495}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {12360, 5580, 1020, 495}, "File"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {12360, 6180, 1020, 495}, "?"};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {12360, 6780, 1020, 495}, "Gioca"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 10080, 12060, 255}};

    // Hidden holders of the groups and of the chosen personal formation.
    ui::Frame fraGruppi{*this, "fraGruppi", {-6000, 0, 2400, 3000}, "0"};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int g) {
        return std::make_unique<ui::Label>(&fraGruppi, "lblDescrizioneFormazione", ui::Rect{60, 15 + 270 * g, 2280, 255}, "", g);
    }};
    ui::ListView ListViewElementi{*this, "ListViewElementi", {-6000, 3000, 2000, 1000}};

    // The window-level state the other buttons work on after a run.
    float DivisoreTeorico = 0.0F;
    std::int16_t QuanteRuote = 0, QuantePosizioni = 5;
    std::array<bool, 12> RuoteScelte{};
    std::array<bool, 6> PosizioniScelte{false, true, true, true, true, true};
    std::int32_t EstrazioneInizio = 1, EstrazioneFine = 0;
    std::int32_t NumeroCicli = 0, EstrazioniPerCiclo = 18, EstrazioniCicloInCorso = 0;
    std::array<bool, 13> MesiScelti{};
    std::int16_t QuantiMesi = 0;
    std::string DescrizionePeriodo, ElencoRuote;
    std::int32_t QuantiRisultati = 100;
    forecast::cicliche::RisultatoCicli Risultato;
    // Where every run of the window counts: filled again run after run, never allocated anew.
    forecast::cicliche::SpazioCicli SpazioConteggi;
    // The rows shown just before a total coverage, for its way back.
    std::vector<std::vector<std::string>> ListViewOrdinPrincipale;
    std::vector<common::RigaFormazione> Formazioni;

    // The period and cycle description; empty when the run must not start.
    std::string ControllaPeriodoECicli();

    // The game whose draws the window reads (common::GiocoLotto or common::GiocoSuperEnalotto).
    std::int16_t Gioco() const { return gioco_; }

    // Lists these rows (each its cells from the first column) and keeps them for the
    // filters, the printout and the report.
    void Mostra(const std::vector<std::vector<std::string>>& righe);

protected:
    FinestraCicli(const char* nome, std::int16_t gioco);

private:
    const std::int16_t gioco_;
    bool Super() const { return gioco_ == common::GiocoSuperEnalotto; }
    // The game's date search and the date of one of its draws.
    common::RisultatoCercaEstrazione Cerca(const std::string& data, bool precedente) const;
    std::string DataDi(std::int32_t n) const;
    // The stored "CicliNEstrazioni" when none is: the design value of the game's window.
    std::string NumeroEstrazioniPredefinito() const;

    // The listed rows as Mostra gave them; the filters, the printout and the report take them.
    common::RigheMostrate<std::vector<std::string>> righe_;
    bool caricamento_ = false;

    void Form_Load();
    void Form_Unload();
    void CaricaImpostazioni();
    void CaricaGruppiPredefiniti();
    void cboSorteRicerca_Click();
    void cboTipoNumeri_Click();
    void chkPilota_Click();
    void chkPosDet_Click();
    void chkRaggruppa_Click();
    void chkRuota_Click(int Index);
    void optOrdinamento_Click(int Index);
    void optPeriodo_Click(int Index);
    void optSuddivisione_Click(int Index);
    void ListView_ColumnClick(int Column);
    // A run in three steps: the window's inputs read and checked into one request (nothing
    // when a message refused them), the calculation through the runner (false when it did
    // not start or failed), and the result shown.
    struct RichiestaCicli {
        forecast::cicliche::ParametriCicli Parametri;
        // Preset groups or a personal formation's elements instead of single numbers.
        bool Formazioni = false;
        std::vector<forecast::cicliche::FormazioneCiclica> Elementi;
        bool Omogenee = true;
        // The type list's choice (its index and text) and the pilot spy's box, as the run read them.
        int TipoNumeri = 0;
        std::string NomeTipoNumeri;
        bool SpiaPilota = false;
        int ColonnaOrdine = 2, VersoOrdine = 1;
    };
    void cmdCalcola_Click();
    std::optional<RichiestaCicli> LeggiParametri();
    bool Calcola(const RichiestaCicli& r);
    void MostraRisultati(const RichiestaCicli& r);
    void AbilitaInput(bool abilita);
    void ImpostaColonne(const RichiestaCicli& r);
    void MostraRighe(const std::vector<forecast::cicliche::RigaCiclica>& righe, const RichiestaCicli& richiesta);
    // The rows as the list shows them, text first; and the list filled again from such rows.
    std::vector<std::vector<std::string>> RigheMostrate() const;
    // The outings per cycle of each shown row; empty after a message when the list has too
    // few or too many cycle columns.
    std::optional<std::vector<std::vector<std::int32_t>>> CicliMostrati(const char* troppi);
    void Tieni(const std::vector<bool>& resta);
    // The rows listed under the heading of their run (only while one is kept).
    forecast::cicliche::ElencoStampaCicli ElencoStampa() const;
    void TieniTestata(const RichiestaCicli& r);
    bool NullaDaStampare() const;
    void cmdCapo_Click();
    void cmdDuePresenzeCiclo_Click();
    void cmdCoperturaTotale_Click();
    void cmdSelezionaTutti_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    bool selezionaMesi_ = false;
    bool celleColorate_ = true;
    // What the window wrote on screen, kept as written: the list's headings, the run's
    // description, whether the list shows the total coverage only, and the preset groups or
    // the personal formation's elements as the type list chose them, with their row texts.
    // The run, the filters and the outputs take them from here, not from the screen.
    std::vector<std::string> intestazioni_;
    std::string descrizioneMostrata_;
    // The description as its label shows it: a count of 1 takes the singular ("in 1 ciclo da
    // 18 estrazioni") where the printout keeps the description's words; empty when they agree.
    std::string descrizioneSchermo_;
    bool soloCopertura_ = false;
    std::vector<forecast::cicliche::FormazioneCiclica> formazioniScelte_;
    void MostraCopertura(bool solo);
    // The heading of the rows listed (title, period description, positions, restrictions, and
    // the kind and formations that set the columns) and the report's proposed name, as the run
    // that found them was made: a kind, a wheel or a restriction chosen since, or a run refused
    // by its calculation, keeps the rows and heads nothing of them. The filters keep it.
    struct CorsaCicli {
        forecast::cicliche::ElencoStampaCicli Testata;
        std::string NomeRapporto;
    };
    common::RisultatoCorsa<CorsaCicli> corsa_;
};

} // namespace forecast
