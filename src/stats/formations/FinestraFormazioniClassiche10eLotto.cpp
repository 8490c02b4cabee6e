/*
 * Searches classic formations for 10eLotto or SuperEnalotto and shows their delays.
 * FormazioneScelta decides the way: 0 examines combinations of the ticked numbers through
 * CercaScelti, other values rate the fixed groups in gruppiAttivi_ through CalcolaGruppi.
 * cmdCalcola_Click clears the old result, checks the input, runs one of the two inside
 * common::Esegui and then stores the heading in corsa_. Rows enter ListView1 and righe_ together
 * through Aggiungi, and Mostrate joins heading and rows for the printer and the report. Searches
 * read NumeriScelti, the copy of the boxes made by ContaNumeriScelti, and not the boxes
 * themselves.
 */
#include "stats/formations/FinestraFormazioniClassiche10eLotto.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/formations/FormazioniClassiche.h"
#include "stats/formations/FormazioniScelte.h"
#include "stats/games/FinestreGioco.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

namespace {

constexpr ui::Color BluGruppo = ui::RGB(0, 0, 255);
// The list's headings, which the printout and the report repeat.
constexpr std::array<const char*, 4> Colonne{" Formazione ", "Ritardo", "Rit. storico", "Frequenza"};

} // namespace

// One class serves both games: the variant passed in decides sizes, visible frames and texts.
// Layout and list contents are set here, while selections that need the handlers wait for
// FormLoad.
FinestraFormazioniClassiche10eLotto::FinestraFormazioniClassiche10eLotto(const char* nome,
                                                                         const VarianteFormazioni10eLotto& variante)
    : ui::Form(nome), variante_(variante) {
    const bool super = Super();
    SetCaption(super ? "Quintara - Ricerca Formazioni classiche SuperEnalotto"
                     : "Quintara - Ricerca Formazioni classiche 10eLotto");
    SetClientSize(super ? 12000 : variante_.GruppiVisibili ? 16500 : 13500, 7164);
    // The progress bar spans the window it is in, the narrower SuperEnalotto one too.
    if (super) ProgressBar1.Controllo().Move(60, 6780, 11880, 300);
    fraGruppi.SetVisible(variante_.GruppiVisibili);
    if (super) {
        // The fixed groups alone: no numbers to tick, no size of formation.
        fraNumeriScelti.SetVisible(false);
        optOrdine[0].SetVisible(false);
        cboTipoFormazioni.SetVisible(false);
        fraGruppi.Move(9000, 120);
    }
    ListView1.SetFont(ui::Font{"Courier New", 9});
    txtRitMin.SetText(variante_.RitardoIniziale);
    lblElaborate.SetCaption("0");
    lblClassificate.SetCaption("0");
    cboTipoFormazioni.Style = 2;
    static const char* const misure[] = {"Decine", "Novine", "Ottine", "Settine", "Sestine"};
    // The clamp keeps the index inside the five names. Dimensione applies the same clamp, so both
    // must change together.
    for (int i = 0; i < std::clamp(variante_.Misure, 1, 5); ++i) cboTipoFormazioni.AddItem(misure[i]);
    cboSorte.Style = 2;
    cboSorte.SetToolTipText("Sorte da ricercare");
    static const char* const sorti[] = {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove", "Dieci"};
    // The list position plus one is the sorte, so the names must stay in order and without gaps.
    for (int s = 0; s < (super ? 6 : 10); ++s) cboSorte.AddItem(sorti[s]);
    ListView1.AddColumn(Colonne[0], 3800);
    ListView1.AddColumn(Colonne[1], 1440, 2);
    ListView1.AddColumn(Colonne[2], 1700, 2);
    ListView1.AddColumn(Colonne[3], 1440, 2);
    ListView1.ColumnClick = [this](int colonna) { OrdinaAlClic(ListView1, colonna); };
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    // Set before the Click handler of optOrdine is attached further down, so that handler does not
    // run for it.
    if (!super) optOrdine[0].SetValue(true);

    FormLoad = [this] {
        if (variante_.GruppiVisibili)
            for (int i = 0; i <= 10; ++i) lblDescrizioneFormazione[i].SetCaption(std::to_string(i));
        // The natural decades are the first kind shown.
        if (Super()) optOrdine[1].SetValue(true);
        auto& c = common::ctx();
        c.FormCorrente = this;
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        common::CaricaSettaggiRicerca(false);
        cboTipoFormazioni.SetListIndex(0);
        cboSorte.SetListIndex(0);
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    chkNumero.On(&ui::Control::Click, [this](int) {
        ContaNumeriScelti();
        ui::Fuoco(cmdCalcola);
    });
    // Row r covers 10r + 1 to 10r + 10: row 0 is 1 to 10 and row 8 is 81 to 90.
    chkDecina.On(&ui::Control::Click, [this](int r) {
        for (int i = 1; i <= 10; ++i) chkNumero[10 * r + i].SetValue(chkDecina[r].Value());
    });
    // Column c holds the numbers with the same last digit: 3 gives 3, 13, up to 83, and 10 gives
    // 10, 20, up to 90.
    chkCadenza.On(&ui::Control::Click, [this](int c) {
        for (int i = 0; i <= 8; ++i) chkNumero[c + 10 * i].SetValue(chkCadenza[c].Value());
    });
    // Sets the row and column boxes along with the numbers, so the three sets agree, then counts
    // once more at the end.
    const auto tutti = [this](int valore) {
        for (int n = 1; n <= 90; ++n) chkNumero[n].SetValue(valore);
        for (int r = 0; r <= 8; ++r) chkDecina[r].SetValue(valore);
        for (int c = 1; c <= 10; ++c) chkCadenza[c].SetValue(valore);
        ContaNumeriScelti();
    };
    cmdSeleziona.Click = [tutti] { tutti(ui::vbChecked); };
    cmdElimina.Click = [tutti] { tutti(ui::vbUnchecked); };
    // A new size changes both the count of formations and the proposed delay; a new sorte, below,
    // changes only the delay.
    cboTipoFormazioni.Click = [this] {
        ContaNumeriScelti();
        ImpostaRitardoMinimo();
    };
    cboSorte.Click = [this] { ImpostaRitardoMinimo(); };
    // The index of the option is also the value cast to TipoFormazioneClassica, so the options
    // must keep the order of that enum. Choosing one discards the rows on show, which belonged to
    // the previous kind.
    optOrdine.On(&ui::Control::Click, [this](int i) {
        FormazioneScelta = i;
        fraNumeriScelti.SetEnabled(i == 0 && !Super());
        if (i == 0) ImpostaRitardoMinimo();
        PreparaGruppiFormazione();
    });
    txtRitMin.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4240); };
    cmdStampa.Click = [this] {
        // A search stopped, or one that found nothing, leaves the button on with no row to print.
        if (common::Esecuzione::InCorso(*this) || common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
        // The rows are gathered before the dialog opens, and the print works on this copy.
        const FormazioniMostrate m = Mostrate();
        common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaFormazioni(p, copie, m); });
    };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// The names run from ten numbers downwards: index 0 gives 10 and index 4 gives 6. No selection
// counts as index 0, and with three sizes in the variant the smallest is 8.
int FinestraFormazioniClassiche10eLotto::Dimensione() const {
    return 10 - std::clamp(cboTipoFormazioni.ListIndex(), 0, std::clamp(variante_.Misure, 1, 5) - 1);
}

// Counts the stored copy, so ContaNumeriScelti must have run since the last change of a box.
int FinestraFormazioniClassiche10eLotto::Selezionati() const {
    int g = 0;
    for (int n = 1; n <= 90; ++n) g += NumeriScelti[static_cast<std::size_t>(n)] ? 1 : 0;
    return g;
}

// Copies the boxes into NumeriScelti, then refreshes the counters that depend on it. The count of
// examined formations goes back to 0 because it described the earlier selection.
void FinestraFormazioniClassiche10eLotto::ContaNumeriScelti() {
    for (int n = 1; n <= 90; ++n) NumeriScelti[static_cast<std::size_t>(n)] = chkNumero[n].Value() == ui::vbChecked;
    const int g = Selezionati();
    lblSelezionati.SetCaption((variante_.SpazioSelezionati ? " " : "") + std::to_string(g));
    lblFormazioni.SetCaption(MigliaiaPunti(FormazioniPossibili(g, Dimensione())));
    lblElaborate.SetCaption("0");
}

// Applies only to the ticked numbers; for the fixed groups the text is left alone.
void FinestraFormazioniClassiche10eLotto::ImpostaRitardoMinimo() {
    if (!optOrdine[0].Value()) return;
    // The larger the formation and the sorte, the longer a worthwhile wait.
    static const int proposti[3][3] = {{70, 300, 1500}, {120, 450, 3500}, {150, 900, 0}};
    const int t = cboTipoFormazioni.ListIndex(), s = cboSorte.ListIndex() + 1;
    // Rows are the sizes 10, 9 and 8, columns the sorti 4, 5 and 6: nine numbers for sorte 5 read
    // proposti[1][1] = 450. Anything outside the table, and its one zero, means no proposal: the
    // text then stays as it is, unless the variant asks for 1.
    const int v = t >= 0 && t <= 2 && s >= 4 && s <= 6 ? proposti[t][s - 4] : 0;
    if (v > 0) txtRitMin.SetText(std::to_string(v));
    else if (variante_.RitardoSenzaProposta) txtRitMin.SetText("1");
}

// Clears the list, its stored rows and the heading of the last run together, since they describe
// the same result, and then rebuilds the groups of the chosen kind. It runs both on a change of
// option and at the start of each search.
void FinestraFormazioniClassiche10eLotto::PreparaGruppiFormazione() {
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    ListView1.Clear();
    righe_.Svuota();
    corsa_.Svuota();
    const auto gruppi = GruppiFormazione(static_cast<TipoFormazioneClassica>(FormazioneScelta));
    gruppiAttivi_.clear();
    for (int i = 0; i <= 10; ++i) {
        auto& l = lblDescrizioneFormazione[i];
        const std::string& testo = gruppi[static_cast<std::size_t>(i)];
        // With a fixed kind, an empty text means that the kind has fewer than eleven groups: its
        // label is disabled and it is not searched. With option 0 all the labels stay enabled.
        const bool attivo = FormazioneScelta == 0 || !testo.empty();
        if (attivo) gruppiAttivi_.push_back(testo);
        l.SetCaption(testo);
        l.SetToolTipText(testo);
        l.SetEnabled(attivo);
    }
}

void FinestraFormazioniClassiche10eLotto::AbilitaComandi(bool abilita) {
    // Enabling again after a run must not open the number boxes for a fixed kind, so the condition
    // of the option handler is repeated here.
    fraNumeriScelti.SetEnabled(abilita && FormazioneScelta == 0 && !Super());
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&fraOrdina, &cboSorte, &DTPickerDa, &DTPickerA, &cmdCalcola, &txtRitMin})
        c->SetEnabled(abilita);
}

void FinestraFormazioniClassiche10eLotto::cmdCalcola_Click() {
    // A click that comes while a search yields would start a second one inside it.
    if (common::Esecuzione::InCorso(*this) || common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // Comes before the checks, so a refused search does not leave the earlier rows on show as if
    // they were its answer.
    PreparaGruppiFormazione();
    ProgressBar1.SetValue(0);
    const int sorte = cboSorte.ListIndex() + 1;
    // Checked for both ways of searching; ControllaScelti adds the checks that concern only ticked
    // numbers.
    if (!SorteConsentita(static_cast<TipoFormazioneClassica>(FormazioneScelta), sorte)) {
        ui::MsgBox("Impossibile cercare la sorte selezionata!", ui::vbOKOnly, "Errore");
        return;
    }
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SuperEnalotto = Super()})) return;
    std::int32_t minimo = 0;
    // A refused search leaves the list empty and the print buttons off.
    if (FormazioneScelta == 0 && !ControllaScelti(sorte, minimo)) return;
    // Declared outside the run because chiudi reads it afterwards. It stays 0 for the fixed
    // groups, and also if the search throws before returning its result.
    double esaminate = 0;
    common::OpzioniEsecuzione o;
    o.Abilita = [this](bool abilita) {
        AbilitaComandi(abilita);
    };
    o.Barra = &ProgressBar1;
    o.Risultato = &corsa_;
    // The long search over ticked numbers gets a stop window with a description, the short one
    // over fixed groups only the Esc key.
    if (FormazioneScelta == 0) {
        o.Stop = common::FinestraStop::Annulla;
        o.Descrizione = variante_.DescrizioneRicerca;
    } else {
        o.Esc = true;
    }
    // The common end runs however the search ends.
    const auto chiudi = [&] {
        ProgressBar1.SetValue(ProgressBar1.Max());
        lblElaborate.SetCaption(MigliaiaPunti(esaminate));
        lblClassificate.SetCaption(MigliaiaPunti(ListView1.Count()));
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
        // Keeps the heading and report name as the controls stand now, so a later change of date
        // or sorte does not relabel these rows.
        corsa_.Tieni(CorsaControlli());
    };
    try {
        common::Esegui(*this, o, [&](common::Esecuzione& e) {
            if (FormazioneScelta == 0) CercaScelti(periodo.Inizio, periodo.Fine, sorte, minimo, esaminate, e);
            else CalcolaGruppi(periodo.Inizio, periodo.Fine, sorte, e);
        });
    } catch (...) {
        // An exception still passes through the common end, which sets the labels and buttons,
        // before it goes on to the caller.
        chiudi();
        throw;
    }
    chiudi();
}

void FinestraFormazioniClassiche10eLotto::CalcolaGruppi(std::int32_t da, std::int32_t a, int sorte,
                                                         common::Esecuzione& e) {
    const ArchivioGioco archivio = ArchivioCorrente(variante_.GiocoFinestra);
    // At least 1, so the bar keeps a valid range even with no group.
    ProgressBar1.SetMax(std::max(1, static_cast<int>(gruppiAttivi_.size())));
    // Every group is counted before any row shows: a stopped run lists none.
    std::vector<StatisticaGruppo> statistiche;
    for (const std::string& gruppo : gruppiAttivi_) {
        // The group about to be counted is size() + 1: the first shows 1 and the last reaches the
        // maximum.
        e.Progresso(static_cast<double>(statistiche.size() + 1));
        if (e.Stop()) return;
        statistiche.push_back(StatisticaFormazione(archivio, da, a, NumeriDelGruppo(gruppo), sorte));
    }
    // Both vectors were filled in step, so index i is the same group in each.
    for (std::size_t i = 0; i < statistiche.size(); ++i) {
        const std::string& gruppo = gruppiAttivi_[i];
        const StatisticaGruppo& s = statistiche[i];
        auto& riga = Aggiungi({gruppo,
                               {std::to_string(s.Ritardo), s.Storico < 1 ? "-" : std::to_string(s.Storico),
                                std::to_string(s.Frequenza)}});
        riga.SetCellColor(0, BluGruppo);
        riga.SetCellBold(0, true);
        // Red marks a current delay above the historical one: 40 against 35 is coloured, 35
        // against 35 is not. A historical delay below 1 is shown as "-" but still takes part in
        // this comparison.
        if (s.Storico < s.Ritardo) riga.SetCellColor(1, ui::Rosso);
    }
}

// Returns true only when the search may start, and minimo is meaningful only then. Each refusal
// shows its own message.
bool FinestraFormazioniClassiche10eLotto::ControllaScelti(int sorte, std::int32_t& minimo) {
    const int g = Selezionati();
    if (g < sorte) {
        ui::MsgBox("Impossibile cercare la sorte selezionata!", ui::vbOKOnly, "Errore");
        return false;
    }
    // Ten is the largest size Dimensione can return, so from here on every size can be formed from
    // the ticked numbers.
    if (g < 10) {
        ui::MsgBox("Selezionare almeno 10 numeri!", ui::vbOKOnly, "Errore");
        return false;
    }
    lblElaborate.SetCaption("0");
    lblClassificate.SetCaption("0");
    // Val reads the leading number: "12abc" gives 12 and an empty text 0, which is refused below.
    const double valore = vb::Round(vb::Val(txtRitMin.Text()));
    if (valore < 1) {
        ui::MsgBox("Indicare il ritardo minimo desiderato!", ui::vbOKOnly, "Errore");
        ui::Fuoco(txtRitMin);
        return false;
    }
    // The cap at 1e9 keeps the conversion within 32 bits, whatever was typed.
    minimo = static_cast<std::int32_t>(std::min(valore, 1e9));
    const double possibili = FormazioniPossibili(g, Dimensione());
    // The count stays a double because the combinations of many numbers can exceed an integer; it
    // is compared before any work starts.
    if (possibili > MassimoFormazioniEsaminate) {
        ui::MsgBox("Le formazioni da esaminare sarebbero " + MigliaiaPunti(possibili) + ", troppe per una ricerca (al "
                   "massimo " + MigliaiaPunti(MassimoFormazioniEsaminate) +
                   "). Selezionare meno numeri o formazioni più piccole.",
                   ui::vbOKOnly, "Errore");
        return false;
    }
    return true;
}

// Expects the checks of ControllaScelti to have passed. Rows appear while the search goes on, and
// esaminate goes back to the caller for the closing labels.
void FinestraFormazioniClassiche10eLotto::CercaScelti(std::int32_t da, std::int32_t a, int sorte, std::int32_t minimo,
                                                      double& esaminate, common::Esecuzione& stop) {
    const int g = Selezionati();
    const int k = Dimensione();
    ProgressBar1.SetMax(std::max(1.0, FormazioniPossibili(g, k)));
    // Sorting is off while rows arrive, so they stay in the order found; a click on a heading can
    // sort them later.
    ListView1.SetSorted(false);
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (NumeriScelti[static_cast<std::size_t>(n)]) numeri.push_back(n);

    const PresenzeFormazioni presenze(ArchivioCorrente(Gioco::DieciELotto), da, a, LimiteEstrazioniFormazioni(k));
    std::size_t mostrate = 0;
    const auto aggiungi = [&](const std::vector<FormazioneTrovata>& trovate) {
        // mostrate remembers how many rows are already listed, so each call adds just the new
        // ones: after 3 rows, a vector of 5 adds indexes 3 and 4. This relies on the vector only
        // growing at its end.
        for (; mostrate < trovate.size(); ++mostrate)
            Aggiungi({trovate[mostrate].Testo(), {vb::ADestra(trovate[mostrate].Ritardo, 4), " ", " "}});
    };
    const EsitoFormazioniScelte esito = CercaFormazioniScelte(
        presenze, numeri, k, sorte, minimo, [&](double contatore, const std::vector<FormazioneTrovata>& trovate) {
            aggiungi(trovate);
            stop.Progresso(contatore);
            lblElaborate.SetCaption(MigliaiaPunti(contatore));
            lblClassificate.SetCaption(MigliaiaPunti(ListView1.Count()));
            // Here true means go on, hence the negation.
            return !stop.Stop();
        });
    // Adds what was found after the last progress call; those rows would otherwise be missing from
    // the list.
    aggiungi(esito.Trovate);
    esaminate = esito.Esaminate;
    // The search ended early because too many were found; the rows collected up to then stay
    // listed.
    if (esito.Troppe)
        ui::MsgBox("Trovate " + MigliaiaPunti(static_cast<double>(esito.Trovate.size())) +
                       " formazioni: la ricerca si ferma qui. Indicare un ritardo minimo più alto per restringerla.",
                   ui::vbInformation, "Ricerca formazioni");
}

// Rows must enter through here: one added straight to ListView1 would have no counterpart in
// righe_, which supplies the printout and the report.
ui::ListItem& FinestraFormazioniClassiche10eLotto::Aggiungi(const RigaFormazioneMostrata& riga) {
    return righe_.Aggiungi(ListView1, riga, riga.Testo, {riga.Celle.begin(), riga.Celle.end()});
}

// Reads heading and report name from the controls as they are at the moment of the call, and
// leaves the rows empty for Mostrate to fill.
FinestraFormazioniClassiche10eLotto::Corsa FinestraFormazioniClassiche10eLotto::CorsaControlli() const {
    Corsa c;
    FormazioniMostrate& m = c.Intestazione;
    m.Gioco = Super() ? "Superenalotto" : "10eLotto";
    // With option 0 the size names the search, otherwise the caption of the option does.
    m.Ricerca = FormazioneScelta == 0 ? cboTipoFormazioni.Text() : optOrdine[FormazioneScelta].Caption();
    m.Sorte = cboSorte.Text();
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    for (std::size_t i = 0; i < Colonne.size(); ++i) m.Colonne[i] = Colonne[i];
    // Ticked numbers by ten for sorte five give "10eLotto_Decine_per_Cinque"; for a fixed kind the
    // name leaves out the sorte.
    c.NomeRapporto = Super()                ? "Superenalotto_" + optOrdine[FormazioneScelta].Caption()
                     : FormazioneScelta == 0 ? "10eLotto_" + cboTipoFormazioni.Text() + "_per_" + cboSorte.Text()
                                           : "10eLotto_" + optOrdine[FormazioneScelta].Caption();
    return c;
}

FormazioniMostrate FinestraFormazioniClassiche10eLotto::Mostrate() {
    // The heading stored by the last search comes first; the controls are read only when none is
    // held.
    FormazioniMostrate m = corsa_.Oppure([this] { return CorsaControlli(); }).Intestazione;
    // The rows in the list's current order.
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

void FinestraFormazioniClassiche10eLotto::cmdPrintToFile_Click() {
    // The list is still being filled: a report now would hold half of it.
    if (common::Esecuzione::InCorso(*this)) return;
    const FormazioniMostrate m = Mostrate();
    // Taken from the same source as the heading in Mostrate, so the file name and the contents
    // speak of the same search.
    const std::string nome = corsa_.Oppure([this] { return CorsaControlli(); }).NomeRapporto;
    // The first argument is true when there is nothing to save: no rows, or no finished search
    // held in corsa_.
    SalvaRapporto(ListView1.Count() == 0 || corsa_.Vuoto(), nome, [&] { return RapportoFormazioni(m); });
}

} // namespace stats
