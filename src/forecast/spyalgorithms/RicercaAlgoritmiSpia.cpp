#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"

#include <algorithm>
#include <string_view>

namespace forecast::strivon {

namespace {

using algoritmi::AlgoDifferenza;
using algoritmi::AlgoProdotto;
using algoritmi::AlgoSomma;
using algoritmi::TipoSpia;

constexpr int Ruote = 11, Posti = 5;
constexpr int Costanti = 90;
constexpr int Operazioni = 3; // sum, difference, product
constexpr char Operatori[Operazioni] = {'+', '-', 'x'};

// Counters of one spy value: constant algorithms by (wheel, position, constant, operation),
// two-place algorithms by (wheel, position, wheel, position, operation).
struct Contatori {
    std::vector<std::int32_t> PresenzeC, QuantitaC, PresenzeD, QuantitaD;
    Contatori()
        : PresenzeC(Ruote * Posti * Costanti * Operazioni), QuantitaC(PresenzeC.size()),
          PresenzeD(Ruote * Posti * Ruote * Posti * Operazioni), QuantitaD(PresenzeD.size()) {}
    static std::size_t IndiceC(int w, int p, int c, int op) {
        return static_cast<std::size_t>(((w * Posti + p) * Costanti + c) * Operazioni + op);
    }
    static std::size_t IndiceD(int w1, int p1, int w2, int p2, int op) {
        return static_cast<std::size_t>((((w1 * Posti + p1) * Ruote + w2) * Posti + p2) * Operazioni + op);
    }
};

// What came out in a case's colpi: whether each number 0..90 came out, and how often.
struct FinestraColpi {
    std::array<std::uint8_t, 91> Uscito{};
    std::array<std::int32_t, 91> Sortite{};
};

bool Ammessa(const common::RecordEstrazione& e, const common::Filtro& filtro) {
    return filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
}

bool SpiaSullaRuota(const std::uint8_t* n, const ParametriRicercaSpia& par, int valore) {
    if (par.Tipo == TipoSpia::Numero) {
        for (int p = 0; p < Posti; ++p)
            if (n[p] == valore && par.PosizioniSpia[static_cast<std::size_t>(p + 1)]) return true;
        return false;
    }
    for (int i = 0; i < Posti; ++i)
        for (int j = i + 1; j < Posti; ++j) {
            const int r = par.Tipo == TipoSpia::Somma ? AlgoSomma(n[i], n[j]) : AlgoDifferenza(n[i], n[j]);
            if (r == valore) return true;
        }
    return false;
}

void Conta(std::int32_t& presenze, std::int32_t& quantita, const FinestraColpi& f, int r) {
    quantita += f.Sortite[static_cast<std::size_t>(r)];
    presenze += f.Uscito[static_cast<std::size_t>(r)];
}

void ContaCaso(const std::uint8_t (&t)[11][5], const FinestraColpi& f, Contatori& k) {
    for (int w = 0; w < Ruote; ++w)
        for (int p = 0; p < Posti; ++p) {
            const int x = t[w][p];
            for (int c = 0; c < Costanti; ++c) {
                Conta(k.PresenzeC[Contatori::IndiceC(w, p, c, 0)], k.QuantitaC[Contatori::IndiceC(w, p, c, 0)], f,
                      AlgoSomma(x, c));
                if (c > 0)
                    Conta(k.PresenzeC[Contatori::IndiceC(w, p, c, 1)], k.QuantitaC[Contatori::IndiceC(w, p, c, 1)], f,
                          AlgoDifferenza(x, c));
                if (c > 1)
                    Conta(k.PresenzeC[Contatori::IndiceC(w, p, c, 2)], k.QuantitaC[Contatori::IndiceC(w, p, c, 2)], f,
                          AlgoProdotto(x, c));
            }
        }
    for (int w1 = 0; w1 < Ruote - 1; ++w1)
        for (int p1 = 0; p1 < Posti; ++p1)
            for (int w2 = w1 + 1; w2 < Ruote; ++w2)
                for (int p2 = 0; p2 < Posti; ++p2) {
                    const int a = t[w1][p1], b = t[w2][p2];
                    const int valori[Operazioni] = {AlgoSomma(a, b), AlgoDifferenza(a, b), AlgoProdotto(a, b)};
                    for (int op = 0; op < Operazioni; ++op) {
                        const std::size_t i = Contatori::IndiceD(w1, p1, w2, p2, op);
                        Conta(k.PresenzeD[i], k.QuantitaD[i], f, valori[op]);
                    }
                }
}

algoritmi::Algoritmo Base(const ParametriRicercaSpia& par, int valore) {
    algoritmi::Algoritmo a;
    a.Tipo = par.Tipo;
    a.ValoreSpia = valore;
    for (int p = 0; p < Posti; ++p) a.MascheraPosizioni[static_cast<std::size_t>(p)] = par.PosizioniSpia[static_cast<std::size_t>(p + 1)];
    return a;
}

void Elenca(const Contatori& k, const ParametriRicercaSpia& par, int valore, std::vector<RigaAlgoritmoSpia>& righe) {
    const algoritmi::Algoritmo base = Base(par, valore);
    auto aggiungi = [&](std::int32_t presenze, std::int32_t quantita, int p1, int w1, char op, int p2, int w2, int c) {
        if (quantita <= 0) return;
        RigaAlgoritmoSpia r;
        r.Algoritmo = base;
        r.Algoritmo.Posizione1 = p1;
        r.Algoritmo.Ruota1 = w1;
        r.Algoritmo.Operazione = op;
        r.Algoritmo.Posizione2 = p2;
        r.Algoritmo.Ruota2 = w2;
        r.Algoritmo.Costante = c;
        r.Presenze = presenze;
        r.Quantita = quantita;
        righe.push_back(r);
    };
    for (int w = 0; w < Ruote; ++w)
        for (int p = 0; p < Posti; ++p)
            for (int c = 0; c < Costanti; ++c)
                for (int op = 0; op < Operazioni; ++op) {
                    if ((op == 1 && c < 1) || (op == 2 && c < 2)) continue;
                    const std::size_t i = Contatori::IndiceC(w, p, c, op);
                    aggiungi(k.PresenzeC[i], k.QuantitaC[i], p + 1, w + 1, Operatori[op], 0, 0, c);
                }
    for (int passo = 0; passo < 2; ++passo) // sums and differences first, then products
        for (int w1 = 0; w1 < Ruote - 1; ++w1)
            for (int p1 = 0; p1 < Posti; ++p1)
                for (int w2 = w1 + 1; w2 < Ruote; ++w2)
                    for (int p2 = 0; p2 < Posti; ++p2)
                        for (int op = passo == 0 ? 0 : 2; op < (passo == 0 ? 2 : 3); ++op) {
                            const std::size_t i = Contatori::IndiceD(w1, p1, w2, p2, op);
                            aggiungi(k.PresenzeD[i], k.QuantitaD[i], p1 + 1, w1 + 1, Operatori[op], p2 + 1, w2 + 1, 0);
                        }
    std::stable_sort(righe.begin(), righe.end(), [](const RigaAlgoritmoSpia& a, const RigaAlgoritmoSpia& b) {
        return a.Presenze != b.Presenze ? a.Presenze > b.Presenze : a.Quantita > b.Quantita;
    });
}

} // namespace

bool CercaAlgoritmiSpia(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                        const ParametriRicercaSpia& par, int valore, EsitoValoreSpia& esito,
                        const ContinuaRicerca& continua) {
    esito = EsitoValoreSpia{};
    esito.Valore = valore;
    const std::int32_t fine = std::min<std::int32_t>(par.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(par.Inizio, 1);
    Contatori k;
    auto estrazione = [&](std::int32_t d) -> const common::RecordEstrazione& {
        return archivio[static_cast<std::size_t>(d - 1)];
    };
    for (std::int32_t d = fine; d >= inizio; --d) {
        if (continua && !continua(d)) {
            esito = EsitoValoreSpia{};
            return false;
        }
        const common::RecordEstrazione& caso = estrazione(d);
        if (!Ammessa(caso, filtro)) continue;
        if (par.Sortite > 0 && esito.CasiTrovati >= par.Sortite) break;
        bool eCaso = false;
        for (int g = 1; g <= Ruote; ++g) {
            if (!par.RuoteRicerca[static_cast<std::size_t>(g)] || !SpiaSullaRuota(caso.Ruote[g - 1], par, valore))
                continue;
            ++esito.SortiteSpia;
            if (eCaso) continue;
            eCaso = true;
            ++esito.CasiTrovati;
            FinestraColpi f;
            int letti = 0;
            for (std::int32_t s = d + 1; s <= fine && letti < par.Colpi; ++s) {
                const common::RecordEstrazione& e = estrazione(s);
                if (!Ammessa(e, filtro)) continue;
                ++letti;
                for (int r = 1; r <= Ruote; ++r) {
                    if (!par.RuoteGioco[static_cast<std::size_t>(r)]) continue;
                    for (int p = 1; p <= Posti; ++p) {
                        if (!par.PosizioniValide[static_cast<std::size_t>(p)]) continue;
                        const int x = std::min<int>(e.Ruote[r - 1][p - 1], 90);
                        f.Uscito[static_cast<std::size_t>(x)] = 1;
                        ++f.Sortite[static_cast<std::size_t>(x)];
                    }
                }
            }
            ContaCaso(caso.Ruote, f, k);
        }
    }
    Elenca(k, par, valore, esito.Righe);
    return true;
}

std::vector<RigaAlgoritmoSpia> MiglioriRighe(const std::vector<RigaAlgoritmoSpia>& righe, std::size_t quante,
                                             bool soloPari) {
    std::vector<RigaAlgoritmoSpia> migliori;
    for (const RigaAlgoritmoSpia& r : righe) {
        if (migliori.size() == quante) break;
        if (soloPari && !migliori.empty() &&
            (r.Presenze != migliori.front().Presenze || r.Quantita != migliori.front().Quantita))
            break;
        migliori.push_back(r);
    }
    return migliori;
}

std::vector<int> SpieDelGiorno(const common::RecordEstrazione& estrazione, int ruota, TipoSpia tipo) {
    const std::uint8_t* n = estrazione.Ruote[ruota - 1];
    std::vector<int> valori;
    if (tipo == TipoSpia::Numero) {
        valori.assign(n, n + Posti);
        return valori;
    }
    for (int i = 0; i < Posti; ++i)
        for (int j = i + 1; j < Posti; ++j)
            valori.push_back(tipo == TipoSpia::Somma ? AlgoSomma(n[i], n[j]) : AlgoDifferenza(n[i], n[j]));
    return valori;
}

} // namespace forecast::strivon
