/*
 * Lays out the two result lists as lines of text, for the printer as pages and for the report as
 * one run of lines. Both go through the same block builder, which starts from blank lines and has
 * each entry written over them at the fixed columns of its layout. The printout first measures its
 * heading and rows to decide how many rows a page holds, while the report keeps the full 50. The
 * heading lines counted for a page must match those later written.
 */
#include "common/SoloCalcolo.h"
#include "forecast/spies/StampaSpie.h"

#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace forecast::spie {

void ScriviInColonna(std::string& riga, std::size_t colonna, std::string_view testo) {
    // The rows are plain blanks and ASCII fields, so a byte is a column.
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const std::size_t k = colonna - 1 + i;
        // A field that starts at column 78 of an 80-column line keeps its first three characters;
        // the line never grows.
        if (k >= riga.size()) break;
        riga[k] = testo[i];
    }
}

int MetaPari(int larghezza, std::string_view testo) {
    // Halves go to the even number under the default rounding mode: in 80 columns a text of 75
    // gives 2.5 and so 2, one of 73 gives 3.5 and so 4. A text wider than the line gives a
    // negative number, which the callers raise to their own minimum.
    return static_cast<int>(std::nearbyint((larghezza - static_cast<double>(vb::Len(testo))) / 2.0));
}

std::size_t QuantiBlocchi(std::size_t voci, std::size_t righe) {
    // Rounds up: with 50 rows, 100 entries take one block and 101 take two. An empty list still
    // takes one, so its headings come out. righe must not be zero.
    return voci == 0 ? 1 : (voci + 2 * righe - 1) / (2 * righe);
}

namespace {

std::string Conteggio(std::string_view parola, const std::string& sortite) {
    return std::string(parola) + vb::ADestra(sortite, 4) + " volte";
}

// Only the Divisa layouts write parola; the Unita ones have " uscito " fixed, and Posizioni has no
// word.
void Voce(std::string& riga, const VoceSpia& v, Disposizione d, bool destra, std::string_view parola) {
    switch (d) {
    case Disposizione::Unita8:
        ScriviInColonna(riga, destra ? 39 : 8, vb::ADestra(v.Testo, 8) + Conteggio(" uscito ", v.Sortite));
        return;
    case Disposizione::Unita21:
        ScriviInColonna(riga, destra ? 42 : 2, vb::ADestra(v.Testo, 21) + Conteggio(" uscito ", v.Sortite));
        return;
    case Disposizione::Divisa15:
    case Disposizione::Divisa18:
    case Disposizione::Divisa21: {
        const std::size_t w = d == Disposizione::Divisa15 ? 15 : d == Disposizione::Divisa18 ? 18 : 21;
        // On the left the start and the width add up to 23 in each of the three layouts (8 + 15, 5
        // + 18, 2 + 21), so the count text follows directly. On the right the text starts at 42
        // and the count moves with the width.
        const std::size_t testo = destra ? 42 : (d == Disposizione::Divisa15 ? 8 : d == Disposizione::Divisa18 ? 5 : 2);
        ScriviInColonna(riga, testo, vb::ADestra(v.Testo, w));
        ScriviInColonna(riga, destra ? 42 + w : 23, Conteggio(parola, v.Sortite) + (destra ? "" : "|"));
        return;
    }
    case Disposizione::Posizioni: {
        const std::size_t base = destra ? 50 : 0;
        // The list pads a number to 10 places, so the blanks are taken off before it goes into a
        // field of 3.
        ScriviInColonna(riga, base + 4, vb::ADestra(vb::Trim(v.Testo), 3));
        ScriviInColonna(riga, base + 13, vb::ADestra(v.Sortite, 4));
        for (std::size_t p = 0; p < 5; ++p) ScriviInColonna(riga, base + 20 + 5 * p, vb::ADestra(v.Posizioni[p], 4));
        return;
    }
    }
}

} // namespace

std::vector<std::string> BloccoSpie(const std::vector<VoceSpia>& voci, std::size_t blocco, Disposizione d,
                                    std::size_t larghezza, std::string_view parola, std::size_t quante) {
    std::vector<std::string> righe;
    for (std::size_t i = 0; i < quante; ++i) {
        std::string riga(larghezza, ' ');
        // Entries run down the left column, then down the right: in block 1 of 50 rows the first
        // line pairs entries 100 and 150, counted from 0.
        const std::size_t sinistra = blocco * 2 * quante + i, destra = sinistra + quante;
        if (sinistra < voci.size()) Voce(riga, voci[sinistra], d, false, parola);
        if (destra < voci.size()) Voce(riga, voci[destra], d, true, parola);
        righe.push_back(std::move(riga));
    }
    return righe;
}

std::vector<PaginaSpie> PagineElencoSpie(const StampaElencoSpie& s, std::size_t righeFoglio, const LineeTesto& linee) {
    std::vector<PaginaSpie> pagine;
    const auto lineeDi = [&](const std::string& t) {
        // Trailing blanks are left out of the measure, so the padding of a row does not make it
        // seem to wrap. An empty text still takes one line.
        return linee ? std::max<std::size_t>(linee(vb::RTrim(t)), 1) : 1;
    };
    // The 4 are the two empty lines around the restrictions, the caption line and the empty line
    // after it; the positions heading adds 3. A line added to the page below must be added here
    // too.
    std::size_t testata = 4 + (s.TitoloPosizioni ? 3 : 0);
    for (const auto* gruppo : {&s.Testata, &s.Restrizioni})
        for (const std::string& t : *gruppo) testata += lineeDi(t);
    if (!s.DopoRestrizioni.empty()) testata += lineeDi(s.DopoRestrizioni);
    // The tallest row of the first block stands for all rows of the list.
    std::size_t lineeRiga = 1;
    for (const std::string& r : BloccoSpie(s.Voci, 0, s.Righe, s.LarghezzaRighe, s.Parola))
        lineeRiga = std::max(lineeRiga, lineeDi(r));
    // On a sheet of 60 lines under a heading of 8, one-line rows give 52, cut to 50, and two-line
    // rows give 26. The comparison keeps the unsigned subtraction from wrapping when the heading
    // fills the sheet; one row is then still printed.
    const std::size_t righe =
        std::clamp<std::size_t>(righeFoglio > testata ? (righeFoglio - testata) / lineeRiga : 1, 1, RigheBloccoSpie);
    const std::size_t quante = QuantiBlocchi(s.Voci.size(), righe);
    for (std::size_t b = 0; b < quante; ++b) {
        PaginaSpie p;
        // MetaPari is taken here as a starting column from 1, hence one blank fewer: a text of 20
        // in 80 columns gets 29 blanks. The report uses the same result as the number of blanks.
        for (const std::string& t : s.Testata)
            p.Righe.push_back(std::string(static_cast<std::size_t>(std::max(MetaPari(s.Larghezza, t), 1) - 1), ' ') + t);
        p.Righe.emplace_back();
        for (const std::string& r : s.Restrizioni) p.Righe.push_back(r);
        if (!s.DopoRestrizioni.empty()) p.Righe.push_back(s.DopoRestrizioni);
        p.Righe.emplace_back();
        std::string didascalia(s.ColonnaDidascalia - 1, ' ');
        didascalia += s.Didascalia;
        // The caption is padded or cut to exactly 69 characters, so the page number starts at
        // column 70.
        didascalia.resize(std::max<std::size_t>(didascalia.size(), 69), ' ');
        didascalia.resize(69);
        p.Righe.push_back(didascalia + "Pag. " + std::to_string(b + 1));
        // Taken right after the caption line, so the bold part ends there and the positions
        // heading and the rows stay plain.
        p.Grassetto = p.Righe.size();
        p.Righe.emplace_back();
        if (s.TitoloPosizioni) {
            p.Righe.emplace_back();
            p.Righe.emplace_back(TitoloPosizioniSpie);
            p.Righe.emplace_back();
        }
        // The same righe that gave the number of pages must be passed here, or entries would be
        // skipped or repeated between pages.
        for (std::string& r : BloccoSpie(s.Voci, b, s.Righe, s.LarghezzaRighe, s.Parola, righe))
            p.Righe.push_back(std::move(r));
        pagine.push_back(std::move(p));
    }
    return pagine;
}

std::vector<std::string> RigheRapportoSpie(const RapportoElenchiSpie& r) {
    std::vector<std::string> righe{RigaVuotaSpie};
    for (const std::string& t : r.Testata)
        righe.push_back(std::string(static_cast<std::size_t>(std::max(MetaPari(90, t), 0)), ' ') + t);
    righe.push_back(RigaVuotaSpie);
    for (const std::string& t : r.Restrizioni) righe.push_back(t);
    if (r.RigaPosizioniVuota) righe.emplace_back();
    righe.push_back(RigaVuotaSpie);
    const auto titolo = [&](std::size_t larghezza, std::size_t colonna, std::string_view testo) {
        std::string riga(larghezza, ' ');
        ScriviInColonna(riga, colonna, testo);
        righe.push_back(riga);
        righe.push_back(RigaVuotaSpie);
    };
    // An empty list still writes one block of 50 blank rows, with the positions heading when asked
    // for. Three empty lines part a block from the one before.
    const auto blocchi = [&](const std::vector<VoceSpia>& voci, Disposizione d, std::size_t larghezza, bool intestazione,
                             std::string_view parola) {
        for (std::size_t b = 0; b < QuantiBlocchi(voci.size()); ++b) {
            if (b > 0) righe.insert(righe.end(), 3, RigaVuotaSpie);
            if (intestazione) {
                righe.push_back(RigaVuotaSpie);
                righe.emplace_back(TitoloPosizioniSpie);
                righe.push_back(RigaVuotaSpie);
            }
            for (std::string& riga : BloccoSpie(voci, b, d, larghezza, parola)) righe.push_back(std::move(riga));
        }
    };
    titolo(90, 29, "Lista numeri spiati");
    blocchi(r.Spiati, r.RigheSpiati, r.LarghezzaSpiati, r.TitoloPosizioni, r.ParolaSpiati);
    righe.insert(righe.end(), 3, RigaVuotaSpie);
    titolo(80, 26, "Sortite dei numeri cercati");
    blocchi(r.Ricercati, Disposizione::Unita8, 80, false, " uscito ");
    return righe;
}

} // namespace forecast::spie
