/*
 * Runs the 9 - 18 - 27 search for either game and keeps its result for the outputs. A calculation
 * turns the typed date into a draw number, takes the wheels from the derived window, empties the
 * stored result, runs the search through common::Esegui and then fills the grid. The rows, their
 * date and their wheels are stored together, and the printout and the text report work from them
 * rather than from the input boxes. DateGioco directs each date lookup to the archive of the game
 * its Super flag selects.
 */
#include "rational/probtables/FinestraRicerca9_18_27.h"

#include "common/CarattereStampa.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/probtables/StampaRicerca9_18_27.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::probtables {

// On a refused date estrazione keeps the caller's value, so callers must test the result before
// using it.
bool DateGioco::Cerca(const std::string& testo, std::int32_t& estrazione) const {
    const auto r = Super ? common::CercaEstrazioneSuperEnalotto(testo, false) : common::CercaEstrazione(testo, false);
    if (r.ErroreData) return false;
    estrazione = r.EstrazioneTrovata;
    return true;
}

std::int32_t DateGioco::Ultima() const {
    const auto& c = common::ctx();
    return Super ? c.SuperEnalotto.Conta() : c.Estrazioni.Conta();
}

std::string DateGioco::Data(std::int32_t e) const {
    const auto& c = common::ctx();
    const auto& d = Super ? c.SuperEnalotto.Leggi(e).Data : c.Estrazioni.Leggi(e).Data;
    // The record holds the date as eight characters without separators: 04011947 becomes
    // 04/01/1947.
    return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
}

FinestraRicerca9_18_27::FinestraRicerca9_18_27(const char* nome, bool super) : ui::Form(nome), Super(super) {
    SetCaption("Quintara - Ricerca decine alla +1 per 9 - 18 - 27 volte");
    SetClientSize(17316, 8484);
    txtDataFine.MaxLength = 10;
    cboDecineCadenze.Style = 2;
    cboDecineCadenze.AddItem("Decine");
    cboDecineCadenze.AddItem("Cadenze");
    cboMinimo.Style = 2;
    for (char c = '0'; c <= '9'; ++c) cboMinimo.AddItem(std::string(1, c));
    for (char c = 'A'; c <= 'Z'; ++c) cboMinimo.AddItem(std::string(1, c));
    ui::Font courier;
    courier.Name = "Courier New";
    courier.Size = 9;
    ListView1.SetFont(courier);
    // These columns serve only until the first calculation, when ImpostaColonne clears them and
    // builds those of the chosen layout.
    if (super) {
        for (int i = 0; i <= 8; ++i) {
            ListView1.AddColumn(" ", 400);
            ListView1.AddColumn("Decina " + std::to_string(i), 1150);
        }
        ListView1.AddColumn(" ", 400);
        ListView1.AddColumn(" ", 1150);
    } else {
        for (int i = 0; i <= 8; ++i) ListView1.AddColumn("Decina " + std::to_string(i), 1150);
    }

    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { cmdDataPrec_Click(); };
    cmdDataSucc.Click = [this] { cmdDataSucc_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void FinestraRicerca9_18_27::CaricaComuni() {
    // The list starts at "0", so index 9 is the entry "9".
    cboMinimo.SetListIndex(9);
    cboDecineCadenze.SetListIndex(0);
}

// An index other than 1 counts as Decine, even -1 with nothing selected; cmdCalcola_Click turns
// away indexes outside 0 and 1 before it calls this.
Disposizione FinestraRicerca9_18_27::Classi() const {
    return cboDecineCadenze.ListIndex() == 1 ? Disposizione::Cadenze : Disposizione::Decine;
}

void FinestraRicerca9_18_27::ImpostaColonne(Disposizione d) {
    ListView1.ClearColumns();
    const auto titoli = TitoliColonne(d);
    for (std::size_t i = 0; i < titoli.size(); ++i)
        ListView1.AddColumn(titoli[i], i % 2 == 0 ? 400 : d == Disposizione::Decine ? 1150 : 1225);
}

void FinestraRicerca9_18_27::cmdCalcola_Click() {
    // A click during a run is ignored, so two runs cannot fill the same grid and counts.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const DateGioco date{Super};
    std::int32_t fine = 0;
    // A refused date, or no wheel chosen below, returns before anything is cleared: the rows
    // listed earlier stay, with their own date and wheels.
    if (!date.Cerca(txtDataFine.Text(), fine)) return;
    EstrazioneFine = fine;
    txtDataFine.SetText(date.Data(fine));
    std::vector<int> ruote;
    if (!LeggiRuote(ruote)) return;

    // Everything the search reads is taken now, as values: the inputs stay off while it runs.
    ListView1.Clear();
    RigheMostrate.clear();
    // An empty date marks that no result is held. RuoteCalcolate needs no clearing, because
    // Intestazione reads it only when this date is set.
    DataCalcolata.clear();
    // The list position is the value itself: "7" gives 7, "A" gives 10, and no selection (-1)
    // becomes 0.
    const int minimo = std::max(0, cboMinimo.ListIndex());
    const int indice = cboDecineCadenze.ListIndex();
    if (indice < 0 || indice > 1) return;
    const Disposizione d = Classi();
    ImpostaColonne(d);
    TabellaConteggi = {};
    ParametriRicerca9_18_27 p;
    p.Periodo = common::PeriodoEstrazioni(Super, 1, fine);
    p.Classi = d;
    p.Ruote = ruote;

    const Fonte9_18_27 fonte(Super ? seguito::ArchivioSuperEnalotto() : seguito::ArchivioLotto());
    common::OpzioniEsecuzione o;
    o.Restano = UsabiliInRicerca();
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CercaSeguiti9_18_27(fonte, p, [&] { return e.Stop(); });
    });
    // A run that did not start or was stopped stores nothing, so the grid stays empty and the
    // printout is refused.
    if (!esito.Avviata || esito.Fermata) return;
    // The counts are kept whole; the minimum is applied only when the grid rows are built from
    // them.
    TabellaConteggi = esito.Righe;
    RigheMostrate = RigheGriglia(TabellaConteggi, d, minimo);
    DataCalcolata = date.Data(fine);
    RuoteCalcolate = DescrizioneRuote();
    for (const RigaGriglia& r : RigheMostrate) ListView1.Add(r.Testo, r.Celle);
    // Called last, so that the derived window finds the counts, rows, date and wheels of this
    // search already in place.
    DopoCalcolo();
}

// The step starts from the draw the text resolves to, not from the text itself. Going back from
// draw 20 shows draw 19, and from 19 the box is left as it is; going forward stops in the same way
// at the last draw.
void DateGioco::Passo(ui::TextBox& data, int verso) const {
    std::int32_t e = 0;
    if (!Cerca(data.Text(), e)) return;
    if (verso < 0 ? e < 20 : e >= Ultima()) return;
    data.SetText(Data(e + verso));
}

void FinestraRicerca9_18_27::cmdDataPrec_Click() { DateGioco{Super}.Passo(txtDataFine, -1); }
void FinestraRicerca9_18_27::cmdDataSucc_Click() { DateGioco{Super}.Passo(txtDataFine, 1); }

std::string FinestraRicerca9_18_27::Intestazione() {
    // The wheels and date of the search listed head its rows.
    if (!DataCalcolata.empty()) return IntestazioneRicerca9_18_27(RuoteCalcolate, DataCalcolata);
    return IntestazioneRicerca9_18_27(DescrizioneRuote(), txtDataFine.Text());
}

void FinestraRicerca9_18_27::cmdStampa_Click() {
    // Before a search (or after one refused) there are no rows to print.
    if (common::RifiutaStampaVuota(RigheMostrate.empty())) return;
    const std::string h = Intestazione();
    CaratterePagina font;
    const ui::Font impostato = common::CarattereStampa();
    font.Nome = impostato.Name;
    font.Dimensione = impostato.Size;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaRicerca9_18_27(p, copie, font, h, RigheMostrate); });
}

void FinestraRicerca9_18_27::cmdPrintToFile_Click() {
    const std::string h = Intestazione();
    const std::string file =
        common::ChiediFileRapporto(RigheMostrate.empty(), NomeRapportoRicerca9_18_27(DataCalcolata));
    // An empty name means there is no file to write.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoRicerca9_18_27(h, RigheMostrate));
}

} // namespace rational::probtables
