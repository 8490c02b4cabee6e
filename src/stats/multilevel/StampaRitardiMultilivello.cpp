/*
 * Lays out ten lists in four blocks, three lists abreast and the tenth alone, as printed pages and
 * as report lines. Both outputs get their cells from CelleRiga, which works out the starting
 * columns and hands each cell to a callback: the printout collects pieces with column and bold
 * flag, the report writes into a line of blanks. Stampa then sends the collected rows to the
 * printer. The header is built anew for each page because it carries the page number.
 */
#include "stats/multilevel/StampaRitardiMultilivello.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstddef>

namespace stats {

namespace {

const std::string Cornice3 = "*---------------------------*---------------------------*---------------------------*";
const std::string Cornice1 = "*---------------------------*";
// This is 28 characters long, the same step CelleRiga uses from one list to the next; change one
// and the other has to follow.
const std::string TitoliColonna = "| Numeri    Ruote      Rit. ";

// The lists of block b: three side by side, the last block list 9 alone.
std::vector<std::size_t> ListeBlocco(std::size_t b) {
    // Block 1 gives lists 3, 4 and 5. Block 3 must be caught first, since the general formula
    // would go on to indexes 10 and 11.
    if (b == 3) return {9};
    return {3 * b, 3 * b + 1, 3 * b + 2};
}

std::string Livello(const std::string& testo) { return vb::FormatText(vb::Trim(testo), "@@"); }

std::string RigaLivelli(const ListeMultilivelloMostrate& liste, const std::vector<std::size_t>& blocco) {
    std::string riga;
    for (std::size_t l : blocco) riga += "| Liv.  " + Livello(liste[l].Livello) + "                  ";
    return riga + "|";
}

std::string RigaTitoli(std::size_t quante) {
    std::string riga;
    for (std::size_t k = 0; k < quante; ++k) riga += TitoliColonna;
    return riga + "|";
}

// The three cells of a row as printed: the placeholder row of a list without results has
// "N.D." in the delay field and nothing under the wheels.
std::array<std::string, 3> Celle(const std::array<std::string, 3>& riga) {
    const std::string numeri = vb::FormatText(vb::Trim(riga[0]), "@@");
    const std::string ruote = vb::Trim(riga[1]), ritardo = vb::Trim(riga[2]);
    // The wheels cell comes back empty, and CelleRiga skips empty cells, so only the number and
    // "N.D." are placed.
    if (ritardo.empty() && ruote == "N.D.") return {numeri, "", vb::FormatText("N.D.", "@@@")};
    return {numeri, vb::FormatText(ruote, "@@@"), vb::FormatText(ritardo, "@@@")};
}

// Where a cell starts: at its column, or one blank after the cell before it when that one
// ran past the column. fine is the last column used on the line (0 for none).
int Inizio(int colonna, int& fine, const std::string& testo) {
    // With wheels at column 15 and a text of 11 characters, fine is 25; a delay meant for column
    // 25 then starts at 27 and, three wide, moves fine to 29. Had the wheels ended at 24, the
    // delay would start at 25 as planned.
    const int inizio = fine >= colonna ? fine + 2 : colonna;
    fine = inizio + static_cast<int>(testo.size()) - 1;
    return inizio;
}

// The cells of row i of a block, each handed over with the column it starts at: list n's
// three cells at 28n plus their offsets, each pushed past a wider cell before it.
template <class Metti>
void CelleRiga(const ListeMultilivelloMostrate& liste, const std::vector<std::size_t>& blocco, std::size_t i,
               const std::array<int, 3>& scostamenti, Metti&& metti) {
    // Set once per row and carried across the lists, so a very wide cell can also push the first
    // cell of the next list.
    int fine = 0;
    for (std::size_t n = 0; n < blocco.size(); ++n) {
        const auto& lista = liste[blocco[n]];
        // A list shorter than the others leaves its place blank, while the lists to its right keep
        // their columns.
        if (i >= lista.Conta()) continue;
        const auto celle = Celle(lista.Riga(i));
        for (std::size_t k = 0; k < 3; ++k) {
            if (celle[k].empty()) continue;
            // For the second list, n = 1, the offsets 5, 15 and 25 become columns 33, 43 and 53.
            metti(Inizio(28 * static_cast<int>(n) + scostamenti[k], fine, celle[k]), celle[k], k);
        }
    }
}

// The longest list decides the number of rows; a block whose lists are all empty has none.
std::size_t Righe(const ListeMultilivelloMostrate& liste, const std::vector<std::size_t>& blocco) {
    std::size_t n = 0;
    for (std::size_t l : blocco) n = std::max(n, liste[l].Conta());
    return n;
}

RigaStampa Riga(int colonna, const std::string& testo, bool grassetto = false) {
    // A row without pieces is still a row: Stampa prints it as a blank line.
    if (testo.empty()) return {};
    return {PezzoStampa{colonna, testo, grassetto}};
}

// The floor of 1 keeps the column valid for a text too wide to be centred.
RigaStampa Centrata(const std::string& testo) { return Riga(std::max(1, vb::RientroCentrato(testo)), testo, true); }

PaginaStampa Testata(const common::IntestazioneAnalisi& t, const ListeMultilivelloMostrate& liste,
                     const std::vector<std::size_t>& blocco, const std::string& adesso, int pagina) {
    std::string ruote = " Sulla ruota/e di ";
    if (t.Tutte) ruote += "Tutte";
    for (const auto& s : t.Sigle) ruote += s + " ";
    ruote += " al " + t.DataFine;
    // The empty braces are blank lines above, between and below the two centred titles.
    PaginaStampa righe{{}, Centrata("Quintara - Ritardo multilivello - " + adesso), {}, Centrata(ruote), {}};
    for (const auto& r : common::RigheDiTesto(t.Restrizioni)) righe.push_back(Riga(1, r, true));
    if (!t.Posizioni.empty()) righe.push_back(Riga(1, t.Posizioni, true));
    righe.emplace_back();
    const std::string& cornice = blocco.size() == 3 ? Cornice3 : Cornice1;
    // The page number stands to the right of the frame, so it does not shift the columns beneath.
    righe.push_back(Riga(3, cornice + " P." + std::to_string(pagina)));
    righe.push_back(Riga(3, RigaLivelli(liste, blocco)));
    // The block with a single list is printed without column titles; the report writes them for
    // that block too.
    if (blocco.size() == 3) righe.push_back(Riga(3, RigaTitoli(3)));
    righe.push_back(Riga(3, cornice));
    return righe;
}

} // namespace

// Turns the block number, 0 to 3, into its lists; the caller supplies the page number, as nothing
// here counts pages.
PaginaStampa TestataRitardiMultilivello(const common::IntestazioneAnalisi& t, const ListeMultilivelloMostrate& liste,
                                        std::size_t blocco, const std::string& adesso, int pagina) {
    return Testata(t, liste, ListeBlocco(blocco), adesso, pagina);
}

PaginaStampa RigheBloccoMultilivello(const ListeMultilivelloMostrate& liste, std::size_t b) {
    const auto blocco = ListeBlocco(b);
    const std::size_t righe = Righe(liste, blocco);
    PaginaStampa pagina;
    pagina.reserve(righe);
    for (std::size_t i = 0; i < righe; ++i) {
        RigaStampa riga;
        // The printout's offsets. Only the first cell of each list, the numbers, is marked bold.
        CelleRiga(liste, blocco, i, {5, 15, 25}, [&](int colonna, const std::string& cella, std::size_t k) {
            riga.push_back({colonna, cella, k == 0});
        });
        pagina.push_back(std::move(riga));
    }
    return pagina;
}

namespace {

void Stampa(ui::Printer& p, const PaginaStampa& righe) {
    for (const RigaStampa& riga : righe) {
        for (const PezzoStampa& pezzo : riga) {
            p.Font.Bold = pezzo.Grassetto;
            p.Tab(pezzo.Colonna);
            p.PrintInline(pezzo.Testo);
        }
        // Bold is switched off after the last piece, so that it does not carry over to whatever is
        // printed next.
        p.Font.Bold = false;
        p.Print();
    }
}

} // namespace

void StampaRitardiMultilivello(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t,
                               const ListeMultilivelloMostrate& liste, const std::string& adesso) {
    for (int copia = 0; copia < copie; ++copia) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        // Every block opens a page; its rows run on over the pages they fill, each under the
        // block's header with the page's own number, counted through the copy's job.
        for (std::size_t b = 0; b < BlocchiMultilivello; ++b) {
            // The first block uses the page the document opens with; a NewPage there would leave a
            // blank sheet in front.
            if (b > 0) p.NewPage();
            Stampa(p, TestataRitardiMultilivello(t, liste, b, adesso, p.Page()));
            // The block's first header is printed by hand just above; this one serves the pages
            // its rows run on to. The scope ends with each pass of the loop, before the next
            // block's NewPage, so the old block's header is not put on the new block's page. The
            // callback refers to b and reads p.Page() when it runs, which gives the number of the
            // page then open.
            ui::PageHeadingScope testata(
                p, [&](ui::Printer&) { Stampa(p, TestataRitardiMultilivello(t, liste, b, adesso, p.Page())); });
            Stampa(p, RigheBloccoMultilivello(liste, b));
        }
        p.EndDoc();
    }
}

std::string NomeRapportoRitardiMultilivello(const common::IntestazioneAnalisi& t) {
    // The prefix ends in an underscore and each wheel adds its own, so BA and CA give
    // "Ritardi_multilivello__BA_CA".
    std::string nome = "Ritardi_multilivello_";
    if (t.Tutte) return nome + "_Tutte";
    for (const auto& s : t.Sigle) nome += "_" + s;
    return nome;
}

std::vector<std::string> RapportoRitardiMultilivello(const common::IntestazioneAnalisi& t,
                                                     const ListeMultilivelloMostrate& liste,
                                                     const std::string& adesso) {
    std::string ruote = "Ruote : ";
    if (t.Tutte) {
        ruote += "Tutte";
    } else {
        for (const auto& s : t.Sigle) ruote += s + " ";
    }
    std::vector<std::string> righe;
    for (std::size_t b = 0; b < 4; ++b) {
        const auto blocco = ListeBlocco(b);
        const bool tre = blocco.size() == 3;
        // The full heading is repeated for each block, so every table in the report can be read
        // alone.
        for (auto& r : common::TestataRapporto({{"Quintara - Ritardi multilivello - " + adesso, ruote, "Al " + t.DataFine}}))
            righe.push_back(std::move(r));
        for (auto& r : common::RigheDiTesto(t.Restrizioni)) righe.push_back(std::move(r));
        righe.push_back(t.Posizioni);
        righe.push_back(common::Dieci);
        const std::string& cornice = tre ? Cornice3 : Cornice1;
        righe.insert(righe.end(), {"  " + cornice, "  " + RigaLivelli(liste, blocco), "  " + RigaTitoli(blocco.size()),
                                   "  " + cornice, common::Dieci});
        const std::size_t n = Righe(liste, blocco);
        for (std::size_t i = 0; i < n; ++i) {
            // A line of blanks to write into: with three lists the last delay normally starts at 2
            // x 28 + 26 = 82, with one list at 26.
            std::string riga(tre ? 95 : 30, ' ');
            // The report's offsets differ from the printout's: wheels from 14 and delay at 26
            // leave twelve characters for the wheels before the delay is pushed.
            CelleRiga(liste, blocco, i, {5, 14, 26}, [&](int colonna, const std::string& cella, std::size_t) {
                common::MettiInColonna(riga, static_cast<std::size_t>(colonna), cella);
            });
            righe.push_back(std::move(riga));
        }
        // Two closing lines set this block apart from the heading of the next.
        righe.insert(righe.end(), {common::Dieci, common::Dieci});
    }
    return righe;
}

} // namespace stats
