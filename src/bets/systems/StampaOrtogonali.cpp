/*
 * Lays out one StampaOrtogonale as column-aligned text, for the report and for the printer. The
 * line builders only return strings; StampaTabulatoOrtogonale alone drives the printer, and it
 * builds the heading and the rows before it prints the first line. Schede and Costi run in
 * parallel by index, and a scheda is numbered by its index plus one. In both layouts the rows hold
 * two schede each and measure the widest cost first, because the right half has to stand clear of
 * the left one.
 */
#include "bets/systems/StampaOrtogonali.h"

#include "bets/slips/modStampaSchedina.h"
#include "bets/wagers/StampaGiocate.h"
#include "common/GestisciErrore.h"
#include "common/RapportoTesto.h"
#include "common/TestataRapporto.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace bets {

namespace {

// The widest cost, at least the four columns the lists were laid out for.
std::size_t LarghezzaCosti(const StampaOrtogonale& s) {
    // Four is also the length of "Euro", so the report's heading word fits even over shorter
    // costs.
    std::size_t w = 4;
    for (const std::string& c : s.Costi) w = std::max(w, vb::Len(vb::Trim(c)));
    return w;
}

// A scheda past the end of Costi gets an empty cost, so Costi may be shorter than Schede.
std::string Costo(const StampaOrtogonale& s, std::size_t i) { return i < s.Costi.size() ? vb::Trim(s.Costi[i]) : ""; }

// Serves the tabulato only, at column 5 in the heading and again on each continuation page; the
// report builds a heading that follows the cost width.
const char* TestataColonne = " N.    Scheda            Euro        N.   Scheda            Euro";

} // namespace

std::vector<std::string> RigheRapportoOrtogonale(const StampaOrtogonale& s, const std::string& dataOra) {
    const std::string dieci(10, ' ');
    std::vector<std::string> righe{dieci, vb::Centrato("Quintara - Sistemi ortogonali - " + dataOra)};
    std::string numeri = "Numeri : ", resto;
    // The length is tested before a number is added, so the first line can pass 70: it starts at 9
    // characters, each two-digit number adds 5, and the thirteenth still goes in at 69 and makes
    // 74. After that numeri stops growing, so the rest lands in resto in order.
    for (int n : s.Numeri) (numeri.size() < 70 ? numeri : resto) += std::to_string(n) + " - ";
    righe.push_back(vb::Centrato(numeri));
    if (!resto.empty()) righe.push_back(vb::Centrato(resto));
    righe.push_back(dieci);
    for (int i = 0; i <= 3; ++i) righe.push_back("   " + s.Descrizione[static_cast<std::size_t>(i)]);
    righe.push_back("   " + s.Descrizione[4] + " - " + s.Descrizione[5]);
    // Columns of one scheda from its first one: number 6-8, scheda 12-29, cost from 31 as
    // wide as the widest cost; the bar four blanks after it. The heading widens with the
    // costs, each "Euro" over the end of its costs and the bar over the rows'.
    const std::size_t w = LarghezzaCosti(s);
    // The left cost ends at column 30 + w: with w = 4 the bar stands at 39, with w = 9 at 44.
    const std::size_t barra = 35 + w;
    const std::string euro = vb::ADestra("Euro", w);
    righe.push_back(dieci);
    righe.push_back("     " + (" N.    Scheda            " + euro) + "    |    N.    Scheda            " + euro);
    righe.push_back(dieci);

    auto scrivi = [&](std::string& riga, std::size_t inizio, std::size_t i) {
        std::string pezzo = vb::ADestra(i + 1, 3) + "   " + vb::ADestra(s.Schede[i], 18) + " " +
                            vb::ADestra(Costo(s, i), w);
        common::MettiInColonna(riga, static_cast<std::ptrdiff_t>(inizio), pezzo);
    };
    for (std::size_t i = 0; i < s.Schede.size(); i += 2) {
        // The right half is 25 + w characters long from barra + 4, so it ends at barra + 28 + w.
        // For w = 4 that is 71 and the row keeps 80 columns; for w = 9 it is 81 and the row grows.
        std::string riga(std::max<std::size_t>(80, barra + 28 + w), ' ');
        scrivi(riga, 6, i);
        common::MettiInColonna(riga, static_cast<std::ptrdiff_t>(barra), "|");
        // With an odd number of schede the last row has only its left half, and the bar.
        if (i + 1 < s.Schede.size()) scrivi(riga, barra + 4, i + 1);
        righe.push_back(riga);
    }
    return righe;
}

std::vector<std::string> IntestazioneTabulatoOrtogonale(const StampaOrtogonale& s, const std::string& dataOra) {
    std::vector<std::string> righe{""};
    std::string titolo = "Quintara by Verdane - Sistemi ortogonali - " + dataOra;
    std::string riga;
    common::MettiInColonna(riga, (80 - static_cast<int>(vb::Len(titolo))) / 2, titolo);
    righe.push_back(riga);
    righe.push_back("");

    std::string elenco;
    for (int n : s.Numeri) elenco += (elenco.empty() ? "" : ",") + vb::ADestra(n, 2);
    riga.clear();
    // Each number takes three characters with its comma, so 72 holds exactly 24 of them and the
    // cut falls between two numbers. Thirty numbers make 89 characters and leave 17, the last six,
    // for the second line.
    common::MettiInColonna(riga, 3, "Numeri in gioco : " + elenco.substr(0, 72));
    righe.push_back(riga);
    if (elenco.size() > 72) {
        riga.clear();
        common::MettiInColonna(riga, 3, elenco.substr(72));
        righe.push_back(riga);
    }
    auto a3 = [](const std::string& testo) {
        std::string r;
        common::MettiInColonna(r, 3, testo);
        return r;
    };
    righe.push_back("");
    righe.push_back(a3(s.DescrizioneNumeri));
    righe.push_back("");
    righe.push_back(a3(s.Descrizione[0]));
    for (int i = 1; i <= 3; ++i) righe.push_back(a3(s.Descrizione[static_cast<std::size_t>(i)] + " "));
    righe.push_back("");
    righe.push_back(a3(s.Descrizione[4] + " - " + s.Descrizione[5]));
    righe.push_back("");
    riga.clear();
    common::MettiInColonna(riga, 5, TestataColonne);
    righe.push_back(riga);
    righe.push_back("");
    return righe;
}

std::vector<std::string> RigheTabulatoOrtogonale(const StampaOrtogonale& s) {
    // Number at 2, scheda at 12, cost at 31; the right scheda moves right as far as a
    // cost wider than six columns needs.
    const int sposta = static_cast<int>(LarghezzaCosti(s) > 6 ? LarghezzaCosti(s) - 6 : 0);
    auto scrivi = [&](std::string& riga, int numero, int scheda, int costo, std::size_t i) {
        common::MettiInColonna(riga, numero, vb::ADestra(i + 1, 5));
        common::MettiInColonna(riga, scheda, vb::Trim(s.Schede[i]));
        common::MettiInColonna(riga, costo, Costo(s, i));
    };
    std::vector<std::string> righe;
    for (std::size_t i = 0; i < s.Schede.size(); i += 2) {
        std::string riga;
        scrivi(riga, 2, 12, 31, i);
        // Up to six wide, the left cost ends at column 36 and the right number field begins at 38.
        // A widest cost of 8 gives sposta 2, and the right columns become 40, 49 and 68.
        if (i + 1 < s.Schede.size()) scrivi(riga, 38 + sposta, 47 + sposta, 66 + sposta, i + 1);
        righe.push_back(riga);
    }
    righe.push_back("");
    return righe;
}

void StampaTabulatoOrtogonale(const StampaOrtogonale& s, const std::string& luogo) {
    ui::Printer& p = ui::ThePrinter();
    int copie = 1;
    if (!ScegliStampante(p, &copie)) return;
    try {
        // Taken once, so all copies carry the same date and time.
        const std::string dataOra = common::DataOraTitolo();
        const std::vector<std::string> testata = IntestazioneTabulatoOrtogonale(s, dataOra);
        const std::vector<std::string> righe = RigheTabulatoOrtogonale(s);
        std::string colonne;
        common::MettiInColonna(colonne, 5, TestataColonne);
        // Set before the loop, since the page test below measures lines in this font.
        p.Font = ui::Font{"Courier New", 10};
        p.Font.Bold = true;
        for (int c = 1; c <= copie; ++c) {
            if (c > 1) p.NewPage();
            for (const std::string& r : testata) p.Print(r);
            for (const std::string& r : righe) {
                // Asks for the height of two lines, so a page ends with a line to spare. The full
                // heading opens each copy; a continuation page gets just the column titles.
                if (p.CurrentY + 2 * p.TextHeight(r) > p.ScaleHeight()) {
                    p.NewPage();
                    p.Print(colonne);
                    p.Print("");
                }
                p.Print(r);
            }
        }
        p.EndDoc();
    } catch (...) {
        // The error is taken before KillDoc runs, and a throw from KillDoc is swallowed, so the
        // report below is still reached and tells of the printing failure.
        common::Errore errore = ErroreStampa();
        try {
            p.KillDoc();
        } catch (...) {
        }
        std::int32_t pulsanti = ui::vbOKOnly;
        common::GestisciErrore(errore, luogo, pulsanti, "cmdStampaTabulato_Click");
    }
}

} // namespace bets
