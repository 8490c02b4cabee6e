/*
 * Runs the window that calculates a tabulato for one wheel and lets the user explore it by group.
 * cmdCalcola_Click fills tabulato_ and ListView1, then MostraTabellaGruppo derives griglia_,
 * gruppo_ and the headings, which the searches and follow-up windows read. A change of wheel,
 * kind, limit or end date goes through PulisciTabulato, so that what is shown matches the
 * controls. An empty ListView1 is the sign that there is no result; some commands then calculate
 * first and others do nothing. With sestine set, the constructor adds a fourth kind and a frame
 * for the search on the wheels of the same sede.
 */
#include "rational/grouptabulato/FinestraTabulatoRuota.h"

#include "common/modRazionale.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/ControlliSelezione.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/SediEstrazionali.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "rational/books/FinestraLibro.h"
#include "rational/books/Tabellina.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/followup/Prodotti.h"
#include "rational/followup/ValoriControlli.h"
#include "rational/grouptabulato/RapportoTabulatoRuota.h"
#include "rational/grouptabulato/Sfaldamenti.h"
#include "rational/grouptabulato/StampaTabulatoGruppi.h"
#include "rational/grouptabulato/frmEvoluzione.h"
#include "rational/grouptabulato/frmSfaldamenti.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::grouptabulato {

using seguito::Famiglia;

namespace {

// Codes below 32 are control keys such as backspace and must pass, or the box could not be edited.
// Signs pass wherever they are typed, since only the single key is seen here.
bool TastoNumerico(int tasto) { return tasto < 32 || tasto == '+' || tasto == '-' || (tasto >= '0' && tasto <= '9'); }

} // namespace

FinestraTabulatoRuota::FinestraTabulatoRuota(const char* nome, bool sestine)
    : ui::Form(nome), Sestine(sestine),
      // The kinds sit in a frame of their own: option buttons sharing a container are one group.
      fraTipo(*this, "fraTipo", {120, 0, 7000, 360}),
      optTipo(ui::Range(0, sestine ? 3 : 2), [this](int i) {
          // The index of a button is also its place in the array that Tipo reads, so the two
          // orders must stay the same.
          static const char* const testi[] = {"Decine", "Cadenze", "Figure", "Sestine Lumira"};
          return std::make_unique<ui::OptionButton>(&fraTipo, "optTipo", ui::Rect{120 + 1500 * i, 60, 1450, 255}, testi[i], i);
      }),
      fraParametri(*this, "fraParametri", {120, 360, 7000, 960}, "Parametri di ricerca"),
      lblPrimoSortito(&fraParametri, "lblPrimoSortito", {120, 270, 2600, 255}, "Ricerca del primo sortito  per "),
      lblVolte(&fraParametri, "lblVolte", {3300, 270, 1000, 255}, "volte fino al"),
      lblDal(&fraParametri, "lblDal", {3300, 600, 400, 255}, "dal"),
      txtNumeroVolte(&fraParametri, "txtNumeroVolte", {2750, 240, 500, 285}, "27"),
      txtDataFine(&fraParametri, "txtDataFine", {4350, 240, 1100, 285}),
      cmdDataPrec(&fraParametri, "cmdDataPrec", {5500, 240, 300, 285}, "<"),
      cmdDataSucc(&fraParametri, "cmdDataSucc", {5850, 240, 300, 285}, ">"),
      txtDataInizio(&fraParametri, "txtDataInizio", {4350, 570, 1100, 285}),
      chkRuota(ui::Range(1, 11), [this](int i) {
          return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{7300 + 430 * ((i - 1) % 6), 60 + 430 * ((i - 1) / 6), 420, 420}, "", i);
      }),
      fraColpi(*this, "fraColpi", {120, 1380, 7000, 540}, "Limite colpi"),
      optColpi(ui::Range(0, 3), [this](int i) {
          return std::make_unique<ui::OptionButton>(&fraColpi, "optColpi", ui::Rect{900 + 1500 * i, 200, 1400, 255}, common::TestiLimiteColpi[i], i);
      }),
      chkDecina(ui::Range(0, sestine ? 15 : 9), [this](int i) {
          // Eight boxes to a row: box 10 gets column 2 of the second row, at left 8260 and top
          // 1260.
          return std::make_unique<ui::CheckBox>(*this, "chkDecina", ui::Rect{7300 + 480 * (i % 8), 980 + 280 * (i / 8), 470, 255},
                                                std::to_string(i), i);
      }),
      cmdCalcola(*this, "cmdCalcola", {7300, 1600, 900, 420}, "Calcola"),
      cmdStampa(*this, "cmdStampa", {8260, 1600, 600, 420}),
      cmdPrintToFile(*this, "cmdPrintToFile", {8920, 1600, 600, 420}),
      fraRisultato(*this, "fraRisultato", {120, 2000, 7000, 6800}, "Risultato elaborazione"),
      ListView1(&fraRisultato, "ListView1", {120, 240, 6760, 6440}),
      lblTabella(*this, "lblTabella", {7700, 2400, 4500, 3000}, 10, 10, 0, 450, 300),
      lblEtic(ui::Range(0, 19), [this](int i) {
          // Labels 0 to 9 head the grid's columns and 10 to 19 its rows, on the grid's steps of
          // 450 and 300. Label 13 lands at top 3300, beside the fourth row.
          const ui::Rect r = i < 10 ? ui::Rect{7700 + 450 * i, 2100, 435, 285} : ui::Rect{7250, 2400 + 300 * (i - 10), 435, 285};
          auto l = std::make_unique<ui::Label>(*this, "lblEtic", r, "", i);
          l->Alignment = 2;
          return l;
      }),
      lblDescrizioneDecina(*this, "lblDescrizioneDecina", {7700, 5460, 2600, 255}),
      cmdPrecedente(*this, "cmdPrecedente", {10400, 5430, 300, 285}, "<"),
      cmdSuccessiva(*this, "cmdSuccessiva", {10750, 5430, 300, 285}, ">"),
      optEvidenzia(ui::Range(0, 1), [this](int i) {
          return std::make_unique<ui::OptionButton>(*this, "optEvidenzia", ui::Rect{7700, 5800 + 270 * i, 4200, 255},
                                                    i == 0 ? "Evidenzia i valori più alti in orizzontale"
                                                           : "Evidenzia i valori più alti in verticale",
                                                    i);
      }),
      fraTendenza(*this, "fraTendenza", {7250, 6420, 5400, 1000}, "Tendenza a breve delle decine"),
      cmdTendenzaBreve(&fraTendenza, "cmdTendenzaBreve", {120, 240, 1500, 315}, "Tendenza a breve"),
      cboPercentuale(&fraTendenza, "cboPercentuale", {4300, 240, 700, 315}),
      chkLaterali(&fraTendenza, "chkLaterali", {120, 640, 4700, 255}, "Cerca anche i laterali dei numeri segnalati nel tabulato"),
      Command1(&fraTendenza, "Command1", {5050, 240, 300, 315}),
      cmdProbabiliAbbinamenti(*this, "cmdProbabiliAbbinamenti", {7250, 7500, 1900, 375}, "Abbinamenti probabili"),
      cmdCancellaAbbinamenti(*this, "cmdCancellaAbbinamenti", {9200, 7500, 300, 375}),
      cmdTabellina(*this, "cmdTabellina", {11200, 5430, 400, 315}, "S"),
      cmdEvoluzione(*this, "cmdEvoluzione", {7250, 7950, 1200, 375}, "Evoluzione"),
      cmdCancellaEvoluzioni(*this, "cmdCancellaEvoluzioni", {8500, 7950, 300, 375}),
      cmdProbabilitaGenerali(*this, "cmdProbabilitaGenerali", {9000, 7950, 1900, 375}, "Sfaldamento di ogni n."),
      cmdCancellaElenco(*this, "cmdCancellaElenco", {10950, 7950, 300, 375}),
      cmdRicercaSfaldamenti(*this, "cmdRicercaSfaldamenti", {7250, 8400, 1700, 375}, "Ricerca sfaldamenti"),
      lblEntro(*this, "lblEntro", {9000, 8460, 500, 255}, "entro"),
      lblColpiDopo(*this, "lblColpiDopo", {9950, 8460, 1500, 255}, "colpi dopo le ultime"),
      lblSortite(*this, "lblSortite", {11900, 8460, 600, 255}, "sortite"),
      txtColpi(*this, "txtColpi", {9500, 8430, 400, 285}, "3"),
      txtSortite(*this, "txtSortite", {11450, 8430, 400, 285}, "2"),
      ProgressBar1(*this, {120, 8880, 12500, 255}) {
    SetCaption(sestine ? "Quintara - Tabulato decine/cadenze/figure/sestine Lumira" : "Quintara - Tabulato decine/cadenze/figure");
    SetClientSize(12800, 9240);
    for (const char* s : seguito::SogliePercentuale) cboPercentuale.AddItem(s);
    ListView1.AddColumn("", 12000);
    ListView1.HideColumnHeaders = true;
    ListView1.SetFont({"Courier", 8});
    // These defaults are set before the Click handlers are attached further down, so they do not
    // run PulisciTabulato while the window is still being built.
    optTipo[0].SetValue(true);
    optColpi[0].SetValue(true);
    optEvidenzia[0].SetValue(true);
    for (auto& [i, c] : chkDecina) {
        c->SetValue(ui::vbChecked);
        c->SetEnabled(i >= 1 && i <= 9);
    }
    for (ui::CommandButton* b : {&Command1, &cmdCancellaAbbinamenti, &cmdCancellaEvoluzioni, &cmdCancellaElenco}) b->SetToolTipText("Chiude tutte le finestre");

    // Without sestine these pointers stay null. Code shared by both windows therefore tests
    // fraSfaldamenti before it touches them.
    if (sestine) {
        cmdSfaldamentiInSede = std::make_unique<ui::CommandButton>(*this, "cmdSfaldamentiInSede", ui::Rect{9600, 7500, 2600, 375},
                                                                   "Sfaldamenti stessa sede estraz.");
        // The frame has the same rectangle as fraRisultato and is shown in its place, so it starts
        // hidden and Esci only hides it again.
        fraSfaldamenti = std::make_unique<ui::Frame>(*this, "fraSfaldamenti", ui::Rect{120, 2000, 7000, 6800},
                                                     "Sfaldamenti nella stessa sede estrazionale");
        ui::Frame* f = fraSfaldamenti.get();
        lblDescrizioneRuote = std::make_unique<ui::Label>(f, "lblDescrizioneRuote", ui::Rect{120, 240, 6700, 255});
        cboNumero = std::make_unique<ui::ComboBox>(f, "cboNumero", ui::Rect{120, 840, 800, 315});
        lblNumeroSegnalato = std::make_unique<ui::ControlArray<ui::Label>>(ui::Range(0, 5), [f](int i) {
            return std::make_unique<ui::Label>(f, "lblNumeroSegnalato", ui::Rect{1500 + 600 * i, 600, 400, 255}, "", i);
        });
        chkSegnalato = std::make_unique<ui::ControlArray<ui::CheckBox>>(ui::Range(0, 5), [f](int i) {
            return std::make_unique<ui::CheckBox>(f, "chkSegnalato", ui::Rect{1500 + 600 * i, 880, 300, 255}, "", i);
        });
        lblSiglaRuota = std::make_unique<ui::ControlArray<ui::Label>>(ui::Range(0, 3), [f](int i) {
            return std::make_unique<ui::Label>(f, "lblSiglaRuota", ui::Rect{900, 1200 + 280 * i, 500, 255}, "", i);
        });
        lblTotale = std::make_unique<ui::ControlArray<ui::Label>>(ui::Range(0, 23), [f](int i) {
            // Four rows of six, one row per wheel and one column per number: label 8 is the third
            // number on the second wheel.
            return std::make_unique<ui::Label>(f, "lblTotale", ui::Rect{1500 + 600 * (i % 6), 1200 + 280 * (i / 6), 500, 255}, "", i);
        });
        lvSfaldamenti = std::make_unique<ui::ListView>(f, "lvSfaldamenti", ui::Rect{120, 2400, 6760, 3800});
        // The last column has width 0: it holds the draw number as a sort key and not for reading.
        for (auto [testo, largo] : {std::pair{"Data spia", 1300}, {"Data n. previsto", 1500}, {"Ruota", 700}, {"Numero", 800}, {"", 0}})
            lvSfaldamenti->AddColumn(testo, largo);
        cmdTrovaSfaldamenti = std::make_unique<ui::CommandButton>(f, "cmdTrovaSfaldamenti", ui::Rect{120, 6300, 1200, 375}, "Elabora");
        cmdOkSfaldamenti = std::make_unique<ui::CommandButton>(f, "cmdOkSfaldamenti", ui::Rect{5600, 6300, 1200, 375}, "Esci");
        fraSfaldamenti->SetVisible(false);
        cmdSfaldamentiInSede->Click = [this] {
            if (ListView1.Count() == 0) return;
            PreparaSfaldamentiInSede();
            fraSfaldamenti->SetVisible(true);
        };
        cmdOkSfaldamenti->Click = [this] { fraSfaldamenti->SetVisible(false); };
        cboNumero->Click = [this] { MostraNumeriSegnalati(); };
        cmdTrovaSfaldamenti->Click = [this] { cmdTrovaSfaldamenti_Click(); };
        // The spia's date sorts by its draw, kept right-aligned in the fifth column.
        lvSfaldamenti->ColumnClick = [this](int colonna) {
            // colonna counts from 1 and sort keys from 0, so column 3 sorts by key 2. The first
            // column is sent to key 4, as dates written day first would not sort by time.
            lvSfaldamenti->SetSortKey(colonna - 1 == 0 ? 4 : colonna - 1);
            lvSfaldamenti->SetSorted(true);
            lvSfaldamenti->SetSortOrder(1 - lvSfaldamenti->SortOrder());
        };
    }

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    for (auto& [i, o] : optTipo)
        o->Click = [this, i = i] {
            PulisciTabulato();
            // The short tendency is offered for decine alone. Box 0 is meant for the cadenze, and
            // the boxes from 10 for the sestine.
            cmdTendenzaBreve.SetEnabled(i == 0);
            chkDecina[0].SetEnabled(i == 1);
            for (auto& [k, c] : chkDecina)
                if (k >= 10) c->SetEnabled(i == 3);
        };
    for (auto& [i, o] : optColpi) o->Click = [this] { PulisciTabulato(); };
    chkLaterali.Click = [this] { PulisciTabulato(); };
    cboPercentuale.Click = [this] { PulisciTabulato(); };
    txtDataFine.Change = [this] { PulisciTabulato(); };
    for (ui::TextBox* t : {&txtNumeroVolte, &txtColpi, &txtSortite})
        t->KeyPress = [this](int& tasto) {
            // A key set to 0 is dropped. The result is cleared even for a refused key, and
            // txtColpi and txtSortite clear it as well.
            if (!TastoNumerico(tasto)) tasto = 0;
            PulisciTabulato();
        };
    cmdDataPrec.Click = [this] { SpostaData(-1); };
    cmdDataSucc.Click = [this] { SpostaData(1); };
    cmdPrecedente.Click = [this] { SpostaGruppo(-1); };
    cmdSuccessiva.Click = [this] { SpostaGruppo(1); };
    // The highlight redraws the group on display (group 0 of the kind when none is shown).
    for (auto& [i, o] : optEvidenzia) o->Click = [this] { MostraTabellaGruppo(std::max(gruppo_, 0)); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdTendenzaBreve.Click = [this] { cmdTendenzaBreve_Click(); };
    Command1.Click = [this] { risultati_.ChiudiTutte(); };
    cmdProbabiliAbbinamenti.Click = [this] { cmdProbabiliAbbinamenti_Click(); };
    cmdCancellaAbbinamenti.Click = [] {
        for (ui::Form* f : ui::app().Forms())
            if (f->Name() == shell::frmProbabiliAbbinamenti::FormName) f->Unload();
    };
    cmdTabellina.Click = [this] { cmdTabellina_Click(); };
    cmdEvoluzione.Click = [this] { cmdEvoluzione_Click(); };
    cmdProbabilitaGenerali.Click = [this] { Sfaldamenti(0); };
    // The tendency and sfaldamenti windows are one list, closed by either button.
    cmdCancellaElenco.Click = [this] { risultati_.ChiudiTutte(); };
    lblEtic.On(&ui::Control::Click, [this](int i) {
        // A blank heading reads as 0 and has to stop here, because Sfaldamenti takes 0 to mean
        // every member of the group.
        const int n = seguito::Intero(Etichette.Testo(i), 32767);
        if (n >= 1 && n <= 90) Sfaldamenti(n);
    });
    cmdRicercaSfaldamenti.Click = [this] { cmdRicercaSfaldamenti_Click(); };
    cmdCancellaEvoluzioni.Click = [this] { evoluzioni_.ChiudiTutte(); };
}

void FinestraTabulatoRuota::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(common::ControlliDi(*this), true);
    // The wheel is read after the saved settings are loaded, so that RuotaScelta follows the boxes
    // as they then stand. With several ticked, the highest one wins.
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) RuotaScelta = static_cast<std::int16_t>(w);
    common::ImpostaColoriForm(*this);
    libri::SvuotaGriglia(lblTabella);
    // Entry 4 is "50", the fifth threshold, which the constructor has already put in the list.
    cboPercentuale.SetListIndex(4);
    PulisciTabulato();
}

Famiglia FinestraTabulatoRuota::Tipo() const {
    static const Famiglia tipi[] = {Famiglia::Decine, Famiglia::Cadenze, Famiglia::Figure, Famiglia::SestineLumira};
    // Button 3 exists only with sestine, hence the two starting points. Button 0 is not tested:
    // Decine is also the answer when none is ticked.
    for (int i = Sestine ? 3 : 2; i >= 1; --i)
        if (optTipo[i].Value()) return tipi[i];
    return Famiglia::Decine;
}

int FinestraTabulatoRuota::LimiteColpi() const {
    return seguito::LimiteColpi(optColpi);
}

std::string FinestraTabulatoRuota::NomeRuota() const {
    return RuotaScelta >= 1 && RuotaScelta <= 11 ? vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)]) : "";
}

std::string FinestraTabulatoRuota::NomeRuotaMaiuscola() const {
    std::string w = NomeRuota();
    // toupper needs a value in the range of unsigned char; a plain char holding an accented letter
    // can be negative, which is undefined behaviour.
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return w;
}

const tabulatogruppi::SorgenteTabulato& FinestraTabulatoRuota::Sorgente() {
    // The shared table of the archive as it is now: a draw added, corrected or removed makes a
    // new one, and the next run indexes that afresh.
    auto stato = seguito::ArchivioLotto();
    // The states are compared by address, so the source and its indices are reused as long as the
    // archive hands out the same object. A reference from an earlier call dies when the source is
    // replaced here.
    if (!sorgente_ || &sorgente_->Stato() != stato.get())
        sorgente_ = std::make_unique<tabulatogruppi::SorgenteTabulato>(std::move(stato));
    return *sorgente_;
}

void FinestraTabulatoRuota::chkRuota_Click(int indice) {
    common::ctx().FormCorrente = this;
    // The wheel is whatever the helper returns and not simply the box clicked. Commands such as
    // cmdCalcola_Click test the range 1 to 11 themselves.
    RuotaScelta = static_cast<std::int16_t>(common::CambiaModificaCancellaRuotaSingola(*this, indice));
    PulisciTabulato();
}

// Brings the window back to the state before a calculation. The list, tabulato_, griglia_ and
// gruppo_ go together, because handlers test one of them and then read the others; gruppo_ at -1
// means that no group is shown.
void FinestraTabulatoRuota::PulisciTabulato() {
    libri::SvuotaGriglia(lblTabella);
    ListView1.Clear();
    tabulato_ = {};
    griglia_ = {};
    gruppo_ = -1;
    descrizione_.clear();
    lblDescrizioneDecina.SetCaption(descrizione_);
    if (fraSfaldamenti) fraSfaldamenti->SetVisible(false);
}

// Returns the draw for the typed end date, or 0 when the date is refused, which callers take as
// the order to stop. The box is rewritten with the date of the draw found.
std::int32_t FinestraTabulatoRuota::CercaFine() {
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return 0;
    const std::string data = common::DataEstrazione(trovata.EstrazioneTrovata);
    // Writing the box can fire its Change handler, which clears the tabulato, so an equal text is
    // left alone.
    if (txtDataFine.Text() != data) txtDataFine.SetText(data);
    return trovata.EstrazioneTrovata;
}

void FinestraTabulatoRuota::cmdCalcola_Click() {
    // A click during a run must leave before PulisciTabulato, or it would empty the window under
    // the calculation.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    PulisciTabulato();
    // Refused as the wheel and the date are, with the tabulato of the run before gone: it came
    // from another count than the box holds now.
    if (!common::ConteggiInteri({&txtNumeroVolte})) return;
    if (RuotaScelta < 1 || RuotaScelta > 11) {
        ui::MsgBox("Selezionare una ruota!", ui::vbExclamation);
        return;
    }
    const std::int32_t fine = CercaFine();
    if (fine == 0) return;
    // Kept with the result: the tendency later starts from this draw.
    fine_ = fine;
    tabulatogruppi::ParametriTabulato p;
    p.Ruote = {RuotaScelta};
    p.Fine = fine;
    p.Volte = seguito::Intero(txtNumeroVolte.Text(), 32767);
    p.LimiteColpi = LimiteColpi();
    p.Tipo = Tipo();
    const auto& sorgente = Sorgente();
    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola, &cmdStampa, &cmdPrintToFile, &cmdTendenzaBreve, &cmdProbabiliAbbinamenti, &txtNumeroVolte,
                  &txtDataFine, &fraColpi};
    o.Barra = &ProgressBar1;
    ProgressBar1.SetMax(90);
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        e.Aggiorna();
        auto t = tabulatogruppi::CalcolaTabulato(sorgente, p, [&e](int n) { e.Progresso(n); });
        e.Progresso(90);
        return t;
    });
    // When the run has nothing to show, the window stays empty as PulisciTabulato left it, and the
    // commands see no result.
    if (!esito.Mostrabile()) return;
    // tabulato_ is set before the list is filled, since a filled list tells the other commands
    // that the result can be read.
    tabulato_ = std::move(esito.Righe);
    const std::string w = NomeRuotaMaiuscola();
    for (const auto& r : tabulatogruppi::RigheTabulato(tabulato_, w)) ListView1.Add(r);
    cmdStampa.SetEnabled(true);
    MostraTabellaGruppo(tabulatogruppi::PrimoGruppo(p.Tipo));
}

// Shows one group in the grid, its headings and its caption. It can run without a tabulato, as
// when the highlight is changed first; Griglia then gets a null pointer.
void FinestraTabulatoRuota::MostraTabellaGruppo(int gruppo) {
    const Famiglia f = Tipo();
    griglia_ = tabulatogruppi::Griglia(tabulato_.Vuoto() ? nullptr : &tabulato_, f, gruppo, optEvidenzia[1].Value());
    // Griglia's own group number is taken over, not the one asked for, except in the case below.
    gruppo_ = griglia_.Gruppo;
    // Decina and figura 0, reached before any group was shown, have no members: a blank grid.
    if (gruppo < tabulatogruppi::PrimoGruppo(f) && f != Famiglia::SestineLumira) {
        griglia_ = {};
        griglia_.Tipo = f;
        gruppo_ = gruppo;
    }
    descrizione_ = tabulatogruppi::DescrizioneGruppo(f, gruppo_);
    lblDescrizioneDecina.SetCaption(descrizione_);
    // The same members head columns and rows. A group with fewer than ten leaves the remaining
    // headings blank: six members fill 0 to 5 and 10 to 15.
    for (int k = 0; k < 10; ++k) {
        const std::string n = static_cast<std::size_t>(k) < griglia_.Membri.size() ? std::to_string(griglia_.Membri[static_cast<std::size_t>(k)]) : "";
        Etichette.Scrivi(k, n);
        Etichette.Scrivi(k + 10, n);
    }
    for (int i = 0; i < 100; ++i)
        libri::DipingiCella(lblTabella, i, griglia_.Celle[static_cast<std::size_t>(i)],
                            griglia_.Evidenziate[static_cast<std::size_t>(i)]);
    lblTabella.Refresh();
}

void FinestraTabulatoRuota::SpostaGruppo(int passo) {
    const Famiglia f = Tipo();
    // From -1, no group shown, a step forward counts from 0 and gives group 1. The clamp stops at
    // both ends without wrapping round.
    MostraTabellaGruppo(std::clamp(std::max(gruppo_, 0) + passo, tabulatogruppi::PrimoGruppo(f), tabulatogruppi::UltimoGruppo(f)));
    // The frame's list of numbers is built from the headings, so it has to follow the new group.
    if (fraSfaldamenti) PreparaSfaldamentiInSede();
}

void FinestraTabulatoRuota::SpostaData(int passo) {
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    // Stepping back from draw 20 gives 19; at 19 the test 18 > 18 fails and the date stays.
    const std::int32_t k = trovata.EstrazioneTrovata;
    // "<" keeps its stop at draw 19; ">" stops at the last draw.
    if (passo < 0 && k - 1 > 18) txtDataFine.SetText(common::DataEstrazione(k - 1));
    if (passo > 0 && k < common::ctx().NumeroEstrazioni) txtDataFine.SetText(common::DataEstrazione(k + 1));
}

void FinestraTabulatoRuota::cmdTendenzaBreve_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    // The date comes before the test for an empty list: if it is rewritten, the result may be
    // cleared and CalcolaSeVuota then builds it anew.
    const std::int32_t fine = CercaFine();
    if (fine == 0) return;
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    // The calculation may have ended without a result, for example with no wheel chosen, so the
    // list is checked once more.
    if (ListView1.Count() == 0) return;
    seguito::OpzioniTendenza o;
    o.Soglia = seguito::Intero(cboPercentuale.Text(), 32767);
    o.Laterali = chkLaterali.Value() != ui::vbUnchecked;
    o.SoloDecina = true;
    // The window with the Lumira sestine lists the click's first hit line also when the second
    // signalled number made it; the window of decine, cadenze and figure leaves that line out.
    o.PrimaDelSecondo = Sestine;
    // The search starts at fine_, the draw the counts were made for. Draw numbers are turned into
    // dates by the function passed last.
    const auto righe = seguito::TendenzaBreve(tabulato_.Conteggi, Tabella(), RuotaScelta, fine_, o,
                                              [](std::int32_t d) { return common::DataEstrazione(d); });
    auto& t = shell::frmTendenza::Apri("Tendenza a breve su " + NomeRuota() + " dopo il " + txtDataFine.Text(),
                                       std::to_string(RuotaScelta), righe);
    t.Show(ui::vbModeless, this);
    risultati_.Aggiungi(*this, t);
}

void FinestraTabulatoRuota::cmdTabellina_Click() {
    if (ListView1.Count() == 0) return;
    // Headings, cells and highlights come from the group on display, so MostraTabellaGruppo must
    // have run; the test above ensures it.
    libri::ApriTabellina(*this, Etichette, {griglia_.Celle, griglia_.Evidenziate}, 10, griglia_.Valori(),
                         libri::RiferimentoTabellina(txtNumeroVolte.Text()),
                         libri::DescrizioneTabellina(NomeRuota(), txtDataFine.Text()));
}

void FinestraTabulatoRuota::cmdProbabiliAbbinamenti_Click() {
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    // The lines are read from griglia_, so they concern the group on display and not the whole
    // tabulato.
    const auto righe = tabulatogruppi::RigheProbabili(griglia_);
    // Indexed by the value of the kind, so the names must follow the order of Famiglia.
    static const char* const nomi[] = {"decina", "cadenza", "figura", "sestina Lumira"};
    const std::string titolo =
        std::string("Probabili abbinamenti in ") + nomi[static_cast<int>(Tipo())] + " su " + NomeRuota();
    shell::frmProbabiliAbbinamenti::Aggiungi(*this, titolo, " " + std::to_string(RuotaScelta), righe);
}

void FinestraTabulatoRuota::cmdEvoluzione_Click() {
    if (ListView1.Count() == 0 || gruppo_ < 0) return;
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    tabulatogruppi::ParametriEvoluzione p;
    p.Tipo = Tipo();
    p.Gruppo = gruppo_;
    p.Fine = trovata.EstrazioneTrovata;
    p.Ruota = RuotaScelta;
    p.Volte = seguito::Intero(txtNumeroVolte.Text(), 32767);
    // Ownerless, each cascades from this window and stays on the screen.
    evoluzioni_.Aggiungi(*this, tabulatogruppi::frmEvoluzione::Apri(p));
}

void FinestraTabulatoRuota::cmdPrintToFile_Click() {
    if (RuotaScelta < 1 || RuotaScelta > 11) return;
    const std::string data = txtDataFine.Text();
    const std::string file = common::ChiediFileRapporto(
        ListView1.Count() == 0,
        FileTabulatoRuota(common::ctx().SigleRuote[static_cast<std::size_t>(RuotaScelta)], data));
    if (file.empty()) return;
    const std::string w = NomeRuotaMaiuscola();
    // The kind is set on a copy, which leaves tabulato_ as the calculation made it.
    tabulatogruppi::TabulatoGruppi t = tabulato_;
    t.Tipo = Tipo();
    common::ScriviRapporto(file, tabulatogruppi::RigheRapporto(t, w, data));
}

void FinestraTabulatoRuota::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    std::vector<int> gruppi;
    // Only the tick counts, not whether the box is enabled, and an empty selection is passed on as
    // it is.
    for (auto& [i, c] : chkDecina)
        if (c->Value() == ui::vbChecked) gruppi.push_back(i);
    const std::string w = NomeRuotaMaiuscola();
    common::StampaConDialogo([&](ui::Printer& p, int) { tabulatogruppi::StampaTabulato(p, tabulato_, gruppi, w, LimiteColpi()); });
}

// Prepares the frame for the group on display. Runs when the frame is opened and at each step to
// another group, and returns at once in the window without the frame.
void FinestraTabulatoRuota::PreparaSfaldamentiInSede() {
    if (!fraSfaldamenti) return;
    cboNumero->Clear();
    // All ten headings are added, blanks included, so that the list index equals the member's
    // place in the grid, which MostraNumeriSegnalati relies on.
    for (int i = 0; i < 10; ++i) cboNumero->AddItem(Etichette.Testo(i));
    const auto ruote = common::RuoteDellaSedeDi(RuotaScelta);
    std::string testo = "Verifica segnalazioni sulle ruote di";
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string sigla = k < ruote.size() ? common::ctx().SigleRuote[static_cast<std::size_t>(ruote[k])] : "";
        if (!sigla.empty()) testo += " " + sigla;
        (*lblSiglaRuota)[static_cast<int>(k)].SetCaption(sigla);
    }
    lblDescrizioneRuote->SetCaption(testo);
    lvSfaldamenti->Clear();
    cboNumero->SetListIndex(0);
    MostraNumeriSegnalati();
}

void FinestraTabulatoRuota::MostraNumeriSegnalati() {
    if (!fraSfaldamenti) return;
    const auto segnalati = NumeriSegnalati(griglia_, cboNumero->ListIndex());
    // The numbers fill the six places from the left. A place left over gets an empty text and a
    // disabled box: four signalled numbers leave places 4 and 5 off.
    for (int i = 0; i < 6; ++i) {
        const bool c = static_cast<std::size_t>(i) < segnalati.size();
        segnalati_[static_cast<std::size_t>(i)] = c ? std::to_string(segnalati[static_cast<std::size_t>(i)]) : "";
        (*lblNumeroSegnalato)[i].SetCaption(segnalati_[static_cast<std::size_t>(i)]);
        (*chkSegnalato)[i].SetEnabled(c);
    }
    // Totals of an earlier search would no longer match the numbers above them.
    for (auto& [i, l] : *lblTotale) l->SetCaption("");
}

void FinestraTabulatoRuota::cmdTrovaSfaldamenti_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const std::int32_t fine = CercaFine();
    if (fine == 0) return;
    tabulatogruppi::ParametriSede p;
    p.RuotaSpia = RuotaScelta;
    p.Ruote = common::RuoteDellaSedeDi(RuotaScelta);
    p.Tipo = Tipo();
    p.Fine = fine;
    p.Volte = seguito::Intero(txtNumeroVolte.Text(), 32767);
    p.LimiteColpi = LimiteColpi();
    p.Spia = seguito::Intero(cboNumero->Text(), 32767);
    bool qualcuno = false;
    for (int i = 0; i < 6; ++i)
        if ((*chkSegnalato)[i].Value() == ui::vbChecked) {
            // The number keeps the place of its box: ticking only the third fills Controllati[2],
            // and its totals return in the third column.
            p.Controllati[static_cast<std::size_t>(i)] = seguito::Intero(segnalati_[static_cast<std::size_t>(i)], 32767);
            qualcuno = true;
        }
    if (!qualcuno) {
        ui::MsgBox("Selezionare almeno un numero da controllare!", ui::vbExclamation, "Errore");
        return;
    }
    const auto r = tabulatogruppi::SfaldamentiInSede(Tabella(), p);
    lvSfaldamenti->Clear();
    const auto& sigle = common::ctx().SigleRuote;
    for (const auto& l : r.Righe) {
        char indice[8];
        // Padding to five characters makes text order equal number order: "  950" sorts before "
        // 1200", while an unpadded "950" would come after "1200".
        std::snprintf(indice, sizeof indice, "%5d", static_cast<int>(l.Uscita));
        lvSfaldamenti->Add(common::DataEstrazione(l.Uscita), {common::DataEstrazione(l.Sfaldamento),
                                                             sigle[static_cast<std::size_t>(l.Ruota)],
                                                             (l.Numero < 10 ? " " : "") + std::to_string(l.Numero), indice});
    }
    // Wheel k and number d go to label 6 * k + d, so the second wheel's first total is in label 6.
    // Numbers not ticked show an empty label.
    for (std::size_t k = 0; k < p.Ruote.size() && k < 4; ++k)
        for (std::size_t d = 0; d < 6; ++d)
            (*lblTotale)[static_cast<int>(6 * k + d)].SetCaption(
                p.Controllati[d] >= 1 ? std::to_string(r.Totali[static_cast<std::size_t>(p.Ruote[k])][d]) : "");
}

// Opens one window per member of the group on display, or, when soloNumero is not 0, for that
// member alone.
void FinestraTabulatoRuota::Sfaldamenti(int soloNumero) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const std::int32_t fine = CercaFine();
    if (fine == 0 || RuotaScelta < 1 || RuotaScelta > 11) return;
    const int volte = seguito::Intero(txtNumeroVolte.Text(), 32767);
    // The button needs a group on display and calculates first; a heading reads the group shown.
    if (soloNumero == 0 && !common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    const Famiglia f = Tipo();
    // CalcolaSeVuota does not promise a group, and a heading click skips it altogether. Sestine
    // are numbered from 1, whereas 0 is a real group for the cadenze.
    if (gruppo_ < 0 || (f == Famiglia::SestineLumira && gruppo_ < 1)) return;
    for (int n : tabulatogruppi::MembriDi(f, gruppo_)) {
        if (soloNumero != 0 && n != soloNumero) continue;
        const auto t = TitoliDelNumero(f, gruppo_, n, NomeRuota());
        const auto campi = tabulatogruppi::CampiSfaldamento(
            tabulatogruppi::SfaldamentoDelNumero(Tabella(), {RuotaScelta}, f, n, fine, volte),
            [](std::int32_t d) { return common::DataEstrazione(d); });
        risultati_.Aggiungi(*this, tabulatogruppi::frmProbabiliDecCadFigure::Apri(*this, t.Caption, t.Titolo, campi));
    }
}

void FinestraTabulatoRuota::cmdRicercaSfaldamenti_Click() {
    const int colpi = seguito::Intero(txtColpi.Text(), 32767), sortite = seguito::Intero(txtSortite.Text(), 32767);
    // Intero gives 0 for a text without a number, so an empty box is refused here together with
    // zero and negative values.
    if (colpi < 1 || sortite < 1) {
        ui::MsgBox("Devi inserire il n. di colpi ed il numero delle sortite!", ui::vbCritical);
        return;
    }
    common::CMouse mouse;
    mouse.SetPointer(11);
    common::ctx().FormCorrente = this;
    // As in the tendency, the date is settled first because rewriting it may clear the result that
    // the next test looks at.
    const std::int32_t fine = CercaFine();
    if (fine == 0 || RuotaScelta < 1 || RuotaScelta > 11) return;
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    if (gruppo_ < 0) return;
    const Famiglia f = Tipo();
    // descrizione_ belongs to gruppo_; both are set together in MostraTabellaGruppo, so title and
    // search speak of the same group.
    const auto e = ElencoNumeriSfaldati(f, descrizione_, NomeRuota(), colpi, sortite);
    const auto numeri = SfaldatiDellaRuota(Tabella(), RuotaScelta, f, gruppo_, fine, colpi, sortite);
    auto& w = tabulatogruppi::frmNumeriSfaldati::Mostra(*this, e.Titolo, e.Parametri, numeri);
    // An empty outcome is spelled out only where ElencoNumeriSfaldati asks for it; otherwise the
    // window opens without that line.
    if (numeri.empty() && e.AvvisoSeVuoto) w.Aggiungi("Nessun numero presente");
}

} // namespace rational::grouptabulato
