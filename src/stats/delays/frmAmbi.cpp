/*
 * Counts the draws of the ambi on the chosen wheels and fills two lists, delays (0) and
 * frequencies (1). The family and digit buttons hold the choice in their Tag, and cmdCalcola_Click
 * reads it back, checks dates and wheels, runs the count and hands the result to ElencoRitardi or
 * ElencoFrequenze. Both lists depend on the same wheels and family, so changing either choice
 * empties both. For each list the window also keeps its rows, its period line and the restrictions
 * of its run, which the printout and report headings are built from.
 */
#include "stats/delays/frmAmbi.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "stats/delays/StampaAmbi.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

using ui::BluScuro, ui::Rosso;


} // namespace

frmAmbi::frmAmbi() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi e frequenze degli ambi");
    SetClientSize(11520, 7860);
    for (int i = 0; i <= 8; ++i) cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetEnabled(false);
        // Tag "1" marks the chosen digit. The buttons stay disabled until a family that takes a
        // digit is picked.
        cmdNumero[d].SetTag("0");
        cmdNumero[d].SetToolTipText("Seleziona la formazione numero...");
    }
    cboNumeroRisultati.Style = 2;
    // The leading number of the entry is the value: cmdCalcola_Click reads it back out of the
    // text, so an entry must begin with its count.
    for (int n : {10, 25, 50, 100, 150, 200, 300, 500}) cboNumeroRisultati.AddItem(std::to_string(n) + " Risultati");
    cboOrdine.Style = 2;
    cboOrdine.AddItem("Ritardo attuale");
    cboOrdine.AddItem("Max storico");
    // This box is hidden and only carries the order: cmdCalcola_Click sets it from cboOrdine and
    // ElencoRitardi reads it.
    chkMax.SetVisible(false);
    ListView[0].SetToolTipText("Lista dei ritardi");
    ListView[1].SetToolTipText("Lista delle frequenze");
    for (const char* t : {"Ambo", "Ritardo", "R. max", "R. med", "( Freq.)"}) ListView[0].AddColumn(t, 1080, 1);
    for (const char* t : {"Ambo", " Freq.", "(Ritardo)", "R.max", "R.med"}) ListView[1].AddColumn(t, 1080, 1);
    ui::Font arial = ListView[0].Font();
    arial.Name = "Arial";
    for (int i = 0; i <= 1; ++i) ListView[i].SetFont(arial);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 8; ++i) cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    for (int d = 0; d <= 9; ++d) cmdNumero[d].Click = [this, d] { cmdNumero_Click(d); };
    for (int i = 0; i <= 1; ++i) {
        cmdCalcola[i].Click = [this, i] { cmdCalcola_Click(i); };
        ListView[i].ColumnClick = [this, i](int colonna) { ListView_ColumnClick(i, colonna); };
    }
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4200); };
    cmdStampa.Click = [this] { StampaAmbi(*this); };
    cmdPrintToFile.Click = [this] {
        // The handler tests the button's state itself, so a direct call while the button is
        // disabled writes nothing.
        if (cmdPrintToFile.Enabled()) RapportoAmbi(*this);
    };
}

void frmAmbi::Form_Load() {
    // Button 8 is the family of all the ambi, 90 * 89 / 2 = 4005, which matches the starting text
    // of Descrizione.
    cmdFormazione[8].SetTag("1");
    for (int i = 0; i <= 1; ++i) ListView[i].SetSortOrder(1);
    cboOrdine.SetListIndex(0);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    // Index 2 is "50 Risultati".
    cboNumeroRisultati.SetListIndex(2);
    cmdCalcola[0].SetToolTipText("Elabora la statistica sui ritardi con i parametri indicati");
    cmdCalcola[1].SetToolTipText("Elabora la statistica sulle frequenze con i parametri indicati");
    for (int i = 0; i <= 1; ++i) chkInverso[i].SetToolTipText("Inverte l'ordinamento");
    common::CaricaSettaggiRicerca(false);
}

// The button's index is cast straight to the family, so the buttons and the FamigliaAmbi values
// must keep the same order. With no button tagged it falls back to Cadenza.
FamigliaAmbi frmAmbi::FamigliaScelta() const {
    for (int i = 0; i <= 8; ++i)
        if (cmdFormazione[i].Tag() == "1") return static_cast<FamigliaAmbi>(i);
    return FamigliaAmbi::Cadenza;
}

int frmAmbi::CifraScelta() const {
    for (int d = 0; d <= 9; ++d)
        if (cmdNumero[d].Tag() == "1") return d;
    return -1;
}

// Clearing the periods makes PeriodoLista follow the pickers again. The kept rows and restrictions
// may stay: Elenca drops old rows at the first new one, and RestrizioniMostrate ignores a list
// that shows nothing.
void frmAmbi::AzzeraRisultati() {
    for (int i = 0; i <= 1; ++i) ListView[i].Clear();
    periodi_ = {};
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmAmbi::chkRuota_Click(int i) {
    common::CambiaModificaCancellaRuota(*this, i);
    AzzeraRisultati();
}

void frmAmbi::cmdFormazione_Click(int i) {
    for (int k = 0; k <= 8; ++k) cmdFormazione[k].SetTag("");
    // A digit chosen for the previous family must not survive, since the new family may not offer
    // it; CifraScelta answers -1 until another is clicked.
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetTag("0");
        cmdNumero[d].SetEnabled(false);
    }
    cmdFormazione[i].SetTag("1");
    // A family without a digit group gives no type here, and all ten digit buttons stay disabled.
    if (const auto tipo = TipoGruppoFamiglia(static_cast<FamigliaAmbi>(i)))
        for (int d : common::CifreScelte(*tipo)) cmdNumero[d].SetEnabled(true);
    const std::string nome = NomeFamiglia(static_cast<FamigliaAmbi>(i));
    if (i <= 3) Descrivi(" Ambi in " + nome + " (tutte)");
    else if (i <= 7) Descrivi(" Ambi di " + nome + " ");
    else Descrivi(" Tutti i 4005 ambi ");
    // The number of results can be chosen only for the full set of ambi.
    cboNumeroRisultati.SetVisible(i == 8);
    AzzeraRisultati();
}

void frmAmbi::cmdNumero_Click(int d) {
    // All the tags are reset first, because CifraScelta returns the lowest tagged digit and an
    // older, lower one would win.
    for (int k = 0; k <= 9; ++k) cmdNumero[k].SetTag("0");
    cmdNumero[d].SetTag("1");
    const int f = static_cast<int>(FamigliaScelta());
    Descrivi(std::string(" Ambi in ") + (f <= 3 ? NomeFamiglia(FamigliaScelta()) : "") + " " + std::to_string(d));
    AzzeraRisultati();
}

// Runs the count for one list, 0 the delays or 1 the frequencies. The old list is emptied before
// wheels, dates and table are checked, so a refusal after that point leaves it empty instead of
// showing rows that no longer match the choices.
void frmAmbi::cmdCalcola_Click(int index) {
    // A click while a calculation is already running does nothing.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // The delays end at their own picker; the frequencies take the period of the other two.
    common::Periodo ritardi, frequenze;
    if (!common::LeggiPeriodo(nullptr, DTPickerARit, ritardi) || !common::LeggiPeriodo(&DTPickerDa, DTPickerA, frequenze))
        return;
    const std::int32_t fineRitardi = ritardi.Fine;
    // With its period forgotten too, an emptied list is headed by the pickers' dates until a run
    // succeeds.
    lblEstrazioniConsiderate[index].SetCaption("");
    ListView[index].Clear();
    periodi_[static_cast<std::size_t>(index)].clear();

    std::int32_t inizio = frequenze.Inizio, fine = frequenze.Fine;
    if (index == 0) {
        // The delays have no start picker: they begin at the draw saved in the settings, or at
        // draw 1 when none is saved.
        const std::string salvato = common::LeggiIni("Quintara11", "Settings", "InizioRicerca", "1");
        // A saved start outside the archive would read no draw at all: the first draw stands for it.
        inizio = std::max<std::int32_t>(1, common::InteroIni(salvato, 1, true));
        fine = fineRitardi;
    }
    const std::array<bool, 12> ruote = common::RuoteSelezionate(*this);
    // Slot 0 is skipped, as only slots 1 to 11 stand for single wheels.
    if (std::none_of(ruote.begin() + 1, ruote.end(), [](bool b) { return b; })) {
        ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
        return;
    }
    chkMax.SetValue(cboOrdine.Text() == "Ritardo attuale" ? ui::vbUnchecked : ui::vbChecked);
    // Equal ends are refused as well, so the maximum given to the progress bar below is at least
    // 1.
    if (fine <= inizio) {
        ui::MsgBox("La data fine ricerca non può essere inferiore alla data inizio ", ui::vbExclamation);
        return;
    }
    const FamigliaAmbi f = FamigliaScelta();
    const TabellaAmbi* tabella = nullptr;
    // The table is loaded only for a family listed in it. A null answer has already shown its
    // message, so the run just ends; the other families go on with tabella null.
    if (FamigliaDaTabella(f) && !(tabella = TabellaAmbiInstallata())) return;

    auto& c = common::ctx();
    ProgressBar1.SetMax(fine - inizio);
    const common::Filtro filtro = common::FiltroCorrente();
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    auto& corsa = restrizioni_[static_cast<std::size_t>(index)];
    // The restrictions are put into words before the count starts and belong to this list's run,
    // so the headings can still name them after the settings change.
    const std::string restrizioni = common::DescrizioneRestrizioni(false);
    const auto esito = common::Esegui(*this, o, corsa, restrizioni, [&](common::Esecuzione& e, const std::string&) {
        return ContaUsciteAmbi(
            c.Estrazioni.Tutti(), inizio, fine, ruote, filtro, [&e](std::int32_t v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    // A stopped count leaves the list empty, as the run found it.
    if (esito.Mostrabile() && esito.Righe.Interrotto) corsa.Svuota();
    // Leaving here keeps ultima_ on the last list that was completed, and the list of this run
    // stays empty.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const UsciteAmbi& uscite = esito.Righe;
    ultima_ = index;
    ProgressBar1.SetValue(ProgressBar1.Max());

    const int cifra = CifraScelta();
    const auto ambi = AmbiFamiglia(f, cifra, tabella);
    // The combo's text gives the limit, "50 Risultati" being read as 50; RisultatiFamiglia decides
    // with family and digit how many rows to list.
    const int r = RisultatiFamiglia(f, cifra, vb::ValTroncato(cboNumeroRisultati.Text(), vb::LimiteLng));
    if (index == 0) ElencoRitardi(uscite, f, ambi, r);
    else ElencoFrequenze(uscite, f, ambi, r);
    lblEstrazioniConsiderate[index].SetCaption(std::to_string(uscite.Estrazioni) + " Estrazioni analizzate");
    // The dates are stored as text now, so moving a picker later does not alter the heading of the
    // rows already shown.
    periodi_[static_cast<std::size_t>(index)] = PeriodoPicker(index);
    // The other list, while it lists nothing, heads with the dates shown at this run.
    if (ListView[1 - index].Count() == 0) periodi_[static_cast<std::size_t>(1 - index)] = PeriodoPicker(1 - index);
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// Lists the never-drawn ambi first, with "vergine" in place of a delay and dashes for the figures
// they lack, then the ranked ones in the order the classification returns.
void frmAmbi::ElencoRitardi(const UsciteAmbi& uscite, FamigliaAmbi f, const std::vector<AmboTabella>& ambi, int r) {
    const bool daTabella = FamigliaDaTabella(f);
    const auto ordine = chkMax.Value() == ui::vbChecked ? OrdineAmbi::MaxStorico : OrdineAmbi::Attuale;
    const auto elenco = ClassificaRitardiAmbi(uscite, ambi, daTabella, r, ordine,
                                              chkInverso[0].Value() == ui::vbChecked);
    for (const auto& riga : elenco.Vergini) {
        auto& voce = Elenca(0, " " + ChiaveAmbo(riga.Ambo), {"vergine", "       -", "       -", "       -"});
        // The table families show their never-drawn ambi like the ranked ones.
        if (daTabella) {
            voce.SetCellBold(0, true);
            voce.SetCellColor(0, BluScuro);
        }
    }
    for (const auto& riga : elenco.Classifica) {
        auto& voce = Elenca(0, " " + ChiaveAmbo(riga.Ambo), {vb::ADestra(riga.Ritardo, 6), vb::ADestra(riga.RitardoMassimo, 7),
                                                             vb::ADestra(riga.RitardoMedio, 7), vb::ADestra(riga.Frequenza, 6)});
        voce.SetCellBold(0, true);
        voce.SetCellColor(0, BluScuro);
        // A current delay above the ambo's past maximum is shown bold red: 120 against a maximum
        // of 110 is marked, 110 against 110 is not.
        if (riga.Ritardo > riga.RitardoMassimo) {
            voce.SetCellBold(1, true);
            voce.SetCellColor(1, Rosso);
        }
    }
}

// Lists the ranking by frequency. Here the delay stands in cell 2, after the frequency, so the red
// mark for a delay above its maximum goes there and not in cell 1 as in the delays list.
void frmAmbi::ElencoFrequenze(const UsciteAmbi& uscite, FamigliaAmbi f, const std::vector<AmboTabella>& ambi,
                              int r) {
    const bool daTabella = FamigliaDaTabella(f);
    for (const auto& riga : ClassificaFrequenzeAmbi(uscite, ambi, r, chkInverso[1].Value() == ui::vbChecked)) {
        // A never-drawn ambo has no mean delay: the table families leave the cell empty.
        const std::string medio = riga.Frequenza == 0 && daTabella ? "" : vb::ADestra(riga.RitardoMedio, 6);
        auto& voce = Elenca(1, " " + ChiaveAmbo(riga.Ambo), {vb::ADestra(riga.Frequenza, 6), vb::ADestra(riga.Ritardo, 6),
                                                                   vb::ADestra(riga.RitardoMassimo, 6), medio});
        voce.SetCellBold(0, true);
        voce.SetCellColor(0, BluScuro);
        if (riga.Ritardo > riga.RitardoMassimo) {
            voce.SetCellBold(2, true);
            voce.SetCellColor(2, Rosso);
        }
    }
}

// The text is kept in Descrizione as well as in the label, so both have to be changed through here
// to stay alike.
void frmAmbi::Descrivi(const std::string& testo) {
    Descrizione = testo;
    lblDescrizione.SetCaption(Descrizione);
}

ui::ListItem& frmAmbi::Elenca(int lista, const std::string& ambo, const std::vector<std::string>& celle) {
    auto& l = ListView[lista];
    auto& righe = mostrate_[static_cast<std::size_t>(lista)];
    // The first row of a new listing throws away the rows kept from the previous one. The list
    // must therefore be cleared before it is filled again, or old and new rows would mix.
    if (l.Count() == 0) righe.Svuota();
    RigaAmbo riga{ambo};
    // Slot 0 holds the ambo and the cells follow from slot 1. The second bound stops at the four
    // cells a row has room for; missing cells stay empty.
    for (std::size_t k = 0; k < celle.size() && k + 1 < riga.size(); ++k) riga[k + 1] = celle[k];
    return righe.Aggiungi(l, riga, ambo, celle);
}

// The rows come back in the order the list shows at the moment, so a sort by column click carries
// over to whoever reads them.
std::vector<frmAmbi::RigaAmbo> frmAmbi::RigheMostrate(int lista) const {
    return mostrate_[static_cast<std::size_t>(lista)].InOrdine(ListView[lista]);
}

void frmAmbi::ListView_ColumnClick(int index, int colonna) {
    OrdinaAlClic(ListView[index], colonna);
}

std::string frmAmbi::RuoteStampa(bool rapporto) const {
    // Box 0 stands for all the wheels and hides the state of the single boxes.
    if (chkRuota[0].Value() == ui::vbChecked) return rapporto ? "Ruota/e :Tutte" : "Ruota/e : Tutte";
    std::string testo = "Ruota/e :";
    const auto& sigle = common::ctx().SigleRuote;
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked)
            testo += rapporto ? sigle[static_cast<std::size_t>(w)] + " " : " " + sigle[static_cast<std::size_t>(w)];
    return testo;
}

std::string frmAmbi::PeriodoLista(int lista) const {
    const std::string& periodo = periodi_[static_cast<std::size_t>(lista)];
    return periodo.empty() ? PeriodoPicker(lista) : periodo;
}

std::string frmAmbi::RestrizioniMostrate() const {
    const auto mostrata = [this](int lista) {
        return ListView[lista].Count() > 0 && !restrizioni_[static_cast<std::size_t>(lista)].Vuoto();
    };
    // The last counted list is preferred, and 1 - ultima_ is the other one. If the frequencies
    // were counted last and a new attempt was refused, list 1 is empty and the restrictions of the
    // delays list are used.
    const int lista = mostrata(ultima_) ? ultima_ : 1 - ultima_;
    if (!mostrata(lista)) return common::DescrizioneRestrizioni(false);
    return *restrizioni_[static_cast<std::size_t>(lista)];
}

std::string frmAmbi::PeriodoPicker(int lista) const {
    // The delays line names only the end date, as their start comes from the settings and has no
    // picker.
    if (lista == 0) return "Ritardi al " + vb::FormatData(DTPickerARit.Value());
    return "Frequenze dal " + vb::FormatData(DTPickerDa.Value()) + " al " + vb::FormatData(DTPickerA.Value());
}

// Builds the name from the boxes as they are now. With no wheel ticked it is just "Ambi".
std::string frmAmbi::NomeRapporto() const {
    if (chkRuota[0].Value() == ui::vbChecked) return "Ambi_Tutte";
    std::string nome = "Ambi";
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) nome += "_" + common::ctx().SigleRuote[static_cast<std::size_t>(w)];
    return nome;
}

} // namespace stats
