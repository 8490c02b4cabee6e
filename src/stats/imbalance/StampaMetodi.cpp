#include "stats/imbalance/StampaMetodi.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

constexpr std::size_t MaxColonneMetodo = 20;
constexpr std::size_t LarghezzaRapportoMetodo = 150;

bool Consecutivi(const ListaMetodo& l) { return l.Metodo == MetodoLista::RitardiConsecutivi; }

// Where cell k of a row starts: the equilibrium rows sit two characters right of their
// headers; the consecutive delays rows one to the left in the report, under them in print.
int ColonnaCella(const ListaMetodo& l, const std::vector<int>& pos, std::size_t k, bool stampa) {
    if (k == 0) return pos[0];
    if (!Consecutivi(l)) return pos[k] + 2;
    return stampa ? pos[k] : pos[k] - 1;
}

// A line of the report: each text over the blanks from its column, cut at the line's end.
// A column narrowed on screen until it starts before the line starts at its first character.
std::string RigaMetodo(const ListaMetodo& l, const std::vector<int>& pos, const std::vector<std::string>& testi,
                       bool intestazione) {
    std::string riga(LarghezzaRapportoMetodo, ' ');
    for (std::size_t k = 0; k < pos.size() && k < testi.size(); ++k) {
        const int col = intestazione ? pos[k] : ColonnaCella(l, pos, k, false);
        if (col > static_cast<int>(LarghezzaRapportoMetodo)) continue;
        common::MettiInColonna(riga, static_cast<std::size_t>(std::max(1, col)), testi[k]);
    }
    common::TagliaACaratteri(riga, LarghezzaRapportoMetodo);
    return riga;
}

std::vector<std::string> TitoliMetodo(const ListaMetodo& l) {
    std::vector<std::string> t;
    // The list heads its cycles "1° C"; the report and the printout keep the apostrophe.
    for (const auto& c : l.Colonne) t.push_back(vb::OrdinaliConApostrofo(c.Titolo));
    return t;
}

} // namespace

std::vector<int> PosizioniMetodo(const ListaMetodo& l) {
    std::vector<int> pos;
    int somma = 0; // the whole hundreds of the widths before the column
    for (std::size_t k = 0; k < l.Colonne.size() && k < MaxColonneMetodo; ++k) {
        if (k == 0) pos.push_back(3);
        else pos.push_back(Consecutivi(l) ? somma : pos[0] + somma);
        somma += std::max(0, l.Colonne[k].Larghezza) / 100;
    }
    return pos;
}

std::string NomeRapportoMetodo(const ListaMetodo& l) {
    return (Consecutivi(l) ? "Quintara Ritardi consecutivi su " : "Quintara Equilibrio instabile su ") + l.Sigle;
}

std::vector<std::string> RapportoMetodo(const ListaMetodo& l) {
    const auto pos = PosizioniMetodo(l);
    std::vector<std::string> out{common::Dieci, NomeRapportoMetodo(l), l.Descrizione, l.Posizioni};
    for (std::string& r : common::RigheDiTesto(l.Restrizioni)) out.push_back(std::move(r));
    out.push_back(common::Dieci);
    out.push_back(RigaMetodo(l, pos, TitoliMetodo(l), true));
    out.push_back(common::Dieci);
    for (const auto& r : l.Righe) out.push_back(RigaMetodo(l, pos, r, false));
    return out;
}

void StampaMetodo(ui::Printer& p, int copie, const ListaMetodo& l) {
    const auto pos = PosizioniMetodo(l);
    const bool orizzontale = pos.size() >= 14;
    const int larghezza = orizzontale ? 140 : 100;
    const int righePagina = orizzontale ? 40 : 60;
    const std::string titolo =
        (Consecutivi(l) ? "Quintara - Ritardi consecutivi su " : "Quintara - Equilibrio instabile su ") + l.Sigle;
    const auto titoli = TitoliMetodo(l);
    p.SetOrientation(orizzontale ? ui::vbPRORLandscape : ui::vbPRORPortrait);
    // Only the columns that start inside the page are printed.
    auto riga = [&](const std::vector<std::string>& testi, bool intestazione) {
        for (std::size_t k = 0; k < pos.size() && k < testi.size(); ++k) {
            if (k > 0 && pos[k] >= larghezza - 5) break;
            p.Tab(std::max(1, intestazione ? pos[k] : ColonnaCella(l, pos, k, true)));
            p.PrintInline(testi[k]);
        }
        p.Print();
    };
    auto testata = [&](int pagina) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        p.Font.Bold = true;
        p.Print();
        for (const std::string* s : {&titolo, &l.Descrizione, &l.Posizioni}) {
            if (s->empty() && s == &l.Posizioni) continue;
            p.Tab(common::ColonnaCentrataSuCento(*s));
            p.Print(*s);
        }
        p.Print();
        p.Font.Bold = false;
        for (const std::string& r : common::RigheDiTesto(l.Restrizioni)) p.Print(r);
        common::StampaNumeroPagina(p, pagina);
        p.Print();
        riga(titoli, true);
        p.Print();
    };
    // The equilibrium lists each pair on a group of three rows, kept on one page: its pages
    // break on a group's boundary.
    const bool gruppi = !Consecutivi(l);
    const int limite = gruppi ? (righePagina + 2) / 3 * 3 : righePagina;
    for (int copia = 1; copia <= copie; ++copia) {
        // Each copy opens a sheet of its own, numbered from 1; a page the rows fill before
        // the count opens with the heading too, and the count starts again.
        p.NewPage();
        testata(1);
        common::RigheContate contate(p, limite, testata);
        for (std::size_t i = 0; i < l.Righe.size(); ++i) {
            if (gruppi && contate.Contate() % 3 == 0) contate.PrimaDiRiga(3);
            riga(l.Righe[i], false);
            contate.DopoRiga(i + 1 < l.Righe.size());
        }
    }
}

} // namespace stats
