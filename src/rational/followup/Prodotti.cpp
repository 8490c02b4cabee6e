#include "rational/followup/Prodotti.h"

#include <algorithm>

namespace rational::seguito {

std::vector<std::int32_t> Tabella91(const Indici& ix, const Risultato& r) {
    std::vector<std::int32_t> t(91 * 91, 0);
    for (int x = 1; x <= 90; ++x) {
        const int g = ix.Famiglia().Proprio[static_cast<std::size_t>(x)];
        if (g < 0) continue;
        for (std::size_t s = 0; s < r.Soggetti.size(); ++s)
            t[static_cast<std::size_t>(r.Soggetti[s] * 91 + x)] = r.Conteggio(ix, static_cast<int>(s), g, x);
    }
    return t;
}

std::int32_t PercentualeTabulato(std::int64_t c) {
    if (c <= 0) return 0;
    if (c <= 9) return static_cast<std::int32_t>(c * 10);
    return static_cast<std::int32_t>(std::min<std::int64_t>(c + 81, INT32_MAX));
}

std::string CellaTabulato(std::int64_t c) {
    if (c < 1) return "  S ";
    std::string v = std::to_string(PercentualeTabulato(c));
    if (v.size() < 3) v.insert(0, 3 - v.size(), ' ');
    return v + " ";
}

int ClasseDellaSoglia(int percentuale) {
    if (percentuale >= 10 && percentuale <= 90 && percentuale % 10 == 0) return percentuale / 10;
    if (percentuale >= 91 && percentuale <= 99) return percentuale - 81;
    return 0;
}

namespace {

std::int32_t Di(std::span<const std::int32_t> t, int n, int x) {
    if (n < 0 || n > 90 || x < 0 || x > 90 || t.size() < 91 * 91) return 0;
    return t[static_cast<std::size_t>(n * 91 + x)];
}

} // namespace

std::vector<int> AbbinamentiAmbata(std::span<const std::int32_t> tabella, int n, int classe) {
    std::vector<int> con;
    for (int x = 1; x <= 90; ++x)
        if (Di(tabella, n, x) >= std::max(classe, 1)) con.push_back(x);
    return con;
}

std::vector<Ambo> AbbinamentiAmbo(std::span<const Ambo> ambi, std::int32_t massimo, std::int32_t minimo) {
    std::vector<Ambo> migliori;
    if (massimo <= minimo) return migliori;
    for (const Ambo& a : ambi)
        if (a.Volte == massimo) migliori.push_back(a);
    return migliori;
}

std::vector<int> Richiami(std::span<const std::int32_t> tabella, int n, std::span<const int> gruppo, int soglia) {
    std::vector<int> con;
    for (int x : gruppo) {
        if (x == n) continue;
        const std::int32_t andata = PercentualeTabulato(Di(tabella, n, x)), ritorno = PercentualeTabulato(Di(tabella, x, n));
        // A count of 0 one way is never a richiamo, whatever the threshold.
        if (andata > 0 && ritorno > 0 && andata >= soglia && ritorno >= soglia) con.push_back(x);
    }
    std::sort(con.begin(), con.end());
    return con;
}

std::vector<AbbinamentoProbabile> AbbinamentiProbabili(const Griglia& g, const OpzioniProbabili& o) {
    std::vector<AbbinamentoProbabile> righe;
    const std::size_t colonne = g.Colonne.size();
    auto cella = [&](std::size_t r, std::size_t c) {
        const std::size_t i = r * colonne + c;
        return i < g.Percentuali.size() ? std::max(g.Percentuali[i], 0) : 0;
    };
    for (std::size_t r = 0; r < g.Righe.size(); ++r) {
        if (g.Righe[r] <= 0) continue;
        AbbinamentoProbabile a;
        a.Numero = g.Righe[r];
        std::int32_t massimo = 0;
        for (std::size_t c = 0; c < colonne; ++c) massimo = std::max(massimo, cella(r, c));
        std::int32_t secondo = massimo < 90 ? 50 : 60;
        if (!o.SecondoFisso)
            for (std::size_t c = 0; c < colonne; ++c)
                if (cella(r, c) != massimo && cella(r, c) > secondo) secondo = cella(r, c);
        auto presente = [&](int k) { return k == a.Numero || std::find(a.Con.begin(), a.Con.end(), k) != a.Con.end(); };
        for (std::size_t c = 0; c < colonne; ++c) {
            const int k = g.Colonne[c];
            const std::int32_t d = cella(r, c);
            // An empty row pairs nothing: its highest value 0 is no pairing.
            if (k <= 0 || presente(k) || d <= 0 || (d != massimo && d != secondo)) continue;
            a.Con.push_back(k);
            if (o.SenzaColonne) continue;
            std::int32_t alto = 0;
            for (std::size_t r2 = 0; r2 < g.Righe.size(); ++r2) alto = std::max(alto, cella(r2, c));
            for (std::size_t r2 = 0; r2 < g.Righe.size(); ++r2)
                if (r2 != r && g.Righe[r2] > 0 && alto > 0 && cella(r2, c) == alto && !presente(g.Righe[r2]))
                    a.Con.push_back(g.Righe[r2]);
        }
        if (!a.Con.empty()) righe.push_back(std::move(a));
    }
    return righe;
}

std::string RigaProbabile(const AbbinamentoProbabile& a) {
    if (a.Con.empty()) return {};
    std::string riga = std::to_string(a.Numero) + ": ";
    for (std::size_t i = 0; i < a.Con.size(); ++i) riga += (i ? "," : "") + std::to_string(a.Con[i]);
    return riga;
}

} // namespace rational::seguito
