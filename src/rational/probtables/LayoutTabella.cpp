/*
 * Turns table rows into text cells, for the list on screen and for the file. LayoutDi is the base:
 * titles, rulers, rows and file lines all take their column counts from it, so they line up only
 * while they are asked for the same variant. A list starts with the three rows of
 * RigheIntestazione, and RigheCsv relies on that when it tells the rulers from the other rows by
 * index.
 */
#include "rational/probtables/LayoutTabella.h"
#include "common/SoloCalcolo.h"

#include "common/RecordEstrazione.h"
#include "vb/vb.h"

namespace rational::probtables {

// Gruppo must divide 90 exactly, because Gruppi() is an integer division: 15 gives 6 columns, 6
// gives 15 and 10 gives 9.
Layout LayoutDi(Variante v) {
    switch (v) {
    case Variante::Quindicine: return {15, 5, false};
    case Variante::Sestine: return {6, 5, false};
    case Variante::Super: return {10, 6, false};
    case Variante::Sedi: return {10, 5, true};
    default: return {10, 5, false};
    }
}

int NumeroDelCarattere(Variante v, int i) { return common::NumeroDelCarattere(i, v == Variante::Sestine); }

std::vector<std::string> TitoliColonne(Variante v, bool posizioni) {
    const Layout l = LayoutDi(v);
    std::vector<std::string> t{"Data"};
    for (int k = 0; k < l.Gruppi(); ++k) {
        switch (v) {
        case Variante::Quindicine: t.push_back("Quindicina " + std::to_string(k + 1)); break;
        case Variante::Sestine: t.push_back("Ses." + std::to_string(k + 1)); break;
        default: t.push_back("Decina " + std::to_string(k)); break;
        }
    }
    // With posizioni only the first number column has a title, "n."; otherwise they read 1', 2'
    // and so on.
    for (int q = 1; q <= l.QuantiNumeri; ++q) t.push_back(posizioni ? (q == 1 ? "n." : "") : std::to_string(q) + "'");
    if (l.ColonnaRuota) t.push_back("R");
    return t;
}

std::vector<RigaLista> RigheIntestazione(Variante v) {
    const Layout l = LayoutDi(v);
    // The numbers' columns of the rulers hold a blank where the window's list had one.
    const bool blanchi = v != Variante::Super && v != Variante::Sestine;
    const std::string resto = blanchi ? " " : "";
    std::vector<RigaLista> righe(3);
    for (int k = 0; k < l.Gruppi(); ++k) {
        std::string decine, unita;
        for (int c = 1; c <= l.Gruppo; ++c) {
            const int n = NumeroDelCarattere(v, k * l.Gruppo + c);
            // Each number adds one digit to each ruler, so 7 adds 0 above 7 and 90 adds 9 above 0.
            decine += static_cast<char>('0' + n / 10);
            unita += static_cast<char>('0' + n % 10);
        }
        righe[0].Celle.push_back(decine);
        righe[1].Celle.push_back(unita);
        if (blanchi) righe[2].Celle.push_back(" ");
    }
    const int altre = l.QuantiNumeri + (l.ColonnaRuota ? 1 : 0);
    if (blanchi)
        for (auto& r : righe)
            for (int q = 0; q < altre; ++q) r.Celle.push_back(resto);
    return righe;
}

RigaLista RigaDellaLista(Variante v, const RigaTabella& r) {
    const Layout l = LayoutDi(v);
    // A wheel outside 1 to 11 gets an empty code, so the table is not indexed with it.
    const std::string sigla =
        r.Ruota >= 1 && r.Ruota <= 11 ? std::string(common::SigleRuoteLotto[static_cast<std::size_t>(r.Ruota)]) : "";
    RigaLista riga;
    if (r.Separatore) {
        // The separator of a draw's position rows: blanks in the lists that had them.
        if (v == Variante::Super || v == Variante::Sestine) {
            riga.Testo = " ";
            return riga;
        }
        riga.Testo = v == Variante::Sedi ? "" : " ";
        // Decine gets 9 + 5 = 14 blanks; Sedi gets one more for its wheel column.
        riga.Celle.assign(static_cast<std::size_t>(l.Gruppi() + l.QuantiNumeri), " ");
        if (l.ColonnaRuota) riga.Celle.push_back(" ");
        return riga;
    }
    riga.Testo = r.Data;
    // Positions count from 1: with ten characters per group, k = 2 cuts characters 21 to 30 of the
    // code.
    for (int k = 0; k < l.Gruppi(); ++k) riga.Celle.push_back(common::MidRiga(r.Codice, k * l.Gruppo + 1, l.Gruppo));
    for (int q = 0; q < l.QuantiNumeri; ++q) {
        const auto i = static_cast<std::size_t>(q);
        // A position row leaves the columns after the position empty; the decade table's
        // list holds a blank there.
        const bool vuota = i >= r.Numeri.size() || r.Numeri[i].empty();
        const bool blanco = (v == Variante::Decine || v == Variante::Quindicine) && vuota;
        riga.Celle.push_back(vuota ? (blanco ? " " : "") : r.Numeri[i]);
    }
    if (l.ColonnaRuota) riga.Celle.push_back(sigla);
    return riga;
}

std::vector<std::string> TitoliMostrati(Variante v, bool posizioni) {
    std::vector<std::string> t = TitoliColonne(v, posizioni);
    for (std::string& s : t) s = vb::OrdinaliConGrado(s);
    return t;
}

RigaLista RigaMostrata(Variante v, const RigaTabella& r) {
    RigaLista riga = RigaDellaLista(v, r);
    for (std::string& s : riga.Celle) s = vb::OrdinaliConGrado(s);
    return riga;
}

std::vector<std::string> RigheCsv(Variante v, bool posizioni, const std::vector<RigaLista>& lista) {
    const Layout l = LayoutDi(v);
    std::vector<std::string> righe;
    std::string titoli;
    const std::vector<std::string> t = TitoliColonne(v, posizioni);
    for (std::size_t i = 0; i < t.size(); ++i) titoli += (i ? ";" : "") + t[i];
    righe.push_back(titoli);
    // As many semicolons as the title line has: the 15 titles of Decine give 14. "Data" is always
    // among the titles, so the subtraction cannot wrap below zero.
    righe.push_back(std::string(t.size() - 1, ';'));
    for (std::size_t r = 0; r < lista.size(); ++r) {
        const RigaLista& riga = lista[r];
        // Cells count from 1 here, and one past the row's end reads as empty, so short separator
        // rows still get all their columns.
        const auto cella = [&](int k) {
            return static_cast<std::size_t>(k - 1) < riga.Celle.size() ? riga.Celle[static_cast<std::size_t>(k - 1)]
                                                                       : "";
        };
        std::string linea = riga.Testo;
        // Rows 0 and 1 are the rulers and end after the groups; the blank row 2 already takes the
        // data form, padded with spaces instead of bars.
        if (r < 2) {
            for (int k = 1; k <= l.Gruppi(); ++k) linea += ";|" + cella(k) + "|";
        } else {
            for (int k = 1; k <= l.Gruppi(); ++k) linea += "; " + cella(k) + " ";
            const int altre = l.QuantiNumeri + (l.ColonnaRuota ? 1 : 0);
            for (int k = l.Gruppi() + 1; k <= l.Gruppi() + altre; ++k) linea += ";" + cella(k);
        }
        righe.push_back(linea);
    }
    return righe;
}

} // namespace rational::probtables
