/*
 * Builds the number groups of each kind and answers lookups from the resulting tables. Costruisci
 * makes the table of one kind, and TabellaGruppi keeps them all from its first call on. GruppoDi
 * and PrimaEtichetta read those tables, while EtichettaDi reads an inverse index made from them.
 * The chooser functions first turn a TipoGruppoScelto into a TipoGruppi with TipoGruppiDi, then
 * use the same tables. The first call copies CifrePure and CifreImpure, so it must come after this
 * file's globals are initialised.
 */
#include "common/SoloCalcolo.h"
#include "common/GruppiNumeri.h"

#include <cstddef>

namespace common {

// Entry i names the TipoGruppi of value i, here and in the next array, so both must keep the order
// of the first nine enumerators.
const std::array<const char*, 9> TipiFormazioneClassica{
    "Decina Naturale", "Decina Cabalistica", "Figura",   "Controfigura", "Cadenza",
    "Cifra Pura",      "Cifra Impura",       "Radicali", "Gemelli"};
const std::array<const char*, 9> NomiFormazioniClassiche{
    "Decina naturale", "Decina cabalistica", "Figura",   "Controfigura", "Cadenza",
    "Cifra pura",      "Cifra impura",       "Radicali", "Gemelli"};

// Nothing is checked against 90: the callers choose quanti so that the last term, primo + passo *
// (quanti - 1), stays in range. A quanti of zero or less gives an empty group.
Gruppo SerieNumeri(int primo, int passo, int quanti) {
    Gruppo g;
    for (int i = 0; i < quanti; ++i) g.push_back(primo + passo * i);
    return g;
}

namespace {

constexpr auto Serie = SerieNumeri;

// The kinds that follow no rule, labels 1 to 9.
const std::vector<Gruppo> CifrePure{{},
                                    {1, 11, 13, 15, 17, 19, 31, 51, 71},
                                    {2, 20, 22, 24, 26, 28, 42, 62, 82},
                                    {3, 13, 31, 33, 35, 37, 39, 53, 73},
                                    {4, 24, 40, 42, 44, 46, 48, 64, 84},
                                    {5, 15, 35, 51, 53, 55, 57, 59, 75},
                                    {6, 26, 46, 60, 62, 64, 66, 68, 86},
                                    {7, 17, 37, 57, 71, 73, 75, 77, 79},
                                    {8, 28, 48, 68, 80, 82, 84, 86, 88},
                                    {9, 19, 39, 59, 79, 20, 40, 60, 80}};
const std::vector<Gruppo> CifreImpure{{},
                                      {10, 12, 14, 16, 18, 21, 41, 61, 81},
                                      {12, 21, 23, 25, 27, 29, 32, 52, 72},
                                      {23, 30, 32, 34, 36, 38, 43, 63, 83},
                                      {14, 34, 41, 43, 45, 47, 49, 54, 74},
                                      {25, 45, 50, 52, 54, 56, 58, 65, 85},
                                      {16, 36, 56, 61, 63, 65, 67, 69, 76},
                                      {27, 47, 67, 70, 72, 74, 76, 78, 87},
                                      {18, 38, 58, 78, 81, 83, 85, 87, 89},
                                      {10, 30, 50, 70, 90, 29, 49, 69, 89}};

// The table of a kind: ultima + 1 labels, label l holding membri(l) from the first label on.
template <class Membri>
std::vector<Gruppo> Tabella(int prima, int ultima, Membri membri) {
    // Labels serve directly as indexes, so a kind starting at 1 keeps an empty slot 0.
    // PrimaEtichetta relies on that gap.
    std::vector<Gruppo> t(static_cast<std::size_t>(ultima + 1));
    for (int l = prima; l <= ultima; ++l) t[static_cast<std::size_t>(l)] = membri(l);
    return t;
}

std::vector<Gruppo> Costruisci(TipoGruppi tipo) {
    switch (tipo) {
    case TipoGruppi::DecinaNaturale: return Tabella(0, 8, [](int l) { return Serie(10 * l + 1, 1, 10); });
    case TipoGruppi::DecinaCabalistica:
        return Tabella(0, 8,
                       [](int l) { return l == 0 ? Gruppo{90, 1, 2, 3, 4, 5, 6, 7, 8, 9} : Serie(10 * l, 1, 10); });
    case TipoGruppi::Figura: return Tabella(1, 9, [](int l) { return Serie(l, 9, 10); });
    case TipoGruppi::Controfigura:
        // Nine steps of 11 fit only from 1 (to 89) and from 2 (to 90); from 3 the ninth term would
        // be 91. Labels 3 to 10 therefore take eight terms and a multiple of 11 as their ninth:
        // label 3 is 3, 14, ..., 80 and then 11, label 10 ends with 88. So the ten groups cover
        // each of the 90 numbers once.
        return Tabella(1, 10, [](int l) {
            if (l <= 2) return Serie(l, 11, 9);
            Gruppo g = Serie(l, 11, 8);
            g.push_back(11 * (l - 2));
            return g;
        });
    // Label 0 starts from 10, since 0 is not one of the numbers: 10, 20, ..., 90.
    case TipoGruppi::Cadenza: return Tabella(0, 9, [](int l) { return Serie(l == 0 ? 10 : l, 10, 9); });
    case TipoGruppi::CifraPura: return CifrePure;
    case TipoGruppi::CifraImpura: return CifreImpure;
    case TipoGruppi::Radicali: return Tabella(1, 8, [](int l) { return Gruppo{l, 10 * l, 11 * l, 10 * l + 9}; });
    case TipoGruppi::Gemelli: return Tabella(1, 1, [](int) { return Serie(11, 11, 8); });
    case TipoGruppi::Quindicina: return Tabella(1, 6, [](int l) { return Serie(15 * l - 14, 1, 15); });
    case TipoGruppi::SestinaLumira: return Tabella(1, 15, [](int l) { return Serie(l, 15, 6); });
    case TipoGruppi::CinquinaPentagonale: return Tabella(1, 18, [](int l) { return Serie(l, 18, 5); });
    case TipoGruppi::DecinaPari:
        return Tabella(0, 8, [](int l) {
            // Label 0 comes out as 0, 2, 4, 6, 8, and its leading 0 is then replaced by 90. Label
            // 1 is 10, 12, ..., 18.
            Gruppo g = Serie(10 * l, 2, 5);
            if (l == 0) g[0] = 90;
            return g;
        });
    case TipoGruppi::DecinaDispari: return Tabella(0, 8, [](int l) { return Serie(10 * l + 1, 2, 5); });
    case TipoGruppi::TerzinaSimmetrica: return Tabella(1, 30, [](int l) { return Serie(l, 30, 3); });
    case TipoGruppi::QuindicinaPiu6: return Tabella(1, 6, [](int l) { return Serie(l, 6, 15); });
    case TipoGruppi::DiciottinaPiu5: return Tabella(1, 5, [](int l) { return Serie(l, 5, 18); });
    case TipoGruppi::AmboDiametrale: return Tabella(1, 45, [](int l) { return Gruppo{l, l + 45}; });
    }
    return {};
}

// Holds only while AmboDiametrale is the last enumerator and the values run from 0 without gaps; a
// kind added after it would fall outside the tables.
constexpr std::size_t QuantiTipi = static_cast<std::size_t>(TipoGruppi::AmboDiametrale) + 1;

} // namespace

// The tables are built once and never changed, so the references handed out stay valid until the
// program's statics are destroyed. tipo is used as an index unchecked and must be one of the
// enumerators.
const std::vector<Gruppo>& TabellaGruppi(TipoGruppi tipo) {
    static const std::array<std::vector<Gruppo>, QuantiTipi> tabelle = [] {
        std::array<std::vector<Gruppo>, QuantiTipi> t;
        for (std::size_t i = 0; i < QuantiTipi; ++i) t[i] = Costruisci(static_cast<TipoGruppi>(i));
        return t;
    }();
    return tabelle[static_cast<std::size_t>(tipo)];
}

const Gruppo& GruppoDi(TipoGruppi tipo, int etichetta) {
    // Static because the function returns a reference, which must outlive the call for an unknown
    // label too.
    static const Gruppo vuoto;
    const std::vector<Gruppo>& t = TabellaGruppi(tipo);
    return etichetta >= 0 && static_cast<std::size_t>(etichetta) < t.size() ? t[static_cast<std::size_t>(etichetta)]
                                                                            : vuoto;
}

// Inverts the tables once into one row per kind, indexed by number; slot 0 is unused and -1 marks
// a number in no group. The highest label, 45, fits a signed char.
int EtichettaDi(TipoGruppi tipo, int n) {
    using Etichette = std::array<signed char, 91>;
    static const std::array<Etichette, QuantiTipi> tabelle = [] {
        std::array<Etichette, QuantiTipi> t;
        for (std::size_t i = 0; i < QuantiTipi; ++i) {
            t[i].fill(-1);
            const std::vector<Gruppo>& gruppi = TabellaGruppi(static_cast<TipoGruppi>(i));
            // Labels go from the highest down so that the lowest is written last and wins: 13 is
            // in CifraPura 3 and 1, and ends up as 1.
            for (std::size_t l = gruppi.size(); l-- > 0;)
                for (int x : gruppi[l])
                    if (x >= 1 && x <= 90) t[i][static_cast<std::size_t>(x)] = static_cast<signed char>(l);
        }
        return t;
    }();
    return n >= 1 && n <= 90 ? tabelle[static_cast<std::size_t>(tipo)][static_cast<std::size_t>(n)] : -1;
}

int PrimaEtichetta(TipoGruppi tipo) {
    const std::vector<Gruppo>& t = TabellaGruppi(tipo);
    int l = 0;
    while (static_cast<std::size_t>(l) < t.size() && t[static_cast<std::size_t>(l)].empty()) ++l;
    return l;
}

int EtichettaDi(TipoGruppi tipo, int n, int prima) {
    const int l = EtichettaDi(tipo, n);
    // The -1 is tested before shifting, or it would turn into another value. For Quindicina, 16
    // has label 2 and the first label is 1, so with prima 0 the answer is 1.
    return l < 0 ? -1 : l - PrimaEtichetta(tipo) + prima;
}

std::optional<TipoGruppi> TipoGruppiDi(TipoGruppoScelto tipo, TipoGruppi decine) {
    switch (tipo) {
    case TipoGruppoScelto::Cadenza: return TipoGruppi::Cadenza;
    case TipoGruppoScelto::Decina: return decine;
    case TipoGruppoScelto::Figura: return TipoGruppi::Figura;
    case TipoGruppoScelto::Quindicina: return TipoGruppi::Quindicina;
    case TipoGruppoScelto::Gemelli: return TipoGruppi::Gemelli;
    case TipoGruppoScelto::Tutti: break;
    }
    return std::nullopt;
}

std::vector<int> CifreScelte(TipoGruppoScelto tipo) {
    std::vector<int> cifre;
    // Either kind of decine would do here, as both have labels 0 to 8.
    const std::optional<TipoGruppi> t = TipoGruppiDi(tipo, TipoGruppi::DecinaNaturale);
    if (!t || *t == TipoGruppi::Gemelli) return cifre;
    const std::vector<Gruppo>& tabella = TabellaGruppi(*t);
    for (int l = PrimaEtichetta(*t); static_cast<std::size_t>(l) < tabella.size(); ++l) cifre.push_back(l);
    return cifre;
}

Gruppo GruppoScelto(TipoGruppoScelto tipo, int cifra, TipoGruppi decine) {
    const std::optional<TipoGruppi> t = TipoGruppiDi(tipo, decine);
    if (!t) return SerieNumeri(1, 1, 90);
    // The gemelli have their only group at label 1, so cifra is replaced; for the other kinds
    // GruppoDi turns an unknown digit into an empty group.
    return GruppoDi(*t, *t == TipoGruppi::Gemelli ? 1 : cifra);
}

std::vector<Gruppo> GruppiScelti(TipoGruppoScelto tipo, int cifra) {
    const std::vector<int> cifre = CifreScelte(tipo);
    // An empty cifre means a kind with a single group, which is returned even when cifra is
    // negative.
    if (cifre.empty() || cifra >= 0) return {GruppoScelto(tipo, cifra, TipoGruppi::DecinaNaturale)};
    std::vector<Gruppo> gruppi;
    for (int d : cifre) gruppi.push_back(GruppoScelto(tipo, d, TipoGruppi::DecinaCabalistica));
    return gruppi;
}

GruppiEtichette GruppiClassici(int tipo) {
    GruppiEtichette g;
    if (tipo < 0 || tipo >= NumeroTipiClassici) return g;
    // The cast needs the classic kinds to be the first nine enumerators. Labels run to 10 for
    // Controfigura; where a kind has fewer, GruppoDi fills the slot with an empty group.
    for (int l = 0; l <= 10; ++l) g[static_cast<std::size_t>(l)] = GruppoDi(static_cast<TipoGruppi>(tipo), l);
    return g;
}

std::vector<std::pair<int, int>> AmbiGemelli() {
    const Gruppo& g = GruppoDi(TipoGruppi::Gemelli, 1);
    std::vector<std::pair<int, int>> a;
    // Starting j after i takes each pair once and never a number with itself: 8 * 7 / 2 = 28
    // pairs.
    for (std::size_t i = 0; i < g.size(); ++i)
        for (std::size_t j = i + 1; j < g.size(); ++j) a.emplace_back(g[i], g[j]);
    return a;
}

// LeggiGruppo reads this text back by position, which works only while each member takes two
// characters, so members must be 0 to 99.
std::string TestoGruppo(const std::vector<int>& membri) {
    std::string t;
    for (int n : membri) {
        if (!t.empty()) t += '.';
        if (n < 10) t += ' ';
        t += std::to_string(n);
    }
    return t;
}

std::vector<int> LeggiGruppo(std::string_view testo) {
    std::vector<int> membri;
    // Steps over two characters and a separator, whatever that separator is. " 1.11" gives 1 at
    // position 0 and 11 at position 3; a lone last character is ignored, and an empty text gives
    // no members.
    for (std::size_t p = 0; p + 1 < testo.size(); p += 3) {
        int v = 0;
        for (char ch : testo.substr(p, 2))
            if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
        membri.push_back(v);
    }
    return membri;
}

} // namespace common
