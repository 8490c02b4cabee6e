/*
 * Shows, for one Lotto wheel, the 90 numbers' results as a text list and as a 15 by 15 grid of one
 * quindicina against itself. The constructor lays out the controls and binds the events;
 * cmdCalcola_Click reads the boxes, runs the calculation and keeps the book in primi_, from which
 * the list, the grid, the printout, the report file and the tendency window are fed. Changing an
 * input goes through AzzeraRisultati, so what is kept matches the boxes it was computed from. The
 * tendency and pairings buttons start a calculation themselves when the list is empty. Regola
 * separates the window's two forms.
 */
#include "rational/books/FinestraTabulatoQuindicine.h"

#include "rational/books/FinestraLibro.h"

#include "common/modRazionale.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/ControlliSelezione.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "rational/books/StampaLibro.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/followup/Prodotti.h"
#include "rational/followup/ValoriControlli.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTendenza.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::libri {

namespace {

// True for the form that works on the decine of each quindicina. It decides the window's title and
// the name given to the threshold box; the report tests the same rule to pick its body.
bool Libro1(RegolaLibro r) { return r == RegolaLibro::DecineDellaQuindicina; }

} // namespace

// Members are built in the order the class declares them, whatever the order written here, so the
// frames must stay declared ahead of the controls that take them as parent.
FinestraTabulatoQuindicine::FinestraTabulatoQuindicine(const char* nome, RegolaLibro regola)
    : ui::Form(nome), Regola(regola),
      fraParametri(*this, "fraParametri", {120, 60, 7800, 2040}, "Parametri di ricerca"),
      fraTendenza(*this, "fraTendenza", {8100, 7400, 6200, 960}, "Tendenza a breve"),
      chkRuota(ui::Range(1, 11),
               [this](int i) {
                   return std::make_unique<ui::CheckBox>(&fraParametri, "chkRuota",
                                                         ui::Rect{120 + 480 * (i - 1), 240, 465, 375}, "", i);
               }),
      Label1(std::vector<int>{0, 1, 8},
             [this](int i) {
                 // Index 8 belongs to the tendency frame and has to leave before the lookup below:
                 // posti has entries for 0 and 1 alone, so any further index needs its own branch
                 // or a new entry.
                 if (i == 8)
                     return std::make_unique<ui::Label>(&fraTendenza, "Label1", ui::Rect{1740, 300, 2900, 255},
                                                        "Percentuale min. di segnalazione --->", i);
                 static const ui::Rect posti[] = {{120, 720, 2500, 255}, {3300, 720, 1000, 255}};
                 return std::make_unique<ui::Label>(&fraParametri, "Label1", posti[i],
                                                    i == 0 ? "Ricerca del primo sortito per " : "volte fino al", i);
             }),
      txtNumeroVolte(&fraParametri, "txtNumeroVolte", {2700, 690, 500, 285}, "27"),
      cmdDataPrec(&fraParametri, "cmdDataPrec", {4350, 690, 300, 285}, "<"),
      txtDataFine(&fraParametri, "txtDataFine", {4700, 690, 1100, 285}),
      cmdDataSucc(&fraParametri, "cmdDataSucc", {5850, 690, 300, 285}, ">"),
      txtDataInizio(&fraParametri, "txtDataInizio", {6300, 690, 1100, 285}),
      fraColpi(&fraParametri, "fraColpi", {120, 1080, 7500, 540}, "Limite colpi"),
      Label3(&fraColpi, "Label3", {120, 220, 600, 255}, "Entro il:"),
      optColpi(ui::Range(0, 3),
               [this](int i) {
                   return std::make_unique<ui::OptionButton>(&fraColpi, "optColpi",
                                                             ui::Rect{780 + 1450 * i, 200, 1400, 255}, common::TestiLimiteColpi[i], i);
               }),
      chkDecina(ui::Range(1, 6),
                [this](int i) {
                    return std::make_unique<ui::CheckBox>(&fraParametri, "chkDecina",
                                                          ui::Rect{120 + 540 * (i - 1), 1700, 520, 255},
                                                          std::to_string(i), i);
                }),
      cmdCalcola(*this, "cmdCalcola", {8100, 120, 900, 420}, "Calcola"),
      cmdStampa(*this, "cmdStampa", {9060, 120, 600, 420}),
      cmdPrintToFile(*this, "cmdPrintToFile", {9720, 120, 600, 420}),
      fraRisultato(*this, "fraRisultato", {120, 2220, 7800, 6900}, "Risultato elaborazione"),
      ListView1(&fraRisultato, "ListView1", {120, 300, 7560, 6480}),
      lblDescrizioneQuindicina(*this, "lblDescrizioneQuindicina", {8100, 720, 2600, 255}),
      lblEtic(ui::Range(0, 29),
              [this](int i) {
                  // Labels 0..14 head the columns and 15..29 the rows, on the same 390 by 345
                  // pitch as the grid. Label 16, for example, is the second row: its cell starts
                  // at 1455 + 345 = 1800 and the label at 1860, its height cut to 285 so that it
                  // still ends with the row.
                  const ui::Rect r = i < 15 ? ui::Rect{8475 + 390 * i, 1080, 375, 375}
                                            : ui::Rect{8100, 1455 + 345 * (i - 15) + DiscesaIntestazioneRiga, 375,
                                                       345 - DiscesaIntestazioneRiga};
                  auto l = std::make_unique<ui::Label>(*this, "lblEtic", r, "", i);
                  l->Alignment = 2;
                  return l;
              }),
      lblTabella(*this, "lblTabella", {8475, 1455, 390 * 15, 345 * 15}, 15, 15, 0, 390, 345),
      cmdPrecedente(*this, "cmdPrecedente", {10800, 690, 300, 285}, "<"),
      cmdSuccessiva(*this, "cmdSuccessiva", {11150, 690, 300, 285}, ">"),
      optEvidenzia(ui::Range(0, 1),
                   [this](int i) {
                       // Index 1 is the vertical choice: VisualizzaQuindicina passes that button's
                       // value to Griglia as the direction of the highlight.
                       return std::make_unique<ui::OptionButton>(*this, "optEvidenzia",
                                                                 ui::Rect{8100, 6760 + 270 * i, 4200, 255},
                                                                 i == 0 ? "Evidenzia i valori più alti in orizzontale"
                                                                        : "Evidenzia i valori più alti in verticale",
                                                                 i);
                   }),
      cmdTendenzaBreve(&fraTendenza, "cmdTendenzaBreve", {120, 240, 1500, 315}, "Tendenza a breve"),
      cboPercentuale(&fraTendenza, Libro1(regola) ? "cboPercentuale" : "cboPercTendenza", {4700, 240, 800, 315}),
      chkLaterali(&fraTendenza, "chkLaterali", {120, 620, 5900, 255},
                  "Cerca anche i laterali dei numeri segnalati nel tabulato"),
      cmdProbabiliAbbinamenti(*this, "cmdProbabiliAbbinamenti", {12400, 6760, 1800, 375}, "Probabili abbinamenti"),
      ProgressBar1(*this, {120, 9240, 14200, 255}) {
    // The report file takes its title from this caption through TitoloRapporto, so a change here
    // shows up in the written reports too.
    SetCaption(Libro1(regola) ? "Libro" : "Quintara - Tabulato quindicine");
    SetClientSize(14440, 9600);
    for (const char* s : seguito::SogliePercentuale) cboPercentuale.AddItem(s);
    ListView1.AddColumn("", 12000);
    ListView1.HideColumnHeaders = true;
    // A fixed-pitch font keeps the columns of the text rows aligned, since each row is a single
    // string in a single list column.
    ListView1.SetFont({"Courier New", 8});
    txtNumeroVolte.MaxLength = 2;
    txtDataInizio.SetVisible(false);
    // The starting values are set before the Click handlers are attached further down, so setting
    // them cannot start a clearing or a drawing on a window still being built.
    optColpi[0].SetValue(true);
    optEvidenzia[0].SetValue(true);
    for (auto& [i, c] : chkDecina) c->SetValue(ui::vbChecked);
    for (auto& [i, c] : chkRuota) {
        c->SetCaption(std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]));
        // The index is copied into the lambda by its own initialiser: the handler outlives the
        // loop, and a reference to the loop's i would dangle.
        c->Click = [this, i = i] { chkRuota_Click(i); };
    }

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { SpostaFine(-1); };
    cmdDataSucc.Click = [this] { SpostaFine(1); };
    // cmdCalcola_Click rewrites this box as well, which is why it does so before filling the list:
    // a clearing set off by that write finds no new results to wipe.
    txtDataFine.Change = [this] { AzzeraRisultati(); };
    chkLaterali.Click = [this] { AzzeraRisultati(); };
    for (auto& [i, o] : optColpi) o->Click = [this] { AzzeraRisultati(); };
    txtNumeroVolte.KeyPress = [this](int& tasto) {
        // Codes below 32 are let through so that editing keys such as Backspace (8) still work;
        // setting the key to 0 drops it. A "7" or a "+" passes, a letter does not.
        if (!(tasto < 32 || tasto == '+' || tasto == '-' || (tasto >= '0' && tasto <= '9'))) tasto = 0;
        AzzeraRisultati();
    };
    // The step is clamped to 1..6 and does not wrap: from quindicina 6 the next button draws 6
    // again.
    cmdPrecedente.Click = [this] { VisualizzaQuindicina(std::max(quindicina_ - 1, 1)); };
    cmdSuccessiva.Click = [this] { VisualizzaQuindicina(std::min(quindicina_ + 1, 6)); };
    for (auto& [i, o] : optEvidenzia) o->Click = [this] { VisualizzaQuindicina(quindicina_); };
    cmdTendenzaBreve.Click = [this] { cmdTendenzaBreve_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdProbabiliAbbinamenti.Click = [this] { cmdProbabiliAbbinamenti_Click(); };
}

// The order matters at the end: the grid is emptied after the settings and the form's colours have
// been applied, so its own cell colours are the last ones painted.
void FinestraTabulatoQuindicine::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(common::ControlliDi(*this), true);
    common::ImpostaColoriForm(*this);
    SvuotaGriglia(lblTabella);
    for (auto& [i, l] : lblEtic) l->SetCaption("");
    // List positions count from 0, so this selects the fifth threshold; the constructor must
    // already have filled the box.
    cboPercentuale.SetListIndex(4);
}

// The wheel left chosen by the shared single-wheel logic is stored, then the results are cleared,
// because they belong to the wheel chosen before. The source is not rebuilt here: Sorgente notices
// the new wheel when it is next asked.
void FinestraTabulatoQuindicine::chkRuota_Click(int indice) {
    common::ctx().FormCorrente = this;
    RuotaScelta = common::CambiaModificaCancellaRuotaSingola(*this, indice);
    AzzeraRisultati();
}

// Takes down the list, the kept rows and the book together, so the printout and the report refuse
// until a new calculation. quindicina_ is left alone, and the next calculation therefore reopens
// on the group that was being viewed.
void FinestraTabulatoQuindicine::AzzeraRisultati() {
    SvuotaGriglia(lblTabella);
    ListView1.Clear();
    tabulato_.clear();
    primi_.reset();
    // The labels stay; the pairings then read the emptied cells as zeros.
    for (auto& c : griglia_.Celle) c.clear();
    // The flags are turned off without changing their number, so they still match the cells one
    // for one.
    griglia_.Evidenziate.assign(griglia_.Evidenziate.size(), false);
}

const SorgenteLibro& FinestraTabulatoQuindicine::Sorgente() {
    // The open archive's shared state, indexed once per wheel: a change to the draws gives a new one.
    auto stato = seguito::ArchivioLotto();
    // The null test comes first because the other two read the source. States are compared by
    // address, not by content, and the reference returned is good only until a later call replaces
    // the source.
    if (!sorgente_ || &sorgente_->Stato() != stato.get() || sorgente_->Ruota() != RuotaScelta)
        sorgente_ = std::make_unique<SorgenteLibro>(std::move(stato), std::vector<int>{RuotaScelta},
                                                    FamigliaLibro::Quindicine, Regola);
    return *sorgente_;
}

// Each input is checked before the list is touched, and the members describing the run are
// replaced only once it has given a showable result.
void FinestraTabulatoQuindicine::cmdCalcola_Click() {
    // A second click that arrives while a calculation is under way is ignored, so two runs never
    // write the same members.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // A refused end date leaves what is shown as it was.
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    estrazioneFinale_ = trovata.EstrazioneTrovata;
    // The date of the draw found replaces the typed text, so the box, the parameters and later
    // dataFine_ all name the same draw.
    txtDataFine.SetText(common::DataEstrazione(estrazioneFinale_));
    ParametriLibro p;
    p.Fine = estrazioneFinale_;
    p.LimiteColpi = seguito::LimiteColpi(optColpi);
    // An N that is no number, or a negative one, examines no outing: the listing shows S everywhere.
    if (!seguito::LeggiConteggio(txtNumeroVolte, p.Volte, true)) return;
    // From here the list is empty until the run succeeds, while primi_ may still hold a book; the
    // printout and the report therefore test the list's count as well as primi_.
    ListView1.Clear();
    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola,     &cmdStampa,   &cmdPrintToFile, &cmdTendenzaBreve, &cmdProbabiliAbbinamenti,
                  &txtNumeroVolte, &txtDataFine, &fraColpi,       &fraParametri};
    o.Barra = &ProgressBar1;
    // The calculation is one call with no steps reported from inside it, so the bar goes to its
    // end of 6 in a single move once the book is ready.
    ProgressBar1.SetMax(6);
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        e.Aggiorna();
        Libro l = CalcolaTabulatoQuindicine(Sorgente(), p);
        e.Progresso(6);
        return l;
    });
    if (!esito.Mostrabile()) return;
    // The book must be in place before the rows and the grid are made, as both are built from it.
    // The parameters and the date are stored beside it so that the report describes this run.
    primi_ = std::move(esito.Righe);
    parametri_ = p;
    dataFine_ = txtDataFine.Text();
    tabulato_ = RigheTabulatoRuota(*primi_, common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)]);
    for (const auto& r : tabulato_) ListView1.Add(r);
    // Keeps the quindicina on view across calculations; a value below 1 becomes 1, as for a first
    // drawing.
    VisualizzaQuindicina(std::max(quindicina_, 1));
}

void FinestraTabulatoQuindicine::VisualizzaQuindicina(int q) {
    lblDescrizioneQuindicina.SetCaption("Quindicina  " + std::to_string(q));
    // Outside 1..6 the grid and quindicina_ stay on the last group drawn.
    if (q < 1 || q > 6) return;
    quindicina_ = q;
    // The same group is given for both sides, so the quindicina is set against itself. Without a
    // calculation the book passed is null, which Griglia is also given by the pairings below: the
    // headings can be browsed before any result exists.
    griglia_ = Griglia(PrimiSortiti(), FamigliaLibro::Quindicine, q, q, optEvidenzia[1].Value());
    for (std::size_t i = 0; i < griglia_.Colonne.size(); ++i) {
        // One pass fills both headings: i = 2 writes the third column's label, 2, and the third
        // row's, 17. It relies on the grid having as many rows as columns.
        lblEtic[static_cast<int>(i)].SetCaption(std::to_string(griglia_.Colonne[i]));
        lblEtic[static_cast<int>(i) + 15].SetCaption(std::to_string(griglia_.Righe[i]));
    }
    DipingiGriglia(lblTabella, griglia_);
}

// Trailing blanks are cut because the name is placed in the middle of titles, as in the tendency's
// "su ... dopo il".
std::string FinestraTabulatoQuindicine::NomeRuota() const {
    return vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)]);
}

void FinestraTabulatoQuindicine::cmdTendenzaBreve_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    const std::int32_t fine = trovata.EstrazioneTrovata;
    seguito::OpzioniTendenza o;
    try {
        // A threshold text that cannot be converted counts as 0 instead of stopping the command.
        o.Soglia = vb::ValArrotondato(cboPercentuale.Text(), 1e9);
    } catch (...) {
        o.Soglia = 0;
    }
    o.Laterali = chkLaterali.Value() != ui::vbUnchecked;
    // Each drawn number reads, tests and ends on its own quindicina; laterals and summary too.
    o.SoloDecina = true;
    o.GruppoProprio = o.GruppoLaterali = o.Sommario = common::TipoGruppi::Quindicina;
    o.PrimaDelSecondo = true;
    // With an empty list the calculation runs first, and the analysis goes on only if that leaves
    // something to work on.
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    if (!PrimiSortiti()) return; // the calculation did not run (a refused N)
    const auto righe = seguito::TendenzaBreve(PrimiSortiti()->Primi, Sorgente().Tabella(), RuotaScelta, fine, o,
                                              [](std::int32_t d) { return common::DataEstrazione(d); });
    auto& t = shell::frmTendenza::Apri("Tendenza a breve su " + NomeRuota() + " dopo il " + txtDataFine.Text(),
                                       std::to_string(RuotaScelta), righe);
    t.Show(ui::vbModeless, this);
}

void FinestraTabulatoQuindicine::cmdProbabiliAbbinamenti_Click() {
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    // The grid as shown: before any drawing it reads as zeros under empty labels.
    GrigliaLibro g = griglia_;
    // The substitute grid goes into the local copy, so asking for pairings before a drawing leaves
    // griglia_ empty as it was.
    if (g.Righe.empty()) g = Griglia(nullptr, FamigliaLibro::Quindicine, 1, 1, false);
    shell::frmProbabiliAbbinamenti::Aggiungi(*this, "Probabili abbinamenti su " + NomeRuota(),
                                             " " + std::to_string(RuotaScelta), RigheProbabiliAbbinamenti(g));
}

void FinestraTabulatoQuindicine::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0 || !primi_)) return;
    // Reading the limit from the buttons gives the one the book was computed with, because
    // choosing another clears the results and the test above would have refused.
    const int limite = seguito::LimiteColpi(optColpi);
    std::vector<int> quindicine;
    for (auto& [i, c] : chkDecina)
        if (c->Value() == ui::vbChecked) quindicine.push_back(i);
    // The cast discards the message box's answer so that the call can stand in the return of a
    // void function.
    if (quindicine.empty()) return void(ui::MsgBox(common::NullaDaStampare, ui::vbOKOnly));
    common::StampaConDialogo([&](ui::Printer& p, int) {
        p.Font.Name = "Arial";
        p.Font.Size = 11;
        StampaPagineQuindicine(p, *primi_, quindicine, common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)],
                               SuffissoColpi(limite));
    });
}

void FinestraTabulatoQuindicine::cmdPrintToFile_Click() {
    // Before a calculation there is nothing to report: no empty table is written as a result.
    // The end date the calculation wrote: any later change of it cleared the results.
    const std::string& data = dataFine_;
    // Takes two characters, or nothing when the date is too short, where substr alone could throw.
    // A date written 05/03/2024 gives 05, 03 and 24 from positions 0, 3 and 8, so the proposed
    // name is the wheel's code followed by 050324.
    auto parte = [&](std::size_t da) { return data.size() >= da + 2 ? data.substr(da, 2) : std::string(); };
    const std::string file = common::ChiediFileRapporto(
        ListView1.Count() == 0 || !primi_,
        common::ctx().SigleRuote[static_cast<std::size_t>(RuotaScelta)] + parte(0) + parte(3) + parte(8));
    // An empty name means there is no file to write, and nothing has been built yet.
    if (file.empty()) return;
    TestataLibro t;
    t.Titolo = TitoloRapporto(Caption());
    t.Gioco = "Lotto";
    t.Ruote = "Ruota : " + NomeRuota();
    // The heading uses the date and parameters stored with the run, not the boxes.
    t.DataFine = dataFine_;
    t.Parametri = parametri_;
    t.Adesso = common::DataOraTitolo();
    std::vector<std::string> righe = RigheTestataLibro(t);
    // The Libro copies its listing; the Quindicine tabulato writes its table of the 90 numbers.
    const std::vector<std::string> corpo =
        Regola == RegolaLibro::DecineDellaQuindicina
            ? tabulato_
            : RigheRapportoQuindicine(PrimiSortiti(), common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)],
                                      dataFine_);
    righe.insert(righe.end(), corpo.begin(), corpo.end());
    common::ScriviRapporto(file, righe);
}

void FinestraTabulatoQuindicine::SpostaFine(int passo) {
    // A refused date steps nothing: never from a draw another search left behind.
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    const std::int32_t k = trovata.EstrazioneTrovata;
    // Stepping back stops at draw 19: from 20 it still moves to 19, and from 19 the date stays.
    // Forwards, the last draw of the archive is the limit.
    if (passo < 0 && k >= 20) txtDataFine.SetText(common::DataEstrazione(k - 1));
    if (passo > 0 && k < common::ctx().NumeroEstrazioni) txtDataFine.SetText(common::DataEstrazione(k + 1));
}

} // namespace rational::libri
