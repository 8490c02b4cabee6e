/*
 * Declares a window that owns its controls as members, placed by their own initialisers, and after
 * them the state that one click leaves for the next. A run or a loaded file supplies the data; the
 * lists, the printout and the report then work from what was kept about that lunghetta, so the
 * boxes may change in the meantime without altering what is on paper. Showing and emptying the
 * results are public operations, while the event handlers and the file helpers stay private.
 */
#pragma once
// "Lunghette": the run of N tabulati of one Lotto wheel with its Omnia and tabulato texts, the
// summary by group, the saved lunghette under \Lunghette and their comparison, the printout and
// the report.
#include "common/BarraAvanzamento.h"
#include "common/Giornale.h"
#include "rational/lunghette/ControlliTabulati.h"
#include "rational/lunghette/FileLunghette.h"
#include "rational/lunghette/Lunghette.h"
#include "rational/lunghette/Riepiloghi.h"
#include "rational/lunghette/StampaLunghette.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <optional>
#include <string>

namespace rational::lunghette {

// Members are built in the order they are written and destroyed in reverse. A frame is therefore
// declared before the controls that take it as parent, and outlives them; keep that order when
// adding or moving a control.
class frmLunghette : public ui::Form {
public:
    // Static and constexpr, so it can be used as an argument of the base class constructor, before
    // any member of the window exists.
    static constexpr const char* FormName = "frmLunghette";
    frmLunghette();

    // Twelve boxes with the indexes 0 to 11. The factory gets the form itself as parent, so their
    // positions are in the form's coordinates.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), CaselleRuote(*this, 120)};
    ui::ControlArray<ui::CommandButton> cmdSede{ui::Range(0, 2), PulsantiSede(*this, 640)};
    ui::Label lblRuota{*this, "lblRuota", {6300, 180, 700, 255}, "Ruota"};
    ui::ComboBox cboRuota{*this, "cboRuota", {7000, 140, 1700, 315}};
    // Indexed from 1, hence the i - 1 in the position: label 1 starts at 8800 and label 5 at 8800
    // + 420 * 4 = 10480, ending at 10860, just short of the column that begins at 11000.
    ui::ControlArray<ui::Label> lblNumero{ui::Range(1, 5), [this](int i) {
                                              return std::make_unique<ui::Label>(
                                                  *this, "lblNumero", ui::Rect{8800 + 420 * (i - 1), 160, 380, 285}, "",
                                                  i);
                                          }};
    ui::Label lblDataDa{*this, "lblDataDa", {6300, 700, 400, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {6750, 660, 1380, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {6300, 660, 1150, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {6300, 660, 1150, 315}};
    ui::Label lblDataA{*this, "lblDataA", {11000, 180, 900, 255}, "Omnia al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {11900, 140, 1380, 315}};
    ui::CommandButton cmdDataPrec{*this, "cmdDataPrec", {13320, 140, 380, 315}, "<"};
    ui::CommandButton cmdDataSucc{*this, "cmdDataSucc", {13720, 140, 380, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {14120, 140, 380, 315}, ">|"};
    ui::Label lblDataTab{*this, "lblDataTab", {11000, 560, 900, 255}, "Tabulati al"};
    ui::DatePicker DTPickerTab{*this, "DTPickerTab", {11900, 520, 1380, 315}};
    ui::CommandButton cmdDataPrecTab{*this, "cmdDataPrecTab", {13320, 520, 380, 315}, "<"};
    ui::CommandButton cmdDataSuccTab{*this, "cmdDataSuccTab", {13720, 520, 380, 315}, ">"};
    ui::CommandButton cmdUltimaTab{*this, "cmdUltimaTab", {14120, 520, 380, 315}, ">|"};
    ui::CheckBox chkSincronizza{*this, "chkSincronizza", {14560, 340, 780, 255}, "sync"};
    // Uses the same left edge and step as lblNumero, 400 units lower (560 against 160), so that
    // the two rows of five line up in columns. A change of step or width has to be made in both.
    ui::ControlArray<ui::Label> lblNumeroTabulati{ui::Range(1, 5), [this](int i) {
                                                      return std::make_unique<ui::Label>(
                                                          *this, "lblNumeroTabulati",
                                                          ui::Rect{8800 + 420 * (i - 1), 560, 380, 285}, "", i);
                                                  }};

    ui::Label lblTabulati{*this, "lblTabulati", {120, 1140, 1300, 255}, "N. tabulati"};
    // The starting number is given as text, because the box holds text; whoever reads it has to
    // convert it and deal with an empty or altered box.
    ui::TextBox txtTabulati{*this, "txtTabulati", {1440, 1100, 600, 315}, "5"};
    ui::Label lblRicerca{*this, "lblRicerca", {2160, 1140, 2400, 255}, "Ricerca del primo sortito per"};
    ui::TextBox txtNumeroVolte{*this, "txtNumeroVolte", {4580, 1100, 600, 315}, "27"};
    ui::Label lblVolte{*this, "lblVolte", {5240, 1140, 600, 255}, "volte"};
    // The label and the options that follow are children of this frame: their coordinates start
    // from its corner, not from the form's. lblEntro at 120, 240 thus shows at about 6080, 1240 of
    // the window.
    ui::Frame fraColpi{*this, "fraColpi", {5960, 1000, 5000, 560}, "Limite colpi"};
    ui::Label lblEntro{&fraColpi, "lblEntro", {120, 240, 700, 255}, "Entro il:"};
    ui::ControlArray<ui::OptionButton> optColpi{ui::Range(0, 3), OpzioniColpi(fraColpi, 3600, 900, 900)};
    ui::Label lblSuddivisione{*this, "lblSuddivisione", {11100, 1140, 1000, 255}, "Suddivisione"};
    ui::ComboBox cboDecQui{*this, "cboDecQui", {12150, 1100, 1300, 315}};
    ui::Label lblTutti90{*this, "lblTutti90", {120, 1640, 2400, 255}, "Tabulati con tutti i 90 n."};
    ui::ComboBox cboTutti90{*this, "cboTutti90", {2560, 1600, 800, 315}};
    ui::Label lblPercMinima{*this, "lblPercMinima", {3500, 1640, 3000, 255}, "Percentuale min. di segnalazione --->"};
    ui::ComboBox cboPercMinima{*this, "cboPercMinima", {6560, 1600, 800, 315}};
    ui::CheckBox chkUnica{*this, "chkUnica", {7500, 1640, 4200, 255}, "Calcola un tabulato unico alla data scelta"};
    ui::CheckBox chkLibro{*this, "chkLibro", {120, 2040, 2600, 255}, "Utilizza calcoli \"Libro\""};
    ui::CheckBox chkCorrelati{
        *this, "chkCorrelati", {2800, 2040, 5200, 255}, "Visualizza \"0\" lato Omnia in caso di 0 numeri correlati"};
    ui::CheckBox chkScompensati{
        *this, "chkScompensati", {8100, 2040, 4600, 255}, "Visualizza \"S\" lato tabulati se scompensato"};
    ui::CommandButton cmdGeneraLunghetta{*this, "cmdGeneraLunghetta", {13600, 1000, 1200, 500}, "Genera"};
    ui::CommandButton cmdCalcolaOmnia{*this, "cmdCalcolaOmnia", {13600, 1560, 1200, 400}, "Omnia"};
    ui::Label lblVisualizza{*this, "lblVisualizza", {120, 2440, 900, 255}, "Visualizza"};
    ui::ComboBox CboSceltaVisualizzazione{*this, "CboSceltaVisualizzazione", {1050, 2400, 1500, 315}};
    ui::CommandButton cmdOpzioni{*this, "cmdOpzioni", {2640, 2380, 1100, 375}, "Opzioni..."};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {12800, 2380, 495, 440}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {13340, 2380, 495, 440}};

    // Two lists of equal size side by side: the one with index 0 runs from 120 to 7500, the one
    // with index 1 from 7560 to 14940, which leaves a gap of 60. Changing the width means moving
    // the second left edge too.
    ui::ControlArray<ui::ListView> ListView1{ui::Range(0, 1), [this](int i) {
                                                 return std::make_unique<ui::ListView>(
                                                     *this, "ListView1",
                                                     ui::Rect{i == 0 ? 120 : 7560, 2900, 7380, 6650}, i);
                                             }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8920, 14800, 255}};
    ui::ListView ListViewRiepiloghi{*this, "ListViewRiepiloghi", {120, 9300, 14800, 2200}};
    // The three buttons inside are placed relative to the frame. The last one ends at 2680 + 1180
    // = 3860 of the 4000 available, so a fourth button needs a wider frame, and
    // cmdConfrontaEstrazionePrecedente, which begins at 4300 on the form, would have to move.
    ui::Frame fraPulsantiFile{*this, "fraPulsantiFile", {120, 11600, 4000, 800}, "File"};
    ui::CommandButton cmdSalva{&fraPulsantiFile, "cmdSalva", {120, 260, 1180, 440}, "Salva..."};
    ui::CommandButton cmdApri{&fraPulsantiFile, "cmdApri", {1400, 260, 1180, 440}, "Apri..."};
    ui::CommandButton cmdConfronta{&fraPulsantiFile, "cmdConfronta", {2680, 260, 1180, 440}, "Confronta..."};
    ui::CommandButton cmdConfrontaEstrazionePrecedente{
        *this, "cmdConfrontaEstrazionePrecedente", {4300, 11750, 3000, 440}, "Confronta con l'estraz. precedente"};
    ui::FileList File1{*this, "File1", {13000, 11600, 1900, 800}};
    ui::CommandButton cmdReset{*this, "cmdReset", {8000, 11800, 495, 440}};
    ui::Label lblReset{*this, "lblReset", {8600, 11910, 4200, 255}, "Cancella tutto e resetta i valori di default"};

    // Shares its upper left corner (120, 2900) with the first list, so it lies over that list
    // while it is visible and takes no room of its own in the layout.
    ui::Frame fraOpzioni{*this, "fraOpzioni", {120, 2900, 2920, 2655}, "Opzioni di ricerca ruota singola "};
    ui::Label lblAnalizza{&fraOpzioni, "lblAnalizza", {120, 260, 2600, 255}, "Analizza solo le estrazioni:"};
    // Ten boxes in two columns of five: k / 5 chooses the column and k % 5 the row. Box 7 falls in
    // column 1, row 2, that is at 120 + 1300 = 1420 and 600 + 600 = 1200, with the caption "- 7".
    // Box 0 has no dash, and two spaces keep its digit roughly under the others.
    ui::ControlArray<ui::CheckBox> chkEstraMeno{ui::Range(0, 9), [this](int k) {
                                                    return std::make_unique<ui::CheckBox>(
                                                        &fraOpzioni, "chkEstraMeno",
                                                        ui::Rect{120 + 1300 * (k / 5), 600 + 300 * (k % 5), 1200, 255},
                                                        k == 0 ? std::string("  0") : "- " + std::to_string(k), k);
                                                }};
    ui::CommandButton cmdOk{&fraOpzioni, "cmdOk", {1800, 2160, 900, 375}, "Ok"};

    // The window's state.
    bool InCaricamento = false;
    bool BloccoSede = false;
    bool BloccoSincronizza = false;
    int RuotaTabulato = 1;
    int NumeroRuote = 0;
    int RuotaSingola = 0;
    int AmpiezzaGruppo = 15;
    std::string DescrizioneRuote;
    std::string IndiceEstrazioneTesto;
    std::string PercorsoFile, FilePrecedente, FileDaConfrontare;
    bool UsaLibro = true;
    // The lunghetta of the last run (also a stopped one) or of the loaded file.
    DatiLunghetta Corrente;
    // The file of the last whole run, as "Salva" writes it; none after a load.
    std::optional<FileLunghetta> FileDellaCorsa;
    // The heading of the lunghetta on screen, from the boxes as its run or its file left them:
    // the printout and the report name that, whatever the boxes were given since.
    std::optional<IntestazioneLunghetta> IntestazioneMostrata;
    // What the lists show, for the printout and the report.
    std::optional<VistaLunghetta> Vista;
    // Set when the folder \Lunghette could not be listed: no previous draw's file is looked for.
    bool CartellaIlleggibile = false;

    // The second lunghetta is passed by pointer because it is optional: a plain display has none
    // and leaves the default null, so the pointer has to be tested before it is used.
    void VisualizzaRisultati(bool confronto, const DatiLunghetta* confrontata = nullptr);
    void PulisciRisultati();
    // The files of \Lunghette in name order; empty (and said once) when it can't be listed.
    std::vector<std::string> FileLunghette();

private:
    // The handlers below are private, so code outside the class can act on the window through its
    // public members but can't call these routines directly.
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void cmdGeneraLunghetta_Click();
    // The flag and the direction are separate parameters, so one routine can serve more than one
    // pair of step buttons instead of being written once for each.
    void Passo(bool tabulato, int verso);
    void MostraNumeriEstrazione(bool tabulato);
    void cboRuota_Click();
    void cboDecQui_Click();
    void chkLibro_Click();
    void chkRuota_Click(int i);
    void cmdSede_Click(int i);
    void IntestaRiepiloghi();
    void cmdSalva_Click();
    void cmdApri_Click();
    void cmdConfronta_Click();
    void cmdConfrontaEstrazionePrecedente_Click();
    void cmdReset_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    std::string CercaFilePrecedente(std::int32_t indice);
    // Const and returned by value: taking the heading changes nothing in the window, and the
    // result can be stored in IntestazioneMostrata.
    IntestazioneLunghetta Intestazione() const;
    // For a save, confermato receives what the chosen file held when the user was asked to replace it
    // (Mancante for a new name), so that the save replaces only that.
    std::string ChiediFileLunghetta(const std::string& titolo, const std::string& proposto, bool salva,
                                    common::ContenutoLetto* confermato = nullptr);
    // The text is the result and the outcome of the reading comes back in letto. Check letto
    // first, since an empty string by itself can't tell an empty file from one that was not read.
    std::string LeggiFile(const std::string& percorso, bool& letto);
    void ApplicaMaschera(const std::string& maschera);
    int LimiteColpi() const;
};

} // namespace rational::lunghette
