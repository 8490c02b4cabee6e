#include "stats/delays/StampaRitardoSincrono.h"

#include "vb/vb.h"

#include <algorithm>
#include <initializer_list>

namespace stats {

namespace {

struct Pezzo {
    int Colonna;
    std::string Testo;
    bool Grassetto = false; // bold for this piece alone
};

const std::string RegolaSituazione =
    "*----------*----*----*----*----*----*----------*----------*-----*----------*";
const std::string IntestazioneSituazione =
    "| Rit.cron.| n1 | n2 | n3 | n4 | n5 | Rit.sinc.| Rapporto | Liv |   Note   |";
const std::string BarreSituazione = "|    |    |    |    |    |          |          |     |          |";
const std::string RegolaMultiruota =
    "*--------*----*----*----*----*----*----*----*----*----*----*--------------*";
const std::string IntestazioneMultiruota =
    "| Numero | BA | CA | FI | GE | MI | NA | PA | RO | TO | VE | Rapp. totale |";

constexpr int RigheSituazione = 45;
constexpr int RigheRls1 = 46;

// The note of a situation row as the table has room for it: its word and column.
Pezzo NotaBreve(const std::string& nota) {
    if (nota == "Migliore ambata") return {70, "Ambata"};
    if (nota == "Migliore coppia") return {70, "Coppia"};
    if (nota == "Migliore terzina") return {69, "Terzina"};
    if (nota == "Migliore quartina") return {69, "Quartina"};
    if (nota == "Migliore cinquina") return {69, "Cinquina"};
    return {0, ""};
}

class Foglio {
public:
    Foglio(ui::Printer& p, int indice, const std::array<std::string, 3>& testata)
        : p_(p), indice_(indice), testata_(testata) {}

    // One line of pieces at their columns. A line that would pass the foot of the page
    // goes to a new one, as the printer itself would put it.
    void Riga(std::initializer_list<Pezzo> pezzi) { Riga(std::vector<Pezzo>(pezzi)); }
    void Riga(const std::vector<Pezzo>& pezzi) {
        if (p_.CurrentY > 0 && p_.CurrentY + p_.TextHeight("X") > p_.ScaleHeight()) p_.NewPage();
        const bool grassetto = p_.Font.Bold;
        for (const Pezzo& pz : pezzi) {
            if (pz.Testo.empty()) continue;
            p_.Tab(std::max(1, pz.Colonna));
            p_.Font.Bold = grassetto || pz.Grassetto;
            p_.PrintInline(pz.Testo);
            p_.Font.Bold = grassetto;
        }
        p_.Print();
    }

    // The heading block of page numero of the copy: the three lines centred, then the
    // page label (bold alone on the multi-wheel table).
    void Testata(int numero) {
        static const int colonnaPagina[] = {73, 70, 72};
        p_.Font.Bold = true;
        Riga({});
        for (const std::string& t : testata_) Riga({{vb::RientroCentrato(t), t}});
        if (indice_ != 2) p_.Font.Bold = false;
        Riga({{colonnaPagina[indice_], "Pag. " + std::to_string(numero)}});
        p_.Font.Bold = false;
    }

    void NuovaPagina() { p_.NewPage(); }

private:
    ui::Printer& p_;
    int indice_;
    const std::array<std::string, 3>& testata_;
};

std::string Intero(const std::string& testo) { return vb::Trim(testo); }

void StampaSituazione(Foglio& f, const ui::ListView& lista) {
    int pagina = 1;
    auto testaTabella = [&] {
        f.Testata(pagina);
        f.Riga({{3, RegolaSituazione}});
        f.Riga({{3, IntestazioneSituazione}});
        f.Riga({{3, RegolaSituazione}});
        f.Riga({{3, "|"}, {14, BarreSituazione}});
    };
    auto chiusura = [&] {
        f.Riga({{3, "|"}, {14, BarreSituazione}});
        f.Riga({{3, RegolaSituazione}});
    };
    testaTabella();
    for (int i = 1, righe = 0; i <= lista.Count(); ++i) {
        const ui::ListItem& voce = lista.Item(i);
        std::vector<Pezzo> riga{{3, "|"}, {8, Intero(voce.Text())}, {14, "|"}};
        for (int p = 1; p <= 5; ++p) {
            riga.push_back({5 * p + 11, Intero(voce.SubItem(p))});
            riga.push_back({5 * p + 14, "|"});
        }
        riga.insert(riga.end(), {{44, Intero(voce.SubItem(6))}, {50, "|"}, {52, voce.SubItem(7)}, {61, "|"},
                                 {64, voce.SubItem(8) + "  |"}});
        if (const Pezzo nota = NotaBreve(voce.SubItem(9)); nota.Colonna) riga.push_back(nota);
        riga.push_back({78, "|"});
        f.Riga(riga);
        // A full page closes its table and opens the next, even when no row is left for it.
        if (++righe == RigheSituazione) {
            chiusura();
            f.NuovaPagina();
            ++pagina;
            testaTabella();
            righe = 0;
        }
    }
    chiusura();
}

void StampaRls1Globale(Foglio& f, const ui::ListView& lista, int livello) {
    const bool largo = livello >= 10;
    const std::string campo(largo ? 25 : 24, '-');
    const std::string regola = "*--------*" + campo + "*" + campo + "*------------*";
    auto intestazione = [&] {
        const auto& c = lista.ColumnHeaders();
        auto testo = [&](std::size_t i) { return i < c.size() ? c[i].Text : std::string(); };
        return "| Numero | " + testo(1) + " | " + testo(2) + " |    Note    |";
    };
    int pagina = 1;
    auto testaTabella = [&] {
        f.Testata(pagina);
        f.Riga({{3, regola}});
        f.Riga({{3, intestazione()}});
        f.Riga({{3, regola}});
        f.Riga({});
    };
    testaTabella();
    for (int i = 1, righe = 0; i <= lista.Count(); ++i) {
        const ui::ListItem& voce = lista.Item(i);
        f.Riga({{8, Intero(voce.Text())},
                {21, voce.SubItem(1)},
                {largo ? 46 : 45, voce.SubItem(2)},
                {largo ? 65 : 63, voce.SubItem(3)}});
        if (++righe == RigheRls1) {
            f.NuovaPagina();
            ++pagina;
            testaTabella();
            righe = 0;
        }
    }
}

void StampaRls1Multiruota(Foglio& f, const ui::ListView& lista) {
    std::vector<Pezzo> barre{{3, "|"}, {12, "|"}};
    for (int w = 1; w <= 10; ++w) barre.push_back({5 * w + 12, "|"});
    barre.push_back({77, "|"});
    int pagina = 1;
    auto testaTabella = [&] {
        f.Testata(pagina);
        f.Riga({{3, RegolaMultiruota}});
        f.Riga({{3, IntestazioneMultiruota}});
        f.Riga({{3, RegolaMultiruota}});
        f.Riga(barre);
    };
    auto chiusura = [&] {
        f.Riga(barre);
        f.Riga({{3, RegolaMultiruota}});
    };
    testaTabella();
    for (int i = 1, righe = 0; i <= lista.Count(); ++i) {
        const ui::ListItem& voce = lista.Item(i);
        std::vector<Pezzo> riga{{3, "|"}, {8, Intero(voce.Text())}, {12, "|"}};
        for (int w = 1; w <= 10; ++w) {
            const auto cella = static_cast<std::size_t>(w);
            const bool grassetto = cella < voce.cells.size() && voce.cells[cella].Bold;
            riga.push_back({5 * w + 10, voce.SubItem(w), grassetto});
            riga.push_back({5 * w + 12, "|"});
        }
        riga.push_back({66, voce.SubItem(11)});
        riga.push_back({77, "|"});
        f.Riga(riga);
        if (++righe == RigheRls1) {
            chiusura();
            f.NuovaPagina();
            ++pagina;
            testaTabella();
            righe = 0;
        }
    }
    chiusura();
}

} // namespace

void StampaRitardoSincrono(ui::Printer& p, int indice, const ui::ListView& lista,
                           const std::array<std::string, 3>& testata, int livello, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    p.Font.Bold = false;
    Foglio f(p, indice, testata);
    for (int copia = 1; copia <= std::max(1, copie); ++copia) {
        if (indice == 0) StampaSituazione(f, lista);
        else if (indice == 1) StampaRls1Globale(f, lista, livello);
        else StampaRls1Multiruota(f, lista);
    }
}

} // namespace stats
