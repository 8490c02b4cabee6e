/*
 * Ranks ambate by frequency through eight alternative searches, chosen with option buttons.
 * Searches 0 to 6 share one table from ContaFrequenzeNumeri and differ in how CandidatiFrequenza
 * picks from it; search 7 counts how often k numbers of a formation group come out together. Both
 * paths take their choices from LeggiScelte, run through common::Esegui and append heading and
 * ranking to Elenco only once the count has finished. The groups for search 7 come from the
 * classic types or from the personal formations loaded when the window opens.
 */
#include "forecast/ambata/frmAmbataFrequenze.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/GruppiNumeri.h"
#include "common/VerificaStop.h"
#include "common/modSettaggi.h"
#include "forecast/ambata/FrequenzeAmbata.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

constexpr ui::Color RossoScuro = 128;

} // namespace

frmAmbataFrequenze::frmAmbataFrequenze()
    : FinestraAmbata(FormName, false, "Quintara - Analisi frequenze ambate", "Frequenze Ambate.txt") {
    SetCaption("Ambata - Tipologie di Frequenza");
    txtNumeriInFormazione.MaxLength = 1;
    txtNumeriInFormazione.GotFocus = [this] {
        txtNumeriInFormazione.SelStart = 0;
        txtNumeriInFormazione.SelLength = 3;
    };
    txtNumeriInFormazione.KeyPress = [](int& k) {
        k = common::FiltraTastoNumerico(k);
        // Narrows what the numeric filter lets through to 1 to 5; control codes such as backspace
        // still pass.
        if (k > 31 && (k < '1' || k > '5')) k = 0;
    };
    // The formation type belongs to the last search: it follows that search's words.
    cboTipoNumeri.Move(3300, Label1[7].Top() - 45);
    // Never made visible here: it holds the elements of the chosen personal formation, which
    // cmdCalcola_Click reads back in list order.
    ListViewElementi.SetVisible(false);
    ListViewElementi.AddColumn("Elemento");
    ListViewElementi.AddColumn("Numeri");
    ListViewElementi.SetSorted(true);
    // No Click handler is attached yet, so the label is not coloured by this; Form_Load calls
    // optElaborazione_Click(0) for that.
    optElaborazione[0].SetValue(true);

    FormLoad = [this] { Form_Load(); };
    for (int i = 0; i <= 7; ++i) optElaborazione[i].Click = [this, i] { optElaborazione_Click(i); };
    cboTipoNumeri.Click = [this] { cboTipoNumeri_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2030); };
}

void frmAmbataFrequenze::Form_Load() {
    // A damaged formations file is told and the window does not open.
    if (!CaricaFormazioniPersonali(Formazioni, cboTipoNumeri)) {
        Unload();
        // The return matters: without it the rest of the loading would go on for a window that has
        // just been unloaded.
        return;
    }
    CaricaFinestra();
    optElaborazione_Click(0);
}

void frmAmbataFrequenze::cboTipoNumeri_Click() {
    const int tipo = cboTipoNumeri.ListIndex();
    // The classic types come first in the combo box, so an index from NumeroTipiClassici on is a
    // personal formation, looked up by its name.
    if (tipo >= 0 && tipo < common::NumeroTipiClassici) {
        CaricaGruppiPredefiniti();
        return;
    }
    MostraElementi(Formazioni, cboTipoNumeri.Text(), ListViewElementi, ElementiMostrati);
}

void frmAmbataFrequenze::optElaborazione_Click(int Index) {
    for (int i = 0; i <= 7; ++i) Label1[i].SetForeColor(i == Index ? RossoScuro : ui::vbBlack);
    ui::Fuoco(cmdCalcola);
}

void frmAmbataFrequenze::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto scelta = LeggiScelte();
    if (!scelta) return;
    auto& c = common::ctx();
    const PeriodoAmbata* periodo = &scelta->Periodo;
    const int numeroRuote = scelta->NumeroRuote, numeroPosizioni = scelta->NumeroPosizioni;
    ParametriFrequenzeAmbata p;
    p.Ruote = scelta->Ruote;
    p.Posizioni = scelta->Posizioni;
    p.Periodo = periodo->Periodo;
    p.Mese = periodo->Mese;
    p.Filtro = common::FiltroCorrente();
    int tipo = 0;
    // Going downwards leaves the lowest selected index in tipo, and 0 if none is selected.
    for (int i = 7; i >= 0; --i)
        if (optElaborazione[i].Value()) tipo = i;
    const auto quante = static_cast<std::size_t>(std::max(0, Elenco.RisultatiPerElaborazione));
    // Called only after a finished count, so a refused or stopped search leaves no heading without
    // results.
    auto intestazione = [&](const std::string& titolo) {
        Elenco.Aggiungi(titolo);
        Elenco.Aggiungi(periodo->Periodo.Descrizione());
        if (!c.TestoPosizioniDeterminate.empty()) Elenco.Aggiungi(c.TestoPosizioniDeterminate);
        Elenco.Aggiungi(" ");
    };
    // Takes the candidates by value so that they can be moved into the ranking; the empty check
    // has to come before that move.
    auto classifica = [&](std::vector<Candidato> candidati, const char* nessuno) {
        if (candidati.empty()) Elenco.Aggiungi(nessuno);
        for (const std::string& r : MiglioriCandidati(std::move(candidati), quante)) Elenco.Aggiungi(r);
    };

    common::OpzioniEsecuzione opzioni;
    opzioni.Esc = true;
    opzioni.Barra = &ProgressBar1;
    // The number of wheels needed depends on the search. With too few, the message is shown and
    // the bar is still filled below; a stopped count returns before reaching that line.
    if (tipo <= 6) {
        const int necessarie = RuoteNecessarie(tipo);
        if (numeroRuote < necessarie) {
            ui::MsgBox("E' necessario selezionare almeno " + std::to_string(necessarie) + " ruote !", ui::vbExclamation);
        } else {
            ProgressBar1.SetValue(0);
            ProgressBar1.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio));
            const auto esito = common::Esegui(*this, opzioni, [&](common::Esecuzione& e) {
                return ContaFrequenzeNumeri(
                    c.Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
            });
            // A stopped count appends nothing to the list.
            if (!esito.Avviata || esito.Fermata) return;
            const auto& tabella = esito.Righe;
            intestazione(TitoloRicerca(tipo));
            classifica(CandidatiFrequenza(tabella, p.Ruote, tipo), tipo <= 2 ? " Nessun risultato utile" : "  Nessun risultato utile");
            Elenco.AggiungiSeparatore();
        }
        ProgressBar1.SetValue(ProgressBar1.Max());
        return;
    }

    // k numbers of the chosen formation type together.
    std::int32_t k = vb::ValArrotondato(txtNumeriInFormazione.Text(), 1e9);
    if (k < 1) {
        txtNumeriInFormazione.SetText("1");
        k = 1;
    }
    // Once the choices are read the bar ends full, also when the search refuses to run.
    struct BarraPiena {
        // Held by reference, so the destructor fills ProgressBar1 itself at each return below, a
        // stopped run included.
        common::BarraAvanzamento& barra;
        ~BarraPiena() { barra.SetValue(barra.Max()); }
    } piena{ProgressBar1};
    // k numbers need at least k positions to come out together: 3 numbers in 2 positions is
    // refused.
    if (numeroPosizioni < k) {
        ui::MsgBox("E' necessario selezionare almeno " + std::to_string(k) + " posizioni estrattive !", ui::vbExclamation);
        return;
    }
    std::vector<GruppoFormazione> gruppi;
    // Classic groups keep their place from 0 to 10 and empty ones are skipped, so with only groups
    // 0 and 2 filled the numbers are 0 and 2. Elements of a personal formation are numbered from 1
    // in list order.
    if (cboTipoNumeri.ListIndex() < common::NumeroTipiClassici) {
        for (int g = 0; g <= 10; ++g)
            if (const std::string& testo = GruppiMostrati[static_cast<std::size_t>(g)]; !testo.empty())
                gruppi.push_back({g, testo, common::LeggiGruppo(testo)});
    } else {
        const auto elementi = ElementiMostrati.InOrdine(ListViewElementi);
        for (int r = 1; r <= static_cast<int>(elementi.size()); ++r) {
            const std::string& testo = elementi[static_cast<std::size_t>(r - 1)].Numeri;
            std::vector<std::int32_t> membri;
            for (int n : common::NumeriDaTesto(testo)) membri.push_back(n);
            gruppi.push_back({r, testo, membri});
        }
        // The checks from here to the end of this branch concern personal formations only, whose
        // elements can be missing or differ in size.
        if (gruppi.empty()) {
            ui::MsgBox("Ricerca impossibile! La formazione scelta non contiene elementi!", ui::vbExclamation);
            return;
        }
        bool avvisato = false;
        for (const GruppoFormazione& g : gruppi) {
            const auto m = static_cast<std::int32_t>(g.Membri.size());
            // Each group is compared with the first, and the notice appears once without ending
            // the search. With sizes 5, 5 and 4 the third triggers it; if k is 5, that same group
            // then ends the search, since 4 is less than 5.
            if (m != static_cast<std::int32_t>(gruppi.front().Membri.size()) && !avvisato) {
                ui::MsgBox("Attenzione! Le formazioni selezionate non sono omogenee!", ui::vbInformation);
                avvisato = true;
            }
            if (m < k) {
                ui::MsgBox("Ricerca impossibile! Le formazioni selezionate devono contenere almeno  " + std::to_string(k) +
                               " numeri!",
                           ui::vbExclamation);
                return;
            }
        }
    }
    // The range is the number of groups, but ContaFormazioni is given only a stop check, so no
    // progress is reported from inside this count.
    ProgressBar1.SetMax(static_cast<double>(gruppi.size()));
    ProgressBar1.SetValue(0);
    const auto esito = common::Esegui(*this, opzioni, [&](common::Esecuzione& e) {
        return ContaFormazioni(c.Estrazioni.Tutti(), p, gruppi, k, [&e] { return e.Stop(); });
    });
    // A stopped count appends nothing to the list.
    if (!esito.Avviata || esito.Fermata) return;
    const auto& conteggi = esito.Righe;
    intestazione("Frequenza di " + txtNumeriInFormazione.Text() + " n. in " + cboTipoNumeri.Text());
    // The same gruppi, in the same order, goes to the count and to the ranking; it must not be
    // altered between the two.
    classifica(CandidatiFormazione(gruppi, conteggi, p.Ruote, cboTipoNumeri.Text()), " Nessun risultato utile");
    Elenco.Aggiungi(" ");
    Elenco.AggiungiSeparatore();
}

} // namespace forecast
