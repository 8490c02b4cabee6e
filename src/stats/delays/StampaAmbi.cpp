/*
 * Puts the two lists of the ambi window side by side, delays on the left and frequencies on the
 * right, on paper or in a text report. StampaAmbi and RigheRapportoAmbi read the lists through
 * RigheMostrate, turn each row into five cells with CelleRitardi and CelleFrequenze, and place
 * them at fixed columns; row i of one list stands beside row i of the other by position alone. The
 * heading texts are collected beforehand by LeggiIntestazione. Columns and some widths differ
 * between paper and report, so each output has its own column tables.
 */
#include "stats/delays/StampaAmbi.h"

#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "stats/delays/frmAmbi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <ctime>
#include <sstream>

namespace stats {

namespace {

constexpr int RighePagina = 50;
const char* const Testata = "  Ambo  Ritardo  R.Max  R.Med   Freq.  -  Ambo  Frequen. Ritardo R.Max R.Med ";

// A cell as the outputs write it: its text without the list's padding, right-aligned.
std::string Cella(const std::string& testo, std::size_t n) { return vb::ADestra(vb::Trim(testo), n); }
// The same through the "####" format: 0 becomes an empty cell, a text that is not a number stays.
std::string CellaNumero(const std::string& testo, std::size_t n) {
    const std::string t = vb::Trim(testo);
    // all_of is true on an empty range, hence the separate test. Only digits count as a number:
    // "12" goes through the format, while "3,5" or a word is passed on as it is. The parameter is
    // unsigned char because isdigit is undefined for negative values.
    const bool numero = !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
    return vb::ADestra(numero ? vb::Format(vb::Val(t), "####") : t, n);
}

// The five cells of a row of each list, in output order. On paper R.Max keeps the seven
// characters the list gives it, so that its digits end under the heading's "R.Max".
std::array<std::string, 5> CelleRitardi(const frmAmbi::RigaAmbo& v, std::size_t larghezzaMax) {
    return {Cella(v[0], 6), Cella(v[1], 6), Cella(v[2], larghezzaMax), CellaNumero(v[3], 6), CellaNumero(v[4], 6)};
}
// On paper the fourth cell has no gap after it: six characters from column 68 end at 73, right
// before the fifth cell at 74.
std::array<std::string, 5> CelleFrequenze(const frmAmbi::RigaAmbo& v, std::size_t larghezzaRitardi) {
    return {Cella(v[0], 6), Cella(v[1], 6), Cella(v[2], larghezzaRitardi), CellaNumero(v[3], larghezzaRitardi),
            CellaNumero(v[4], larghezzaRitardi)};
}

// The heading texts, read once for a run so that all pages and copies show the same time,
// restrictions and periods.
struct Intestazione {
    std::array<std::string, 4> Campi;
    std::vector<std::string> Restrizioni;
    std::string Posizioni;
    std::string Ritardi, Frequenze;
};

Intestazione LeggiIntestazione(frmAmbi& f, bool rapporto) {
    Intestazione i;
    i.Campi = {"Quintara - Analisi degli ambi - " + common::DataOraTitolo(), "Elaborazione effettuata su" + f.Descrizione,
               f.RuoteStampa(rapporto), ""};
    std::istringstream righe(f.RestrizioniMostrate());
    for (std::string r; std::getline(righe, r);) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        i.Restrizioni.push_back(r);
    }
    i.Posizioni = common::DescrizionePosizioniDeterminate(f);
    i.Ritardi = f.PeriodoLista(0);
    i.Frequenze = f.PeriodoLista(1);
    return i;
}

void StampaIntestazioneAmbi(ui::Printer& p, const Intestazione& i, int pagina) {
    p.Print();
    p.Font.Bold = true;
    common::StampaTestata(p, i.Campi, i.Restrizioni, i.Posizioni);
    p.Tab(79);
    p.Print("Pag." + std::to_string(pagina));
    p.Print();
    p.Font.Bold = false;
    p.Tab(12);
    p.PrintInline(i.Ritardi);
    p.Tab(38);
    p.Print(i.Frequenze);
    p.Print();
    p.Tab(4);
    p.Print(Testata);
    p.Print();
}

} // namespace

void StampaAmbi(frmAmbi& f) {
    const auto ritardi = f.RigheMostrate(0);
    const auto frequenze = f.RigheMostrate(1);
    const int contaRitardi = static_cast<int>(ritardi.size()), contaFrequenze = static_cast<int>(frequenze.size());
    // Both lists empty (before a count, after one stopped): no sheet of headings alone.
    if (common::RifiutaStampaVuota(ritardi.empty() && frequenze.empty())) return;
    // Up to 50 delays go on without a question. For 120 the question names (120 + 49) / 50 = 3
    // pages.
    if (contaRitardi > RighePagina) {
        // A last page that is not full is a page all the same.
        const int pagine = (contaRitardi + RighePagina - 1) / RighePagina;
        // No is the default button, and any answer but Yes returns before the print dialog.
        if (ui::MsgBox("Sono previste " + std::to_string(pagine) + " pagine. Stampi ugualmente ?",
                       ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
            return;
    }
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        const auto testa = LeggiIntestazione(f, false);
        // The longer list sets the number of rows; once the shorter has run out, its half stays
        // blank.
        const int righe = std::max(contaRitardi, contaFrequenze);
        for (int copia = 1; copia <= copie; ++copia) {
            if (copia > 1) p.NewPage();
            StampaIntestazioneAmbi(p, testa, 1);
            common::RigheContate contate(p, RighePagina, [&](int pagina) { StampaIntestazioneAmbi(p, testa, pagina); });
            for (int i = 1; i <= righe; ++i) {
                if (i <= contaRitardi) {
                    const auto celle = CelleRitardi(ritardi[static_cast<std::size_t>(i - 1)], 7);
                    const int colonne[] = {4, 12, 19, 27, 34};
                    for (std::size_t k = 0; k < 5; ++k) {
                        p.Tab(colonne[k]);
                        p.PrintInline(celle[k]);
                    }
                }
                // Tab goes to absolute columns, so these cells land at 44 and after even when the
                // left half is blank.
                if (i <= contaFrequenze) {
                    const auto celle = CelleFrequenze(frequenze[static_cast<std::size_t>(i - 1)], 6);
                    const int colonne[] = {44, 52, 61, 68, 74};
                    for (std::size_t k = 0; k < 5; ++k) {
                        p.Tab(colonne[k]);
                        p.PrintInline(celle[k]);
                    }
                }
                p.Print();
                contate.DopoRiga(i < righe);
            }
        }
    });
}

std::vector<std::string> RigheRapportoAmbi(frmAmbi& f) {
    const auto testa = LeggiIntestazione(f, true);
    const std::string dieci(10, ' ');
    std::vector<std::string> righe = common::TestataRapporto({{testa.Campi.begin(), testa.Campi.end()}});
    righe.insert(righe.end(), testa.Restrizioni.begin(), testa.Restrizioni.end());
    righe.push_back(testa.Posizioni);
    righe.push_back(dieci);
    // Eleven blanks start the delays period at column 12, as on paper; the second period follows
    // twelve blanks after it, so its column depends on the length of the first.
    righe.push_back(std::string(11, ' ') + testa.Ritardi + std::string(12, ' ') + testa.Frequenze);
    righe.push_back(dieci);
    righe.push_back("      " + std::string(Testata + 2)); // the header without its first two blanks
    righe.push_back(dieci);

    const auto ritardi = f.RigheMostrate(0);
    const auto frequenze = f.RigheMostrate(1);
    // Each cell has its own column, so a wider one ("vergine") never moves the next.
    auto metti = [](std::string& riga, std::size_t colonna, const std::string& testo) {
        // Overwrites as many characters as the text has, so the rest of the line keeps its place.
        // Columns count from 1. The last cell, five characters at 74, ends at 78, well inside the
        // 91 blanks of the line.
        riga.replace(colonna - 1, std::min(testo.size(), riga.size() - (colonna - 1)), testo);
    };
    for (std::size_t i = 0; i < std::max(ritardi.size(), frequenze.size()); ++i) {
        std::string riga(81 + 10, ' ');
        if (i < ritardi.size()) {
            const auto celle = CelleRitardi(ritardi[i], 6);
            const std::size_t colonne[] = {5, 13, 20, 27, 34};
            for (std::size_t k = 0; k < 5; ++k) metti(riga, colonne[k], celle[k]);
        }
        if (i < frequenze.size()) {
            const auto celle = CelleFrequenze(frequenze[i], 5);
            const std::size_t colonne[] = {45, 53, 62, 68, 74};
            for (std::size_t k = 0; k < 5; ++k) metti(riga, colonne[k], celle[k]);
        }
        righe.push_back(vb::RTrim(riga));
    }
    return righe;
}

void RapportoAmbi(frmAmbi& f) {
    // ChiediFileRapporto is told whether both lists are empty and given the report name. An empty
    // answer ends the call before any line is built.
    const std::string file =
        common::ChiediFileRapporto(f.RigheMostrate(0).empty() && f.RigheMostrate(1).empty(), f.NomeRapporto());
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheRapportoAmbi(f));
}

} // namespace stats
