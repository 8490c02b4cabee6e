/*
 * Turns the window's forecast results into rows of positioned text pieces and prints them.
 * RigheStampaVantesi decides the whole layout, blank lines and page break included, without
 * touching the printer, and StampaVantesi replays those rows for each copy. The 40 result boxes
 * are read in blocks of ten: frequency, delay, precursors, ranking, with empty boxes skipped.
 * Neither function consults StampabileVantesi, so that question is the caller's to ask first.
 */
#include "forecast/named/StampaVantesi3.h"

#include "ui/Printer.h"
#include "vb/vb.h"

namespace forecast::named {

namespace {

constexpr std::size_t AmbiInPrimaPagina = 30;

// The items joined by " - ", the last two characters dropped as the report always has.
std::string UnisciVantesi(const std::vector<std::string>& voci) {
    std::string t;
    for (const std::string& v : voci) t += v + " - ";
    // Two of the separator's three characters go and one blank stays: 12 and 45 give "12 - 45 ",
    // which keeps the wheel names appended after the numbers apart from them.
    return t.size() >= 2 ? t.substr(0, t.size() - 2) : t;
}

// The count entries of boxes da..a: "number (count) - " each, the last two characters dropped.
std::string LineaConteggiVantesi(const DatiStampaVantesi& d, int da, int a) {
    std::string t;
    for (int i = da; i <= a; ++i) {
        const CasellaVantesi& c = d.Risultati[static_cast<std::size_t>(i)];
        if (c.Numero.empty()) continue;
        t += vb::ADestra(c.Numero, 2) + " (" + c.Etichetta + ") - ";
    }
    // With no filled box in the range the result is empty, which the caller tests to leave out a
    // second line.
    return t.size() >= 2 ? t.substr(0, t.size() - 2) : t;
}

RigaVantesi Linea(int colonna, const std::string& testo, bool grassetto) { return {{{colonna, testo, grassetto}}, false}; }

} // namespace

// The first frequency box stands for the whole calculation; the other 39 are not looked at.
bool StampabileVantesi(const DatiStampaVantesi& d) { return !d.Numeri.empty() && !d.Risultati[0].Numero.empty(); }

std::vector<RigaVantesi> RigheStampaVantesi(const DatiStampaVantesi& d) {
    std::vector<RigaVantesi> r;
    auto vuote = [&](int n) {
        for (int i = 0; i < n; ++i) r.push_back({});
    };
    const std::string titolo = "Quintara - Procedura Celdano 3 - Previsione al " + d.Data;
    vuote(2);
    r.push_back(Linea(vb::RientroCentrato(titolo), titolo, true));
    vuote(1);
    r.push_back(Linea(3, "Numeri cercati: " + UnisciVantesi(d.Numeri) + d.Ruote, true));
    vuote(1);
    if (!d.Capogioco.empty()) r.push_back(Linea(3, "Numeri capogioco : " + UnisciVantesi(d.Capogioco), true));

    vuote(2);
    r.push_back(Linea(3, "Più frequente nelle ultime " + d.Estrazioni + " estrazioni " + d.Media, true));
    vuote(1);
    // Eight entries fit the first line by this split; boxes 8 and 9 go to a second one, added only
    // when one of them is filled.
    r.push_back(Linea(3, LineaConteggiVantesi(d, 0, 7), true));
    if (const std::string resto = LineaConteggiVantesi(d, 8, 9); !resto.empty()) r.push_back(Linea(3, resto, true));

    vuote(2);
    r.push_back(Linea(3, "Più ritardatario", true));
    vuote(1);
    r.push_back(Linea(3, LineaConteggiVantesi(d, 10, 17), true));
    if (const std::string resto = LineaConteggiVantesi(d, 18, 19); !resto.empty()) r.push_back(Linea(3, resto, true));

    // The present precursors under their own heading, then the ranking under its own.
    vuote(2);
    r.push_back(Linea(3, "Precursori (numeri) presenti nelle ultime " + d.Precursori + " estrazioni", true));
    vuote(1);
    for (int i = 20; i <= 29; ++i) {
        const CasellaVantesi& c = d.Risultati[static_cast<std::size_t>(i)];
        if (!c.Numero.empty()) r.push_back(Linea(3, vb::ADestra(c.Numero, 2) + c.Etichetta, false));
    }
    vuote(2);
    r.push_back(Linea(3, "Risultato elaborazione", true));
    vuote(1);
    int posto = 0;
    for (int i = 30; i <= 39; ++i) {
        const CasellaVantesi& c = d.Risultati[static_cast<std::size_t>(i)];
        if (c.Numero.empty()) continue;
        // The place counts filled boxes, not box indexes. For the first, " 1' : " is 6 characters
        // from column 3, so the bold number starts at 9 and its label at 11, after a number two
        // characters wide.
        const std::string testa = vb::ADestra(++posto, 2) + "' : ";
        const int dopo = 3 + static_cast<int>(testa.size());
        r.push_back({{{3, testa, false}, {dopo, vb::ADestra(c.Numero, 2), true}, {dopo + 2, ". " + c.Etichetta, false}}, false});
    }
    vuote(1);
    // Exactly 30 ambi still follow on the same page; from 31 on the whole table, heading included,
    // moves to a new one.
    if (d.Ambi.size() > AmbiInPrimaPagina) r.push_back({{}, true});
    vuote(2);
    r.push_back(Linea(1, "   Ambo  Ritardo   Precursori presenti                            Punti", true));
    vuote(1);
    for (const auto& a : d.Ambi)
        r.push_back({{{3, a[0], false}, {11, a[1], false}, {20, vb::LTrim(a[2]), false}, {67, a[3], false}}, false});
    return r;
}

void StampaVantesi(ui::Printer& p, int copie, const DatiStampaVantesi& d) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const std::vector<RigaVantesi> righe = RigheStampaVantesi(d);
    for (int copia = 0; copia < copie; ++copia) {
        // Breaks fall between copies, not after the last, and the single EndDoc closes all copies
        // as one job.
        if (copia > 0) p.NewPage();
        for (const RigaVantesi& r : righe) {
            if (r.NuovaPagina) {
                p.NewPage();
                continue;
            }
            for (const PezzoVantesi& pz : r.Pezzi) {
                p.Font.Bold = pz.Grassetto;
                p.Tab(pz.Colonna);
                p.PrintInline(pz.Testo);
            }
            // Ends the line for a row without pieces too, which is how the blank lines come out.
            p.Print();
        }
        p.Font.Bold = false;
    }
    p.EndDoc();
}

} // namespace forecast::named
