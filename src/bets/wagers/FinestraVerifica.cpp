/*
 * Drives one win-checking window for three games, with the game code given at construction
 * choosing the layout, the settings keys, the file reader and the draws archive. A bet file's rows
 * go from CaricaElenco through letti_ into ListView1, with giocate_ holding the data behind them.
 * A check runs in three stages: LeggiVerifica gathers bets and draw, VerificaBollette works on
 * them under common::Esegui, and MostraVincite fills ListView2 and vincite_. The printouts take
 * their rows from giocate_ and vincite_ in list order and their header texts from testi_, so
 * captions and testi_ have to change together.
 */
#include "bets/wagers/FinestraVerifica.h"

#include "bets/wagers/FinestraGiocate.h"
#include "bets/wagers/PremiLetti.h"
#include "bets/wagers/RecordGiocata.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/modCalcoloCombinazioni.h"
#include "common/Calcola10eLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/GestisciErrore.h"
#include "common/Selezione.h"
#include "common/StampaProtetta.h"
#include "common/SuperEnalotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace bets {

namespace {

// These tables are filled by position, so their values must follow the field order of
// AspettoVerifica. Here both settings keys are the same, so a file chosen with cmdApri is also the
// one the next load reads; the other two games use separate keys.
const AspettoVerifica AspettoLotto{"Verifica vincite",
                                   11640,
                                   8520,
                                   11400,
                                   4000,
                                   4200,
                                   {8400, 6480, 6960, 7440, 7920},
                                   {9000, 3780, 480, 420},
                                   {120, 4320, 11400, 3600},
                                   {5400, 7980, 480, 420},
                                   "File_Verifica",
                                   "File_Verifica",
                                   "\\Giocate\\Default.gio",
                                   "File giocate Quintara (*.Gio)|*.Gio",
                                   7050};

const AspettoVerifica AspettoSuper{"Verifica vincite SuperEnalotto",
                                   8640,
                                   8040,
                                   8400,
                                   4000,
                                   3600,
                                   {7800, 5880, 6360, 6840, 7320},
                                   {7800, 4260, 480, 420},
                                   {120, 4800, 8400, 2600},
                                   {120, 7500, 480, 420},
                                   "File_BolletteSuper",
                                   "File_VerificaSuper",
                                   "\\Giocate\\Default.gis",
                                   "File giocate SuperEnalotto (*.Gis)|*.Gis",
                                   27040};

const AspettoVerifica Aspetto10eLotto{"Verifica vincite 10eLotto",
                                      8400,
                                      8040,
                                      7200,
                                      3000,
                                      3600,
                                      {7800, 5880, 6360, 6840, 7320},
                                      {7800, 4260, 480, 420},
                                      {120, 4800, 7200, 2600},
                                      {120, 7500, 480, 420},
                                      "File_Bollette10eLotto",
                                      "File_Verifica10eLotto",
                                      "\\Giocate\\Default.gi1",
                                      "File giocate 10eLotto (*.gi1)|*.gi1",
                                      17040};

void Colonne(ui::ListView& lista, std::initializer_list<std::pair<const char*, int>> colonne) {
    for (auto [testo, larghezza] : colonne) lista.AddColumn(testo, larghezza);
}

// The bet file as the game's list shows it: its rows, with the SuperEnalotto bets beside them.
struct ElencoLetto {
    // CaricaElenco acts on two values: 1 puts the rows in the list, and 2 leaves the archive name
    // label untouched.
    int Risultato = 0;
    std::vector<GiocataElencata> Righe;
};

// Brings the three readers' results to one row type, so that the rest of the window needs no
// game-specific list.
ElencoLetto LeggiElenco(std::int16_t gioco, const std::string& percorso) {
    ElencoLetto e;
    auto prendi = [&e](ElencoGiocate& letto) {
        e.Risultato = letto.Risultato;
        // The cells are moved out of the reader's result, which is local to each branch; Super
        // starts at its default and is filled afterwards for the SuperEnalotto alone.
        for (auto& celle : letto.Righe) e.Righe.push_back({std::move(celle), {}});
    };
    if (gioco == common::GiocoSuperEnalotto) {
        ElencoSuper letto = ElencoGiocateSuper(percorso);
        prendi(letto);
        // Bets and rows are paired by position. The double bound copes with lists of different
        // length: with 5 rows and 4 bets, the fifth row keeps a default Super.
        for (std::size_t i = 0; i < letto.Giocate.size() && i < e.Righe.size(); ++i)
            e.Righe[i].Super = letto.Giocate[i];
    } else if (gioco == common::Gioco10eLotto) {
        Elenco10eLotto letto = ElencoGiocate10eLotto(percorso);
        prendi(letto);
    } else {
        ElencoLotto letto = ElencoGiocateLotto(percorso);
        prendi(letto);
    }
    return e;
}

} // namespace

// Codes other than the SuperEnalotto and the 10eLotto get the Lotto layout. The tables live as
// long as the program, so the window can hold a reference to one.
const AspettoVerifica& AspettoDi(std::int16_t gioco) {
    if (gioco == common::GiocoSuperEnalotto) return AspettoSuper;
    if (gioco == common::Gioco10eLotto) return Aspetto10eLotto;
    return AspettoLotto;
}

// Gioco and Aspetto are declared ahead of the controls in the class, and must stay so: members are
// initialised in declaration order, and the controls' initialisers already read their sizes from
// Aspetto.
FinestraVerifica::FinestraVerifica(const char* nome, std::int16_t gioco)
    : ui::Form(nome), Gioco(gioco), Aspetto(AspettoDi(gioco)) {
    SetCaption(Aspetto.Titolo);
    SetClientSize(Aspetto.Larghezza, Aspetto.Altezza);
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetCaption(CaptionCambioData[i]);
    if (Gioco == common::GiocoSuperEnalotto) {
        Colonne(ListView1,
                {{"N.", 500}, {"Pannello A", 3000}, {"Pannello B", 3000}, {"Super A", 800}, {"Super B", 800}});
        Colonne(ListView2, {{"N.", 650}, {"Descrizione vincita", 6000}});
    } else if (Gioco == common::Gioco10eLotto) {
        Colonne(ListView1, {{"N.", 706}, {"Numeri", 4586}, {"Importo", 1499}});
        Colonne(ListView2, {{"N.", 1147}, {"Punti", 2646}, {"Vincita", 2646}});
    } else {
        // The column order matches the cells of a row. CodiceRuote has width 0 but still takes its
        // place, which keeps "Totale" at cell 4, where AggiornaTotaleElenco reads it.
        Colonne(ListView1, {{"N.", 500},
                            {"Numeri", 2450},
                            {"CodiceRuote", 0},
                            {"Ruote", 1800},
                            {"Totale", 800},
                            {"Estratto", 800},
                            {"Ambetto", 800},
                            {"Ambo", 800},
                            {"Terno", 800},
                            {"Quaterna", 800},
                            {"Cinquina", 800},
                            {"1° Estratto", 900},
                            {"2° Estratto", 900},
                            {"3° Estratto", 900},
                            {"4° Estratto", 900},
                            {"5° Estratto", 900}});
        Colonne(ListView2, {{"N.", 650}, {"Ruota", 780}, {"Vincita lorda", 1800}, {"Descrizione vincita", 3100}});
        ListView2.SetFont(ui::Font{"Courier", 9});
    }

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        // Saves the path in use at closing under ChiaveFile, the key Form_Load reads.
        ScriviFileGiocateImpostato(Aspetto.ChiaveFile, PercorsoArchivio);
        common::SalvaPosizioneForm(*this);
    };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdCambioData.On(&ui::CommandButton::Click, [this](int i) {
        const std::int32_t ultima =
            Gioco == common::GiocoSuperEnalotto ? common::ctx().NumeroEstrazioniSuper : common::ctx().NumeroEstrazioni;
        // The index moves first because both calls below read it. The Lotto and the 10eLotto step
        // through the same archive of draws, the SuperEnalotto through its own.
        IndiceEstrazione = IndiceCambioData(i, IndiceEstrazione, ultima);
        MostraEstrazione();
        Verifica();
    });
    cmdVerifica.Click = [this] { Verifica(); };
    cmdStampaTabulato.Click = [this] { StampaGiocate(); };
    cmdStampaVincite.Click = [this] { StampaVincite(); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(Aspetto.Guida); };
}

// The window keeps plain pointers and does not own the labels, so they must live as long as it
// uses them. A null pointer means the game has no such label, and the code that writes it is
// skipped.
void FinestraVerifica::Totali(ui::Label* totaleGiocate, ui::Label* vincitaTotale) {
    totaleGiocate_ = totaleGiocate;
    vincitaTotale_ = vincitaTotale;
}

bool FinestraVerifica::Lotto() const { return Gioco == common::GiocoLotto; }

void FinestraVerifica::Form_Load() {
    common::Context& c = common::ctx();
    // Must come before CaricaElenco, since LeggiRecords enables the button again once it has
    // listed a file.
    cmdStampaTabulato.SetEnabled(false);
    // The Lotto prices its wins: without the prize table the window does not open.
    if (Lotto() && !PremiDisponibili()) {
        // The unload is queued instead of called here, so that the window is not torn down inside
        // its own load handler.
        ui::app().RunWhenIdle([this] { Unload(); }, this);
        return;
    }
    // The bet windows' rule: a list the settings name outside the program folder, or a text
    // file, is told and not opened.
    PercorsoArchivio = FileGiocateImpostato(Aspetto.ChiaveFile, Aspetto.FileIniziale).string();
    CaricaElenco();
    c.FormCorrente = this;
    common::ImpostaColoriForm(*this);
    // Return checks again, as the window's main button does.
    SetDefaultButton(cmdVerifica);
    common::PosizionaForm(*this, c.PosizioneCentrata);
    cmdApri.SetToolTipText("Apre un archivio esistente");
    cmdStampaTabulato.SetToolTipText("Stampa l'elenco delle giocate presenti nell'archivio in uso");
    cmdVerifica.SetToolTipText("Avvia la verifica delle eventuali vincite");
    ListView1.SetToolTipText("Lista delle giocate in archivio");
    ListView2.SetToolTipText("Lista delle vincite conseguite");
    lblNomeArchivio.SetToolTipText("Nome archivio");
    if (totaleGiocate_) totaleGiocate_->SetToolTipText("Spesa totale sostenuta");
    if (Gioco != common::Gioco10eLotto) lblEstrazione.SetToolTipText("Estrazione da verificare");
    if (vincitaTotale_) vincitaTotale_->SetToolTipText("Vincita totale dell'archivio analizzato");
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetToolTipText(TooltipCambioData[i]);
    // Draws are numbered from 1, so the count is also the index of the last one: with 1500 draws
    // the window starts on 1500. With none the index is 0, which the range tests reject.
    IndiceEstrazione = Gioco == common::GiocoSuperEnalotto ? c.NumeroEstrazioniSuper : c.NumeroEstrazioni;
    MostraEstrazione();
    // Only the Lotto window checks its bets as it opens.
    if (Lotto()) Verifica();
}

// An index outside 1 to the number of draws leaves both the label and the header text as they
// were.
void FinestraVerifica::MostraEstrazione() {
    const common::Context& c = common::ctx();
    std::string testo;
    if (Gioco == common::GiocoSuperEnalotto) {
        if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioniSuper) return;
        const auto& r = c.SuperEnalotto.Leggi(IndiceEstrazione);
        // The date is taken as exactly 8 characters, so it needs no terminating null.
        testo = TestoEstrazione(r.Concorso, std::string_view(r.Data, 8));
    } else {
        if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
        const auto& r = c.Estrazioni.Leggi(IndiceEstrazione);
        testo = TestoEstrazione(r.NumeroAnno, std::string_view(r.Data, 8));
    }
    lblEstrazione.SetCaption(testo);
    // The printed headers take the draw from testi_, not from the label.
    testi_.Estrazione = testo;
}

void FinestraVerifica::MostraNomeArchivio(const std::string& nome) {
    lblNomeArchivio.SetCaption(nome);
    testi_.NomeArchivio = nome;
}

void FinestraVerifica::MostraVincitaTotale(const std::string& testo) {
    // Without the label testi_.VincitaTotale is not written either, so callers need not ask which
    // game is running.
    if (!vincitaTotale_) return;
    vincitaTotale_->SetCaption(testo);
    testi_.VincitaTotale = testo;
}

bool FinestraVerifica::SenzaFile() const { return EPercorsoSegnaposto(PercorsoArchivio); }

// Replaces letti_ but only appends to ListView1, so a caller loading a second file must empty the
// list and giocate_ first, as cmdApri_Click does.
void FinestraVerifica::CaricaElenco() {
    // No list: none named yet, or the one named was refused.
    if (SenzaFile()) {
        MostraNomeArchivio("");
        return;
    }
    ElencoLetto e = LeggiElenco(Gioco, PercorsoArchivio);
    if (e.Risultato != 2) MostraNomeArchivio(NomeArchivio(PercorsoArchivio));
    letti_ = std::move(e.Righe);
    if (e.Risultato == 1) LeggiRecords();
}

// Each row needs at least its "N." cell: that one becomes the item's text and the others its
// subitems. Adding through giocate_ ties the bet to its list row, which lets InOrdine return the
// bets in the order shown.
void FinestraVerifica::LeggiRecords() {
    for (const GiocataElencata& riga : letti_)
        giocate_.Aggiungi(ListView1, riga, riga.Celle.at(0),
                          std::vector<std::string>(riga.Celle.begin() + 1, riga.Celle.end()));
    if (Lotto()) AggiornaTotaleElenco();
    cmdStampaTabulato.SetEnabled(true);
}

// An empty list shows the bare zero amount, while two bets of 2 and 3 euro show "Tot. " followed
// by the text for 5 euro.
void FinestraVerifica::AggiornaTotaleElenco() {
    if (!totaleGiocate_) return;
    std::string testo = Importo().TestoEuro();
    if (ListView1.Count() > 0) {
        // The sum of the "Totale" cells as the list shows them.
        Importo somma;
        for (const GiocataElencata& g : giocate_.InOrdine(ListView1)) somma += ImportoCella(vb::Trim(g.Celle.at(4)));
        testo = "Tot. " + somma.TestoEuro();
    }
    totaleGiocate_->SetCaption(testo);
    testi_.TotaleGiocate = testo;
}

void FinestraVerifica::cmdApri_Click() {
    // As in the bet windows: a text file is refused.
    const std::string scelto = ScegliFileGiocateDaAprire(Aspetto.Filtro);
    // An empty path means no file to open, and the current list, wins and setting all stay.
    if (scelto.empty()) return;
    PercorsoArchivio = scelto;
    ListView1.Clear();
    giocate_.Svuota();
    letti_.clear();
    CaricaElenco();
    // The wins listed belong to the file just replaced.
    ListView2.Clear();
    vincite_.Svuota();
    ScriviFileGiocateImpostato(Aspetto.ChiaveApri, PercorsoArchivio);
    if (!Lotto()) return;
    // LeggiRecords updates the total only when the reader returned 1; this call also covers the
    // other results, where the emptied list must bring the total back to zero.
    AggiornaTotaleElenco();
    Verifica();
}

std::optional<ParametriVerifica> FinestraVerifica::LeggiVerifica() {
    common::Context& c = common::ctx();
    ParametriVerifica p;
    p.Gioco = Gioco;
    // Each path through this method runs this before returning, so wins from an earlier check
    // never stay beside a new draw or file.
    auto svuota = [this] {
        ListView2.Clear();
        vincite_.Svuota();
        MostraVincitaTotale("");
        cmdStampaVincite.SetEnabled(false);
    };
    if (Gioco == common::GiocoSuperEnalotto) {
        svuota();
        if (ListView1.Count() == 0) return std::nullopt;
        if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioniSuper) return std::nullopt;
        // A result of 0 ends the check. NumeriSuper is copied from the context only after this
        // call has succeeded for the chosen draw.
        if (common::LeggiEstrazioneSuperEnalotto(IndiceEstrazione) == 0) return std::nullopt;
        // The bets the list shows, in its order.
        for (const GiocataElencata& g : giocate_.InOrdine(ListView1)) p.Super.push_back(g.Super);
        p.NumeriSuper = c.NumeriSuper;
        return p;
    }
    // The Lotto and the 10eLotto read their bet file again; a file refused when it was opened
    // is not checked either, and an empty one clears what an earlier check showed.
    if (SenzaFile()) {
        svuota();
        return std::nullopt;
    }
    if (Gioco == common::Gioco10eLotto) {
        p.DieciELotto = ElencoGiocate10eLotto(PercorsoArchivio, false).Giocate;
        svuota();
        if (p.DieciELotto.empty() || IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return std::nullopt;
        // Here only a negative result ends the check and 0 goes on, unlike the SuperEnalotto call
        // above.
        if (common::Calcola10eLotto(IndiceEstrazione) < 0) return std::nullopt;
        p.Numeri10eLotto = c.Numeri10eLotto;
        return p;
    }
    // The Lotto checks the file its setting names: the one listed, which an opening writes
    // to the setting first, or nothing when the setting's file was refused.
    p.Lotto = ElencoGiocateLotto(PercorsoArchivio, false).Giocate;
    svuota();
    // The range test has to precede Leggi below, which is given this index.
    if (p.Lotto.empty() || IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return std::nullopt;
    p.Premi = PremiVerifica();
    p.Estrazione = c.Estrazioni.Leggi(IndiceEstrazione);
    return p;
}

void FinestraVerifica::Verifica() {
    // Another calculation under way elsewhere: this window changes nothing.
    if (common::Esecuzione::InCorso()) return;
    std::optional<ParametriVerifica> p = LeggiVerifica();
    // Nothing to check: LeggiVerifica has already emptied the list of wins.
    if (!p) return;
    common::OpzioniEsecuzione o;
    o.Restano = {&cmdHelp};
    auto esito = common::Esegui(*this, o, [&p](common::Esecuzione&) { return VerificaBollette(*p); });
    if (esito.Mostrabile()) MostraVincite(std::move(esito.Righe));
}

void FinestraVerifica::MostraVincite(EsitoVerificaBollette esito) {
    // A Lotto bet whose check failed: Yes goes on with the next bet, No ends the check with
    // what it had, Cancel closes the window.
    for (const GuastoVerifica& g : esito.Guasti) {
        common::Errore errore;
        try {
            // Thrown again because ErroreCorrente works on the exception being handled, and so has
            // to be called inside a catch block.
            std::rethrow_exception(g.Errore);
        } catch (...) {
            errore = common::ErroreCorrente();
        }
        std::int32_t pulsanti = ui::vbYesNoCancel;
        const int risposta = common::GestisciErrore(errore, Caption(), pulsanti, "cmdVerifica.click");
        if (risposta == ui::vbNo) {
            // Righe and Totale of the failure hold the state reached at that point. If 5 rows came
            // back and the failure was recorded at 3, No keeps the first 3 and the total that goes
            // with them.
            esito.Righe.resize(g.Righe);
            esito.Totale = g.Totale;
            break;
        }
        // Returns before any row is listed, since the failures are all settled ahead of the loop
        // that fills the list.
        if (risposta == ui::vbCancel) {
            ui::app().RunWhenIdle([this] { Unload(); }, this);
            return;
        }
    }
    const auto& sigle = common::ctx().SigleRuote;
    for (const RigaVerifica& r : esito.Righe) {
        // On screen a count of 1 reads in the singular ("1 Ambo"); the printout keeps the words.
        std::vector<std::string> celle = CelleVincita(Gioco, r, sigle);
        for (std::string& cella : celle) cella = vb::UnoAlSingolare(cella);
        ui::ListItem& voce =
            vincite_.Aggiungi(ListView2, r, celle.front(), std::vector<std::string>(celle.begin() + 1, celle.end()));
        if (r.Totale) {
            voce.SetCellColor(2, 255);
            voce.SetCellColor(3, 255);
        }
    }
    MostraVincitaTotale("€ " + FormattaImporto(esito.Totale.Euro(), false));
    // LeggiVerifica disabled this button, so it comes back only when there are rows to print.
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

void FinestraVerifica::StampaGiocate() const {
    if (ListView1.Count() == 0) return;
    const std::vector<GiocataElencata> righe = giocate_.InOrdine(ListView1);
    StampaTabulato(
        static_cast<int>(righe.size()),
        [&](int i) { return RigaTabulatoVerifica(Gioco, righe.at(static_cast<std::size_t>(i - 1)).Celle); },
        [&](int pagina) { return TestataTabulatoVerifica(Gioco, testi_, pagina); }, Caption(), false);
}

void FinestraVerifica::StampaVincite() const {
    if (common::RifiutaStampaVuota(ListView2.Count() == 0)) return;
    const std::vector<RigaVerifica> righe = vincite_.InOrdine(ListView2);
    const auto& sigle = common::ctx().SigleRuote;
    StampaTabulato(
        static_cast<int>(righe.size()),
        [&](int i) {
            // The cells are built again from the stored row, not read from the list, so the
            // singular wording used on screen does not reach the paper.
            return RigaVinciteVerifica(Gioco, CelleVincita(Gioco, righe.at(static_cast<std::size_t>(i - 1)), sigle));
        },
        [&](int pagina) { return TestataVinciteVerifica(Gioco, testi_, pagina); }, Caption(), false);
}

} // namespace bets
