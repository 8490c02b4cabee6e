/*
 * Finds, for each type of number group, the group whose latest terno or ambo lies furthest back,
 * and keeps it when it is late against the type's mean. CalcolaFormazioni first walks the period
 * and records the outings in UsciteFormazioni, then builds Tipi on the finished table and lets
 * ValutaTipi feed it the types one after another. Tipi adds rows and number tallies to the same
 * RisultatoFormazioni that holds the draw count. Delays are measured in draws where at least one
 * chosen wheel has numbers, not in archive draws. TestoRicorrenti turns the tallies into a line of
 * text.
 */
#include "forecast/methods/FormazioniInRitardo.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::formazioni {

namespace {

// Latest outing (the value of ContaEstrazioni at it, 0 when never) of every terno and
// ambo of the chosen wheels, by the sorted numbers.
class UsciteFormazioni {
public:
    // With 91 places per number, 1 to 90 index the table directly and place 0 stays unused: 8281
    // entries for ambo, 753571 for terno.
    explicit UsciteFormazioni(SorteFormazioni s) : sorte_(s), ultima_(s == SorteFormazioni::Terno ? 91 * 91 * 91 : 91 * 91, 0) {}

    // Records one wheel's five numbers, so an ambo or terno counts only when its numbers come out
    // on the same wheel. Calls must come with a conta that never falls, since each outing simply
    // overwrites the earlier one.
    void Segna(std::array<int, 5> n, std::int32_t conta) {
        // Ascending order gives each combination a single index and puts zeros first, so once n[i]
        // is not 0 the numbers after it are not 0 either.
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
    // Only ascending pairs are written, so the arguments are ordered first: 21 and 12 must read
    // entry 12 * 91 + 21 = 1113, not 21 * 91 + 12 = 1923.
    std::int32_t Ultima(int a, int b) const { return ultima_[Indice(std::min(a, b), std::max(a, b))]; }
    std::int32_t Ultima(int a, int b, int c) const {
        std::array<int, 3> t{a, b, c};
        std::sort(t.begin(), t.end());
        return ultima_[Indice(t[0], t[1], t[2])];
    }
    // The latest outing of any ambo or terno made of the members.
    std::int32_t Gruppo(std::span<const int> m) const {
        // Stays 0 when no combination has come out, and also when there are too few members to
        // form one.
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

using common::TipoGruppi;

const std::vector<int>& Membri(TipoGruppi tipo, int etichetta) { return common::GruppoDi(tipo, etichetta); }

// Judges the types one at a time and writes the late ones into the result. It keeps references to
// the outings and the result, so both must outlive it, while the draw count is copied and must be
// final when it is built.
class Tipi {
public:
    Tipi(const UsciteFormazioni& u, std::int32_t conta, int ruote, RisultatoFormazioni& r)
        : u_(u), conta_(conta), ruote_(ruote), r_(r) {}

    // The group of the type with the earliest latest outing (the first on a tie), listed
    // when its delay reaches the mean plus a twentieth of it.
    void Valuta(const std::vector<GruppoCandidato>& gruppi, double costante) {
        const GruppoCandidato* scelto = nullptr;
        // The starting value must exceed any draw count, otherwise no group would be chosen; an
        // empty list of candidates leaves scelto null and adds no row.
        std::int32_t minimo = 100000;
        for (const GruppoCandidato& g : gruppi)
            if (g.Ultima < minimo) {
                minimo = g.Ultima;
                scelto = &g;
            }
        if (!scelto) return;
        // The constants are means for one wheel; with more wheels an outing is expected
        // proportionally sooner, so 98 becomes 9.8 on ten wheels.
        const double media = costante / ruote_;
        // A group that never came out has 0 here, so its delay is the whole number of counted
        // draws.
        const std::int32_t ritardo = conta_ - minimo;
        // With a mean of 16.5 the threshold is 17.325: a delay of 17 is dropped and one of 18 is
        // listed.
        if (ritardo < media + media / 20) return;
        RigaFormazione riga{scelto->Tipo, scelto->Numeri, ritardo, media, {}};
        // Groups built by Elenco carry no members, so they get a row but leave the tallies alone.
        if (scelto->Ricorre) {
            riga.Membri = scelto->Membri;
            for (int n : scelto->Membri) ++r_.Ricorrenze[static_cast<std::size_t>(n)];
        }
        r_.Righe.push_back(std::move(riga));
    }
    GruppoCandidato Gruppo(std::string tipo, std::string numeri, std::vector<int> membri) const {
        // Worked out before the return moves membri away.
        const std::int32_t l = u_.Gruppo(membri);
        return {std::move(tipo), std::move(numeri), std::move(membri), l, true};
    }
    // A group made of the listed ambi or terni only, not of every combination of its numbers.
    GruppoCandidato Elenco(std::string tipo, std::string numeri, const std::vector<std::vector<int>>& sorti) const {
        // The latest outing among all the listed combinations counts, so a single recent one is
        // enough to keep the whole list from being late.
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

// The order of the calls is the order of the rows in the result, and the order of candidates
// within a type decides ties.
void ValutaTipi(Tipi& t, SorteFormazioni sorte, int ruote, const AmbiFamiglie& famiglie) {
    const bool ambo = sorte == SorteFormazioni::Ambo;
    // Means of the types, for terno and for ambo.
    auto media = [&](double terno, double amboMedia) { return ambo ? amboMedia : terno; };
    // A type with a single candidate has nothing to compare, so only the threshold decides whether
    // it is listed.
    t.Valuta({t.Gruppo("Gemelli", "11 22 33 44 55 66 77 88", Membri(TipoGruppi::Gemelli, 1))}, media(210, 16.5));
    std::vector<GruppoCandidato> g;
    // The cadenze from 1 to 9, then 0.
    for (int n = 1; n <= 10; ++n) {
        const auto& m = Membri(TipoGruppi::Cadenza, n % 10);
        g.push_back(t.Gruppo("Cadenza " + std::to_string(n % 10), NumeriADue(m), m));
    }
    t.Valuta(g, media(140, 13.1));
    // The groups of a kind labelled from prima to ultima, in that order.
    auto tipo = [&](const char* nome, TipoGruppi k, int prima, int ultima, double costante) {
        // The candidate list is shared with the cadenze above, so it has to be emptied before each
        // type.
        g.clear();
        for (int l = prima; l <= ultima; ++l) {
            const auto& m = Membri(k, l);
            g.push_back(t.Gruppo(nome + std::to_string(l), NumeriADue(m), m));
        }
        t.Valuta(g, costante);
    };
    tipo("Decina intera ", TipoGruppi::DecinaNaturale, 0, 8, media(98, 10.7));
    tipo("Decina pari ", TipoGruppi::DecinaPari, 0, 8, media(1175, 43.6));
    tipo("Decina dispari ", TipoGruppi::DecinaDispari, 0, 8, media(1175, 43.6));
    tipo("Figura ", TipoGruppi::Figura, 1, 9, media(98, 10.7));
    if (ambo) {
        t.Valuta({t.Elenco("Vertibili", "12-21,13-31,14-41,.....,78-87", Coppie(famiglie.Vertibili))}, 16.4);
        t.Valuta({t.Elenco("Complementari", "1-89,2-88,3-87,........,44-46", Coppie(famiglie.Complementari))}, 10.1);
        t.Valuta({t.Elenco("Simmetrici", "1-46,2-47,3-48,........,45-90", Coppie(famiglie.Simmetrici))}, 10.7);
    }
    // With a single wheel the division in Valuta leaves this mean as it stands.
    if (ruote == 1) {
        std::vector<std::vector<int>> consecutivi;
        // The numeric value of sorte is the length of each run, and the bound keeps its last
        // number within 90.
        for (int n = 1; n + static_cast<int>(sorte) - 1 <= 90; ++n)
            consecutivi.push_back(common::SerieNumeri(n, 1, static_cast<int>(sorte)));
        t.Valuta({t.Elenco("Consecutivi", "1-2,2-3,3-4,4-5,.......,89-90", consecutivi)}, media(133, 5.2));
    }
    if (ambo) {
        g.clear();
        for (int c = 1; c <= 30; ++c) {
            const auto& m = Membri(TipoGruppi::TerzinaSimmetrica, c);
            std::string numeri;
            for (int n : m) numeri += " " + vb::Format(n, "00");
            g.push_back(t.Gruppo("Terzina simm. " + vb::ADestra(c, 2), numeri, m));
        }
        t.Valuta(g, 136.6);
    }
    // The fixed groups numbered from 1, their number right-aligned in two after the type word.
    auto fisse = [&](const char* nome, TipoGruppi k, int quanti, double costante) {
        std::vector<GruppoCandidato> v;
        for (int i = 1; i <= quanti; ++i) {
            const auto& m = Membri(k, i);
            v.push_back(t.Gruppo(nome + vb::ADestra(i, 2), NumeriATre(m), m));
        }
        t.Valuta(v, costante);
    };
    fisse("Quartina rad. ", TipoGruppi::Radicali, 8, media(2937, 70.3));
    fisse("Cinquina pent.", TipoGruppi::CinquinaPentagonale, 18, media(1175, 43.6));
    fisse("Sestina esag. ", TipoGruppi::SestinaLumira, 15, media(588, 29.3));
}

} // namespace

std::optional<RisultatoFormazioni> CalcolaFormazioni(std::span<const common::RecordEstrazione> archivio,
                                                     const ParametriFormazioni& p, const AmbiFamiglie& famiglie,
                                                     const std::function<bool(std::int32_t)>& continua) {
    RisultatoFormazioni r;
    // An empty result, unlike the nullopt of a stop, tells the caller that the work ended; it also
    // keeps the wheel count from dividing by zero.
    if (p.QuanteRuote < 1) return r;
    UsciteFormazioni u(p.Sorte);
    // The period may reach past the archive, so its end is cut to the last stored draw.
    const std::int32_t fine = std::min(p.Fine, static_cast<std::int32_t>(archivio.size()));
    // Terni are never counted on Nazionale.
    const std::size_t ultimaRuota = p.Sorte == SorteFormazioni::Terno ? 10 : 11;
    for (std::int32_t d = std::max(1, p.Inizio); d <= fine; ++d) {
        // Asked before the draw is read; the value passed is the distance from the start of the
        // period.
        if (continua && !continua(d - p.Inizio)) return std::nullopt;
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        bool conta = false;
        for (std::size_t w = 1; w <= ultimaRuota; ++w) {
            // A first number of 0 marks a wheel without numbers in this draw. Wheels count from 1
            // in the parameters and from 0 in the record.
            if (!p.Ruote[w] || e.Ruote[w - 1][0] == 0) continue;
            // The count rises once per draw however many wheels have numbers, and before Segna is
            // called, so a recorded outing is at least 1 and 0 can mean never.
            if (!conta) ++r.ContaEstrazioni;
            conta = true;
            std::array<int, 5> n{};
            // A number above 90 would index outside its place in the table; turned into 0, it is
            // skipped by Segna while the wheel's other numbers still count.
            for (std::size_t i = 0; i < 5; ++i) n[i] = e.Ruote[w - 1][i] <= 90 ? e.Ruote[w - 1][i] : 0;
            u.Segna(n, r.ContaEstrazioni);
        }
    }
    // Built only now because the delays are measured back from the final count; a group that came
    // out in the last counted draw has delay 0.
    Tipi t(u, r.ContaEstrazioni, p.QuanteRuote, r);
    ValutaTipi(t, p.Sorte, p.QuanteRuote, famiglie);
    return r;
}

std::string TestoRicorrenti(const std::array<int, 91>& ricorrenze) {
    // Entry 0 is no lotto number and is left out of both the maximum and the count of ties.
    const int massimo = *std::max_element(ricorrenze.begin() + 1, ricorrenze.end());
    const auto quanti = std::count(ricorrenze.begin() + 1, ricorrenze.end(), massimo);
    std::string t = quanti == 1 ? "Numero più ricorrente: " : "Numeri più ricorrenti: ";
    // Tied numbers are all named in ascending order: 11 and 22 with three rows each give "Numeri
    // più ricorrenti: 11  22  (3 volte)".
    for (std::size_t n = 1; n <= 90; ++n)
        if (ricorrenze[n] == massimo) t += std::to_string(n) + "  ";
    return t + "(" + std::to_string(massimo) + " volte)";
}

} // namespace forecast::formazioni
