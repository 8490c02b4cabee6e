/*
 * Computes the group tabulato and turns it into text lines, a report and a highlighted grid.
 * CalcolaTabulato cleans the parameters, gets the indexes from SorgenteTabulato and stores the
 * engine's counts in a table of 91 by 91, which the text functions and Griglia then read through
 * Conteggio. Percentages are derived from those counts at output time. Group labels, positions and
 * members all come from one set of family tables built on first use, while the source caches the
 * indexes of its last request.
 */
#include "common/SoloCalcolo.h"
#include "rational/grouptabulato/TabulatoGruppi.h"

#include "rational/followup/Prodotti.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace rational::tabulatogruppi {

namespace {

// Built once and then shared, so the references handed out by MembriDi stay valid until the
// program ends. The order of the four entries must match IndiceDiFamiglia, which selects among
// them.
const seguito::Gruppi& GruppiFamiglia(Famiglia f) {
    static const std::array<seguito::Gruppi, 4> tutte = {
        seguito::GruppiDi(Famiglia::Decine), seguito::GruppiDi(Famiglia::Cadenze),
        seguito::GruppiDi(Famiglia::Figure), seguito::GruppiDi(Famiglia::SestineLumira)};
    return tutte[static_cast<std::size_t>(IndiceDiFamiglia(f))];
}

// Pads on the left with blanks up to larghezza; a longer number is not cut to that width, so 7 in
// width 3 gives "  7".
std::string Destra(int v, int larghezza) {
    char b[16];
    std::snprintf(b, sizeof b, "%*d", larghezza, v);
    return b;
}

} // namespace

Famiglia FamigliaDiIndice(int indice) {
    switch (indice) {
    case 1: return Famiglia::Cadenze;
    case 2: return Famiglia::Figure;
    case 3: return Famiglia::SestineLumira;
    default: return Famiglia::Decine;
    }
}

int IndiceDiFamiglia(Famiglia f) {
    switch (f) {
    case Famiglia::Cadenze: return 1;
    case Famiglia::Figure: return 2;
    case Famiglia::SestineLumira: return 3;
    default: return 0;
    }
}

int PrimoGruppo(Famiglia f) { return f == Famiglia::Cadenze ? 0 : 1; }
int UltimoGruppo(Famiglia f) { return f == Famiglia::SestineLumira ? 15 : 9; }

// Proprio gives the position of the number's group and Etichette turns that into the label. In the
// decine 13 sits at position 1, whose label is 2.
int GruppoDi(Famiglia f, int n) {
    if (n < 1 || n > 90) return -1;
    const auto& g = GruppiFamiglia(f);
    return g.Etichette[static_cast<std::size_t>(g.Proprio[static_cast<std::size_t>(n)])];
}

const std::vector<int>& MembriDi(Famiglia f, int g) {
    static const std::vector<int> nessuno;
    if (g < PrimoGruppo(f) || g > UltimoGruppo(f)) return nessuno;
    // Labels become positions by taking off the first one: cadenza 0 and decina 1 are both at
    // position 0. The range test above has to come first, or the subtraction could go negative.
    return GruppiFamiglia(f).Membri[static_cast<std::size_t>(g - PrimoGruppo(f))];
}

const char* ParolaGruppo(Famiglia f) {
    switch (f) {
    case Famiglia::Cadenze: return "Cadenza";
    case Famiglia::Figure: return "Figura";
    case Famiglia::SestineLumira: return "Sestina Lumira";
    default: return "Decina";
    }
}

std::string DescrizioneGruppo(Famiglia f, int g) { return std::string(ParolaGruppo(f)) + "  " + std::to_string(g); }

SorgenteTabulato::SorgenteTabulato(std::shared_ptr<const seguito::StatoArchivio> stato) : stato_(std::move(stato)) {}

SorgenteTabulato::SorgenteTabulato(common::TabellaEstrazioni tabella)
    : stato_(std::make_shared<const seguito::StatoArchivio>(std::move(tabella))) {}

SorgenteTabulato::~SorgenteTabulato() = default;

// The reference returned lasts only until a call with another wheel set or family, which destroys
// the indexes it points to. This const method changes the mutable cache, so concurrent calls on
// one source need outside locking.
const seguito::Indici& SorgenteTabulato::Indici(std::vector<int> ruote, Famiglia f) const {
    // The wheels are put in one standard form before the comparison, so the same set in another
    // order does not rebuild the indexes. On a table of 11 wheels {3, 1, 3, 12} becomes {1, 3}.
    // unique needs the sort, as it only drops neighbours.
    std::sort(ruote.begin(), ruote.end());
    ruote.erase(std::unique(ruote.begin(), ruote.end()), ruote.end());
    std::erase_if(ruote, [&](int r) { return r < 1 || r > Tabella().Ruote; });
    if (!indici_ || ruote != ruote_ || f != famiglia_) {
        // The old indexes go first, so the two sets are never held together. If the construction
        // throws, the empty pointer makes the next call build again, whatever ruote_ and famiglia_
        // still say.
        indici_.reset();
        indici_ = std::make_unique<seguito::Indici>(Tabella(), ruote, GruppiFamiglia(f));
        ruote_ = std::move(ruote);
        famiglia_ = f;
    }
    return *indici_;
}

TabulatoGruppi CalcolaTabulato(const SorgenteTabulato& s, const ParametriTabulato& p,
                               const std::function<void(int numero)>& numero) {
    TabulatoGruppi t;
    t.Tipo = p.Tipo;
    t.Fine = std::clamp<std::int32_t>(p.Fine, 0, s.Ultima());
    // The window keeps the outings sought in a 16-bit value.
    t.Volte = std::clamp(p.Volte, 0, 32767);
    // Fetched before the early return, so even a tabulato without counts reports the cleaned list
    // of wheels.
    const seguito::Indici& ix = s.Indici(p.Ruote, p.Tipo);
    t.Ruote.assign(ix.Ruote().begin(), ix.Ruote().end());
    // Nothing to count: the result keeps its table of zeros, which readers can still index as
    // usual. With Fine 1 it holds no counts, yet Vuoto is false, since that tests only for a Fine
    // of 0 or less.
    if (t.Volte <= 0 || t.Ruote.empty() || t.Fine <= 1) return t;
    seguito::Parametri q;
    q.Fine = t.Fine;
    q.Volte = t.Volte;
    q.LimiteColpi = std::clamp(p.LimiteColpi, 0, 3);
    q.EstrazioneZero = p.EstrazioneZero;
    t.Conteggi = seguito::Tabella91(ix, seguito::ContaSeguiti(ix, q, numero));
    return t;
}

std::string IntestazioneGruppo(Famiglia f, int g, const std::string& descrizioneRuote) {
    static const char* const decine[] = {" 1 a 10 ", "11 a 20 ", "21 a 30",  "31 a 40 ", "41 a 50 ",
                                         "51 a 60 ", "61 a 70 ", "71 a 80 ", "81 a 90 "};
    switch (f) {
    case Famiglia::Cadenze:
        return descrizioneRuote + " Probabilità d'uscita dei numeri in cadenza " + std::to_string(g);
    case Famiglia::Figure: return descrizioneRuote + " Probabilità d'uscita dei numeri in figura " + std::to_string(g);
    case Famiglia::SestineLumira:
        return descrizioneRuote + " Probabilità d'uscita dei numeri in sestina Lumira " + std::to_string(g);
    default:
        return descrizioneRuote + " Probabilità d'uscita dei numeri da " +
               (g >= 1 && g <= 9 ? decine[g - 1] : std::to_string(g));
    }
}

// Each member takes four lines (numbers, rule, values, blank), and each group adds two lines
// before and two after. A decina of ten members thus fills 2 + 40 + 2 = 44 lines.
std::vector<std::string> RigheTabulato(const TabulatoGruppi& t, const std::string& descrizioneRuote) {
    std::vector<std::string> righe;
    for (int g = PrimoGruppo(t.Tipo); g <= UltimoGruppo(t.Tipo); ++g) {
        const auto& membri = MembriDi(t.Tipo, g);
        righe.push_back(IntestazioneGruppo(t.Tipo, g, descrizioneRuote));
        righe.emplace_back(" ");
        std::string regola = "   ";
        for (std::size_t i = 0; i < membri.size(); ++i) regola += "  --";
        for (int m : membri) {
            std::string numeri = Destra(m, 2) + ")  ";
            std::string valori = "    ";
            for (int x : membri) {
                numeri += Destra(x, 2) + "  ";
                valori += seguito::CellaTabulato(t.Conteggio(m, x));
            }
            righe.push_back(numeri);
            righe.push_back(regola);
            righe.push_back(valori + "  %");
            righe.emplace_back(" ");
        }
        righe.emplace_back(" ");
        righe.emplace_back(" ");
    }
    return righe;
}

std::vector<std::string> RigheRapporto(const TabulatoGruppi& t, const std::string& descrizioneRuote,
                                       const std::string& dataFine) {
    static const char* const titoli[] = {" probabilità di uscita dei numeri in decina al ",
                                         " probabilità di uscita dei numeri in cadenza al ",
                                         " probabilità di uscita dei numeri in figura al ",
                                         " probabilità di uscita dei numeri in sestina Lumira al "};
    // titoli is indexed by IndiceDiFamiglia, so its entries must stay in the order decine,
    // cadenze, figure, sestine.
    std::vector<std::string> righe{descrizioneRuote + titoli[IndiceDiFamiglia(t.Tipo)] + dataFine, std::string(10, ' ')};
    for (int n = 1; n <= 90; ++n) {
        std::string r = "Num." + Destra(n, 3) + " : ";
        for (int x : MembriDi(t.Tipo, GruppoDi(t.Tipo, n))) {
            const std::int32_t c = t.Conteggio(n, x);
            // Both forms are six characters wide for percentages of up to three digits, which
            // keeps the columns aligned.
            r += c < 1 ? "  S   " : Destra(seguito::PercentualeTabulato(c), 3) + "   ";
        }
        righe.push_back(std::move(r));
    }
    return righe;
}

// Leading blanks are skipped and the first other character decides: " 35" gives 35, while "S" and
// an empty caption give 0. Digits are read up to the first character that is not one.
int ValoreCella(const std::string& caption) {
    const char* c = caption.c_str();
    while (*c == ' ') ++c;
    if (*c != '-' && *c != '+' && (*c < '0' || *c > '9')) return 0;
    return std::atoi(c);
}

std::array<bool, 100> Evidenzia(const std::array<std::string, 100>& celle, bool verticale) {
    std::array<bool, 100> e{};
    for (int a = 0; a < 10; ++a) {
        // a is the line being searched and b the place along it. With a 2 and b 3 the cell is 23
        // across a row, or 32 when verticale goes down a column.
        auto indice = [&](int b) { return static_cast<std::size_t>(verticale ? b * 10 + a : a * 10 + b); };
        int massimo = 0;
        for (int b = 0; b < 10; ++b) massimo = std::max(massimo, ValoreCella(celle[indice(b)]));
        // A line without a positive value gets no mark; otherwise all its zeros would tie for the
        // highest. In a line of 20, 35, 35 both cells of 35 are marked.
        if (massimo <= 0) continue;
        for (int b = 0; b < 10; ++b)
            if (ValoreCella(celle[indice(b)]) == massimo) e[indice(b)] = true;
    }
    return e;
}

GrigliaGruppo Griglia(const TabulatoGruppi* t, Famiglia f, int g, bool verticale) {
    GrigliaGruppo r;
    r.Tipo = f;
    r.Gruppo = std::clamp(g, PrimoGruppo(f), UltimoGruppo(f));
    r.Membri = MembriDi(f, r.Gruppo);
    // The step of ten between rows holds for shorter groups too, so with six members the second
    // row still starts at cell 10. Cells outside the block keep their empty caption.
    for (std::size_t i = 0; i < r.Membri.size(); ++i)
        for (std::size_t j = 0; j < r.Membri.size(); ++j)
            r.Celle[i * 10 + j] =
                std::to_string(seguito::PercentualeTabulato(t ? t->Conteggio(r.Membri[i], r.Membri[j]) : 0));
    r.Evidenziate = Evidenzia(r.Celle, verticale);
    return r;
}

// The numbers are read back from the captions, so an empty cell counts as 0. Headings beyond the
// last member stay 0, giving ten rows, ten columns and 100 values for any group.
seguito::Griglia GrigliaGruppo::Valori() const {
    seguito::Griglia g;
    g.Righe.assign(10, 0);
    g.Colonne.assign(10, 0);
    for (std::size_t i = 0; i < Membri.size(); ++i) g.Righe[i] = g.Colonne[i] = Membri[i];
    for (const auto& c : Celle) g.Percentuali.push_back(ValoreCella(c));
    return g;
}

std::vector<std::string> RigheProbabili(const GrigliaGruppo& g) {
    std::vector<std::string> righe;
    for (const auto& a : seguito::AbbinamentiProbabili(g.Valori(), {.SestineLumira = g.Tipo == Famiglia::SestineLumira})) {
        std::string r = seguito::RigaProbabile(a);
        // Only a line longer than three characters is kept; a bare "12:" would be dropped.
        if (r.size() > 3) righe.push_back(std::move(r));
    }
    return righe;
}

int GruppoDellaDescrizione(const std::string& descrizione) {
    // Two characters are enough for groups up to 15: "Decina  1" leaves " 1" and gives 1, "Sestina
    // Lumira  15" gives 15. A text that ends without a number gives 0.
    return ValoreCella(descrizione.size() > 2 ? descrizione.substr(descrizione.size() - 2) : descrizione);
}

} // namespace rational::tabulatogruppi
