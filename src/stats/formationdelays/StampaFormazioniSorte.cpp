/*
 * Lays out one set of formation rows twice: as lines of text for a report, and as pages sent
 * straight to the printer. Both outputs draw the wheels line from RigaRuote, the restrictions from
 * RigheRestrizioni and each row from RigaFormazioni, so a change in those helpers shows in both.
 * Sorte picks the layout: 3 takes the terno columns, and other values take the ambo ones. Nothing
 * is kept between calls; everything comes from the DatiStampaFormazioni passed in.
 */
#include "stats/formationdelays/StampaFormazioniSorte.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The rows of the printout of ambo before the page turns.
constexpr std::size_t RighePaginaAmbo = 55;

const std::string TitoliAmbo = "Numeri                                         Rit.   Freq.  R.Med.(Ambi)  R.Max   ";
const std::string TitoliTerno = "Numeri                          Rit.   Freq.  R.Med.";

// The text over the blanks of the line from column colonna (from 1), cut to the line.
void Sovrascrivi(std::string& riga, std::size_t colonna, const std::string& testo) {
    // A column past the end writes nothing. Columns start at 1: a 0 would wrap round in the
    // unsigned subtraction below.
    if (colonna > riga.size()) return;
    // The line never grows: in a line of 83, a text of 8 characters at column 78 keeps min(8, 83 -
    // 77) = 6 of them.
    const std::size_t n = std::min(testo.size(), riga.size() - (colonna - 1));
    riga.replace(colonna - 1, n, testo.substr(0, n));
}

// With Tutte set the single codes are ignored; otherwise codes BA and MI give "Ruota/e : BA MI".
// The capogioco is added only if the caller asks for it and the text is not empty.
std::string RigaRuote(const DatiStampaFormazioni& d, bool conCapogioco) {
    std::string r = "Ruota/e :";
    if (d.Tutte) r += " Tutte";
    else
        for (const std::string& s : d.Sigle) r += " " + s;
    if (conCapogioco && !d.Capogioco.empty()) r += " - Capogioco : " + d.Capogioco;
    return r;
}

// The row of the list laid out: ambo 88 characters in the report and 83 in the printout;
// terno 56.
std::string RigaFormazioni(const DatiStampaFormazioni& d, const std::array<std::string, 5>& r, bool stampa) {
    if (d.Sorte == 3) {
        // The printout pads terno to 76, the width of the blank lines that fill its page. The
        // fifth cell of the row is not used for terno.
        std::string riga(stampa ? 76 : 56, ' ');
        Sovrascrivi(riga, 1, r[0]);
        // Cells start 8 columns apart and are cut to 6 characters, so two blanks stay between
        // neighbours.
        Sovrascrivi(riga, 34, r[1].substr(0, 6));
        Sovrascrivi(riga, 42, r[2].substr(0, 6));
        Sovrascrivi(riga, 50, r[3].substr(0, 6));
        return riga;
    }
    std::string riga(stampa ? 83 : 88, ' ');
    // Ambo cells are not cut beforehand. Writing from left to right lets a later cell cover the
    // overflow of the one before it, so this order matters.
    Sovrascrivi(riga, 1, r[0]);
    Sovrascrivi(riga, 49, r[1]);
    Sovrascrivi(riga, 57, r[2]);
    Sovrascrivi(riga, 67, r[3]);
    // The last cell starts one column further right in the printout, where 6 characters are left
    // for it; the report leaves 12.
    Sovrascrivi(riga, stampa ? 78 : 77, r[4]);
    return riga;
}

// The consecutive search replaces the restriction text with its own single line, whatever
// Restrizioni holds.
std::vector<std::string> RigheRestrizioni(const DatiStampaFormazioni& d) {
    if (d.Consecutivi) return {"Solo formazioni di numeri consecutivi"};
    return common::RigheDiTesto(d.Restrizioni);
}

} // namespace

// Codes BA and MI for ambo give "Formazioni_x_ambo_BA_MI"; with Tutte set the codes are left out.
std::string NomeRapportoFormazioni(const DatiStampaFormazioni& d) {
    std::string nome = d.Sorte == 3 ? "Formazioni_x_terno" : "Formazioni_x_ambo";
    if (d.Tutte) return nome + "_Tutte";
    for (const std::string& s : d.Sigle) nome += "_" + s;
    return nome;
}

// The order of the pushes is the order of the report. The capogioco is shown here for both sorti,
// unlike in the terno printout.
std::vector<std::string> RapportoFormazioniSorte(const DatiStampaFormazioni& d) {
    std::vector<std::string> righe;
    righe.push_back(common::Dieci);
    righe.push_back(vb::Centrato("Elaborazione effettuata su" + d.Descrizione));
    righe.push_back(common::Dieci);
    righe.push_back(vb::Centrato(RigaRuote(d, true)));
    righe.push_back(std::string(40, ' '));
    righe.push_back(common::Dieci);
    for (std::string& r : RigheRestrizioni(d)) righe.push_back(std::move(r));
    righe.push_back(common::Dieci);
    // The terno heading is indented 16 and its rows 12, the same offset of 4 that the printout
    // gets from Tab(13) and four blanks.
    righe.push_back(d.Sorte == 3 ? std::string(16, ' ') + TitoliTerno : TitoliAmbo);
    righe.push_back(common::Dieci);
    for (const auto& r : d.Righe)
        righe.push_back(d.Sorte == 3 ? std::string(12, ' ') + RigaFormazioni(d, r, false) : RigaFormazioni(d, r, false));
    return righe;
}

void StampaFormazioniSorte(ui::Printer& p, int copie, const DatiStampaFormazioni& d) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const std::string titolo = "Quintara by Verdane - " + d.Formazione + " - " + d.DataOra;
    const std::string periodo = "Elaborazione dal " + d.DataDa + " al " + d.DataA + " - " + d.Per;
    const bool terno = d.Sorte == 3;
    const std::string gruppo = "Elaborazione effettuata su" + d.Descrizione;
    // Only the ambo printout names the capogioco in this line.
    const std::string ruote = RigaRuote(d, !terno);
    // Kept as a lambda because the ambo branch prints the headings again on each new page.
    const auto titoli = [&] {
        if (terno) {
            p.Tab(13);
            p.Print("    " + TitoliTerno);
        } else {
            p.Tab(2);
            p.Print("    " + TitoliAmbo.substr(0, 81));
        }
        p.Print();
    };
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        p.Font.Bold = true;
        // The empty fourth text leaves a centred blank line below the wheels.
        for (const std::string& t : {titolo, gruppo, ruote, std::string()}) common::StampaCentrata(p, t);
        if (!terno) p.Print();
        p.Font.Bold = false;
        if (terno) p.Print();
        common::StampaCentrata(p, periodo);
        p.Print();
        // Read again for each copy, since the heading is rebuilt from the top every time.
        const auto restrizioni = RigheRestrizioni(d);
        for (const std::string& r : restrizioni) {
            p.Tab(d.Consecutivi ? 2 : 1);
            p.Print(r);
        }
        p.Print();
        titoli();
        if (terno) {
            // Fifty lines always, blank where the list has no row.
            for (std::size_t i = 0; i < 50; ++i) {
                p.Tab(13);
                p.Print(i < d.Righe.size() ? RigaFormazioni(d, d.Righe[i], true) : std::string(76, ' '));
            }
            // Rows past the fiftieth follow on directly, with no headings repeated. With 53 rows,
            // this loop prints indexes 50 to 52.
            for (std::size_t i = 50; i < d.Righe.size(); ++i) {
                p.Tab(13);
                p.Print(RigaFormazioni(d, d.Righe[i], true));
            }
        } else {
            // Each page holds 55 rows, or what fits under the headings; the next one opens
            // with the headings again.
            common::RigheContate contate(p, static_cast<int>(RighePaginaAmbo), [&] {
                p.Print();
                p.Print();
                p.Print();
                titoli();
            });
            for (std::size_t i = 0; i < d.Righe.size(); ++i) {
                p.Tab(2);
                p.Print(RigaFormazioni(d, d.Righe[i], true));
                // The argument tells the counter whether another row follows; it is false after
                // the last one.
                contate.DopoRiga(i + 1 < d.Righe.size());
            }
        }
        p.Print();
    }
}

} // namespace stats
