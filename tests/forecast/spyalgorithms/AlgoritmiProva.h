#pragma once
// Every algorithm of the spy searches, built one by one as the literal loops list them, for the
// walks the tests compare the searches with.
#include "forecast/algorithms/Algoritmo.h"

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

} // namespace strivonprova
