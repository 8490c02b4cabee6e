/*
 * Works in two stages: detection fills a combo box with the isotopies of one draw, then the
 * calculation reads its parameters back out of the chosen entry's text and counts over a period.
 * Results go to three lists, whose rows are also kept in mostrate1_ to mostrate3_ for the
 * printout. The print button carries the state between the stages: changing a date, the draw or
 * the isotopy turns it off, and a completed run turns it on.
 */
#include "forecast/isotopy/frmIsotopiaInDistanza2.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "forecast/isotopy/FinestreAurelan.h"
#include "forecast/isotopy/frmHelp.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace forecast::isotopy {

frmIsotopiaInDistanza2::frmIsotopiaInDistanza2() : ui::Form(FormName) {
    SetCaption("Aurelan Vostrel - Isotopia ambo in distanza interna");
    SetClientSize(12240, 6720);
    BloccaCaselle({&txtDataRilevazione, &txtDataInizio, &txtDataFine, &txtNumeroEstrazioni});
    txtDataRilevazione.MaxLength = 10;
    txtNumeroEstrazioni.MaxLength = 2;
    cboIsotopie.Style = 2;
    PreparaListaAurelan(ListView1, {{"Ambata", 1300}, {"Sortite", 1100}, {" %", 1000}});
    PreparaListaAurelan(ListView2, {{"Ambata", 1300}, {"Sortite", 1100}, {" %", 1000}});
    PreparaListaAurelan(ListView3, {{"Ambo", 1900}, {"Sortite", 1600}});
    cmdCalcola.SetToolTipText("Calcola");
    cmdHelp.SetToolTipText("Aiuto");
    // There is nothing to print until a run completes, and cmdStampa_Click itself makes no check
    // for empty lists.
    cmdStampa.SetEnabled(false);

    FormLoad = [this] {
        // Comes before the copy below, so the detection date takes the end date that this call
        // leaves in txtDataFine.
        CaricaFinestraAurelan(*this);
        txtDataRilevazione.SetText(txtDataFine.Text());
    };
    // Each activation puts the detection date back to the end of the period, so a date reached
    // with the < and > buttons lasts until the window is next activated.
    Activate = [this] { txtDataRilevazione.SetText(txtDataFine.Text()); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    txtDataInizio.Click = AvvisoPannelloDati;
    txtDataFine.Click = AvvisoPannelloDati;
    // cmdCalcola_Click writes both date boxes before it counts and enables printing only after, so
    // a Change raised by those writes doesn't leave the button off.
    txtDataInizio.Change = [this] { cmdStampa.SetEnabled(false); };
    txtDataFine.Change = [this] { cmdStampa.SetEnabled(false); };
    cmdMeno.Click = [this] {
        if (CambiaColpi(txtNumeroEstrazioni, -1)) cmdStampa.SetEnabled(false);
    };
    cmdPiu.Click = [this] {
        if (CambiaColpi(txtNumeroEstrazioni, 1)) cmdStampa.SetEnabled(false);
    };
    cmdHelp.Click = [] { MostraAiuto("[32]"); };
    cboIsotopie.Click = [this] {
        const std::string t = cboIsotopie.Text();
        // rfind with position 0 can match only at the start, so this tests a prefix. Entries that
        // begin otherwise, or have fewer than 29 characters, leave the results and the print
        // button alone.
        if (t.size() < 29 || t.rfind("Isotopia", 0) != 0) return;
        cmdStampa.SetEnabled(false);
        ListView1.Clear();
        ListView2.Clear();
        ListView3.Clear();
        MostraCasi("");
    };
    cmdRileva.Click = [this] { cmdRileva_Click(); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(1); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmIsotopiaInDistanza2::cmdRileva_Click() {
    // Emptied before the date is checked, so a rejected date doesn't leave the entries of an
    // earlier draw to choose from.
    cboIsotopie.Clear();
    lblNumeroIsotopie.SetCaption("");
    const auto r = common::CercaEstrazione(txtDataRilevazione.Text(), false);
    if (r.ErroreData) return;
    const auto voci = RilevaIsotopieDistanza(common::ctx().Estrazioni[r.EstrazioneTrovata]);
    for (const std::string& v : voci) cboIsotopie.AddItem(v);
    // Needs at least one entry, because front() on an empty vector is undefined. With three
    // isotopies the label reads "(3)"; a first entry without the prefix is selected with no count,
    // and cmdCalcola_Click turns it down.
    if (voci.front().rfind("Isotopia", 0) == 0) {
        cboIsotopie.SetText(voci.front());
        lblNumeroIsotopie.SetCaption("(" + std::to_string(voci.size()) + ")");
    } else {
        cboIsotopie.SetListIndex(0);
    }
}

void frmIsotopiaInDistanza2::Sposta(int passo) {
    const std::int32_t n = EstrazioneAccanto(txtDataRilevazione.Text(), passo);
    // Zero means there is no draw to move to, and nothing in the window changes. Otherwise the
    // entries are cleared, since they belong to the draw being left, and Rileva has to be pressed
    // again.
    if (n == 0) return;
    cboIsotopie.Clear();
    cmdStampa.SetEnabled(false);
    txtDataRilevazione.SetText(common::DataEstrazione(n));
    lblNumeroIsotopie.SetCaption("");
}

void frmIsotopiaInDistanza2::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    const std::string voce = cboIsotopie.Text();
    if (voce.rfind("Isotopia", 0) != 0) {
        ui::MsgBox("Prima è necessario rilevare l'isotopia", ui::vbOKOnly);
        return;
    }
    const auto inizio = common::CercaEstrazione(txtDataInizio.Text(), false);
    if (inizio.ErroreData) return;
    // The box takes the date of the draw actually found, so the dates on screen and in the
    // printout are those of the period counted.
    txtDataInizio.SetText(common::DataEstrazione(inizio.EstrazioneTrovata));
    const auto fine = common::CercaEstrazione(txtDataFine.Text(), true);
    if (fine.ErroreData) return;
    txtDataFine.SetText(common::DataEstrazione(fine.EstrazioneTrovata));
    if (fine.EstrazioneTrovata < inizio.EstrazioneTrovata) {
        AvvisoFineMinoreInizio();
        return;
    }
    // The entry's text is all that carries the chosen isotopy from detection to here, so the
    // wording made by RilevaIsotopieDistanza and the parsing in LeggiVoceIsotopia have to change
    // together.
    ParametriIsotopiaDistanza p = LeggiVoceIsotopia(voce);
    p.Periodo = common::PeriodoEstrazioni(inizio.EstrazioneTrovata, fine.EstrazioneTrovata);
    // Holds the count to 1 through 18: 0 becomes 1 and 25 becomes 18.
    p.Colpi = std::clamp(vb::ValTroncato(txtNumeroEstrazioni.Text(), vb::LimiteLng), 1, 18);
    // Clearing is done inside the body handed to Esegui, so if the run is turned down without
    // calling it, the earlier lists and cases line stay in place.
    const auto esito = common::Esegui(*this, {.Esc = true, .Barra = &ProgressBar1}, [&](common::Esecuzione& e) {
        // The lists and the cases line stay empty while the cases are counted.
        ListView1.Clear();
        ListView2.Clear();
        ListView3.Clear();
        // Draws 100 to 150 give a maximum of 50. A period of a single draw gives 0, and the bar
        // then keeps the maximum it had.
        if (p.Periodo.Fine - p.Periodo.Inizio > 0) ProgressBar1.SetMax(p.Periodo.Fine - p.Periodo.Inizio);
        MostraCasi("");
        return CalcolaIsotopiaDistanza(
            common::ctx().Estrazioni.Tutti(), p, [&e](std::int32_t fatte) { e.Progresso(fatte); },
            [&e] { return e.Stop(); });
    });
    if (!esito.Avviata) return;
    // A stopped count shows nothing new and leaves nothing to print.
    if (esito.Fermata) {
        ProgressBar1.SetValue(0);
        cmdStampa.SetEnabled(false);
        return;
    }
    const SortiteIsotopia& s = esito.Righe;
    MostraCasi(TestoCasiDistanza(voce, s.Casi));
    cmdStampa.SetEnabled(true);
    ProgressBar1.SetValue(ProgressBar1.Max());
    // Each call gets the list together with its mostrate member, which RigheLista later reads for
    // printing; filling a list any other way would part the two.
    RiempiLista(ListView1, mostrate1_, NumeriFrequenti(s, 1));
    RiempiLista(ListView2, mostrate2_, NumeriStessaDistanza(s, p.Distanza));
    RiempiLista(ListView3, mostrate3_, AmbiFrequenti(s, false));
}

void frmIsotopiaInDistanza2::cmdStampa_Click() {
    // The dates and the count come from the boxes at printing time. This relies on the handlers
    // that switch printing off when one of them changes.
    const std::vector<std::string> centrate{casi_, "Ricerca n. seguenti dal " + txtDataInizio.Text() + " al " +
                                                       txtDataFine.Text() + " nei " + txtNumeroEstrazioni.Text() +
                                                       " colpi successivi"};
    // The order is that of the printed columns and not of the screen: ListView3 comes second. The
    // first two numbers of each cell below are list and column, so {1, 0, ...} is the "Ambo"
    // column of ListView3.
    const std::vector<std::vector<Riga>> liste{RigheLista(ListView1, mostrate1_), RigheLista(ListView3, mostrate3_),
                                               RigheLista(ListView2, mostrate2_)};
    // The lambda captures locals by reference, so it must not be kept beyond this function.
    StampaCopie([&] {
        DocumentoStampa d =
            TestataAurelan("Aurelan Vostrel - Isotopie ambi in distanza interna - " + common::DataOraTitolo(), centrate);
        TabellaAurelan(d, 3,
                       {"*-----------------------*---------------------*---------------------------*",
                        "| Numeri più frequenti  | Ambi più frequenti  | N. più freq. stessa dist. |",
                        "*-----------------------*---------------------*---------------------------*",
                        "  Num.   Sortite    %       Ambo    Sortite      Num.   Sortite     %      "},
                       liste,
                       {{0, 0, 6, 2}, {0, 1, 14, 3}, {0, 2, 21, 3}, {1, 0, 31, 2}, {1, 1, 41, 3}, {2, 0, 53, 2},
                        {2, 1, 61, 3}, {2, 2, 69, 3}});
        return d;
    });
}

} // namespace forecast::isotopy
