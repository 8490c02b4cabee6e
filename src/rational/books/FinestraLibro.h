#pragma once
// The window of a book of the 90 numbers against every group of a family: the parameters, the
// calculation, the four text lists, the grid of a considered group against a compared one with
// its stepping and highlight, the richiami, the hand-overs to the shared result windows, the
// text file and the printouts. It serves the Lotto books of one wheel (the Libro and the
// Quindicine tabulato of the 90 numbers, the tabulati by decina and by Lumira sestina), those of a
// set of wheels, and the two SuperEnalotto books: each is this window with its row of the table
// of variants (LayoutLibro), and what a group family shows differently is asked of the family.
#include "common/BarraAvanzamento.h"
#include "common/CercaEstrazione.h"
#include "common/RisultatoCorsa.h"
#include "rational/books/Libro.h"
#include "rational/books/ListeLibro.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "rational/books/Tabellina.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rational::libri {

// The list colour of the settings, the grid of a book emptied (plain navy cells on it) and drawn
// with its highest values highlighted: every book window paints its grid so.
// The tabulato windows of the group family paint their grids through these too.
ui::Color ColoreListe();
void SvuotaGriglia(ui::LabelGrid& griglia);
void DipingiGriglia(ui::LabelGrid& griglia, const GrigliaLibro& g);
// Cell i with its caption, plain (navy on the list colour) or highlighted (bold, yellow on dark
// red); the caller refreshes the grid once it is painted.
void DipingiCella(ui::LabelGrid& griglia, int i, const std::string& caption, bool evidenziata);
struct ColoriDiCella {
    ui::Color Testo = 0, Fondo = 0;
};
ColoriDiCella ColoriCella(bool evidenziata);

// A row heading of a book's grid is a label, which sets its text at its top, beside cells that
// centre theirs: it starts this far (twips) down its row so that the two texts stand level.
inline constexpr int DiscesaIntestazioneRiga = 60;

// The cells of a grid side of a family: a group's size (15, 10 or 6).
int LatoDi(FamigliaLibro f);

// Ticks the wheels of a drawing seat (0 Roma, 1 Milano, 2 Napoli) in the wheel boxes 0..11 with
// every other box unticked; the window's wheel logic, held off through blocco, runs once, on the
// last tick, which saves the choice and recognises the seat.
void SpuntaSede(ui::ControlArray<ui::CheckBox>& chkRuota, int sede, bool& blocco);

// A window's title as a report's heading names it, without the program's name before it.
std::string TitoloRapporto(const std::string& caption);

// The eight windows this one serves. What sets each apart, its group family, game, wheels,
// title, optional controls and the changes that clear its results, is its row of one table.
enum class VarianteLibro {
    LibroCompleto,              // Lotto, one wheel, the decine of each quindicina
    QuindicineComplete,         // Lotto, one wheel, each quindicina itself
    DecineComplete,             // Lotto, one wheel, by decina
    SestineLumiraComplete,      // Lotto, one wheel, by Lumira sestina
    DecineCompleteTutte,        // Lotto, the wheels ticked or a seat, by decina
    SestineLumiraCompleteTutte, // Lotto, the wheels ticked or a seat, by Lumira sestina
    LibroCompletoSuper,         // SuperEnalotto, by quindicina
    SestineLumiraCompleteSuper, // SuperEnalotto, by Lumira sestina
};

// What a SuperEnalotto book names in its hand-overs, where a Lotto book names its wheel.
struct TestiSuperEnalotto {
    const char* Rapporto;        // the report file's name, before the end date's digits
    const char* Stampa;          // the lists' printout title, before the colpi limit
    const char* FileAbbinamenti; // the pairings window's file name, after "ProbabiliAbbinamenti_"
    const char* Tendenza;        // the tendency window's description, before the end date
    const char* FileTendenza;    // the tendency window's file name, after "TendenzaBreve_"
};

// A window's row of the table.
struct LayoutLibro {
    FamigliaLibro Famiglia = FamigliaLibro::Quindicine;
    RegolaLibro Regola = RegolaLibro::Gruppo;
    bool Lotto = true;     // a Lotto wheel, else the SuperEnalotto
    bool PiuRuote = false; // a set of Lotto wheels: the box of all wheels and the seat buttons
    const char* Titolo = "";
    const char* Ricerca = "";                         // the words before the count: the group followed
    const char* DataEstrazione = "txtDataEstrazione"; // the name of the forecast printout's first date
    int CifreConteggio = 0;                           // the count's characters (0: any)
    bool NumeriScelti = false;                        // typed numbers with the columns' totals
    bool TotaliRighe = false;                         // with the rows' totals too and the sum of both directions
    bool ParoleIntorno = false;      // words around the start date, the threshold and the forecast boxes
    bool Confronto = false;          // the comparison list with its distance box
    bool Tabellina = false;          // the detailed forecast form and the table of sums
    bool ConteggioSoloCifre = false; // the count's keys: digits only, else "+" and "-" too
    // The bar counts the passes group by group (its end the family's groups), else number by number
    // (its end 90); either way it steps as the scan goes through the numbers.
    bool BarraPerGruppo = false;
    // The changes that clear the results: a key in the count or a threshold chosen, a colpi
    // limit, the laterali, the tendency's threshold.
    bool AzzeraConteggioESoglia = false, AzzeraColpi = false, AzzeraLaterali = false, AzzeraTendenza = false;
    const TestiSuperEnalotto* Super = nullptr; // the SuperEnalotto books
};
const LayoutLibro& Layout(VarianteLibro v);

class FinestraLibro : public ui::Form {
public:
    FinestraLibro(const char* nome, VarianteLibro variante);

    const LayoutLibro& Disposizione;
    const FamigliaLibro Famiglia;
    const bool Lotto; // a Lotto wheel, else the SuperEnalotto
    const RegolaLibro Regola;
    const int Gruppi;    // 6, 9 or 15
    const int Lato;      // cells of a grid side: 15, 10 or 6
    const bool PiuRuote; // a set of Lotto wheels: the box of all wheels and the seat buttons

    ui::ControlArray<ui::Frame> Frame1;
    ui::ControlArray<ui::CheckBox> chkRuota; // 1..11 on a Lotto book (0 all wheels on a set), none on the SuperEnalotto
    std::unique_ptr<ui::ControlArray<ui::CommandButton>> cmdSede; // a set of wheels: the three drawing seats
    // A set of wheels: how many outings the comparison's window lies back.
    std::unique_ptr<ui::Label> lblDifferenza;
    std::unique_ptr<ui::TextBox> txtNumeroDifferenza;
    // A set of wheels: the comparison list and its button.
    std::unique_ptr<ui::ListView> ListView5;
    std::unique_ptr<ui::CommandButton> Command1;
    ui::TextBox txtNumeroVolte;
    ui::TextBox txtDataFine;
    ui::CommandButton cmdDataPrec, cmdDataSucc;
    ui::TextBox txtDataInizio;
    ui::Frame fraColpi;
    ui::Label Label3;
    ui::ControlArray<ui::OptionButton> optColpi;
    ui::ComboBox cboPercentuale;
    ui::CommandButton cmdCalcola, cmdStampa, cmdPrintToFile;
    ui::ControlArray<ui::CheckBox> chkDecina;
    ui::ListView ListView1, ListView2, ListView3, ListView4;
    ui::CommandButton cmdTabulato, cmdAbbinamenti, cmdAbbinamentiAmbo, cmdRichiami;
    ui::LabelGrid lblTabella;
    ui::ControlArray<ui::Label> lblEtic;
    IntestazioniGriglia Etichette{lblEtic}; // the headings lblEtic shows, as written
    ui::Label lblDescrizioneConsiderata, lblDescrizioneConfrontata;
    ui::CommandButton cmdPrecConsiderata, cmdSuccConsiderata, cmdPrecConfrontata, cmdSuccConfrontata;
    ui::ControlArray<ui::OptionButton> optEvidenzia;
    ui::CommandButton cmdProbabiliAbbinamenti;
    ui::Frame Frame2;
    ui::CommandButton cmdTendenzaBreve;
    ui::ComboBox cboPercTendenza;
    ui::CheckBox chkLaterali;
    ui::ControlArray<ui::Label> Label1; // 2 is the tendency's threshold label, in Frame2
    ui::TextBox txtDataEstrazione;      // txtDataEstra in the SuperEnalotto book by sestina
    ui::CommandButton cmdPrecedente, cmdSuccessiva;
    ui::CommandButton cmdStampaEstrazioni;
    ui::TextBox txtNumeroColpi;
    common::BarraAvanzamento ProgressBar1;
    // The book by quindicina's typed numbers and their totals.
    std::unique_ptr<ui::CheckBox> chkInputNumeri;
    std::unique_ptr<ui::ControlArray<ui::TextBox>> txtEtic;
    std::unique_ptr<ui::ControlArray<ui::Label>> lblTotale; // 1..15 the columns; the Lotto book 16..30 the rows too
    // The Lotto book's typed numbers: each cell adds the other direction.
    std::unique_ptr<ui::CheckBox> chkSommaOrVert;
    // The Lotto books by decina or Lumira sestina: the words around the start date ("dal"), the
    // threshold ("Min.", "%", "evidenziato") and the forecast printout ("a partire dal", "per",
    // "estrazioni").
    std::unique_ptr<ui::ControlArray<ui::Label>> Label2;
    // The book by sestina's detailed forecast form and table of sums.
    std::unique_ptr<ui::CheckBox> chkDettagliata;
    std::unique_ptr<ui::CommandButton> cmdTabellina;

    // The book of the last calculation (none before one, or after the results were cleared).
    const Libro* LibroCorrente() const { return libro_ ? &*libro_ : nullptr; }
    int Considerata() const { return considerata_; }
    int RuotaScelta = 1;
    int Confrontata() const { return confrontata_; }
    // A set of wheels, as the last wheel click left it: the wheels' text of the headings (a seat,
    // "Tutte", "Tutte + NZ" or the codes each followed by a blank), the only wheel ticked (0 for
    // several) and how many wheels are ticked (0 stops a calculation).
    std::string DescrizioneRuote;
    int RuotaSingola = 0;
    int NumeroRuote = 0;

    // True when it computed the book now shown; false when it refused or did not start, the book
    // shown (if any) being the one before.
    bool cmdCalcola_Click();
    void AzzeraRisultati();
    // The Lumira sestine tabulato of a set of wheels: its headings name the wheels as described,
    // its hand-overs the one wheel ticked (or "Tutte").
    bool SestineSuRuote() const { return PiuRuote && Famiglia == FamigliaLibro::SestineLumira; }
    std::string NomeRuotaSingola() const;

private:
    // The steps of the constructor: the controls some windows add, their starting values and the
    // events.
    void CreaSedi();
    void CreaConfronto();
    void CreaParoleIntorno();
    void PreparaListe();
    void CreaNumeriScelti();
    void CreaTabellina();
    void CollegaEventi();
    // The calculation's steps: the inputs read into the parameters (false when one is refused),
    // and the results shown.
    bool LeggiParametri(ParametriLibro& p);
    // The calculation over p, shown when it ran (true).
    bool Calcola(const ParametriLibro& p);
    void MostraRisultati();
    void Form_Load();
    void LeggiRuote();
    void cmdSede_Click(int indice);
    // The wheels the book reads: the ticked ones on a set, else the chosen wheel.
    std::vector<int> RuoteLette();
    bool NumeriScelti() const { return chkInputNumeri && chkInputNumeri->Value() == ui::vbChecked; }
    void Mostra(ui::ListView& lista, const std::vector<std::string>& righe);
    void MostraLista(int quale);
    void VisualizzaTabella(int considerata, int confrontata);
    void VisualizzaNumeriScelti();
    void Ridisegna();
    void MostraGriglia(const GrigliaLibro& g, bool scelti);
    void SpostaGruppo(bool considerato, int passo);
    void cmdRichiami_Click();
    void SpostaFine(int passo);
    void SpostaPrevisione(int passo);
    void cmdProbabiliAbbinamenti_Click();
    void cmdTabellina_Click();
    void cmdTendenzaBreve_Click();
    void cmdPrintToFile_Click();
    void cmdStampa_Click();
    void cmdStampaEstrazioni_Click();
    void StampaDettagliata(const std::optional<ParametriLibro>& p);
    // The forecast printouts' book, up to fine: the run shown carried on (p), else the boxes read.
    bool Ricalcola(std::optional<ParametriLibro> p, std::int32_t fine);
    int LimiteColpi() const;
    // A Lotto book of one wheel by decina or Lumira sestina.
    bool UnaRuotaPerGruppo() const { return Lotto && Famiglia != FamigliaLibro::Quindicine && !PiuRuote; }
    const SorgenteLibro& Sorgente();
    std::string DataEstrazioneSuper(std::int32_t n) const;
    // The game's date search, draw dates and last draw.
    common::RisultatoCercaEstrazione Cerca(const std::string& data) const;
    std::string DataDi(std::int32_t n) const;
    std::int32_t Ultima() const;
    std::string NomeRuota() const;
    // What heads the tabulato's groups and the drawn pages of a Lotto book.
    std::string IntestazioneRuote() const;
    void chkRuota_Click(int indice);

    std::optional<Libro> libro_;
    // The record of the run shown: the report's heading names it, and the forecast printouts
    // carry that run on to their draws, whatever the boxes hold since. Emptied with the results,
    // so that every output refuses once they are gone.
    common::RisultatoCorsa<ParametriLibro> corsa_;
    bool tolta_ = false; // a run was shown and a change cleared it
    std::string dataFine_;
    std::unique_ptr<SorgenteLibro> sorgente_;
    bool bloccoRuote_ = false; // the seat buttons tick their wheels with the wheel logic held off
    // The groups shown, window state (0 before the first drawing).
    int considerata_ = 0, confrontata_ = 0;
    // What the lists and the grid show, as the printouts and hand-overs read them.
    std::vector<std::string> tabulato_, ambata_, richiami_, ambo_, confronto_;
    GrigliaLibro griglia_;
    std::int32_t estrazioneFinale_ = 0;
};

} // namespace rational::libri
