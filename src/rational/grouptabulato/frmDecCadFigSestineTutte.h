#pragma once
// The multi-wheel group tabulato: the wheels or a drawing seat, the end date with its steps, the
// family, the text tabulato and the grid of one group with its stepping and highlight, and the
// forecasts made from them (short-term tendency, probable pairings, table of sums), the text
// report and the printout.
#include "common/BarraAvanzamento.h"
#include "common/RecordEstrazione.h"
#include "rational/books/Tabellina.h"
#include "rational/followup/FinestreRisultato.h"
#include "rational/grouptabulato/NumeriScelti.h"
#include "rational/grouptabulato/TabulatoGruppi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rational::tabulatogruppi {

class frmDecCadFigSestineTutte : public ui::Form {
public:
    static constexpr const char* FormName = "frmDecCadFigSestineTutte";
    frmDecCadFigSestineTutte();

    ui::ControlArray<ui::Frame> Frame1;
    ui::ControlArray<ui::CheckBox> chkRuota;
    ui::ControlArray<ui::CommandButton> cmdSede;
    ui::TextBox txtNumeroVolte, txtDataFine;
    ui::CommandButton cmdDataPrec, cmdDataSucc;
    ui::TextBox txtDataInizio;
    ui::ControlArray<ui::Label> Label1;
    ui::CheckBox chkTipoAnalisi;
    ui::Frame fraColpi;
    ui::Label Label6;
    ui::ControlArray<ui::OptionButton> optColpi;
    ui::ControlArray<ui::CheckBox> chkDecina;
    ui::CommandButton cmdCalcola, cmdStampa, cmdPrintToFile;
    ui::ControlArray<ui::OptionButton> optTipo;
    ui::LabelGrid lblTabella;
    ui::ControlArray<ui::Label> lblEtic;
    libri::IntestazioniGriglia Etichette{lblEtic}; // the headings lblEtic shows, as written
    ui::Label lblDescrizioneDecina;
    ui::CommandButton cmdPrecedente, cmdSuccessiva;
    ui::Frame Frame3;
    ui::ControlArray<ui::OptionButton> optEvidenzia;
    ui::Frame Frame2;
    ui::CommandButton cmdTendenzaBreve;
    ui::ComboBox cboPercentuale;
    ui::CheckBox chkLaterali;
    ui::CommandButton Command1;
    ui::CommandButton cmdProbabiliAbbinamenti, cmdCancellaAbbinamenti, cmdTabellina;
    ui::CommandButton cmdEvoluzione, cmdCancellaEvoluzioni;
    ui::CommandButton cmdProbabilitaGenerali, cmdRicercaSfaldamenti;
    ui::Label Label3, Label4, Label5;
    ui::TextBox txtColpi, txtSortite;
    ui::CommandButton cmdCancellaElenco;
    ui::CommandButton cmdSfaldamentiInSede;
    ui::Frame fraSfaldamenti;
    ui::Label lblSpia, lblSegnalati;
    ui::ComboBox cboNumero;
    ui::ControlArray<ui::Label> lblNumeroSegnalato;
    ui::ControlArray<ui::CheckBox> chkSegnalato;
    ui::Label lblDescrizioneRuote;
    ui::ControlArray<ui::Label> lblSiglaRuota, lblTotale;
    ui::ListView lvSfaldamenti;
    ui::CommandButton cmdTrovaSfaldamenti, cmdOkSfaldamenti;
    ui::CheckBox chkInputNumeri;
    ui::ControlArray<ui::TextBox> txtEtic;
    ui::ControlArray<ui::Label> lblTotaleTabella;
    ui::ListView ListView1;
    common::BarraAvanzamento ProgressBar1;

    // What the last wheel click left: the wheel text of headings and result windows, the only
    // wheel ticked (0 for several) and the count of wheels (0 stops a calculation).
    std::string DescrizioneRuote;
    int RuotaSingola = 0;
    int NumeroRuote = 0;
    // The group the grid shows: window state, from which the headings are written.
    int GruppoCorrente = 1;
    Famiglia TipoGruppo = Famiglia::Decine;

    const TabulatoGruppi* Tabulato() const { return tabulato_ ? &*tabulato_ : nullptr; }
    // The tendency windows still open.
    std::vector<ui::Form*> FinestreAperte() { return finestre_.Aperte(); }
    // The evolution windows still open.
    std::vector<ui::Form*> FinestreEvoluzione() { return evoluzioni_.Aperte(); }

    void cmdCalcola_Click();
    void AzzeraTabulato();
    void MostraGruppo(int g, Famiglia f);

private:
    void Form_Load();
    void chkRuota_Click(int indice);
    void LeggiRuote();
    void cmdSede_Click(int indice);
    void SpostaFine(int passo);
    void SpostaGruppo(int passo);
    void optTipo_Click(int indice);
    void cmdTendenzaBreve_Click();
    void cmdProbabiliAbbinamenti_Click();
    void cmdTabellina_Click();
    void cmdEvoluzione_Click();
    bool InizioSfaldamenti();
    void cmdProbabilitaGenerali_Click();
    void cmdRicercaSfaldamenti_Click();
    void ApriSfaldamentiInSede();
    void CaricaNumeriSegnalati();
    void cmdTrovaSfaldamenti_Click();
    bool NumeriSceltiAttivi() const { return txtEtic[0].Visible(); }
    void CaricaGruppoInput();
    void CalcolaNumeriInput();
    void MostraNumeriInput(bool verticale);
    // The grid's captions and highlight, as a display of a group or of the typed numbers gives them.
    void DipingiGriglia(const std::array<std::string, 100>& celle, const std::array<bool, 100>& evidenziate);
    void cmdPrintToFile_Click();
    void cmdStampa_Click();
    Famiglia FamigliaScelta() const;
    int LimiteColpi() const;
    const SorgenteTabulato& Sorgente();

    bool bloccoRuote_ = false;
    std::optional<RisultatoScelti> scelti_;
    std::vector<int> ruoteSede_; // the seat of the spy wheel, as the frame was last opened
    std::optional<TabulatoGruppi> tabulato_;
    std::vector<std::string> righe_; // the text tabulato, as the list and the report show it
    GrigliaGruppo griglia_;
    std::unique_ptr<SorgenteTabulato> sorgente_;
    seguito::FinestreRisultato finestre_, evoluzioni_;
    std::string descrizione_ = "Decina  1";   // the group's description shown over the grid
    std::array<std::string, 6> segnalati_;   // the same-seat panel's signalled numbers, as shown
};

} // namespace rational::tabulatogruppi
