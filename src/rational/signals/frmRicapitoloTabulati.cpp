/*
 * Shows the rows of a recapitulation in a sortable list, prints them and writes them to a text
 * report. frmRiepilogoPR drives the window: it empties it, sets title and tag, holds Bloccata true
 * during the run and then calls Mostra. Print and file both take the rows in the list's current
 * order, the option lines from frmRiepilogoPR as it stands at that moment, and the kind from the
 * tag.
 */
#include "rational/signals/frmRicapitoloTabulati.h"

#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "rational/methods/FinestreMetodi.h"
#include "rational/signals/StampaRiepilogoPR.h"
#include "rational/signals/frmRiepilogoPR.h"
#include "ui/App.h"
#include "ui/Constants.h"

namespace rational::segnali {

namespace {

constexpr ui::Color ColoreRuota = 12583104;

// cmdRicapitolo_Click of frmRiepilogoPR stores the kind in the tag as a number. Anything outside 0
// to QuanteFormazioni - 1 falls back to kind 0, so the cast can't yield a kind out of range.
Formazione TipoDelTag(const std::string& tag) {
    const int t = metodi::ValoreIntero(tag);
    return static_cast<Formazione>(t >= 0 && t < QuanteFormazioni ? t : 0);
}

} // namespace

frmRicapitoloTabulati::frmRicapitoloTabulati() : ui::Form(FormName) {
    Intitola("Ricapitolo Tabulati Previsionistica Razionale");
    SetClientSize(15850, 6300);
    ListView1.SetFont(ui::Font{"Arial", 12});
    ListView1.AddColumn(" Ruota", 1764);
    ListView1.AddColumn("Numero", 1940, ui::vbCenter);
    ListView1.AddColumn("Segnalati", 2646, ui::vbCenter);
    ListView1.AddColumn("Somma valori", 3175, ui::vbCenter);
    ListView1.AddColumn("Ritardo", 2646, ui::vbCenter);
    ListView1.AddColumn("Scompenso", 3175, ui::vbCenter);
    // Width 0 hides this column, which holds the key that "Scompenso" is sorted by.
    ListView1.AddColumn("S", 0);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
    };
    // Refusing to close keeps the window in place for the run, which still moves its progress bar.
    // The run learns of the request by polling ChiusuraRichiesta.
    QueryUnload = [this](int& Cancel, int) {
        if (!Bloccata) return;
        Cancel = 1;
        ChiusuraRichiesta = true;
    };
    // The "Scompenso" column sorts on its hidden key; each click flips the order.
    ListView1.ColumnClick = [this](int colonna) {
        // Clicks number the columns from 1 and sort keys from 0: "Scompenso" arrives as 6, would
        // be key 5, and is sent to key 6 instead.
        ListView1.SetSortKey(colonna - 1 == 5 ? 6 : colonna - 1);
        ListView1.SetSortOrder(ListView1.SortOrder() == 0 ? 1 : 0);
        ListView1.SetSorted(true);
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmRicapitoloTabulati::Svuota() {
    ListView1.Clear();
    ListView1.SetSorted(false);
    righe_.Svuota();
}

void frmRicapitoloTabulati::Mostra(const std::vector<RigaRicapitolo>& righe) {
    Svuota();
    for (const auto& r : righe) {
        auto celle = CelleRicapitolo(r);
        ui::ListItem& voce = righe_.Aggiungi(ListView1, r, " " + metodi::SiglaRuota(r.Ruota), celle);
        voce.SetCellColor(0, ColoreRuota);
        // The order must follow the list's columns: c + 2 skips the wheel and the number, so
        // Segnalati colours column 2 and Scompenso column 5.
        const Cella* colorate[] = {&r.Segnalati, &r.Somma, &r.Ritardo, &r.Scompenso};
        for (int c = 0; c < 4; ++c) voce.SetCellColor(c + 2, colorate[c]->Colore);
    }
}

void frmRicapitoloTabulati::Intitola(const std::string& titolo) {
    titolo_ = titolo;
    SetCaption(titolo_);
}

void frmRicapitoloTabulati::cmdStampa_Click() {
    // Rows, option lines, kind and title are all taken before the dialog, and the print callback
    // reads only these copies.
    const auto righe = Righe();
    if (common::RifiutaStampaVuota(righe.empty())) return;
    // The option lines as the summary window stands now; the kind as the run left it.
    const TestataRiepilogo t = ui::form<frmRiepilogoPR>().Testata();
    const Formazione tipo = TipoDelTag(Tag());
    const std::string titolo = titolo_;
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font = ui::Font{"Courier New", 12};
        auto intestazione = [&] {
            p.Print();
            p.Font.Bold = true;
            p.ForeColor = ui::vbBlack;
            p.Print(IntestazioneRicapitolo);
            p.Print();
            p.Font.Bold = false;
        };
        for (int copia = 1; copia <= copie; ++copia) {
            if (copia > 1) p.NewPage();
            p.ForeColor = ui::vbBlack;
            p.Font.Bold = false;
            p.Print();
            p.Print(titolo);
            p.Print();
            p.Print(RigaPeriodo(t));
            p.Print(RigaRicerca(t));
            p.Print(RigaSommaMinima(t, tipo, false));
            intestazione();
            // A page the rows fill before the count opens with the heading too, and the count
            // starts again.
            common::RigheContate contate(p, 59, intestazione, 6);
            for (std::size_t i = 0; i < righe.size(); ++i) {
                const RigaRicapitolo& r = righe[i];
                const auto testi = TestiRicapitolo(metodi::SiglaRuota(r.Ruota), r);
                // Texts, colours and ColonneRicapitolo share the index c, so a column added to one
                // must be added to all three.
                const std::uint32_t colori[] = {ColoreRuota,    ui::vbBlack,      r.Segnalati.Colore,
                                                r.Somma.Colore, r.Ritardo.Colore, r.Scompenso.Colore};
                for (std::size_t c = 0; c < testi.size(); ++c) {
                    p.Font.Bold = c == 1;
                    p.ForeColor = colori[c];
                    p.Tab(ColonneRicapitolo[c]);
                    p.PrintInline(testi[c]);
                }
                p.Font.Bold = false;
                p.ForeColor = ui::vbBlack;
                // PrintInline leaves the line open from cell to cell; this ends it before the row
                // is counted.
                p.Print();
                contate.DopoRiga(i + 1 < righe.size());
            }
        }
    });
}

void frmRicapitoloTabulati::cmdPrintToFile_Click() {
    const auto righe = Righe();
    const TestataRiepilogo t = ui::form<frmRiepilogoPR>().Testata();
    std::vector<std::vector<std::string>> testi;
    for (const auto& r : righe) testi.push_back(TestiRicapitolo(metodi::SiglaRuota(r.Ruota), r));
    // Emptiness is passed on as the first argument rather than returned on, so the report lines
    // are built either way.
    common::SalvaRigheInCalce(righe.empty(), "Ricapitolo tabulati Previsionistica razionale",
                              RigheRapportoRicapitolo(titolo_, t, TipoDelTag(Tag()), testi), ui::vbYesNoCancel);
}

} // namespace rational::segnali
