#pragma once
// "Metodo Laterale": the draws of one wheel holding chosen numbers, or the numbers next
// to them, in chosen positions; the clicked draw with the four before and after it, a
// decade highlight, the link to the draw browser, the copy of rows to "Verifica
// cinquine", the printout and the text report.
#include "archive/browser/NumeriLaterali.h"
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "ui/Color.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "vb/vb.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace archive {

// True from the load to the unload of the lateral window: only then does a browser read it.
inline bool MetodoLateraleAttivo = false;
// The lateral window's highlight choices, read by every browser redraw while linked.
inline bool EvidenziaDecinaAttiva = false;
inline bool EvidenziaNumeriIsotopi = false;
inline bool EvidenziaAmbiUguali = false;

// A listed row of the search: the row with the date and the wheel code it was listed with.
struct RigaLateraleMostrata {
    RigaLaterale Riga;
    std::string Data;
    std::string Sigla;
};

// The captions of the statistics: the draws analysed and the totals of sorte 1..5.
inline constexpr const char* TestiStatisticheLaterali[] = {"Estrazioni analizzate : ", "Estratti :  ", "Ambi :  ",
                                                          "Terni :  ", "Quaterne :  ", "Cinquine :  "};

class frmRicercaNumeriLaterali : public ui::Form {
public:
    static constexpr const char* FormName = "frmRicercaNumeriLaterali";
    frmRicercaNumeriLaterali();

    // clang-format off
    // --- "Numeri da ricercare"
    ui::Frame Frame1{*this, "Frame1", {120, 60, 5700, 3900}, "Numeri da ricercare"};
    ui::ControlArray<ui::Label> Label1{ui::Range(1, 5), [this](int k) {
        return std::make_unique<ui::Label>(&Frame1, "Label1", ui::Rect{300 + 1080 * (k - 1), 240, 400, 240},
                                           vb::Ordinale(k), k);
    }};
    ui::ControlArray<ui::TextBox> txtNumero{ui::Range(1, 5), [this](int k) {
        return std::make_unique<ui::TextBox>(&Frame1, "txtNumero", ui::Rect{420 + 1080 * (k - 1), 480, 420, 315}, "", k);
    }};
    ui::ControlArray<ui::TextBox> txtLaterale{ui::Range(2, 11), [this](int i) {
        const int k = i / 2;
        return std::make_unique<ui::TextBox>(&Frame1, "txtLaterale",
                                             ui::Rect{120 + 1080 * (k - 1) + (i % 2) * 720, 480, 300, 315}, "", i);
    }};
    ui::CheckBox chkAggiungiLaterali{&Frame1, "chkAggiungiLaterali", {120, 900, 1800, 255}, "con i laterali"};
    ui::ControlArray<ui::CheckBox> chkPos1{ui::Range(1, 5), [this](int p) { return Posizione("chkPos1", 1, p); }};
    ui::ControlArray<ui::CheckBox> chkPos2{ui::Range(1, 5), [this](int p) { return Posizione("chkPos2", 2, p); }};
    ui::ControlArray<ui::CheckBox> chkPos3{ui::Range(1, 5), [this](int p) { return Posizione("chkPos3", 3, p); }};
    ui::ControlArray<ui::CheckBox> chkPos4{ui::Range(1, 5), [this](int p) { return Posizione("chkPos4", 4, p); }};
    ui::ControlArray<ui::CheckBox> chkPos5{ui::Range(1, 5), [this](int p) { return Posizione("chkPos5", 5, p); }};
    ui::Label Label2{&Frame1, "Label2", {120, 2400, 1500, 255}, "posiz. di ricerca"};
    ui::CommandButton cmdSelezionaTutti{&Frame1, "cmdSelezionaTutti", {1800, 2340, 1900, 315},
                                        "Seleziona tutte le posizioni"};
    ui::CommandButton Command1{&Frame1, "Command1", {3720, 2340, 1900, 315}, "Cancella tutte le posizioni"};
    ui::ControlArray<ui::OptionButton> optPosizioneNumeri{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&Frame1, "optPosizioneNumeri", ui::Rect{120, 2760 + 330 * i, 900, 285},
                                                  "Almeno", i);
    }};
    ui::ControlArray<ui::TextBox> txtMinimo{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::TextBox>(&Frame1, "txtMinimo", ui::Rect{1080, 2760 + 330 * i, 300, 285}, "", i);
    }};
    ui::ControlArray<ui::Label> Label3{ui::Range(0, 1), [this](int i) {
        static const char* testi[] = {"numeri in posizione isotopa", "numeri o uno dei laterali in posizione isotopa"};
        return std::make_unique<ui::Label>(&Frame1, "Label3", ui::Rect{1440, 2790 + 330 * i, 4100, 255}, testi[i], i);
    }};
    ui::Label Label4{&Frame1, "Label4", {120, 3480, 2800, 255}, "Inserisci i numeri dell'estrazione del"};
    ui::DatePicker DTPickerEstrazione{&Frame1, "DTPickerEstrazione", {2940, 3420, 1300, 315}};
    ui::CommandButton cmdPrecedente{&Frame1, "cmdPrecedente", {4260, 3420, 300, 315}, "<"};
    ui::CommandButton cmdSuccessiva{&Frame1, "cmdSuccessiva", {4560, 3420, 300, 315}, ">"};
    ui::CommandButton cmdUltima{&Frame1, "cmdUltima", {4860, 3420, 300, 315}, ">|"};
    ui::CommandButton cmdOk{&Frame1, "cmdOk", {5160, 3420, 450, 315}, "Ok"};

    // --- "Periodo di ricerca"
    ui::Frame Frame2{*this, "Frame2", {120, 4020, 5700, 1080}, "Periodo di ricerca"};
    ui::Label Label5{&Frame2, "Label5", {120, 300, 1500, 255}, "Esegui ricerca dal"};
    ui::DatePicker DTPickerDa{&Frame2, "DTPickerDa", {1620, 270, 1300, 315}};
    ui::Label Label6{&Frame2, "Label6", {3000, 300, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame2, "DTPickerA", {3300, 270, 1300, 315}};
    ui::Label Label7{&Frame2, "Label7", {120, 690, 1900, 255}, "Sorte minima da rilevare"};
    ui::ComboBox cboSorte{&Frame2, "cboSorte", {2040, 660, 1400, 315}};
    ui::CommandButton cmdCalcola{&Frame2, "cmdCalcola", {4680, 270, 900, 705}, "Calcola"};

    // --- "Ruota di ricerca"
    ui::Frame Frame3{*this, "Frame3", {5940, 60, 6060, 1080}, "Ruota di ricerca"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame3, "chkRuota", ui::Rect{120 + 330 * (i > 0 ? i - 1 : 0), 300, 315, 315},
                                              "", i);
    }};
    ui::CommandButton cmdStampa{&Frame3, "cmdStampa", {4500, 660, 375, 315}};
    ui::CommandButton cmdPrintToFile{&Frame3, "cmdPrintToFile", {4890, 660, 375, 315}};
    ui::CommandButton cmdHelp{&Frame3, "cmdHelp", {5280, 660, 375, 315}};
    ui::CommandButton cmdGioca{&Frame3, "cmdGioca", {5670, 660, 375, 315}};

    // --- "Statistiche"
    ui::Frame Frame4{*this, "Frame4", {5940, 1200, 6060, 1200}, "Statistiche"};
    ui::ControlArray<ui::Label> Label8{ui::Range(0, 5), [this](int i) {
        const auto& testi = TestiStatisticheLaterali;
        return std::make_unique<ui::Label>(&Frame4, "Label8",
                                           ui::Rect{i == 0 ? 120 : 120 + 1740 * ((i - 1) % 3), i == 0 ? 270 : 570 + 300 * ((i - 1) / 3), i == 0 ? 1880 : 1000, 255},
                                           testi[i], i);
    }};
    ui::Label lblNUmeroEstrazioni{&Frame4, "lblNUmeroEstrazioni", {2040, 270, 900, 255}};
    ui::ControlArray<ui::Label> lblestratti{ui::Range(0, 0), [this](int i) { return Totale("lblestratti", 1, i); }};
    ui::ControlArray<ui::Label> lblAmbi{ui::Range(0, 0), [this](int i) { return Totale("lblAmbi", 2, i); }};
    ui::ControlArray<ui::Label> lblTerni{ui::Range(0, 0), [this](int i) { return Totale("lblTerni", 3, i); }};
    ui::ControlArray<ui::Label> lblQuaterne{ui::Range(0, 0), [this](int i) { return Totale("lblQuaterne", 4, i); }};
    ui::ControlArray<ui::Label> lblCinquine{ui::Range(0, 0), [this](int i) { return Totale("lblCinquine", 5, i); }};

    ui::ListView ListView1{*this, "ListView1", {120, 5160, 11880, 3000}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8220, 11880, 255}};
    ui::Label lblRuotaNascosta{*this, "lblRuotaNascosta", {11700, 8220, 300, 255}};

    // --- The clicked draw and the draws around it
    ui::ControlArray<ui::Label> lblNumero{ui::Range(1, 45), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblNumero", ui::Rect{6960 + 360 * ((i - 1) % 5), RigaY(i), 345, 255},
                                           "--", i);
    }};
    ui::ControlArray<ui::Label> lblOffset{ui::Range(1, 9), [this](int r) {
        static const char* testi[] = {"", "-  4   --->", "-  3   --->", "-  2   --->", "-  1   --->", "",
                                      "+  1   --->", "+  2   --->", "+  3   --->", "+  4   --->"};
        return std::make_unique<ui::Label>(*this, "lblOffset", ui::Rect{5940, 2460 + 270 * (r - 1), 960, 255}, testi[r], r);
    }};
    ui::Label lblData{*this, "lblData", {5940, 2460 + 270 * 4, 960, 255}, "--/--/---"};
    ui::ControlArray<ui::CheckBox> chkRiga{PrimeDelleRighe(), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRiga", ui::Rect{8790, RigaY(i), 255, 255}, "", i);
    }};
    ui::Label Label9{*this, "Label9", {9120, 2460, 1300, 255}, "Evidenzia decina"};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 8), [this](int d) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero",
                                                   ui::Rect{9120 + 400 * (d % 5), 2760 + 330 * (d / 5), 375, 315},
                                                   "&" + std::to_string(d), d);
    }};
    // Beside "Evidenzia decina", above the buttons (the second row of buttons ends with the 8).
    ui::Label lblDecinaEvidenziata{*this, "lblDecinaEvidenziata", {10520, 2430, 375, 315}, "--"};
    ui::CommandButton cmdEliminaDistanze{*this, "cmdEliminaDistanze", {10720, 3090, 375, 315}, "X"};
    // The link's caption, the longest of the column, is read whole on one line: the column is as
    // wide as it.
    ui::CheckBox chkCollegamento{*this, "chkCollegamento", {9120, 3480, 2880, 255}, "collega a consultazione estrazioni"};
    ui::CheckBox chkEvidenziaAmbi{*this, "chkEvidenziaAmbi", {9120, 3780, 2880, 255}, "evidenzia ambi uguali"};
    ui::CheckBox chkEvidenziaNUmeriEstratti{*this, "chkEvidenziaNUmeriEstratti", {9120, 4080, 2880, 255},
                                            "evidenzia numeri isotopi"};
    ui::CommandButton cmdCopia{*this, "cmdCopia", {9120, 4440, 450, 375}};
    // Down to the list: room for its caption on two lines, or three in a wider font.
    ui::Label Label10{*this, "Label10", {9600, 4440, 2400, 660}, "Copia le cinquine selezionate nella lista"};
    // clang-format on

    // Window state.
    int RuotaAnalizzata = 1;
    // The wheel the hidden label names, 0 until a wheel box is ticked: the verification
    // window's file names take its code.
    int RuotaNascosta = 0;
    std::int32_t DecinaSelezionata = 10;

    void AzzeraRisultati();
    void RipristinaColoriGriglia();
    void EvidenziaDecinaGriglia();
    // The 45 numbers of the grid as the clicked draw and its neighbours put them there (0
    // where it shows "--" or a draw misses the number); index 0 unused. The highlights, the
    // link to the browser and the copy to the cinquine read them.
    std::array<int, 46> Griglia{};
    const std::array<int, 46>& NumeriGriglia() const { return Griglia; }
    // The decade chosen, 1..9, or 0 for none.
    int DecinaScelta() const;
    // The report's lines, as the text report writes them.
    std::vector<std::string> RigheRapporto() const;
    // What heads the report: the period, the wheel, the numbers typed and the restrictions, as
    // a search starts, which it keeps for the rows it lists.
    struct TestataLaterali {
        std::string Periodo, Ruota, Numeri, Restrizioni;
    };
    TestataLaterali TestataOra() const;

    // The last search's rows beside the list, which the user may sort, and its figures as
    // the statistics show them: the draws analysed and the totals of sorte 1..5.
    common::RigheMostrate<RigaLateraleMostrata> Righe;
    std::string AnalizzateMostrate;
    std::array<std::string, 6> TotaliMostrati{};

private:
    common::RisultatoCorsa<TestataLaterali> corsa_;
    std::unique_ptr<ui::CheckBox> Posizione(const char* nome, int k, int p) {
        return std::make_unique<ui::CheckBox>(&Frame1, nome, ui::Rect{300 + 1080 * (p - 1), 1200 + 220 * (k - 1), 255, 210},
                                              "", p);
    }
    std::unique_ptr<ui::Label> Totale(const char* nome, int sorte, int i) {
        return std::make_unique<ui::Label>(&Frame4, nome,
                                           ui::Rect{1140 + 1740 * ((sorte - 1) % 3), 570 + 300 * ((sorte - 1) / 3), 600, 255},
                                           "", i);
    }
    // Rows on screen: -4 .. -1, the clicked draw (labels 1..5), +1 .. +4.
    static int RigaY(int etichetta) {
        static const int riga[] = {5, 4, 3, 2, 1, 6, 7, 8, 9}; // by first label 1, 6, 11, ...
        return 2460 + 270 * (riga[(etichetta - 1) / 5] - 1);
    }
    static std::vector<int> PrimeDelleRighe() { return {1, 6, 11, 16, 21, 26, 31, 36, 41}; }
    ui::ControlArray<ui::CheckBox>& Posizioni(int k);

    void Form_Load();
    void Form_Unload();
    void chkRuota_Click(int i);
    void txtNumero_LostFocus(int k);
    void optPosizioneNumeri_Click(int i);
    void cmdOk_Click();
    void SpostaRiferimento(int passo);
    void cmdUltima_Click();
    void cmdCalcola_Click();
    void ListView1_ColumnClick(int colonna);
    void ListView1_ItemClick(int indice);
    void cmdNumero_Click(int d);
    void cmdEliminaDistanze_Click();
    void chkEvidenziaAmbi_Click();
    void chkEvidenziaNUmeriEstratti_Click();
    void chkCollegamento_Click();
    void cmdCopia_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void RidisegnaBrowser();
    ui::Form* Browser(bool apri);

    bool inAmbi_ = false, inIsotopi_ = false;
    // The list holds a finished search's rows: until then the printout has nothing to print.
    bool calcolata_ = false;
    ui::Form* browser_ = nullptr;
};

// A browser's redraw: when the lateral window is loaded, active and linked, its grid
// takes the marks and the browser's boxes theirs. numeri are the browser's 55 boxes
// (index 1..55, 0 when empty); sfondo and testo their colours, changed in place.
// False when the lateral window has nothing to mark.
bool SovrapposizioneLateraleBrowser(const std::array<int, 56>& numeri, std::array<ui::Color, 56>& sfondo,
                                    std::array<ui::Color, 56>& testo);

} // namespace archive
