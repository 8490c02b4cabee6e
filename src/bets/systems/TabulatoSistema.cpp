/*
 * Lays out a developed system twice: as a two-column printout through ui::Printer and as one plain
 * text for a file. StampaTabulato goes through copies and pages, calling
 * StampaIntestazioneTabulato at the top of each page and Voce for each entry. TestoRapportoSistema
 * builds its own heading and puts one scheda on a line. Both read the list through
 * DatiTabulato::Schede, a pointer they neither own nor change.
 */
#include "bets/systems/TabulatoSistema.h"

#include "bets/wagers/StampaGiocate.h"
#include "common/RighePagina.h"
#include "vb/vb.h"

#include <algorithm>
#include <charconv>

namespace bets {

namespace {

std::string Spazi(std::size_t n) { return std::string(n, ' '); }

// Half-way texts go to the even neighbour, as the runtime converts a quotient to a count.
std::size_t MetaDi(int n) { return static_cast<std::size_t>(std::max(0, static_cast<int>(vb::CLng(n / 2.0)))); }

// One std::string shared by the printout, which centres it by column, and the report, which needs
// its length for the left margin.
const std::string& Titolo() {
    static const std::string t = TitoloTabulatoSistema;
    return t;
}

// The index i counts from 0 and the printed number from 1. No line end is sent, so that a second
// entry can follow on the same line.
void Voce(ui::Printer& p, const ElencoSchede& schede, std::size_t i, int colonnaNumero, int colonnaTesto) {
    p.Tab(colonnaNumero);
    p.PrintInline(NumeroScheda(i + 1, schede.size()));
    p.Tab(colonnaTesto);
    p.PrintInline(schede.Testo(i));
}

} // namespace

// In a list of 120 schede number 7 takes five characters, four of them spaces; in a list of
// 1234567 every number takes seven.
std::string NumeroScheda(std::size_t n, std::size_t quante) {
    return vb::ADestra(static_cast<long long>(n), std::max<std::size_t>(5, std::to_string(quante).size()));
}

void StampaIntestazioneTabulato(ui::Printer& p, const DatiTabulato& d, int pagina) {
    p.Font.Bold = true;
    p.Print();
    p.Tab(ColonnaCentrata(Titolo()));
    p.Print(Titolo());
    p.Print();
    p.Tab(3);
    p.PrintInline("Sviluppo in " + d.Sviluppo + " a garanzia di " + d.Garanzia);
    p.Tab(80);
    p.Print("Pag.  " + std::to_string(pagina));
    p.Print();
    p.Tab(3);
    // A number takes two characters plus a comma, so 24 numbers make 71 characters and fit. With
    // 25 or more the cut at 72 falls just after the 24th comma, and no number is split between the
    // two lines.
    if (d.NumeriInGioco.size() <= 72) {
        p.Print("Numeri in gioco : " + d.NumeriInGioco);
    } else {
        p.Print("Numeri in gioco : " + d.NumeriInGioco.substr(0, 72));
        p.Tab(3);
        p.Print(d.NumeriInGioco.substr(72));
    }
    p.Print();
    const std::string colonna = " N.   Numeri                        ";
    p.Tab(15);
    p.Print(colonna + colonna);
    p.Print();
}

void StampaTabulato(ui::Printer& p, const DatiTabulato& d, int copie) {
    // A null Schede counts as an empty list: each copy is then a single page with its heading.
    static const ElencoSchede vuoto;
    const ElencoSchede& schede = d.Schede ? *d.Schede : vuoto;
    const std::size_t quante = schede.size();
    p.Font = ui::Font{"Courier New", 10};
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        int pagina = 1;
        StampaIntestazioneTabulato(p, d, pagina);
        // Each page pairs its lines' left entries with the right ones: 60 lines, or the lines
        // the paper holds under the page's heading when that is fewer.
        for (std::size_t b = 0; b < quante;) {
            // With 60 lines the first page holds 1 to 60 on the left and 61 to 120 on the right,
            // and b moves on by 120. The right entry is left out once the list has run out.
            const auto righe = static_cast<std::size_t>(common::RigheCheStanno(p, RigheTabulato));
            for (std::size_t j = 0; j < righe && b + j < quante; ++j) {
                Voce(p, schede, b + j, 12, 21);
                if (b + j + righe < quante) Voce(p, schede, b + j + righe, 48, 57);
                p.Print();
            }
            b += 2 * righe;
            // Leaving before NewPage keeps a list that exactly fills its page, such as 120 schede
            // on 60 lines, from ending with a page that has only a heading.
            if (b >= quante) break;
            p.NewPage();
            StampaIntestazioneTabulato(p, d, ++pagina);
        }
    }
}

std::string TestoRapportoSistema(const DatiTabulato& d) {
    static const ElencoSchede vuoto;
    const ElencoSchede& schede = d.Schede ? *d.Schede : vuoto;
    const std::string b = Spazi(10) + "\r\n";
    // The title has 47 characters, its final space included, so the margin is half of 49: 24.5,
    // which goes to 24.
    std::string testo = b + Spazi(MetaDi(96 - static_cast<int>(Titolo().size()))) + Titolo() + "\r\n" + b +
                        "   Sviluppo in " + d.Sviluppo + " a garanzia di " + d.Garanzia + "\r\n" + b +
                        "   Numeri in gioco : " + d.NumeriInGioco + "\r\n" + b + Spazi(15) +
                        " N.   Numeri                      \r\n" + b;
    constexpr std::size_t LarghezzaRiga = 50;
    const std::size_t larghezzaNumero = NumeroScheda(schede.size(), schede.size()).size();
    // Space for all the rows, each with its CR LF, is reserved at once, so a long list doesn't
    // make the text grow and move again and again.
    testo.reserve(testo.size() + schede.size() * (LarghezzaRiga + 2) + b.size());
    for (std::size_t i = 0; i < schede.size(); ++i) {
        const std::size_t inizio = testo.size();
        testo.append(12, ' ');
        // The number right-aligned in the list's width, written in place.
        char cifre[24];
        const auto fine = std::to_chars(cifre, cifre + sizeof cifre, i + 1).ptr;
        const auto quante = static_cast<std::size_t>(fine - cifre);
        testo.append(larghezzaNumero > quante ? larghezzaNumero - quante : 0, ' ');
        testo.append(cifre, quante);
        testo.append(4, ' ');
        AggiungiTestoScheda(testo, schede[i]);
        testo.resize(inizio + LarghezzaRiga, ' '); // anything beyond the line's width is cut
        testo += "\r\n";
    }
    testo += b;
    return testo;
}

} // namespace bets
