/*
 * Lays out what the window shows, already gathered in a TrevanzaMostrata, either as a list of text
 * lines or as a landscape printout. Testate builds the header texts in two slightly different
 * forms; BloccoConteggi, IntestazioneTabella and RigaTabella serve both outputs, so a change of
 * column there moves both. The report writes texts into blank-filled lines, while the printout
 * sets them with Tab and leaves the page breaks of the table to RigheContate. Nothing is kept
 * between calls.
 */
#include "forecast/repetitions/StampaTrevanza.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <cmath>

namespace forecast::trevanza {

namespace {

constexpr std::size_t Colonne = 120;
constexpr std::size_t LunghezzaRigaUnica = 119;

const std::array<const char*, 4> SceltaSingolo{"tutti i selezionati", "uno dei selezionati", "in totale", "del n."};
const std::array<const char*, 5> NomiTipiAmbo{"Identici isotopi", "Laterali isotopi", "Identici non isotopi",
                                              "Laterali non isotopi", "Un Isotopo e uno no"};

// Row 0 is M although it comes first in the arrays: rows 1..12 are A..L and 13..24 are N..Y, so r
// = 13 gives 'N' + 0.
char Lettera(int r) { return r == 0 ? 'M' : r <= 12 ? static_cast<char>('A' + r - 1) : static_cast<char>('N' + r - 13); }

// A count as "####" writes it: digits only, nothing for 0.
std::string Conteggio(const std::string& testo) {
    const auto v = vb::ValTroncato(testo, vb::LimiteLng);
    return v == 0 ? std::string() : std::to_string(v);
}

// The indent is cast to an unsigned size, so it must not be negative; RigheDistanze hands over the
// rows line only while it is shorter than 119 characters.
std::string Centra(const std::string& testo) {
    if (testo.empty()) return testo;
    return std::string(static_cast<std::size_t>(RientroCentrato120(testo)), ' ') + testo;
}

// The counts block: each line its texts at their columns; the empty line between the kinds
// and the total has none.
using Riga = std::vector<std::pair<std::size_t, std::string>>;

// Search types 2 and 3 have no counts and give an empty block. Kinds or positions left unticked
// get no line, and the total is the text the window shows, not a sum made here.
std::vector<Riga> BloccoConteggi(const TrevanzaMostrata& m) {
    std::vector<Riga> blocco;
    if (m.TipoScelto == 0) {
        for (std::size_t p = 0; p < 5; ++p)
            if (m.Posizioni[p])
                blocco.push_back({{5, std::to_string(p + 1) + "' estratto"}, {20, "Sortite : "},
                                  {34, Conteggio(m.Ricorrenze[p])}});
        blocco.push_back({});
        blocco.push_back({{13, "Totale sortite :"}, {34, Conteggio(m.TotaleRicorrenze)}});
    } else if (m.TipoScelto == 1) {
        for (std::size_t k = 0; k < 5; ++k)
            if (m.TipiAmbo[k]) blocco.push_back({{5, NomiTipiAmbo[k]}, {28, Conteggio(m.RicorrenzeAmbi[k])}});
        blocco.push_back({});
        blocco.push_back({{5, "Totale ricorrenze ->"}, {28, Conteggio(m.TotaleRicorrenzeAmbi)}});
    }
    return blocco;
}

// The rows line on one line or, from 119 characters, on two.
std::vector<std::string> RigheDistanze(const std::string& righe) {
    // The second line takes what follows character 118, again 118 at most, so 236 characters fit.
    // With two-digit distances and all 25 rows ticked the report's line has 8 + 24 * 9 + 7 = 231.
    if (righe.size() < LunghezzaRigaUnica) return {Centra(righe)};
    return {"   " + righe.substr(0, 118), std::string(11, ' ') + (righe.size() > 118 ? righe.substr(118, 118) : "")};
}

void StampaDa(ui::Printer& p, int colonna, const std::string& testo) {
    p.Tab(colonna < 1 ? 1 : colonna);
    p.Print(testo);
}

// An empty text still uses up its line, so the header keeps the same height whichever texts are
// filled.
void StampaCentrata120(ui::Printer& p, const std::string& testo) {
    if (testo.empty()) {
        p.Print();
        return;
    }
    StampaDa(p, RientroCentrato120(testo), testo);
}

} // namespace

int RientroCentrato120(const std::string& testo) {
    // A text of 17 characters leaves 51.5, rounded to 52, and one of 19 leaves 50.5, rounded to
    // 50.
    const double n = vb::Round((static_cast<double>(Colonne) - static_cast<double>(vb::Len(testo))) / 2.0);
    return static_cast<int>(n);
}

TestateTrevanza Testate(const TrevanzaMostrata& m, bool stampa) {
    TestateTrevanza t;
    t.Titolo = m.Titolo;
    if (m.TipoRicercaEseguita < 3) {
        std::string numeri;
        for (int x : m.Numeri)
            if (x > 0) numeri += " " + std::to_string(x) + " -";
        // A chosen draw without numbers gives an empty line, not a cut of nothing.
        if (numeri.size() >= 2) {
            // Each number was added as " n -", so the last two characters are a dangling " -": " 5
            // - 12 -" becomes " 5 - 12".
            numeri.resize(numeri.size() - 2);
            t.Numeri = " Numeri cercati : " + numeri + " (Estrazione del " + m.DataConsiderata + ")";
        }
    } else {
        t.Numeri = stampa ? std::string() : std::string(10, ' ');
    }
    t.Ruota = "Ruota: " + m.NomeRuota + " - Dal " + m.DataDa + " al " + m.DataA;
    switch (m.TipoScelto) {
    case 0:
        // With one given number as the target the chosen draw's numbers play no part, so the line
        // built above is replaced by blanks.
        if (m.Singolo == 3) {
            t.Ricerca = m.Ripetizioni + " ripetizioni del n." + " " + m.NumeroDeterminato;
            t.Numeri = "  ";
        } else {
            t.Ricerca = "Estratti isotopi - " + m.Ripetizioni + " ripetizioni  " +
                        SceltaSingolo[static_cast<std::size_t>(m.Singolo < 0 || m.Singolo > 2 ? 0 : m.Singolo)];
        }
        break;
    case 1: t.Ricerca = "I 10 ambi dell'estrazione considerata"; break;
    case 2: t.Ricerca = "I 10 terni dell'estrazione considerata - Ricerca decine"; break;
    default: t.Ricerca = "Ricerca ambi in " + m.DecinaRicerca; break;
    }
    const std::string chiusa = stampa ? ")" : ") ", separatore = stampa ? "," : ", ";
    t.Righe = " Alla/e ";
    // Index 0 is M, so the rows are added in three steps to come out in letter order A..Y. Row A
    // at distance 12 reads "(A) -12, " in the report and "(A)-12," in print.
    for (int r = 1; r <= 12; ++r)
        if (m.Quale[static_cast<std::size_t>(r)])
            t.Righe += std::string("(") + Lettera(r) + chiusa + "-" + m.Distanze[static_cast<std::size_t>(r)] + separatore;
    if (m.Quale[0]) t.Righe += stampa ? "(M) 0," : "(M) 0, ";
    for (int r = 13; r <= 24; ++r)
        if (m.Quale[static_cast<std::size_t>(r)])
            t.Righe += std::string("(") + Lettera(r) + chiusa + "+" + m.Distanze[static_cast<std::size_t>(r)] + separatore;
    t.Carichi = vb::Val(m.Carichi) > 0 ? m.Carichi + " casi considerati" : std::string(10, ' ');
    return t;
}

// The first letter is character 22 of the header. Set at column 3 it falls on column 24, where
// RigaTabella aligns the count of row A (4 * 2 + 16); letters and counts then both advance by 4.
std::string IntestazioneTabella(int tipoRicercaEseguita) {
    std::string testa = tipoRicercaEseguita == 3 || tipoRicercaEseguita == 6 ? " Decina  Sortite" : " Numero  Sortite";
    for (int r = 1; r <= RigheGriglia; ++r) {
        testa += r == 1 ? "     " : "   ";
        testa += static_cast<char>('A' + r - 1);
    }
    return testa;
}

std::string RigaTabella(const std::vector<std::string>& voce) {
    std::string riga(Colonne, ' ');
    // An item with fewer than 27 texts gives blank cells instead of a read past its end.
    const auto cella = [&](std::size_t i) { return i < voce.size() ? voce[i] : std::string(); };
    common::MettiInColonna(riga, 5, vb::ADestra(cella(0), 3));
    common::MettiAllineato(riga, 16, vb::ADestra(cella(1), 4));
    // Item texts 2..26 are the rows A..Y; the last one is aligned on 4 * 26 + 16 = 120, the full
    // width of the line.
    for (std::size_t j = 2; j <= 26; ++j) common::MettiAllineato(riga, 4 * j + 16, vb::ADestra(cella(j), 4));
    return riga;
}

std::vector<std::string> RapportoTrevanza(const TrevanzaMostrata& m) {
    const TestateTrevanza t = Testate(m, false);
    const std::string dieci(10, ' ');
    std::vector<std::string> righe{dieci, Centra(t.Titolo), Centra(t.Numeri), Centra(t.Ruota), dieci,
                                   Centra(t.Ricerca)};
    for (auto& r : RigheDistanze(t.Righe)) righe.push_back(std::move(r));
    righe.push_back(Centra(t.Carichi));
    righe.push_back(dieci);
    for (const Riga& r : BloccoConteggi(m)) {
        // The empty entry that BloccoConteggi puts before the total becomes a spacer line.
        if (r.empty()) {
            righe.push_back(dieci);
            continue;
        }
        std::string linea(80, ' ');
        for (const auto& [colonna, testo] : r) common::MettiInColonna(linea, colonna, testo);
        righe.push_back(std::move(linea));
    }
    righe.push_back(dieci);
    std::string testa(Colonne, ' ');
    common::MettiInColonna(testa, 3, IntestazioneTabella(m.TipoRicercaEseguita));
    righe.push_back(std::move(testa));
    righe.push_back(dieci);
    for (const auto& voce : m.Voci) {
        righe.push_back(RigaTabella(voce));
        righe.push_back(std::string(Colonne, '-'));
    }
    return righe;
}

void StampaTrevanza(ui::Printer& p, int copie, const TrevanzaMostrata& m) {
    // The page turns back to portrait however the printout ends.
    struct Verticale {
        ui::Printer& p;
        ~Verticale() {
            // A destructor that lets an exception out ends the program, so a printer error while
            // restoring the orientation is swallowed.
            try {
                p.SetOrientation(ui::vbPRORPortrait);
            } catch (...) {
            }
        }
    } verticale{p};
    // The columns are counted in characters, so they line up only in a fixed-width font.
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    p.SetOrientation(ui::vbPRORLandscape);
    const TestateTrevanza t = Testate(m, true);
    const std::vector<std::string> distanze = RigheDistanze(t.Righe);
    const std::string testa = IntestazioneTabella(m.TipoRicercaEseguita);
    for (int copia = 0; copia < copie; ++copia) {
        // From here to the blank after t.Carichi go 10 lines, or 11 when the rows line is split:
        // the two figures handed to pagine below. Adding or dropping a header line changes that
        // count.
        p.Font.Bold = true;
        p.Print();
        p.Print();
        StampaCentrata120(p, t.Titolo);
        StampaCentrata120(p, t.Numeri);
        StampaCentrata120(p, t.Ruota);
        p.Print();
        StampaCentrata120(p, t.Ricerca);
        if (distanze.size() == 1)
            StampaCentrata120(p, t.Righe);
        else
            for (const auto& r : distanze) StampaDa(p, 1, r);
        StampaCentrata120(p, t.Carichi);
        p.Print();
        p.Font.Bold = false;
        // The texts of a line are printed inline and closed by one Print, so the empty entry comes
        // out as a blank line.
        for (const Riga& r : BloccoConteggi(m)) {
            for (const auto& [colonna, testo] : r) {
                p.Tab(static_cast<int>(colonna));
                p.PrintInline(testo);
            }
            p.Print();
        }
        p.Print();
        StampaDa(p, 3, testa);
        p.Print();
        const auto testataPagina = [&] {
            p.Print();
            p.Print();
            StampaDa(p, 3, testa);
            p.Print();
        };
        // The first page ends after its counted rows, or where it is full when the counts
        // block leaves less room than the count allows; every later page holds the rows that
        // fit on it and opens with the table header, whoever starts it.
        common::RigheContate pagine(p, 40, testataPagina, distanze.size() == 1 ? 10 : 11);
        for (std::size_t i = 0; i < m.Voci.size(); ++i) {
            p.Print(RigaTabella(m.Voci[i]));
            // DopoRiga is called only while the first page is being filled, and is told whether
            // another row follows.
            if (pagine.Pagina() == 1) pagine.DopoRiga(i + 1 < m.Voci.size());
        }
        p.NewPage();
    }
    p.EndDoc();
}

} // namespace forecast::trevanza
