/*
 * Wires the formations window's controls to one calculation and to the outputs that reuse its
 * result. cmdCalcola_Click gathers the period, the ticked wheels and, for ambo, the ambo families,
 * runs CalcolaFormazioni inside common::Esegui and lists rows only when a result comes back. The
 * run's heading is kept in corsa_ and its rows in righe_; Mostrate joins the two for the printer
 * and the text report, so a calculation has to come before either output. The sorte given to the
 * constructor picks the captions, the number formats and the checks made before a run.
 */
#include "forecast/methods/FinestraFormazioni.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/methods/NavigazioneEstrazioni.h"
#include "stats/delays/TabellaAmbi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace forecast {

namespace {

bool Spuntato(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }

// The ambo families of the installed table; nothing when the table is missing or damaged
// (the reader has told the user).
std::optional<formazioni::AmbiFamiglie> FamiglieInstallate() {
    // The pairs are copied into vectors of their own, so the result no longer refers to the table
    // once this returns.
    const stats::TabellaAmbi* t = stats::TabellaAmbiInstallata();
    if (!t) return std::nullopt;
    auto coppie = [&](stats::SezioneAmbi s) {
        std::vector<std::pair<int, int>> v;
        for (const stats::AmboTabella& a : t->Sezione(s)) v.emplace_back(a.Primo, a.Secondo);
        return v;
    };
    return formazioni::AmbiFamiglie{coppie(stats::SezioneAmbi::Vertibili), coppie(stats::SezioneAmbi::Complementari),
                                    coppie(stats::SezioneAmbi::Simmetrici)};
}

} // namespace

FinestraFormazioni::FinestraFormazioni(const char* nome, formazioni::SorteFormazioni sorte)
    : ui::Form(nome), sorte_(sorte),
      didascalia_(sorte == formazioni::SorteFormazioni::Terno ? "Quintara - Previsioni per terno"
                                                              : "Quintara - Previsioni per ambo") {
    SetClientSize(9240, 7000);
    Label2.SetCaption(sorte == formazioni::SorteFormazioni::Terno ? "Previsioni per terno al" : "Previsioni per ambo al");
    // The kind's name whole ("Cinquina pent.16"), the numbers as wide as the rest allows.
    const std::pair<const char*, int> colonne[] = {{"   Tipo", 1440}, {"Numeri", 2800},     {"Ritardo", 1100},
                                                   {"Media", 1100},   {"Differenza", 1200}, {"Cicli rit.", 1160}};
    // The six widths add up to 8800 of the list's 9000, so a wider column has to take its room
    // from another.
    for (const auto& [c, w] : colonne) ListView1.AddColumn(c, w);
    cmdPrecedente.SetToolTipText("Estrazione precedente");
    cmdSuccessiva.SetToolTipText("Estrazione successiva");

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdPrecedente.Click = [this] {
        // Only the terno window refuses the step back while ElaborazioneInCorso holds.
        if (sorte_ == formazioni::SorteFormazioni::Terno && common::ctx().ElaborazioneInCorso()) return;
        metodi::SpostaEstrazione(DTPickerA, -1);
    };
    cmdSuccessiva.Click = [this] { metodi::SpostaEstrazione(DTPickerA, 1); };
    cmdUltima.Click = [this] { metodi::UltimaEstrazione(DTPickerA); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(sorte_ == formazioni::SorteFormazioni::Terno ? 5040 : 5030); };
    ListView1.ColumnClick = [this](int c) { stats::OrdinaAlClic(ListView1, c); };
}

void FinestraFormazioni::Form_Load() {
    SetCaption(std::string(didascalia_) + " - " + vb::FormatData(common::Oggi()));
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    ListView1.SetSortOrder(1);
}

void FinestraFormazioni::chkRuota_Click(int Index) {
    // While the settings are being loaded a box may change without the user, so such a click must
    // neither alter the wheel choice nor empty the list.
    if (common::ctx().CaricamentoImpostazioni) return;
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuota(*this, Index);
    // The rows shown were worked out for the earlier wheel choice.
    ListView1.Clear();
}

void FinestraFormazioni::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    auto& c = common::ctx();
    common::Periodo periodo;
    if (!common::LeggiPeriodoPannello(DTPickerA, periodo)) return;
    c.IndiceFineRicerca = periodo.Fine;
    const bool terno = sorte_ == formazioni::SorteFormazioni::Terno;
    // Checked before the wheels are gathered, so a ticked Nazionale stops a terno run even when
    // other wheels are ticked with it.
    if (terno && Spuntato(chkRuota[11])) {
        ui::MsgBox("Non è possibile effettuare previsioni sui terni per la ruota Nazionale\r\n a causa delle poche "
                   "estrazioni effettuate (" + std::to_string(c.NumeroEstrazioni - 7440) + ")",
                   ui::vbOKOnly, "Errore");
        return;
    }
    formazioni::ParametriFormazioni p;
    p.Sorte = sorte_;
    p.Periodo = periodo;
    // Ruote is indexed by wheel number, 1 to 11, like the check boxes; box 0 is no wheel and is
    // handled after the loop.
    for (int w = 1; w <= 11; ++w) {
        p.Ruote[static_cast<std::size_t>(w)] = Spuntato(chkRuota[w]);
        p.QuanteRuote += Spuntato(chkRuota[w]) ? 1 : 0;
    }
    if (Spuntato(chkRuota[0])) {
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
        // Box 0 stands for wheels 1 to 10. The count is set, not added to, so boxes already ticked
        // are not counted twice: with boxes 0 and 3 ticked it is 10, not 11.
        p.QuanteRuote = 10;
    }
    // The count later divides the mean of each type, so it must be at least 1.
    if (p.QuanteRuote == 0) {
        ui::MsgBox("Selezionare almeno una ruota!", ui::vbExclamation);
        return;
    }
    // A missing, unreadable or short ambi table refuses the calculation, after its message.
    formazioni::AmbiFamiglie famiglie;
    // Only the ambo types read the families; a terno run passes them on empty.
    if (!terno) {
        auto f = FamiglieInstallate();
        if (!f) return;
        famiglie = std::move(*f);
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    common::OpzioniEsecuzione o;
    o.IngressiLiberi = true;
    o.Stop = common::FinestraStop::Stoppa;
    o.Barra = &ProgressBar1;
    // The heading is read from the controls before the run starts, so it describes the choices the
    // calculation was given.
    formazioni::FormazioniMostrate testata;
    testata.Sorte = sorte_;
    testata.Data = vb::FormatData(DTPickerA.Value());
    testata.Tutte = Spuntato(chkRuota[0]);
    testata.Sigle = stats::SigleRuoteSpuntate(chkRuota);
    const auto esito = common::Esegui(*this, o, corsa_, testata, [&](common::Esecuzione& e, const auto&) {
        // The callback receives the distance from the first draw, 0 up to Fine - Inizio, and the
        // bar has the same range: draws 101 to 301 give 0 to 200. A period of a single draw would
        // give a maximum of 0, hence the floor of 1.
        ProgressBar1.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio));
        e.Progresso(0);
        return formazioni::CalcolaFormazioni(c.Estrazioni.Tutti(), p, famiglie, [&](std::int32_t i) {
            // The bar moves at every fiftieth draw only, while a stop is asked for at each one.
            // Returning false makes CalcolaFormazioni give back no result.
            if (i % 50 == 0) e.Progresso(i);
            return !e.Stop();
        });
    });
    // A stop keeps the rows of the previous calculation.
    const auto& r = esito.Righe;
    if (!r) return;
    ListView1.Clear();
    // The list and its stored rows are emptied together, because righe_ has to match the items
    // that the outputs read in list order.
    righe_.Svuota();
    // The last progress step can fall up to 49 draws short of the end, so the bar is filled here.
    ProgressBar1.SetValue(ProgressBar1.Max());
    for (const formazioni::RigaFormazione& riga : r->Righe) AggiungiRigaPrevisione(riga);
    lblFrequente.SetCaption(formazioni::TestoRicorrenti(r->Ricorrenze));
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

void FinestraFormazioni::AggiungiRigaPrevisione(const formazioni::RigaFormazione& r) {
    const bool terno = sorte_ == formazioni::SorteFormazioni::Terno;
    // The difference loses its fraction, while the last column divides by the unrounded mean: a
    // delay of 18 against 16.5 gives + 1 and 1.091. The plus sign is literal text in the format,
    // which works because CalcolaFormazioni keeps only delays above the mean.
    const double differenza = std::trunc(r.Ritardo - r.Media);
    const std::vector<std::string> celle{
        r.Tipo,
        r.Numeri,
        vb::ADestra(vb::Format(r.Ritardo, terno ? "###0" : "#0"), 5),
        vb::ADestra(terno ? vb::Format(r.Media, "###0") : vb::Format(r.Media, "#0.0", true), 5),
        vb::ADestra(vb::Format(differenza, terno ? "+ ###0" : "+ ##0"), terno ? 6 : 5),
        vb::ADestra(vb::Format(r.Ritardo / r.Media, "#0.000", true), 6)};
    // The first cell is the item's text and the others its sub-items; the whole set is also stored
    // for the outputs.
    ui::ListItem& riga = righe_.Aggiungi(ListView1, celle, celle[0], {celle.begin() + 1, celle.end()});
    riga.SetCellStyle(5, ui::Rosso);
}

formazioni::FormazioniMostrate FinestraFormazioni::Mostrate() const {
    // Headed by the run shown, whatever the wheels and the date show since; without one, no
    // rows, which the outputs refuse before any dialog.
    if (corsa_.Vuoto()) return {};
    formazioni::FormazioniMostrate m = *corsa_;
    // The heading comes from the finished run, the rows from the list as it is sorted now, so a
    // click on a column also changes the order of the printout and the report.
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

void FinestraFormazioni::cmdStampa_Click() {
    // The rows are taken before the dialog opens, and the same copy is checked for emptiness and
    // printed.
    const formazioni::FormazioniMostrate m = Mostrate();
    if (common::RifiutaStampaVuota(m.Righe.empty())) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { formazioni::StampaFormazioni(p, copie, m); },
                             common::AvvisoStampa::Testo);
}

void FinestraFormazioni::cmdPrintToFile_Click() {
    const formazioni::FormazioniMostrate m = Mostrate();
    const std::string file = common::ChiediFileRapporto(m.Righe.empty(), formazioni::NomeRapportoFormazioni(m));
    // An empty name means there is no file to write.
    if (file.empty()) return;
    common::ScriviRapporto(file, formazioni::RapportoFormazioni(m));
}

} // namespace forecast
