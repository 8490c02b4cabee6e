#include "bets/wagers/frmVerifica10eLotto.h"

#include "bets/wagers/GiocateLette.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/modCalcoloCombinazioni.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/VerificaVincite10eLotto.h"
#include "common/Calcola10eLotto.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace bets {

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
        common::ScriviIni("Quintara11", "Settings", "File_Bollette10eLotto", FileGiocate);
        common::SalvaPosizioneForm(*this);
    };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdCambioData.On(&ui::CommandButton::Click, [this](int i) {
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
    cmdStampaTabulato.SetEnabled(false);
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
    IndiceEstrazione = c.NumeroEstrazioni;
    MostraEstrazione();
}

void frmVerifica10eLotto::MostraEstrazione() {
    const common::Context& c = common::ctx();
    if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
    const auto& r = c.Estrazioni.Leggi(IndiceEstrazione);
    lblEstrazione.SetCaption(TestoEstrazione(r.NumeroAnno, std::string_view(r.Data, 8)));
}

void frmVerifica10eLotto::CaricaElenco() {
    Elenco10eLotto e = ElencoGiocate10eLotto(FileGiocate);
    if (e.Risultato != 2) lblNomeArchivio.SetCaption(NomeArchivio(FileGiocate));
    righeElenco_ = std::move(e.Righe);
    if (e.Risultato == 1) LeggiRecords();
}

void frmVerifica10eLotto::LeggiRecords() {
    for (const auto& riga : righeElenco_) ListView1.Add(riga[0], {riga[1], riga[2]});
    cmdStampaTabulato.SetEnabled(true);
}

void frmVerifica10eLotto::cmdApri_Click() {
    const std::string scelto = ScegliArchivioGiocate("File giocate 10eLotto (*.gi1)|*.gi1");
    if (scelto.empty()) return;
    FileGiocate = scelto;
    ListView1.Clear();
    CaricaElenco();
    ListView2.Clear();
    common::ScriviIni("Quintara11", "Settings", "File_Verifica10eLotto", FileGiocate);
}

void frmVerifica10eLotto::cmdVerifica_Click() {
    common::Context& c = common::ctx();
    // An empty bet file clears what an earlier check showed; a refused one is not checked.
    const Elenco10eLotto elenco = ElencoGiocate10eLotto(FileGiocate, false);
    ListView2.Clear();
    cmdStampaVincite.SetEnabled(false);
    if (elenco.Giocate.empty() || IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
    if (common::Calcola10eLotto(IndiceEstrazione) < 0) return;
    for (const auto& r : VerificaGiocate10eLotto(elenco.Giocate, c.Numeri10eLotto))
        ListView2.Add(std::to_string(r.Giocata),
                      {r.Punti, r.Vincita == Importo() ? "-" : FormattaImporto(r.Vincita.Euro(), false)});
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

void frmVerifica10eLotto::cmdStampaTabulato_Click() {
    if (ListView1.Count() == 0) return;
    StampaTabulato(
        ListView1.Count(),
        [this](int i) {
            const ui::ListItem& it = ListView1.Item(i);
            return RigaColonne(
                {{2, vb::ADestra(vb::Format(vb::Val(it.Text()), "####0"), 5)}, {11, it.SubItem(1)}, {41, it.SubItem(2)}});
        },
        [this](int pagina) {
            return std::vector<std::string>{
                "", TitoloTabulato(lblNomeArchivio.Caption()), "",
                RigaColonne({{3, lblTotaleGiocate.Caption()}, {80, "Pag. " + vb::Str(pagina)}}), "",
                RigaColonne({{5, " N.   Numeri                         Importo"}}), ""};
        },
        Caption(), false);
}

void frmVerifica10eLotto::cmdStampaVincite_Click() {
    if (ListView2.Count() == 0) return;
    StampaTabulato(
        ListView2.Count(),
        [this](int i) {
            const ui::ListItem& it = ListView2.Item(i);
            return RigaColonne(
                {{2, vb::ADestra(vb::Format(vb::Val(it.Text()), "####0"), 5)}, {12, it.SubItem(1)}, {21, it.SubItem(2)}});
        },
        [this](int) {
            return std::vector<std::string>{"", TitoloTabulato(lblNomeArchivio.Caption()), "",
                                            RigaEstrazioneVerificata(lblEstrazione.Caption()), "",
                                            RigaColonne({{5, " N.   Vincita    Importo Vincita"}}), ""};
        },
        Caption(), false);
}

} // namespace bets
