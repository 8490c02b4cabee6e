#pragma once
// The window of the weighted scoring method, one implementation for the three games: the
// criterion grid, the run and its ranking, the play handed to the game's bet window, the
// printout and text file, and the stored plays with their verification. frmKestrel,
// frmKestrel10eLotto and frmKestrelSuperenalotto are this window with their game.
#include "common/BarraAvanzamento.h"
#include "common/Giornale.h"
#include "common/RisultatoCorsa.h"
#include "forecast/scoring/FileKestrel.h"
#include "forecast/scoring/Kestrel.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/PictureBox.h"

#include <array>
#include <optional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace forecast {

class FinestraKestrel : public ui::Form {
public:
    FinestraKestrel(const char* nome, GiocoKestrel gioco);

    // --- Header
    ui::CheckBox Check1{*this, "Check1", {120, 120, 255, 255}};
    ui::Label lblCheck1{
        *this, "lblCheck1", {420, 120, 4800, 255}, "Utilizza i parametri attribuiti nell'ultima elaborazione"};
    ui::Label lblRuota{*this, "lblRuota", {120, 540, 700, 255}, "Ruota :"};
    ui::ComboBox cboRuota{*this, "cboRuota", {840, 500, 1700, 315}};
    ui::Label lblPrevisione{*this, "lblPrevisione", {2760, 540, 1300, 255}, "Data previsione"};
    ui::DatePicker DTPPrevisione{*this, "DTPPrevisione", {4080, 500, 1500, 315}};
    ui::Image Image1{*this, "Image1", {9600, 60, 1200, 900}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 960, 1200, 420}, "Elabora"};
    ui::ControlArray<ui::CommandButton> cmdComandi{
        ui::Range(0, 2), [this](int i) {
            static const char* testi[] = {"Parametri giocata", "Risultato elaborazione", "Verifica giocate"};
            return std::make_unique<ui::CommandButton>(*this, "cmdComandi", ui::Rect{1440 + 2100 * i, 960, 2000, 420},
                                                       testi[i], i);
        }};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7800, 960, 420, 420}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 1440, 10700, 240}};

    // --- Pages: 0 parameters, 1 results, 2 stored plays, 3 never shown
    ui::ControlArray<ui::Frame> FrameKestrel{
        ui::Range(0, 3), [this](int i) {
            return std::make_unique<ui::Frame>(*this, "FrameKestrel", ui::Rect{120, 1740, 10700, 6600}, "", i);
        }};

    // --- Page 0: the criterion grid, row k for criterion k
    ui::Label lblColonna1{&FrameKestrel[0], "lblColonna1", {120, 120, 3600, 255}, " Descrizione statistica"};
    ui::Label lblColonna2{&FrameKestrel[0], "lblColonna2", {3780, 120, 1040, 255}, "Peso"};
    ui::Label lblColonna3{&FrameKestrel[0], "lblColonna3", {4900, 120, 1500, 255}, "Inizio ricerca"};
    ui::Label lblColonna4{&FrameKestrel[0], "lblColonna4", {6500, 120, 1500, 255}, "Fine ricerca"};
    ui::Label lblColonna5{&FrameKestrel[0], "lblColonna5", {8100, 120, 900, 255}, "Quantità"};
    ui::ControlArray<ui::Label> lblDescrizioneJob{ui::Range(1, 14), [this](int k) {
                                                      return std::make_unique<ui::Label>(
                                                          &FrameKestrel[0], "lblDescrizioneJob",
                                                          ui::Rect{120, Riga(k), 3600, 255}, "", k);
                                                  }};
    // Element 0 of the weight arrows is the play size of the stored-plays page.
    ui::ControlArray<ui::CommandButton> cmdPrecedente{ui::Range(0, 14),
                                                      [this](int k) { return Freccia("cmdPrecedente", k, "<"); }};
    ui::ControlArray<ui::TextBox> txtPeso{ui::Range(1, 14), [this](int k) {
                                              return std::make_unique<ui::TextBox>(&FrameKestrel[0], "txtPeso",
                                                                                   ui::Rect{4100, Riga(k), 400, 315},
                                                                                   "2", k);
                                          }};
    ui::ControlArray<ui::CommandButton> cmdSuccessiva{ui::Range(0, 14),
                                                      [this](int k) { return Freccia("cmdSuccessiva", k, ">"); }};
    // Only the rows with a draw range have pickers; element 15 bounds the list of stored plays.
    ui::ControlArray<ui::DatePicker> DTPickerDa{IndiciDatati(), [this](int k) { return Picker("DTPickerDa", k, 0); }};
    ui::ControlArray<ui::DatePicker> DTPickerA{IndiciDatati(), [this](int k) { return Picker("DTPickerA", k, 1); }};
    ui::ControlArray<ui::TextBox> txtNumeri{ui::Range(1, 14), [this](int k) {
                                                return std::make_unique<ui::TextBox>(&FrameKestrel[0], "txtNumeri",
                                                                                     ui::Rect{8100, Riga(k), 500, 315},
                                                                                     "", k);
                                            }};
    ui::ControlArray<ui::Label> lblQuanti{ui::Range(1, 14), [this](int k) {
                                              return std::make_unique<ui::Label>(&FrameKestrel[0], "lblQuanti",
                                                                                 ui::Rect{8700, Riga(k), 1300, 255}, "",
                                                                                 k);
                                          }};
    // "------" in both date columns of the six rows without a range.
    ui::ControlArray<ui::Label> lblNull{
        ui::Range(1, 12), [this](int m) {
            static const int righe[] = {3, 9, 10, 11, 12, 14};
            return std::make_unique<ui::Label>(
                &FrameKestrel[0], "lblNull", ui::Rect{4900 + 1600 * ((m - 1) % 2), Riga(righe[(m - 1) / 2]), 1500, 255},
                "------", m);
        }};

    // --- Page 1: the result
    ui::ListView ListView1{*this, "ListView1", {240, 2100, 3600, 5400}};
    ui::Label lblDescrizioneGiocata{&FrameKestrel[1], "lblDescrizioneGiocata", {3900, 120, 6600, 1200}};
    ui::Label lblGiocata{&FrameKestrel[1], "lblGiocata", {3900, 1440, 6600, 315}, "Nessuna elaborazione effettuata"};
    // What a criterion could not do in the last run.
    ui::Label lblNote{&FrameKestrel[1], "lblNote", {3900, 1860, 6600, 1800}};
    ui::CommandButton cmdOrdina{
        &FrameKestrel[1], "cmdOrdina", {3900, 3780, 3000, 375}, "Ordina i risultati per numero"};
    ui::CommandButton cmdMemoGiocata{&FrameKestrel[1], "cmdMemoGiocata", {7020, 3780, 2000, 375}, "Memorizza giocata"};
    ui::CommandButton cmdGioca{&FrameKestrel[1], "cmdGioca", {3900, 4260, 420, 420}};
    ui::CommandButton cmdStampaElaborazione{&FrameKestrel[1], "cmdStampaElaborazione", {4380, 4260, 420, 420}};
    ui::CommandButton cmdPrintToFile{&FrameKestrel[1], "cmdPrintToFile", {4860, 4260, 420, 420}};
    ui::PictureBox picGreenBar{&FrameKestrel[1], "picGreenBar", {0, 0, 3600, 5400}};
    ui::Image imgLogo{&FrameKestrel[1], "imgLogo", {9000, 4260, 1200, 900}};
    ui::ListBox lstOrdin{&FrameKestrel[1], "lstOrdin", {9000, 5300, 600, 300}};

    // --- Page 2: the stored plays
    ui::ListView ListView2{*this, "ListView2", {240, 2520, 5400, 5000}};
    ui::ListBox lstNumeriRecord{&FrameKestrel[2], "lstNumeriRecord", {5400, 120, 600, 300}};
    ui::Label lblDal{&FrameKestrel[2], "lblDal", {120, 180, 1400, 255}, "Vedi giocate dal"};
    ui::Label lblAl{&FrameKestrel[2], "lblAl", {3100, 180, 300, 255}, "al"};
    ui::CommandButton cmdVediGiocate{&FrameKestrel[2], "cmdVediGiocate", {5100, 120, 420, 375}};
    ui::CommandButton cmdCancellaGiocata{
        &FrameKestrel[2], "cmdCancellaGiocata", {5640, 5900, 2400, 375}, "Cancella giocata"};
    ui::CommandButton cmdCancellaArcGiocate{
        &FrameKestrel[2], "cmdCancellaArcGiocate", {8100, 5900, 2400, 375}, "Cancella intero archivio giocate"};
    ui::CommandButton cmdVediParametri{
        &FrameKestrel[2], "cmdVediParametri", {5640, 5400, 2400, 375}, "Vedi parametri giocata"};
    // Up to the record number beside it on its row, which it would cover.
    ui::Label lblGiocataSelezionata{&FrameKestrel[2], "lblGiocataSelezionata", {5640, 600, 4200, 255}};
    ui::ControlArray<ui::Label> lblNumeroGiocato{
        ui::Range(0, 10), [this](int k) {
            return std::make_unique<ui::Label>(
                &FrameKestrel[2], "lblNumeroGiocato",
                ui::Rect{k == 0 ? 9900 : 5640 + 480 * (k - 1), k == 0 ? 600 : 960, 420, 255}, "", k);
        }};
    ui::Label lblGiocataDi{&FrameKestrel[2], "lblGiocataDi", {5640, 1380, 900, 255}, "Giocata di"};
    ui::TextBox txtSpoglio{&FrameKestrel[2], "txtSpoglio", {6960, 1340, 420, 315}, "10"};
    ui::Label lblNumeri{&FrameKestrel[2], "lblNumeri", {7800, 1380, 700, 255}, "numeri"};
    ui::ListBox lstEsiti{&FrameKestrel[2], "lstEsiti", {5640, 1800, 4800, 3400}};

    // The play of the last listing by score: places 1 to 10, 0 for none.
    std::array<int, 11> NumeriGiocata{};
    bool GiocataMemorizzata = false;
    bool OrdinePerNumero = false;
    int IndiceGiocataSelezionata = 0;
    // The play line as written, the stored plays' record numbers in the listed order and the
    // record of the play on view (0 for none): the outputs and the stored-play buttons take
    // them from here, not from the labels and hidden lists that show them.
    std::string GiocataMostrata = "Nessuna elaborazione effettuata";
    std::vector<std::int32_t> RecordElencati;
    std::int32_t RecordSelezionato = 0;
    // The record of the play on view as it was read when it was selected: the play a deletion asks
    // about, which it blanks only while the file still holds it there.
    std::string GiocataSelezionata;
    // The last run's parameters and ranking as it made them, while their files could not be written
    // (another program writing in the folder, a failing disk): the run on view is still listed, printed
    // and stored from them. Empty once a run wrote its files.
    std::string ParametriNonScritti, ClassificaNonScritta;
    // The numbers of the play (NumeriGiocata) in ascending order.
    std::vector<int> GiocataInOrdine() const;

    GiocoKestrel Gioco() const { return gioco_; }
    // Paints the window with its game's colours ("Settings10" or "SettingsSuper"); the Lotto
    // window takes the shared colours at load and does nothing here.
    void Colore();

private:
    GiocoKestrel gioco_;
    bool inReazione_ = false; // the forecast date is being moved by its own reaction

    static int Riga(int k) { return 480 + 420 * (k - 1); }
    static std::vector<int> IndiciDatati() { return {1, 2, 4, 5, 6, 7, 8, 13, 15}; }
    std::unique_ptr<ui::CommandButton> Freccia(const char* nome, int k, const char* testo);
    std::unique_ptr<ui::DatePicker> Picker(const char* nome, int k, int colonna);

    // The game's files, settings and archive.
    std::filesystem::path Percorso(const char* file) const;
    std::string Sezione() const;
    std::int32_t PrimaEstrazione() const;
    std::int32_t UltimaEstrazione() const;
    std::int32_t DataDi(std::int32_t indice) const; // the serial of a draw's date, 0 when none
    bool Cerca(std::int32_t serial, bool precedente, std::int32_t& indice, std::int32_t& data) const;
    EstrazioneKestrel EstrazioneDi(std::int32_t d, int ruota) const;
    std::string CodiceRuota() const;

    void Form_Load();
    void Form_Unload();
    void MostraPagina(int i);
    void DateIniziali(std::int32_t inizio, std::int32_t fine);
    void RegolaInizi(bool precedente = false);
    void DTPPrevisione_Reazione();
    // Every criterion's period ends at the forecast draw's date at the latest.
    void LimitaAllaPrevisione(std::int32_t data);

    // The grid.
    void AbilitaRigaCriterio(int k);
    void AbilitaCalcola();
    void CambiaPeso(int k, int passo);
    void txtNumeri_KeyPress(int k, int& tasto);
    void DTPicker_GotFocus(int k, bool fine);
    void DTPicker_LostFocus(int k, bool fine);
    void Check1_Click();
    void cmdVediParametri_Click();

    // The run and its lists.
    void cmdCalcola_Click();
    bool ScriviParametriKestrel(ParametriKestrel& parametri);
    void MostraGiocataKestrel();
    void MostraClassificaKestrel();
    std::array<std::int32_t, 91> Punteggi() const;
    void cmdOrdina_Click();
    void cmdGioca_Click();
    void cmdStampaElaborazione_Click();
    void cmdPrintToFile_Click();
    // The wheel and forecast date of the run on view: its report's title and file name say them
    // whatever wheel or date the boxes show since. Before a run of this window the report is the
    // last stored one, under the boxes' wheel and date.
    struct CorsaKestrel {
        std::string Ruota, Data;
    };
    common::RisultatoCorsa<CorsaKestrel> corsa_;
    // The wheel and date the boxes show now, and those of the report.
    CorsaKestrel Scelte() const;
    CorsaKestrel Corsa() const;

    // The stored plays.
    void cmdMemoGiocata_Click();
    void ElencaGiocateKestrel();
    void cmdVediGiocate_Click();
    void ListView2_ItemClick(int i);
    void VerificaGiocataKestrel();
    void cmdCancellaGiocata_Click();
    void cmdCancellaArcGiocate_Click();
    void PulisciGiocataSelezionata();
    void Spoglio(int passo);
    // letto (when given) receives what was read: the file's bytes, no file there yet, or nothing
    // known when it could not be read whole.
    std::vector<RecordGiocataMetodo> Giocate(common::ContenutoLetto* letto = nullptr) const;
    // The same for a store, a deletion or the list of plays: nothing, and rifiuto telling the file
    // as not valid, when its length is no whole number of plays (cut short, stray bytes after
    // them), so that no write goes over what it holds. Nothing is shown: a write holding the
    // folder tells it once it lets go.
    // illeggibileRifiutato: a file there that can't be read is refused with its reason (the list and
    // the deletions); else it reads as no play, and the store's write refuses it (a new play).
    std::optional<std::vector<RecordGiocataMetodo>> GiocateValide(common::ContenutoLetto* letto, std::string& rifiuto,
                                                                  bool illeggibileRifiutato = false) const;
    // The same, its refusal shown at once (no hold taken).
    std::optional<std::vector<RecordGiocataMetodo>> GiocateValide(common::ContenutoLetto* letto = nullptr) const;
    // Writes the plays back made from what letto says was read, held as every write and only while
    // the file is still that. "" when written; refused, the message to tell, ending in nonFatta, when
    // it was not read whole, another program changed it since, or held its folder. The caller shows
    // it once it holds nothing.
    std::string ScriviGiocate(const std::vector<RecordGiocataMetodo>& giocate, common::ContenutoLetto& letto,
                              const std::string& nonFatta);
    // The last run's parameters and ranking: kept in the window while they are not on disk.
    std::string BytesParametriUltimi() const;
    std::string BytesClassificaUltima() const;
};

} // namespace forecast
