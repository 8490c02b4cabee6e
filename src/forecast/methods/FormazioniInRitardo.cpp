#include "forecast/methods/FormazioniInRitardo.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast::formazioni {

std::array<int, 4> QuartinaRadicale(int q) { return {q, 10 * q, 11 * q, 10 * q + 9}; }
std::array<int, 5> CinquinaPentagonale(int c) { return {c, c + 18, c + 36, c + 54, c + 72}; }
std::array<int, 6> SestinaEsagonale(int c) { return {c, c + 15, c + 30, c + 45, c + 60, c + 75}; }

namespace {

// Latest outing (the value of ContaEstrazioni at it, 0 when never) of every terno and
// ambo of the chosen wheels, by the sorted numbers.
class UsciteFormazioni {
public:
    explicit UsciteFormazioni(SorteFormazioni s) : sorte_(s), ultima_(s == SorteFormazioni::Terno ? 91 * 91 * 91 : 91 * 91, 0) {}

    void Segna(std::array<int, 5> n, std::int32_t conta) {
        std::sort(n.begin(), n.end());
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t j = i + 1; j < 5; ++j) {
                // A missing number (0) makes no ambo or terno.
                if (n[i] == 0) continue;
                if (sorte_ == SorteFormazioni::Ambo) {
                    ultima_[Indice(n[i], n[j])] = conta;
                    continue;
                }
                for (std::size_t k = j + 1; k < 5; ++k) ultima_[Indice(n[i], n[j], n[k])] = conta;
            }
    }
    std::int32_t Ultima(int a, int b) const { return ultima_[Indice(std::min(a, b), std::max(a, b))]; }
    std::int32_t Ultima(int a, int b, int c) const {
        std::array<int, 3> t{a, b, c};
        std::sort(t.begin(), t.end());
        return ultima_[Indice(t[0], t[1], t[2])];
    }
    // The latest outing of any ambo or terno made of the members.
    std::int32_t Gruppo(std::span<const int> m) const {
        std::int32_t l = 0;
        for (std::size_t i = 0; i < m.size(); ++i)
            for (std::size_t j = i + 1; j < m.size(); ++j) {
                if (sorte_ == SorteFormazioni::Ambo) {
                    l = std::max(l, Ultima(m[i], m[j]));
                    continue;
                }
                for (std::size_t k = j + 1; k < m.size(); ++k) l = std::max(l, Ultima(m[i], m[j], m[k]));
            }
        return l;
    }

private:
    static std::size_t Indice(int a, int b) { return static_cast<std::size_t>(a * 91 + b); }
    static std::size_t Indice(int a, int b, int c) { return static_cast<std::size_t>((a * 91 + b) * 91 + c); }
    SorteFormazioni sorte_;
    std::vector<std::int32_t> ultima_;
};

// One candidate group of a type.
struct GruppoCandidato {
    std::string Tipo, Numeri;
    std::vector<int> Membri;        // the group's numbers, in the order the text shows them
    std::int32_t Ultima = 0;        // its latest outing
    bool Ricorre = true;            // counted among the recurring numbers
};

std::string NumeriADue(const std::vector<int>& m) {
    std::string t;
    for (int n : m) t += vb::ADestra(n, 2) + " ";
    return t;
}

std::string NumeriATre(const std::vector<int>& m) {
    std::string t;
    for (int n : m) t += vb::ADestra(n, 3);
    return t;
}

std::vector<int> Serie(int da, int passo, int quanti) {
    std::vector<int> v;
    for (int i = 0; i < quanti; ++i) v.push_back(da + passo * i);
    return v;
}

class Tipi {
public:
    Tipi(const UsciteFormazioni& u, std::int32_t conta, int ruote, RisultatoFormazioni& r)
        : u_(u), conta_(conta), ruote_(ruote), r_(r) {}

    // The group of the type with the earliest latest outing (the first on a tie), listed
    // when its delay reaches the mean plus a twentieth of it.
    void Valuta(const std::vector<GruppoCandidato>& gruppi, double costante) {
        const GruppoCandidato* scelto = nullptr;
        std::int32_t minimo = 100000;
        for (const GruppoCandidato& g : gruppi)
            if (g.Ultima < minimo) {
                minimo = g.Ultima;
                scelto = &g;
            }
        if (!scelto) return;
        const double media = costante / ruote_;
        const std::int32_t ritardo = conta_ - minimo;
        if (ritardo < media + media / 20) return;
        RigaFormazione riga{scelto->Tipo, scelto->Numeri, ritardo, media, {}};
        if (scelto->Ricorre) {
            riga.Membri = scelto->Membri;
            for (int n : scelto->Membri) ++r_.Ricorrenze[static_cast<std::size_t>(n)];
        }
        r_.Righe.push_back(std::move(riga));
    }
    GruppoCandidato Gruppo(std::string tipo, std::string numeri, std::vector<int> membri) const {
        const std::int32_t l = u_.Gruppo(membri);
        return {std::move(tipo), std::move(numeri), std::move(membri), l, true};
    }
    // A group made of the listed ambi or terni only, not of every combination of its numbers.
    GruppoCandidato Elenco(std::string tipo, std::string numeri, const std::vector<std::vector<int>>& sorti) const {
        std::int32_t l = 0;
        for (const auto& s : sorti) l = std::max(l, u_.Gruppo(s));
        return {std::move(tipo), std::move(numeri), {}, l, false};
    }

private:
    const UsciteFormazioni& u_;
    std::int32_t conta_;
    int ruote_;
    RisultatoFormazioni& r_;
};

std::vector<std::vector<int>> Coppie(const std::vector<std::pair<int, int>>& coppie) {
    std::vector<std::vector<int>> v;
    for (const auto& [a, b] : coppie) v.push_back({a, b});
    return v;
}

void ValutaTipi(Tipi& t, SorteFormazioni sorte, int ruote, const AmbiFamiglie& famiglie) {
    const bool ambo = sorte == SorteFormazioni::Ambo;
    // Means of the types, for terno and for ambo.
    auto media = [&](double terno, double amboMedia) { return ambo ? amboMedia : terno; };
    t.Valuta({t.Gruppo("Gemelli", "11 22 33 44 55 66 77 88", Serie(11, 11, 8))}, media(210, 16.5));
    std::vector<GruppoCandidato> g;
    for (int n = 1; n <= 10; ++n) {
        const auto m = Serie(n, 10, 9);
        g.push_back(t.Gruppo("Cadenza " + std::to_string(n % 10), NumeriADue(m), m));
    }
    t.Valuta(g, media(140, 13.1));
    g.clear();
    for (int d = 0; d <= 8; ++d) {
        const auto m = Serie(10 * d + 1, 1, 10);
        g.push_back(t.Gruppo("Decina intera " + std::to_string(d), NumeriADue(m), m));
    }
    t.Valuta(g, media(98, 10.7));
    g.clear();
    for (int d = 0; d <= 8; ++d) {
        auto m = Serie(10 * d, 2, 5);
        if (d == 0) m[0] = 90;
        g.push_back(t.Gruppo("Decina pari " + std::to_string(d), NumeriADue(m), m));
    }
    t.Valuta(g, media(1175, 43.6));
    g.clear();
    for (int d = 0; d <= 8; ++d) {
        const auto m = Serie(10 * d + 1, 2, 5);
        g.push_back(t.Gruppo("Decina dispari " + std::to_string(d), NumeriADue(m), m));
    }
    t.Valuta(g, media(1175, 43.6));
    g.clear();
    for (int f = 1; f <= 9; ++f) {
        const auto m = Serie(f, 9, 10);
        g.push_back(t.Gruppo("Figura " + std::to_string(f), NumeriADue(m), m));
    }
    t.Valuta(g, media(98, 10.7));
    if (ambo) {
        t.Valuta({t.Elenco("Vertibili", "12-21,13-31,14-41,.....,78-87", Coppie(famiglie.Vertibili))}, 16.4);
        t.Valuta({t.Elenco("Complementari", "1-89,2-88,3-87,........,44-46", Coppie(famiglie.Complementari))}, 10.1);
        t.Valuta({t.Elenco("Simmetrici", "1-46,2-47,3-48,........,45-90", Coppie(famiglie.Simmetrici))}, 10.7);
    }
    if (ruote == 1) {
        std::vector<std::vector<int>> consecutivi;
        for (int n = 1; n + static_cast<int>(sorte) - 1 <= 90; ++n)
            consecutivi.push_back(Serie(n, 1, static_cast<int>(sorte)));
        t.Valuta({t.Elenco("Consecutivi", "1-2,2-3,3-4,4-5,.......,89-90", consecutivi)}, media(133, 5.2));
    }
    if (ambo) {
        g.clear();
        for (int c = 1; c <= 30; ++c) {
            const std::vector<int> m{c, c + 30, c + 60};
            std::string numeri;
            for (int n : m) numeri += " " + vb::Format(n, "00");
            g.push_back(t.Gruppo("Terzina simm. " + vb::ADestra(c, 2), numeri, m));
        }
        t.Valuta(g, 136.6);
    }
    // The fixed groups numbered from 1, their number right-aligned in two after the type word.
    auto fisse = [&](const char* tipo, int quanti, auto gruppo, double costante) {
        std::vector<GruppoCandidato> v;
        for (int i = 1; i <= quanti; ++i) {
            const auto a = gruppo(i);
            const std::vector<int> m(a.begin(), a.end());
            v.push_back(t.Gruppo(tipo + vb::ADestra(i, 2), NumeriATre(m), m));
        }
        t.Valuta(v, costante);
    };
    fisse("Quartina rad. ", 8, QuartinaRadicale, media(2937, 70.3));
    fisse("Cinquina pent.", 18, CinquinaPentagonale, media(1175, 43.6));
    fisse("Sestina esag. ", 15, SestinaEsagonale, media(588, 29.3));
}

} // namespace

std::optional<RisultatoFormazioni> CalcolaFormazioni(std::span<const common::RecordEstrazione> archivio,
                                                     const ParametriFormazioni& p, const AmbiFamiglie& famiglie,
                                                     const std::function<bool(std::int32_t)>& continua) {
    RisultatoFormazioni r;
    if (p.QuanteRuote < 1) return r;
    UsciteFormazioni u(p.Sorte);
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    // Terni are never counted on Nazionale.
    const std::size_t ultimaRuota = p.Sorte == SorteFormazioni::Terno ? 10 : 11;
    for (std::int32_t d = std::max(1, p.Periodo.Inizio); d <= fine; ++d) {
        if (continua && !continua(d - p.Periodo.Inizio)) return std::nullopt;
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        bool conta = false;
        for (std::size_t w = 1; w <= ultimaRuota; ++w) {
            if (!p.Ruote[w] || e.Ruote[w - 1][0] == 0) continue;
            if (!conta) ++r.ContaEstrazioni;
            conta = true;
            std::array<int, 5> n{};
            for (std::size_t i = 0; i < 5; ++i) n[i] = e.Ruote[w - 1][i] <= 90 ? e.Ruote[w - 1][i] : 0;
            u.Segna(n, r.ContaEstrazioni);
        }
    }
    Tipi t(u, r.ContaEstrazioni, p.QuanteRuote, r);
    ValutaTipi(t, p.Sorte, p.QuanteRuote, famiglie);
    return r;
}

std::string TestoRicorrenti(const std::array<int, 91>& ricorrenze) {
    const int massimo = *std::max_element(ricorrenze.begin() + 1, ricorrenze.end());
    const auto quanti = std::count(ricorrenze.begin() + 1, ricorrenze.end(), massimo);
    std::string t = quanti == 1 ? "Numero più ricorrente: " : "Numeri più ricorrenti: ";
    for (std::size_t n = 1; n <= 90; ++n)
        if (ricorrenze[n] == massimo) t += std::to_string(n) + "  ";
    return t + "(" + std::to_string(massimo) + " volte)";
}

} // namespace forecast::formazioni
