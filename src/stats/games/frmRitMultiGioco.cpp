/*
 * Calculates the level delays for five chosen levels in one call and shows them in five parallel
 * lists, for whichever game the constructor was given. cmdCalcola_Click fills ListView[k] and
 * righe_[k] in step, then keeps the settings of the run in corsa_. Mostrati joins those settings
 * with the rows in their displayed order, and both the printout and the report work from that
 * copy. CancellaListati empties lists, rows and settings together, and the outputs stay disabled
 * until the next run has filled them again.
 */
#include "stats/games/frmRitMultiGioco.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/RitardiLivelloGioco.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Palette.h"
#include "vb/vb.h"

namespace stats {

frmRitMultiGioco::frmRitMultiGioco(const char* nome, Gioco gioco) : ui::Form(nome), GiocoFinestra(gioco) {
    SetCaption(Super() ? "Quintara - Ritardi multilivello SuperEnalotto (consecutivi)"
                       : "Quintara - Ritardi multilivello 10eLotto (consecutivi)");
    SetClientSize(9240, 6780);
    txtDataFine.SetToolTipText("Data fine ricerca");
    // It only keeps the end date for the period routines: the picker beside it shows the date.
    txtDataFine.SetVisible(false);
    for (int k = 0; k <= 4; ++k) {
        auto& c = cboLivello[k];
        c.Style = 2;
        for (int l = 1; l <= 30; ++l) c.AddItem(vb::ADestra(l, 2));
        c.SetToolTipText("Livello");
        // k is captured by value, because the handler runs long after the loop variable is gone.
        c.Click = [this, k] { AggiornaMediaLivello(k); };
        lbMedia[k].SetToolTipText("Media calcolata");
        auto& lista = ListView[k];
        lista.AddColumn("N.", 600);
        lista.AddColumn("Rit.", 800, 1);
        lista.SetToolTipText("Risultati");
        lista.ColumnClick = [&lista](int colonna) { OrdinaAlClic(lista, colonna); };
    }
    cboOrdinamento.Style = 2;
    cboOrdinamento.AddItem("Ordina per ritardo attuale");
    cboOrdinamento.AddItem("Ordina per numero");
    cboOrdinamento.SetToolTipText("Tipo di ordinamento");
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] {
        cboOrdinamento.SetListIndex(0);
        for (int k = 0; k <= 4; ++k) {
            // Index k selects level k + 1, since the items start at 1: the window opens with
            // levels 1 to 5 from left to right.
            cboLivello[k].SetListIndex(k);
            ListView[k].SetSortOrder(1);
        }
        auto& c = common::ctx();
        c.FormCorrente = this;
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        common::CaricaSettaggiRicerca(false);
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdGioca.Click = [this] { MostraGiocateGioco(GiocoFinestra); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4070); };
    cmdStampa.Click = [this] {
        const RitMultiGiocoMostrati m = Mostrati();
        common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaRitMultiGioco(p, copie, m); });
    };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// The average is the level times the mean wait for one number: 90 numbers with 6 drawn give 15
// draws, with 20 drawn 4.5. Level 3 thus shows 45.0 for the SuperEnalotto and 13.5 for the
// 10eLotto.
void frmRitMultiGioco::AggiornaMediaLivello(int k) {
    lbMedia[k].SetCaption("Media : " + vb::Format(vb::Val(cboLivello[k].Text()) * (Super() ? 15.0 : 4.5), "#0.0", true));
}

void frmRitMultiGioco::CancellaListati() {
    for (int k = 0; k <= 4; ++k) {
        ListView[k].Clear();
        righe_[static_cast<std::size_t>(k)].Svuota();
    }
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmRitMultiGioco::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    common::Periodo periodo;
    // A refused period returns before CancellaListati, so the lists of the run before stay with
    // their settings and outputs.
    if (!common::LeggiPeriodo(nullptr, DTPickerA, periodo, {.SpostaPicker = true, .SuperEnalotto = Super()})) return;
    // The SuperEnalotto window leaves the shared search indexes to the windows that set them.
    if (!Super()) common::ctx().IndiceFineRicerca = periodo.Fine;
    // The order is recognised by the item's exact text, so rewording it in the constructor means
    // changing it here too; any other text sorts by delay.
    const bool perNumero = cboOrdinamento.Text() == "Ordina per numero";
    CancellaListati();
    const ArchivioGioco archivio = ArchivioCorrente(GiocoFinestra);
    std::array<int, LivelliMostrati> livelli{};
    for (int k = 0; k <= 4; ++k)
        livelli[static_cast<std::size_t>(k)] = vb::ValTroncato(cboLivello[k].Text(), vb::LimiteLng);
    // The calculation takes the end of the period and no start; the five results come back in the
    // order of livelli, one for each list.
    const auto risultati = CalcolaRitardiLivelliGioco(archivio, periodo.Fine, livelli);
    for (int k = 0; k <= 4; ++k) {
        AggiornaMediaLivello(k);
        auto& lista = ListView[k];
        auto& righe = righe_[static_cast<std::size_t>(k)];
        // Sorting is switched off before the rows go in, otherwise an earlier click on a column
        // could rearrange what OrdinaRitardiLivello has just ordered.
        lista.SetSorted(false);
        for (const auto& [n, ritardo] : OrdinaRitardiLivello(risultati[static_cast<std::size_t>(k)], perNumero, archivio.Filtro)) {
            const std::pair<std::string, std::string> mostrata{vb::ADestra(n, 2), vb::ADestra(ritardo, 4)};
            auto& riga = righe.Aggiungi(lista, mostrata, mostrata.first, {mostrata.second});
            riga.SetCellColor(1, ui::Rosso);
        }
        // A level without rows gets a placeholder, added through righe as well so that the outputs
        // show it like the list does.
        if (lista.Count() == 0) righe.Aggiungi(lista, {"--", "N.D."}, "--", {"N.D."});
    }
    // The settings are kept once the lists are full, so a later change of date or level does not
    // alter the headings of the rows already shown.
    corsa_.Tieni(Impostazioni());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// Reads the settings from the controls and leaves the rows of each list empty; Mostrati fills
// those in.
RitMultiGiocoMostrati frmRitMultiGioco::Impostazioni() const {
    RitMultiGiocoMostrati m;
    m.Gioco = Super() ? "Superenalotto" : "";
    m.DataFine = vb::FormatData(DTPickerA.Value());
    m.Restrizioni = common::DescrizioneRestrizioni(false);
    for (int k = 0; k <= 4; ++k) m.Liste[static_cast<std::size_t>(k)].Livello = cboLivello[k].Text();
    return m;
}

RitMultiGiocoMostrati frmRitMultiGioco::Mostrati() {
    // The settings kept from the run come first; the controls are read when no run is kept, as
    // after CancellaListati.
    RitMultiGiocoMostrati m = corsa_.Oppure([this] { return Impostazioni(); });
    for (int k = 0; k <= 4; ++k)
        m.Liste[static_cast<std::size_t>(k)].Righe = righe_[static_cast<std::size_t>(k)].InOrdine(ListView[k]);
    return m;
}

void frmRitMultiGioco::cmdPrintToFile_Click() {
    const RitMultiGiocoMostrati m = Mostrati();
    SalvaRapporto(false, Super() ? "Ritardi_multilivello_Superenalotto" : "Ritardi_multilivello_10eLotto",
                  [&] { return RapportoRitMultiGioco(m); });
}

} // namespace stats
