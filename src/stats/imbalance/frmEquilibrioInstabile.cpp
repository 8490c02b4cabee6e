/*
 * Drives the window that looks for groups of two or three numbers in balance over consecutive
 * cycles of draws. One search covers a given number of cycles back from the end date, the other
 * the whole cycles that fit between two dates. Both read the boxes first, turn the dates into draw
 * indexes, check the wheels, and only then count and search inside common::Esegui. The list and
 * the information lines are rebuilt after a run that was neither refused nor stopped. The group
 * size is held both in Quanti and in the tag of fraQuanti, which have to agree.
 */
#include "stats/imbalance/frmEquilibrioInstabile.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "stats/imbalance/MetodiNumeri.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

std::string MassimoRilevato(int cicli) {
    return "Max " + vb::Quanti(cicli, "ciclo consecutivo rilevato", "cicli consecutivi rilevati");
}

} // namespace

frmEquilibrioInstabile::frmEquilibrioInstabile()
    : FinestraMetodoNumeri(FormName, MetodoLista::Equilibrio, vb::DateSerial(1947, 1, 4)) {
    SetCaption("Quintara - Equilibrio instabile");
    // Quanti, the tag and the chosen option all start at two numbers. They are set by hand here
    // because the options' click handlers are attached only further down.
    Quanti = 2;
    fraQuanti.SetTag("2");
    optQuantiNumeri[0].SetValue(true);
    PreparaBox(txtMinCicli, "3", 2);
    PreparaBox(txtRitardoMin, "18", 2);
    PreparaBox(txtMaxRisultati, "30", 3);
    PreparaBox(txtCicli, "10", 2);
    PreparaBox(txtEstrazioniPerCiclo, "18", 3);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdUltima.SetToolTipText("+1 Estrazione");
    for (int p = 1; p <= 5; ++p) chkPosizione[p].Click = [this] { chkPosizione_Click(); };

    FormLoad = [this] { CaricaFinestra(); };
    for (int i = 0; i <= 1; ++i) optQuantiNumeri[i].Click = [this, i] { optQuantiNumeri_Click(i); };
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStorici.Click = [this] { cmdStorici_Click(); };
    cmdPrecedente.Click = [this] { PassoEstrazione(DTPickerA, -1, ListView); };
    cmdSuccessiva.Click = [this] { PassoEstrazione(DTPickerA, +1, ListView); };
    cmdUltima.Click = [this] { PassoEstrazione(DTPickerA, 0, ListView); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6030); };
    // The list is emptied through this callback, since its rows hold only for the end date they
    // were worked out for.
    dataFine_.Collega(DTPickerA, [this] { SvuotaLista(); });
}

void frmEquilibrioInstabile::optQuantiNumeri_Click(int i) {
    Quanti = i == 1 ? 3 : 2;
    // LeggiScelte reads the group size from this tag, so it has to change together with Quanti.
    // The recount comes last because it must see the new size.
    fraQuanti.SetTag(std::to_string(Quanti));
    ContaSelezionati();
}

void frmEquilibrioInstabile::chkPosDet_Click() { common::AbilitaPosizioniDeterminate(*this); }

void frmEquilibrioInstabile::chkPosizione_Click() {
    // A cycle long enough for each number to come out once on average.
    int quante = 0;
    for (int p = 1; p <= 5; ++p) quante += chkPosizione[p].Value() == ui::vbChecked ? 1 : 0;
    // The division drops the remainder: five positions give 18 draws, four give 22, one gives 90.
    // With no position ticked the box keeps its text, which also avoids dividing by zero.
    if (quante > 0) txtEstrazioniPerCiclo.SetText(std::to_string(90 / quante));
}

// Fills p from the boxes and stops at the first one refused, so after false p is only partly
// filled and must not be used. With storico set, the number of cycles, the minimum delay and the
// maximum of results are left out: cmdStorici_Click works the cycles out from the dates, reads the
// maximum itself and does without the delay.
bool frmEquilibrioInstabile::LeggiParametri(ParametriEquilibrio& p, bool storico) {
    // No single box is at fault here, so nullptr is passed in place of one.
    if (FormazioniContate == 0) {
        RifiutaMetodo("Quantitativo di numeri selezionati insufficiente", nullptr);
        return false;
    }
    if (!storico) {
        p.Cicli = NumeroMetodo(txtCicli.Text());
        if (p.Cicli < 1) {
            RifiutaMetodo("Inserire il numero di cicli da considerare!", &txtCicli);
            return false;
        }
    }
    p.EstrazioniPerCiclo = NumeroMetodo(txtEstrazioniPerCiclo.Text());
    // This value is later a divisor in cmdStorici_Click, so zero has to be refused here.
    if (p.EstrazioniPerCiclo < 1) {
        RifiutaMetodo("Inserire il numero di estrazioni per ciclo da considerare!", &txtEstrazioniPerCiclo);
        return false;
    }
    p.MinCicli = NumeroMetodo(txtMinCicli.Text());
    if (p.MinCicli < 1) {
        RifiutaMetodo("Il numero minimo di cicli di equilibrio deve essere almeno 1", &txtMinCicli);
        return false;
    }
    if (storico) return true;
    // The minimum delay has no lower bound of its own here, unlike the other counts; it only has
    // to pass ConteggiInteri.
    if (!common::ConteggiInteri({&txtRitardoMin})) return false;
    p.RitardoMin = NumeroMetodo(txtRitardoMin.Text());
    p.MaxRisultati = NumeroMetodo(txtMaxRisultati.Text());
    if (p.MaxRisultati < 1) {
        RifiutaMetodo("Il numero max di risultati non può essere inferiore ad 1", &txtMaxRisultati);
        return false;
    }
    return true;
}

bool frmEquilibrioInstabile::LeggiScelte(ParametriEquilibrio& p) {
    // A result of 0 ends the search, and the callers then return without adding a message.
    if (LeggiRuotePosizioni(p.Ruote, p.Posizioni) == 0) return false;
    p.Terzine = fraQuanti.Tag() == "3";
    p.Numeri = NumeriScelti(lblTabella);
    return true;
}

bool frmEquilibrioInstabile::RuoteNelPeriodo(const ParametriEquilibrio& p, std::int64_t inizio) {
    const auto& c = common::ctx();
    for (std::size_t w = 1; w <= 11; ++w) {
        // A single ticked wheel that began after the period's first draw is enough to refuse. With
        // inizio at 500, a wheel whose first draw is 500 passes and one that started at 501 does
        // not.
        if (p.Ruote[w] && c.PrimaEstrazioneRuota[w] > inizio) return false;
    }
    return true;
}

void frmEquilibrioInstabile::AvvisoRuote() {
    ui::MsgBox("Attenzione!\r\n\r\nUna o più delle ruote selezionate non ha effettuato estrazioni nel periodo "
               "indicato!\r\nLa statistica non può essere effettuata.",
               ui::vbExclamation);
}

// Adds one row: the number in column 0, the wheel's code in column 1, then the caller's cells from
// column 2. The range grassettoDa to grassettoA counts the row's columns, not the positions in
// celle as passed. The vector is taken by value because the code is inserted at its front.
void frmEquilibrioInstabile::RigaMembro(const MembroEquilibrio& m, std::vector<std::string> celle, int grassettoDa,
                                        int grassettoA) {
    celle.insert(celle.begin(), common::ctx().SigleRuote[static_cast<std::size_t>(m.Ruota)]);
    auto& voce = AggiungiRiga(std::to_string(m.Numero), celle);
    voce.SetCellStyle(0, 0xFF0000);
    for (int k = grassettoDa; k <= grassettoA; ++k) voce.SetCellStyle(k, 0x000080);
}

void frmEquilibrioInstabile::cmdCalcola_Click() {
    // A click while a search is running is ignored before anything in the window is touched.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    ParametriEquilibrio p;
    if (!LeggiParametri(p, false)) return;

    const auto trovata = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (trovata.ErroreData) return;
    p.Fine = trovata.EstrazioneTrovata;
    // The picker is moved to the date of the draw actually found. The description below reads it
    // back, so this has to come first.
    DTPickerA.SetValue(common::SerialeEstrazione(p.Fine));
    // The period counts both its ends: with Fine 1000 and 10 cycles of 18 draws it starts at 1000
    // - 180 + 1 = 821 and holds 180 draws. The product is taken in 64 bits, and a start at draw 1
    // or earlier is refused.
    const std::int64_t inizio = std::int64_t{p.Fine} - std::int64_t{p.Cicli} * p.EstrazioniPerCiclo + 1;
    if (inizio <= 1) return RifiutaMetodo("Non è possibile calcolare la statistica alla data indicata!", nullptr);

    if (!LeggiScelte(p)) return;
    const std::string descrizione = "Analisi di " + std::to_string(p.Cicli) + " cicli  di " +
                                    std::to_string(p.EstrazioniPerCiclo) + " estrazioni al " +
                                    vb::FormatData(DTPickerA.Value());
    // A search refused for its wheels still shows what it was asked.
    if (!RuoteNelPeriodo(p, inizio)) {
        MostraDescrizione(descrizione);
        return AvvisoRuote();
    }

    progressBar1.SetMax(90);
    progressBar1.SetValue(0);
    const auto archivio = c.Estrazioni.Tutti();
    const common::Filtro filtro = common::FiltroCorrente();
    // The delays, the counts and the groups are one run: a stop in any of them ends it.
    struct Analisi {
        RitardiEquilibrio Ritardi{};
        SortiteCicli Sortite;
        RisultatoEquilibrio Risultato;
    };
    const auto esito = common::Esegui(
        *this, {.Esc = true, .StopTienePrecedente = true, .Barra = &progressBar1}, corsa_, TestataOra(),
        [&](common::Esecuzione& e, const Testata&) {
            const auto stop = [&e] { return e.Stop(); };
            Analisi a;
            a.Ritardi = RitardiCronologiciEquilibrio(archivio, p.Fine, p.Ruote, p.Posizioni, filtro, stop);
            // A stopped step may leave its result incomplete, so the next one must not start from
            // it.
            if (e.Fermata()) return a;
            a.Sortite = ContaSortiteCicli(archivio, p, stop);
            if (e.Fermata()) return a;
            // The search gets the delays through a function of number and wheel, so Ritardi has to
            // be filled by then. They are indexed by number first and wheel second.
            a.Risultato = CercaEquilibrio(
                a.Sortite, p,
                [&a](int n, int w) { return a.Ritardi[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)]; },
                [&e](int n) { e.Progresso(n); }, stop);
            return a;
        });
    // A stopped search shows nothing new: the list, the lines and the description stay.
    if (!esito.Avviata || esito.Fermata) return;
    const RitardiEquilibrio& ritardi = esito.Righe.Ritardi;
    const SortiteCicli& sortite = esito.Righe.Sortite;
    const RisultatoEquilibrio& r = esito.Righe.Risultato;

    MostraDescrizione(descrizione);
    SigleRuoteScelte = SigleMetodo(p.Ruote);
    SvuotaLista();
    lstInfo.Clear();
    lstInfo.AddItem(descrizione);
    if (!c.TestoPosizioniDeterminate.empty()) lstInfo.AddItem(c.TestoPosizioniDeterminate);
    lstInfo.AddItem("Ruote " + SigleRuoteScelte);
    lstInfo.AddItem("Equilibrio minimo di " + vb::Quanti(p.MinCicli, "ciclo", "cicli"));
    lstInfo.AddItem("Rit. cron. minimo di " + vb::Quanti(p.RitardoMin, "estrazione", "estrazioni"));

    ListView.ClearColumns();
    // Rows must stay in the order they are added: sorting would tear the groups apart and gather
    // the blank separator rows.
    ListView.SetSorted(false);
    ListView.AddColumn(" N.", 700);
    for (const auto& [titolo, larghezza] : {std::pair{"Ruota", 900}, {"R. cro", 850}, {"R. cic", 850},
                                            {"Pres. ", 850}, {"Freq. ", 850}})
        ListView.AddColumn(titolo, larghezza, ui::vbCenter);
    for (int ciclo = 1; ciclo <= p.Cicli; ++ciclo)
        ListView.AddColumn(vb::Ordinale(ciclo) + " C", ciclo <= 9 ? 650 : 750, ui::vbCenter);

    for (const GruppoEquilibrio& g : r.Gruppi) {
        for (const MembroEquilibrio& m : g.Membri) {
            const auto& conte = ConteMembro(sortite, m);
            // Counts the cycles without an outing from the newest back, since conte starts with
            // the newest. Counts of 0, 0, 1, 2, 0 give an absence of 2, a presence of 2 and a
            // frequency of 3. The bound on Cicli ends the loop for a number that never came out.
            int assenza = 0;
            while (assenza < p.Cicli && conte[static_cast<std::size_t>(assenza)] == 0) ++assenza;
            int presenze = 0, frequenza = 0;
            for (std::int32_t v : conte) {
                presenze += v > 0 ? 1 : 0;
                frequenza += v;
            }
            std::vector<std::string> celle{std::to_string(ritardi[static_cast<std::size_t>(m.Numero)][static_cast<std::size_t>(m.Ruota)]),
                                           std::to_string(assenza), std::to_string(presenze), std::to_string(frequenza)};
            for (std::int32_t v : conte) celle.push_back(std::to_string(v));
            // Columns 0 to 5 are fixed and the cycles start at 6. A group of length 3 therefore
            // has columns 6 to 8 marked, its three newest cycles.
            RigaMembro(m, std::move(celle), 6, 5 + g.Lunghezza);
        }
        // A blank row parts the groups. It fills the first column and the 5 + Cicli others.
        AggiungiRiga(" ", std::vector<std::string>(static_cast<std::size_t>(5 + p.Cicli), " "));
    }
    if (r.Massimo > 0) lstInfo.AddItem(MassimoRilevato(r.Massimo));
    progressBar1.SetValue(90);
}

// Searches the past for the longest balances. It follows the same course as cmdCalcola_Click, but
// both dates are given and the number of cycles comes from the distance between them.
void frmEquilibrioInstabile::cmdStorici_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    progressBar1.SetMax(90);
    progressBar1.SetValue(0);
    ParametriEquilibrio p;
    if (!LeggiParametri(p, true)) return;

    const auto dal = common::CercaEstrazione(vb::FormatData(DTPickerStorico.Value()), true);
    if (dal.ErroreData) return;
    DTPickerStorico.SetValue(common::SerialeEstrazione(dal.EstrazioneTrovata));
    const auto al = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (al.ErroreData) return;
    p.Fine = al.EstrazioneTrovata;
    DTPickerA.SetValue(common::SerialeEstrazione(p.Fine));
    // A start after the end gives a negative span and is refused with the short ones.
    const std::int32_t arco = p.Fine - dal.EstrazioneTrovata;
    if (arco < 180) return RifiutaMetodo("Non è possibile calcolare la statistica alla data indicata!", nullptr);
    // Whole cycles back from the end draw; the start draw itself never counts.
    p.Cicli = arco / p.EstrazioniPerCiclo;
    // With the start at draw 795, the end at 1000 and cycles of 18, the span is 205, which gives
    // 11 cycles and a first draw of 1000 - 198 + 1 = 803. The draws left over are dropped at the
    // old end.
    const std::int32_t inizio = p.Fine - p.Cicli * p.EstrazioniPerCiclo + 1;
    // Read here because LeggiParametri returns before this box when storico is set.
    p.MaxRisultati = NumeroMetodo(txtMaxRisultati.Text());
    if (p.MaxRisultati < 1)
        return RifiutaMetodo("Il numero max di risultati non può essere inferiore ad 1", &txtMaxRisultati);

    if (!LeggiScelte(p)) return;
    if (!RuoteNelPeriodo(p, inizio)) return AvvisoRuote();

    const auto archivio = c.Estrazioni.Tutti();
    // The counts and the runs are one run: a stop in either ends it.
    struct Analisi {
        SortiteCicli Sortite;
        RisultatoEquilibrioStorico Risultato;
    };
    common::OpzioniEsecuzione o{.Esc = true, .StopTienePrecedente = true, .Barra = &progressBar1};
    const auto esito = common::Esegui(*this, o, corsa_, TestataOra(), [&](common::Esecuzione& e, const Testata&) {
        const auto stop = [&e] { return e.Stop(); };
        Analisi a;
        a.Sortite = ContaSortiteCicli(archivio, p, stop);
        // The search needs complete counts, so a stop during the counting skips it.
        if (e.Fermata()) return a;
        a.Risultato = CercaMassimiEquilibrio(
            a.Sortite, p, [&e](int n) { e.Progresso(n); }, stop);
        return a;
    });
    // A stopped search shows nothing new: the list, the lines and the description stay.
    if (!esito.Avviata || esito.Fermata) return;
    const SortiteCicli& sortite = esito.Righe.Sortite;
    const RisultatoEquilibrioStorico& r = esito.Righe.Risultato;

    SigleRuoteScelte = SigleMetodo(p.Ruote);
    const std::string analisi = "Analisi di " + std::to_string(p.Cicli) + " cicli  di " +
                                std::to_string(p.EstrazioniPerCiclo) + " estrazioni (storico)";
    const std::string periodo =
        " dal " + vb::FormatData(DTPickerStorico.Value()) + " al " + vb::FormatData(DTPickerA.Value());
    lstInfo.Clear();
    lstInfo.AddItem(analisi);
    // The leading blank of periodo is there to join it to analisi in the description; on a line of
    // its own it is cut off.
    lstInfo.AddItem(periodo.substr(1));
    if (!c.TestoPosizioniDeterminate.empty()) lstInfo.AddItem(c.TestoPosizioniDeterminate);
    lstInfo.AddItem("Ruote " + SigleRuoteScelte);
    lstInfo.AddItem("Non viene considerato il rit. cron. minimo");
    MostraDescrizione(analisi + periodo);
    SvuotaLista();

    ListView.ClearColumns();
    ListView.SetSorted(false);
    ListView.AddColumn(" N.", 700);
    for (const auto& [titolo, larghezza] :
         {std::pair{"Ruota", 900}, {"Equilibrio", 1400}, {"Data", 1400}})
        ListView.AddColumn(titolo, larghezza, ui::vbCenter);
    // There are as many cycle columns as the longest run found, not as many as the cycles
    // examined.
    for (int j = 1; j <= r.Massimo; ++j) ListView.AddColumn(vb::Ordinale(j) + " C", j <= 9 ? 650 : 750, ui::vbCenter);

    // The date shown is that of the run's last draw: with inizio 803, cycles of 18 and CicloFine 3
    // it is draw 803 + 54 - 1 = 856.
    for (const GruppoEquilibrioStorico& g : r.Gruppi) {
        // Cycle k from the oldest ends with draw inizio + k * D - 1.
        const std::string data =
            vb::FormatData(common::SerialeEstrazione(inizio + g.CicloFine * p.EstrazioniPerCiclo - 1));
        for (const MembroEquilibrio& m : g.Membri) {
            const auto& conte = ConteMembro(sortite, m);
            std::vector<std::string> celle{std::to_string(g.Lunghezza), data};
            for (int j = 1; j <= r.Massimo; ++j) {
                // Column j is cycle CicloFine - j + 1 from the oldest, counted from the newest in conte.
                const std::int32_t recente = p.Cicli - (g.CicloFine - j + 1);
                // With 11 cycles, CicloFine 3 and Lunghezza 3, columns 1 to 3 read conte at 8, 9
                // and 10. The test on Lunghezza comes before the access: column 4 would ask for
                // index 11, past the oldest cycle, and gets a blank instead.
                celle.push_back(j <= g.Lunghezza ? std::to_string(conte[static_cast<std::size_t>(recente)]) : " ");
            }
            // Only column 2, the length of the balance, is marked.
            RigaMembro(m, std::move(celle), 2, 2);
        }
        // The 3 stands for wheel, balance and date; the number's column is filled by the first
        // argument.
        AggiungiRiga(" ", std::vector<std::string>(static_cast<std::size_t>(3 + r.Massimo), " "));
    }
    if (r.Massimo > 0) lstInfo.AddItem(MassimoRilevato(r.Massimo));
    progressBar1.SetValue(90);
}

} // namespace stats
