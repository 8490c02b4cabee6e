/*
 * Checks a file of 10eLotto bets against a chosen draw and prints the bets or the wins.
 * FileGiocate and IndiceEstrazione are the state the steps share: CaricaElenco fills the bet list
 * from the file, MostraEstrazione describes the draw, and cmdVerifica_Click reads both to fill the
 * list of wins. Changing the draw repeats the check at once, while opening a file clears the old
 * wins and waits for the button. Both prints take their rows from the lists on screen, not from
 * the file.
 */
#include "bets/frmVerifica10eLotto.h"

#include "bets/GiocateLette.h"
#include "bets/VerificaComune.h"
#include "bets/VerificaVincite10eLotto.h"
#include "common/Calcola10eLotto.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace bets {

// Sets up the columns and connects the events; reading settings, bets and draws waits for
// Form_Load.
frmVerifica10eLotto::frmVerifica10eLotto() : ui::Form(FormName) {
    SetCaption("Verifica vincite 10eLotto");
    SetClientSize(8400, 8040);
    ListView1.AddColumn("N.", 706);
    ListView1.AddColumn("Numeri", 4586);
    ListView1.AddColumn("Importo", 1499);
    ListView2.AddColumn("N.", 1147);
    ListView2.AddColumn("Punti", 2646);
    ListView2.AddColumn("Vincita", 2646);
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetCaption(CaptionCambioData[i]);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        // Saves the path under the key that Form_Load reads, so the next opening starts from the
        // file in use now.
        common::ScriviIni("Quintara11", "Settings", "File_Bollette10eLotto", FileGiocate);
        common::SalvaPosizioneForm(*this);
    };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdCambioData.On(&ui::CommandButton::Click, [this](int i) {
        // The index must change before the next two calls, which both read it. Running them
        // together keeps the draw's caption in step with the wins listed, and the printed wins
        // rely on that caption.
        IndiceEstrazione = IndiceCambioData(i, IndiceEstrazione, common::ctx().NumeroEstrazioni);
        MostraEstrazione();
        cmdVerifica_Click();
    });
    cmdVerifica.Click = [this] { cmdVerifica_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdStampaVincite.Click = [this] { cmdStampaVincite_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(17040); };
}

void frmVerifica10eLotto::Form_Load() {
    common::Context& c = common::ctx();
    // Must come before CaricaElenco, which enables the button again through LeggiRecords when the
    // file holds bets.
    cmdStampaTabulato.SetEnabled(false);
    // Without a saved path the window falls back on Default.gi1 in the Giocate folder.
    FileGiocate = common::LeggiIni("Quintara11", "Settings", "File_Bollette10eLotto",
                                   common::PercorsoFile("\\Giocate\\Default.gi1").string());
    CaricaElenco();
    c.FormCorrente = this;
    common::ImpostaColoriForm(*this);
    common::PosizionaForm(*this, c.PosizioneCentrata);
    cmdVerifica.SetToolTipText("Avvia la verifica delle eventuali vincite");
    ListView1.SetToolTipText("Lista delle giocate in archivio");
    ListView2.SetToolTipText("Lista delle vincite conseguite");
    lblNomeArchivio.SetToolTipText("Nome archivio");
    lblTotaleGiocate.SetToolTipText("Spesa totale sostenuta");
    cmdApri.SetToolTipText("Apre un archivio esistente");
    cmdStampaTabulato.SetToolTipText("Stampa l'elenco delle giocate presenti nell'archivio in uso");
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetToolTipText(TooltipCambioData[i]);
    // Starts from the latest draw without checking it; with no draws stored the index is 0 and
    // MostraEstrazione leaves the caption alone.
    IndiceEstrazione = c.NumeroEstrazioni;
    MostraEstrazione();
}

void frmVerifica10eLotto::MostraEstrazione() {
    const common::Context& c = common::ctx();
    if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
    const auto& r = c.Estrazioni.Leggi(IndiceEstrazione);
    // The length is given explicitly, so the eight date characters need no terminator after them.
    lblEstrazione.SetCaption(TestoEstrazione(r.NumeroAnno, std::string_view(r.Data, 8)));
}

// An empty or newly created file still shows its name; a refused one leaves the label as it was.
// Rows are added only for result 1.
void frmVerifica10eLotto::CaricaElenco() {
    const ArchivioGiocate a = ApriArchivioGiocate(FileGiocate, LunghezzaGiocata10eLotto);
    if (a.Risultato != 2) lblNomeArchivio.SetCaption(NomeArchivio(FileGiocate));
    bytesGiocate_ = a.Bytes;
    if (a.Risultato == 1) LeggiRecords();
}

// Adds to the list without clearing it, so a caller that reloads must clear it first. The row
// number counts from 1, as in the results of the check.
void frmVerifica10eLotto::LeggiRecords() {
    const auto giocate = Giocate10eLotto(bytesGiocate_);
    for (std::size_t r = 0; r < giocate.size(); ++r)
        ListView1.Add(std::to_string(r + 1), {TestoNumeri(giocate[r].Numeri), giocate[r].Importo});
    cmdStampaTabulato.SetEnabled(true);
}

void frmVerifica10eLotto::cmdApri_Click() {
    ui::FileDialogRequest r;
    r.DialogTitle = "Apri file";
    r.Filter = "File giocate 10eLotto (*.gi1)|*.gi1";
    r.InitDir = common::PercorsoFile("\\Giocate").string();
    const std::string scelto = ui::app().platform().ShowOpen(r);
    // A cancelled dialog gives an empty name, and the current file, lists and settings stay as
    // they are.
    if (scelto.empty()) return;
    FileGiocate = scelto;
    // Cleared before loading, or the new bets would follow the old ones.
    ListView1.Clear();
    CaricaElenco();
    // The wins shown belonged to the previous file.
    ListView2.Clear();
    common::ScriviIni("Quintara11", "Settings", "File_Verifica10eLotto", FileGiocate);
}

// Reads the bet file again instead of using bytesGiocate_, so bets saved since the list was loaded
// are checked too. Here an unreadable file or one with a broken record is treated as empty,
// without a message.
void frmVerifica10eLotto::cmdVerifica_Click() {
    common::Context& c = common::ctx();
    std::string bytes;
    if (!common::LeggiFileIntero(FileGiocate, bytes) || bytes.size() % LunghezzaGiocata10eLotto != 0) bytes.clear();
    // An empty bet file clears what an earlier check showed.
    ListView2.Clear();
    // Disabled before the early returns, so a check that stops halfway leaves no print button for
    // an empty list.
    cmdStampaVincite.SetEnabled(false);
    if (bytes.empty() || IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
    // Runs before the draw's Numeri10eLotto are read below; a negative answer ends the check with
    // no wins listed.
    if (common::Calcola10eLotto(IndiceEstrazione) < 0) return;
    // A winning bet whose stake could not be read comes out with the default amount and is shown
    // as "-".
    for (const auto& r : VerificaGiocate10eLotto(Giocate10eLotto(bytes), c.Numeri10eLotto))
        ListView2.Add(std::to_string(r.Giocata),
                      {r.Punti, r.Vincita == Importo() ? "-" : FormattaImporto(r.Vincita.Euro(), false)});
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

// StampaElenco calls the first function at the top of each page and the second for each row. It
// has already dropped the job when a failure arrives here.
void frmVerifica10eLotto::cmdStampaTabulato_Click() {
    try {
        StampaElenco(
            ListView1.Count(),
            [this](ui::Printer& p, int pagina) {
                // Bold covers the header alone and is switched off at its end; otherwise the rows
                // after it would be bold too.
                p.Font.Bold = true;
                p.Print();
                const std::string titolo = "Quintara by Verdane - Archivio bollette: " + lblNomeArchivio.Caption();
                Colonna(p, ColonnaCentrata(titolo), titolo);
                p.Print();
                p.Print();
                Colonna(p, 3, lblTotaleGiocate.Caption());
                Colonna(p, 80, "Pag. " + vb::Str(pagina));
                p.Print();
                p.Print();
                Colonna(p, 5, " N.   Numeri                         Importo");
                p.Print();
                p.Print();
                p.Font.Bold = false;
            },
            [this](ui::Printer& p, int i) {
                const ui::ListItem& it = ListView1.Item(i);
                // The number is right-aligned in five places from column 2. Ten two-place numbers
                // take 29 characters from column 11 to 39, which leaves column 40 blank before the
                // amount at 41.
                Colonna(p, 2, Destra(vb::Format(vb::Val(it.Text()), "####0"), 5));
                Colonna(p, 11, it.SubItem(1));
                Colonna(p, 41, it.SubItem(2));
                p.Print();
            });
    } catch (...) {
        // A printing failure ends the print without a message.
    }
}

// Prints in the same way as the bet list, but names the draw checked in place of the page number.
// Failures end quietly here as well.
void frmVerifica10eLotto::cmdStampaVincite_Click() {
    try {
        StampaElenco(
            ListView2.Count(),
            [this](ui::Printer& p, int) {
                p.Font.Bold = true;
                p.Print();
                const std::string titolo = "Quintara by Verdane - Archivio bollette: " + lblNomeArchivio.Caption();
                Colonna(p, ColonnaCentrata(titolo), titolo);
                p.Print();
                p.Print();
                // Taken from the caption on screen, which cmdCambioData renews just before each
                // new check.
                const std::string estrazione = "Estrazione verificata : " + lblEstrazione.Caption();
                Colonna(p, ColonnaCentrata(estrazione), estrazione);
                p.Print();
                p.Print();
                Colonna(p, 5, " N.   Vincita    Importo Vincita");
                p.Print();
                p.Print();
                p.Font.Bold = false;
            },
            [this](ui::Printer& p, int i) {
                // Rows count from 1, as StampaElenco passes them. The longest description,
                // "Cinque", fills columns 12 to 17 and stays clear of the win at 21.
                const ui::ListItem& it = ListView2.Item(i);
                Colonna(p, 2, Destra(vb::Format(vb::Val(it.Text()), "####0"), 5));
                Colonna(p, 12, it.SubItem(1));
                Colonna(p, 21, it.SubItem(2));
                p.Print();
            });
    } catch (...) {
    }
}

} // namespace bets
