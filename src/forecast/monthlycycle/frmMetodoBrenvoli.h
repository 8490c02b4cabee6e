#pragma once
// "Metodo Kerrow": the monthly-cycle algorithm search window. Every sum algorithm of the chosen
// kind over the wheels of calculation is judged over monthly cycles on one game wheel; the best
// are listed with their numbers at a chosen draw, checked cycle by cycle, exported and printed.
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "common/RigheMostrate.h"
#include "forecast/monthlycycle/AlgoritmiMensili.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace forecast::brenvoli {

// A row of the result list as the window built it. The list shows its cells and the outputs
// copy them from here, in the list's order, so neither reads the list's text back.
struct RigaAlgoritmo {
    std::string Chiave;    // the row's key, also the item's tag
    std::string Algoritmo; // the row's own text
    // "Nessun risultato da visualizzare.": no key, blank counts.
    bool Vuota = false;
    // A pair row under an expanded triple: its variable travels in the key ("-" in the list).
    bool Coppia = false;
    int Frequenza = 0, Quantita = 0;                             // type 1
    int QuantiAlgoritmo = 0, Variabile = 0, QuantiVariabile = 0; // type 2; the pairs' counts
    int Totale = 0;
    std::array<int, 5> Esiti{};   // ambate .. cinquine
    std::string Previsione = " "; // the numbers at the forecast origin
};

// The cells of a row after its own text, as the list of that algorithm type shows them.
std::vector<std::string> CelleAlgoritmo(TipoAlgoritmi tipo, const RigaAlgoritmo& r);

class frmMetodoBrenvoli : public ui::Form {
public:
    static constexpr const char* FormName = "frmMetodoBrenvoli";
    frmMetodoBrenvoli();

    ui::Frame fraRuote{*this, "fraRuote", {120, 60, 5400, 1380}, "Ruote"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraRuote, "chkRuota", ui::Rect{120 + 420 * i, 500, 390, 390}, "", i);
    }};
    ui::ControlArray<ui::CheckBox> chkRuotaG{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraRuote, "chkRuotaG", ui::Rect{120 + 420 * i, 930, 390, 390}, "", i);
    }};

    ui::Frame fraColpi{*this, "fraColpi", {5640, 60, 1800, 650}, "Colpi di gioco"};
    ui::TextBox txtColpi{&fraColpi, "txtColpi", {960, 270, 450, 285}, "10"};
    ui::UpDown updownColpi{&fraColpi, "updownColpi", {1410, 270, 255, 285}};
    ui::Frame fraCicli{*this, "fraCicli", {5640, 790, 1800, 650}, "Cicli"};
    ui::TextBox txtCicli{&fraCicli, "txtCicli", {960, 270, 450, 285}, "10"};
    ui::UpDown UpDownCicli{&fraCicli, "UpDownCicli", {1410, 270, 255, 285}};

    ui::Frame fraSorte{*this, "fraSorte", {7560, 60, 5520, 1380}, "Sorte da ricercare"};
    ui::ComboBox cboSorte{&fraSorte, "cboSorte", {120, 240, 1500, 315}};
    ui::ControlArray<ui::Label> lblDescrizioneCalcoloComponente{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::Label>(&fraSorte, "lblDescrizioneCalcoloComponente", ui::Rect{1740, 270, 2460, 255},
                                           "Ogni elemento sarà calcolato su", i);
    }};
    ui::TextBox txtAddendi{&fraSorte, "txtAddendi", {4260, 240, 400, 285}, "2"};
    ui::UpDown UpDownAddendi{&fraSorte, "UpDownAddendi", {4660, 240, 255, 285}};
    ui::Label lblVariabili{&fraSorte, "lblVariabili", {120, 660, 2200, 255}, "addendi con variabile -->"};
    ui::TextBox txtVariabile{&fraSorte, "txtVariabile", {2400, 630, 450, 285}, "0"};
    ui::Label Label2{&fraSorte, "Label2", {2940, 660, 1100, 255}, "(0 = tutte)"};
    ui::TextBox txtQuantiAlgoritmi{&fraSorte, "txtQuantiAlgoritmi", {120, 1000, 5280, 285}};

    ui::Frame fraSelezione{*this, "fraSelezione", {120, 1500, 3600, 1100}, "Tipo selezione"};
    ui::ControlArray<ui::OptionButton> optSelezione{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraSelezione, "optSelezione", ui::Rect{120, 270 + 390 * i, 1680, 255},
                                                  i == 0 ? "Mese" : "Indice mensile", i);
    }};
    ui::ComboBox cboMese{&fraSelezione, "cboMese", {1860, 240, 1620, 315}};
    ui::ComboBox cboIndice{&fraSelezione, "cboIndice", {1860, 630, 1620, 315}};

    ui::Frame fraVerifiche{*this, "fraVerifiche", {3840, 1500, 3600, 1100}, "Verifica esiti"};
    ui::ControlArray<ui::OptionButton> optVerifiche{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraVerifiche, "optVerifiche", ui::Rect{120, 300 + 390 * i, 3360, 255},
                                                  i == 0 ? "Dal mese successivo" : "Dall'estrazione successiva", i);
    }};

    ui::Frame fraData{*this, "fraData", {7560, 1500, 5520, 1100}, "Data di partenza"};
    ui::CheckBox chkCalcoloDataAutomatico{&fraData, "chkCalcoloDataAutomatico", {120, 240, 3360, 255},
                                          "Calcolo automatico data di partenza"};
    ui::ComboBox cboTipoAlgoritmi{&fraData, "cboTipoAlgoritmi", {3540, 210, 1860, 315}};
    ui::CommandButton cmdDataPrec{&fraData, "cmdDataPrec", {120, 630, 400, 315}, "<"};
    ui::DatePicker DTPickerA{&fraData, "DTPickerA", {540, 630, 1500, 315}};
    ui::CommandButton cmdDataSucc{&fraData, "cmdDataSucc", {2060, 630, 400, 315}, ">"};
    ui::CommandButton cmdUltima{&fraData, "cmdUltima", {2480, 630, 500, 315}, ">|"};
    ui::TextBox txtIndice{&fraData, "txtIndice", {4140, 630, 1260, 285}, "1"};

    ui::Frame FrameElaborazioni{*this, "FrameElaborazioni", {120, 2700, 9000, 700}, "Elaborazione"};
    ui::TextBox txtCicliCompleti{&FrameElaborazioni, "txtCicliCompleti", {1920, 270, 1000, 285}};
    ui::TextBox txtEstrazioneElaborata{&FrameElaborazioni, "txtEstrazioneElaborata", {3800, 270, 1100, 285}};
    ui::TextBox txtEstrazioni{&FrameElaborazioni, "txtEstrazioni", {5280, 270, 400, 285}};
    ui::TextBox txtTempo{&FrameElaborazioni, "txtTempo", {7140, 270, 1000, 285}};

    ui::Frame FrameSorteDaRilevare{*this, "FrameSorteDaRilevare", {9240, 2700, 3840, 700},
                                   "Risultato da rilevare in algoritmo 2"};
    ui::ComboBox cboSorteMinima{&FrameSorteDaRilevare, "cboSorteMinima", {120, 270, 1800, 315}};
    ui::TextBox txtQuantiRisultatiInLista{&FrameSorteDaRilevare, "txtQuantiRisultatiInLista", {2040, 270, 1000, 285}};

    ui::ListView ListView{*this, "ListView", {120, 3500, 7800, 4300}};
    ui::Frame fraRisultati{*this, "fraRisultati", {8040, 3500, 5040, 2320}, "Risultati"};
    ui::TextBox txtAlgoritmoControllato{&fraRisultati, "txtAlgoritmoControllato", {120, 240, 4320, 285}};
    ui::CommandButton cmdConferma{&fraRisultati, "cmdConferma", {4500, 240, 420, 285}, "OK"};
    ui::TextBox txtIndiceDataAlgo{&fraRisultati, "txtIndiceDataAlgo", {2760, 570, 450, 285}};
    ui::CommandButton cmdDataPrecAlgo{&fraRisultati, "cmdDataPrecAlgo", {120, 930, 400, 315}, "<"};
    ui::DatePicker DTPickerDataAlgo{&fraRisultati, "DTPickerDataAlgo", {540, 930, 1500, 315}};
    ui::CommandButton cmdDataSuccAlgo{&fraRisultati, "cmdDataSuccAlgo", {2060, 930, 400, 315}, ">"};
    ui::TextBox txtNumeriAlgo{&fraRisultati, "txtNumeriAlgo", {120, 1320, 4800, 285}};
    ui::DatePicker DTPickerVerifiche{&fraRisultati, "DTPickerVerifiche", {1440, 1650, 1500, 315}};
    ui::ComboBox cboIndiceRisultati{&fraRisultati, "cboIndiceRisultati", {3060, 1650, 1000, 315}};
    ui::CheckBox chkRicercaLibera{&fraRisultati, "chkRicercaLibera", {120, 2040, 3000, 255}, "1 ciclo slegato dalla selez."};
    ui::ListView ListView1{*this, "ListView1", {8040, 5880, 5040, 1920}};

    ui::ControlArray<ui::Label> Label1{ui::Range(0, 4), [this](int i) {
        static const char* const t[] = {"Ruote di calcolo", "Ruota di gioco", "N. colpi :", "N. cicli :", "Indice --->"};
        ui::Control* padre = i == 0 || i == 1 ? static_cast<ui::Control*>(&fraRuote)
                             : i == 2        ? static_cast<ui::Control*>(&fraColpi)
                             : i == 3        ? static_cast<ui::Control*>(&fraCicli)
                                             : static_cast<ui::Control*>(&fraData);
        const ui::Rect r = i == 0 ? ui::Rect{120, 220, 2400, 255}
                           : i == 1 ? ui::Rect{2640, 220, 2400, 255}
                           : i == 4 ? ui::Rect{3060, 660, 1000, 255}
                                    : ui::Rect{120, 300, 800, 255};
        return std::make_unique<ui::Label>(padre, "Label1", r, t[i], i);
    }};
    ui::ControlArray<ui::Label> Label{ui::Range(0, 8), [this](int i) {
        static const char* const t[] = {"Ciclo in elaborazione ", "Estrazione", "del", "Tempo trascorso", "> A partire dal",
                                        "Indice origine della previsione", "", "", "> Numeri al"};
        static const ui::Rect r[] = {{120, 300, 1800, 255},  {3000, 300, 800, 255},  {4950, 300, 300, 255},
                                     {5760, 300, 1300, 255}, {120, 1680, 1300, 255}, {120, 600, 2600, 255},
                                     {0, 0, 0, 0},           {0, 0, 0, 0},           {2520, 960, 1000, 255}};
        ui::Control* padre = i <= 3 ? static_cast<ui::Control*>(&FrameElaborazioni) : static_cast<ui::Control*>(&fraRisultati);
        auto l = std::make_unique<ui::Label>(padre, "Label", r[i], t[i], i);
        if (i == 6 || i == 7) l->SetVisible(false);
        return l;
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7900, 12960, 300}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 8300, 1200, 495}, "Calcola"};
    ui::CommandButton cmdExcel{*this, "cmdExcel", {1440, 8300, 1200, 495}, "Excel"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {2760, 8300, 1200, 495}, "File"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {4080, 8300, 1200, 495}, "Stampa"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5400, 8300, 1200, 495}, "?"};

    // The state of the last search, read by the list, the checks and the outputs.
    bool FormCaricato = false;
    int RuotaGiocoScelta = 0;
    int QuanteRuoteCalcolo = 0;
    std::array<bool, 12> RuoteCalcolo{};
    EsitoCicliMensili Risultato;
    TipoAlgoritmi TipoRisultato = TipoAlgoritmi::Tipo1;
    bool ListaEspansa = false;
    CalendarioMensile Calendario;
    // The rows the result list shows.
    common::RigheMostrate<RigaAlgoritmo> Righe;

    // Text helpers the outputs share, public for the tests of the printout.
    std::vector<std::string> IntestazioneRicerca() const;
    std::vector<std::string> IntestazioneControlli() const;
    // The heading of the search listed (none before one).
    std::vector<std::string> intestazione_;
    std::string NomeFileProposto() const;
    // The text report's lines and the CSV file's lines, from the list as shown.
    std::vector<std::string> RigheRapporto() const;
    std::vector<std::string> RigheCsv() const;

private:
    // The algorithm under check as the box shows it: its key and the variable the box names.
    std::string chiaveControllata_;
    int variabileControllata_ = 0;
    void Controlla(const std::string& testo, const std::string& chiave, int variabile);
    bool salvaRuotaGioco_ = false;
    int colonnaOrdinamento_ = 1;

    void Form_Load();
    void Form_Unload();
    TipoAlgoritmi Tipo() const;
    template <class P>
    void LeggiSelezione(P& p) const;
    void AzzeraRisultati();
    void ImpostaColonne();
    void AbilitaInput(bool abilita);
    void cboTipoAlgoritmi_Click();
    void cboSorte_Click();
    void cboSorteMinima_Click();
    void chkRuota_Click(int i);
    void chkRuotaG_Click(int i);
    void optSelezione_Click(int i);
    void Passo(bool algo, int verso);
    void cmdUltima_Click();
    void MostraIndiceMensile(std::int32_t n);
    // A start date the user typed or picked, once the picker is left: its draw's monthly index
    // and no results, as the arrows give them.
    void DataInizioScritta();
    common::DataScritta data_;
    std::int32_t IndiceMensile(std::int32_t n) const;
    void AggiornaCalendario();
    void MostraTempoTrascorso(std::int64_t inizioMs);
    void CalcolaDataPartenza();
    std::string TestoContaAlgoritmi() const;
    void cmdCalcola_Click();
    void MostraRisultati();
    void CaricaListaTipo2();
    std::string CalcolaPrevisione(const RigaAlgoritmo& r) const;
    // Lists the row and keeps it.
    void AggiungiRiga(RigaAlgoritmo r);
    void ListView_ItemClick(int riga);
    void ListView_ColumnClick(int colonna);
    void CalcolaNumeriAlgo();
    void Verifica(const std::string& chiave, int variabile);
    std::string RigaFissa(const std::vector<std::pair<int, std::string>>& valori) const;
    std::string LineaColonne() const;
    std::vector<std::string> RigheFisse(const RigaAlgoritmo& r) const;
    void cmdExcel_Click();
    void cmdPrintToFile_Click();
    void cmdStampa_Click();
};

} // namespace forecast::brenvoli
