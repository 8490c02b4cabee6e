/*
 * Lays out two lists, the current table and the historical values, once as text lines and once on
 * a printer. Both outputs of a list take their heading and table head from the same builders, so
 * the wording is changed in one place, while the row columns are written out in each output. The
 * text lines are built blank and filled cell by cell; the printed ones go through Documento, which
 * calls back for the rows in each copy.
 */
#include "forecast/methods/StampaAmmortizzatori.h"

#include "common/TestataRapporto.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace forecast::ammortizzatori {

namespace {

constexpr std::size_t LarghezzaRiga = 80;
const char* const TitoloAmmortizzatori = "Quintara by Verdane - Ammortizzatori del Ritardo ";

// Fixed text: the cell columns in RapportoTabella and StampaTabella are plain numbers chosen to
// stand under these bars, so a change of width here means changing both.
const std::array<const char*, 3> TestaTabella{
    "*-----------------------*-------*--------*------------*-------*---------*---------*",
    "| Numero/i              | Ruota | R.P.D. | R. cronol. | Rapp. | Scala A | Scala B |",
    "*-----------------------*-------*--------*------------*-------*---------*---------*"};

const char* const BordoStorici = "*------------*--------*---------*---------*";

std::string Nazionale(bool si) { return si ? " - Compresa ruota Nazionale" : " - Esclusa ruota Nazionale"; }

// Cells written over a line of blanks from their columns, cut at the line's end.
std::string Riga(const std::vector<std::pair<std::size_t, std::string>>& celle) {
    // The line starts full of blanks, so the gaps between cells need no padding; the resize
    // afterwards cuts whatever a long last cell added past 80.
    std::string riga(LarghezzaRiga, ' ');
    for (const auto& [colonna, testo] : celle) common::MettiInColonna(riga, colonna, testo);
    riga.resize(LarghezzaRiga);
    return riga;
}

// Plain text has no bold, so a trailing asterisk stands for it: a bold "12" becomes "12*". The
// printout uses the real font attribute instead.
std::string Marcata(const CellaStampa& c) { return c.Testo + (c.Grassetto ? "*" : ""); }

std::vector<std::string> TestaStorici(const StoriciStampa& s) {
    // The border leaves 8 characters for the measure, a blank on either side of 6, which "R.P.D."
    // and "Attesa" both fill exactly; a heading of another length would push the bars to its right
    // out of line.
    return {BordoStorici, "| Data       | " + s.IntestazioneMisura + " | Scala A | Scala B |", BordoStorici};
}

// The document of either list: per copy a blank line, the bold heading, a blank line, the
// table head, a blank line and the rows.
template <class Righe>
void Documento(ui::Printer& p, int copie, const std::vector<std::string>& testata,
               const std::vector<std::string>& testa, Righe righe) {
    // The font is set once for all copies. EndDoc is not called between them, so the copies follow
    // one another in the same document.
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 0; copia < copie; ++copia) {
        p.Print();
        p.Font.Bold = true;
        for (const std::string& t : testata) {
            p.Tab(2);
            p.Print(t);
        }
        p.Print();
        p.Font.Bold = false;
        for (const std::string& t : testa) {
            p.Tab(2);
            p.Print(t);
        }
        p.Print();
        // The callback runs once per copy, so it must leave its data unchanged, and it has to end
        // its own lines.
        righe();
        // The last cell printed leaves its colour and weight behind; without this the heading of
        // the next copy would come out in that colour.
        p.ForeColor = ui::vbBlack;
        p.Font.Bold = false;
    }
}

void Cella(ui::Printer& p, int colonna, const std::string& testo, bool grassetto = false, ui::Color colore = ui::vbBlack) {
    // Colour and weight are set for every cell, defaults included, so a coloured or bold cell does
    // not affect its neighbour. The line stays open until the caller prints an empty one.
    p.ForeColor = colore;
    p.Font.Bold = grassetto;
    p.Tab(colonna);
    p.PrintInline(testo);
}

} // namespace

std::vector<std::string> TestataTabella(const TabellaStampa& t) {
    return {TitoloAmmortizzatori,
            "Data : " + t.Data + "  - Estrazione: " + t.NumeroEstrazione + Nazionale(t.Nazionale),
            "Il capolista attuale è in vetta da " + vb::Trim(t.InVetta) + " estrazioni"};
}

std::vector<std::string> RapportoTabella(const TabellaStampa& t) {
    std::vector<std::string> righe = TestataTabella(t);
    righe.push_back(common::Dieci);
    righe.insert(righe.end(), TestaTabella.begin(), TestaTabella.end());
    righe.push_back(common::Dieci);
    // These columns are one less than the Tab positions in StampaTabella (1 against 2, 78 against
    // 79), because the printed table head starts at Tab 2. A column moved here has to move there
    // too.
    for (const RigaTabellaStampa& r : t.Righe)
        righe.push_back(Riga({{1, Marcata(r.Numeri)},
                              {29, r.Ruota},
                              {36, r.Rpd},
                              {47, r.Ritardo},
                              {57, r.Rapporto},
                              {68, Marcata(r.ScalaA)},
                              {78, Marcata(r.ScalaB)}}));
    return righe;
}

void StampaTabella(ui::Printer& p, int copie, const TabellaStampa& t) {
    Documento(p, copie, TestataTabella(t), {TestaTabella.begin(), TestaTabella.end()}, [&] {
        for (const RigaTabellaStampa& r : t.Righe) {
            Cella(p, 2, r.Numeri.Testo, r.Numeri.Grassetto, r.Numeri.Colore);
            Cella(p, 30, r.Ruota);
            Cella(p, 37, r.Rpd);
            Cella(p, 48, r.Ritardo);
            Cella(p, 58, r.Rapporto);
            Cella(p, 69, r.ScalaA.Testo, r.ScalaA.Grassetto, r.ScalaA.Colore);
            Cella(p, 79, r.ScalaB.Testo, r.ScalaB.Grassetto, r.ScalaB.Colore);
            p.Print();
        }
    });
}

std::vector<std::string> TestataStorici(const StoriciStampa& s, bool stampa) {
    // The flag touches the title alone; the period line has its leading blank in both outputs.
    // Further conditions follow the first on lines of their own.
    std::vector<std::string> righe{std::string(stampa ? " " : "") + TitoloAmmortizzatori,
                                   " Valori storici dal " + s.Da + " al " + s.A + Nazionale(s.Nazionale),
                                   s.Misura + " " + s.Condizione};
    righe.insert(righe.end(), s.AltreCondizioni.begin(), s.AltreCondizioni.end());
    return righe;
}

std::vector<std::string> RapportoStorici(const StoriciStampa& s) {
    std::vector<std::string> righe = TestataStorici(s, false);
    righe.push_back(common::Dieci);
    for (const std::string& t : TestaStorici(s)) righe.push_back(t);
    righe.push_back(common::Dieci);
    // Same four columns as in StampaStorici. A row is an array of exactly four texts, so the
    // indices need no check.
    for (const auto& r : s.Righe) righe.push_back(Riga({{4, r[0]}, {18, r[1]}, {29, r[2]}, {39, r[3]}}));
    return righe;
}

void StampaStorici(ui::Printer& p, int copie, const StoriciStampa& s) {
    Documento(p, copie, TestataStorici(s, true), TestaStorici(s), [&] {
        for (const auto& r : s.Righe) {
            Cella(p, 4, r[0]);
            Cella(p, 18, r[1]);
            Cella(p, 29, r[2]);
            Cella(p, 39, r[3]);
            p.Print();
        }
    });
}

} // namespace forecast::ammortizzatori
