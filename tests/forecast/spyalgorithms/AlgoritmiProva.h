#pragma once
// Every algorithm of the spy searches, built one by one as the literal loops list them, for the
// walks the tests compare the searches with.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"
#include "forecast/algorithms/Algoritmo.h"

#include <array>
#include <vector>

namespace strivonprova {

using forecast::algoritmi::Algoritmo;

// Every algorithm of the literal loops, in listing order, as codes of the search's shape.
inline std::vector<Algoritmo> TuttiGliAlgoritmi() {
    std::vector<Algoritmo> tutti;
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            for (int c = 0; c <= 89; ++c)
                for (char op : {'+', '-', 'x'}) {
                    if ((op == '-' && c < 1) || (op == 'x' && c < 2)) continue;
                    Algoritmo a;
                    a.Ruota1 = w, a.Posizione1 = p, a.Operazione = op, a.Costante = c;
                    tutti.push_back(a);
                }
    for (const char* ops : {"+-", "x"})
        for (int w1 = 1; w1 <= 10; ++w1)
            for (int p1 = 1; p1 <= 5; ++p1)
                for (int w2 = w1 + 1; w2 <= 11; ++w2)
                    for (int p2 = 1; p2 <= 5; ++p2)
                        for (const char* op = ops; *op; ++op) {
                            Algoritmo a;
                            a.Ruota1 = w1, a.Posizione1 = p1, a.Operazione = *op, a.Ruota2 = w2, a.Posizione2 = p2;
                            tutti.push_back(a);
                        }
    return tutti;
}

// Whether a draw is a case of the spy, tried literally: a number at one of its positions on a
// search wheel, or two numbers of one wheel whose sum or difference (earlier minus later) it is.
// A missing number (0) is none of them.
inline bool CasoLetterale(const common::RecordEstrazione& e, const std::array<bool, 12>& ruoteRicerca,
                          forecast::algoritmi::TipoSpia tipo, const std::array<bool, 5>& posti, int valore) {
    using forecast::algoritmi::TipoSpia;
    for (int g = 1; g <= 11; ++g) {
        if (!ruoteRicerca[static_cast<std::size_t>(g)]) continue;
        const auto* n = e.Ruote[g - 1];
        for (int i = 0; i < 5; ++i) {
            if (n[i] == 0) continue;
            if (tipo == TipoSpia::Numero && n[i] == valore && posti[static_cast<std::size_t>(i)]) return true;
            for (int j = i + 1; j < 5; ++j)
                if (tipo != TipoSpia::Numero && n[j] != 0 && forecast::algoritmi::Applica(tipo == TipoSpia::Somma ? '+' : '-', n[i], n[j]) == valore)
                    return true;
        }
    }
    return false;
}

// The restriction of the odd seeds: every draw but Tuesday's; no restriction otherwise.
inline common::Filtro FiltroSenzaMartedi(bool attivo) {
    common::Filtro filtro;
    if (!attivo) return filtro;
    filtro.Estrazioni.Attivo = true;
    filtro.Estrazioni.Giorno.fill(true);
    filtro.Estrazioni.Giorno[static_cast<unsigned char>('3')] = false;
    for (auto& mese : filtro.Estrazioni.GiornoMese) mese.fill(true);
    return filtro;
}

} // namespace strivonprova
