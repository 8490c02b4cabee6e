#include "stats/searches/FormazioniLunghette.h"

namespace stats {

namespace {

struct Tipo {
    std::string nome;
    std::vector<std::pair<std::string, std::vector<int>>> elementi;
};

std::vector<int> Passo(int primo, int passo, int quanti) {
    std::vector<int> v;
    for (int i = 0; i < quanti; ++i) v.push_back(primo + passo * i);
    return v;
}

std::vector<Tipo> Tipi() {
    std::vector<Tipo> t;
    Tipo naturali{"Decine naturali", {}}, cabalistiche{"Decine cabalistiche", {}};
    for (int k = 0; k <= 8; ++k) {
        naturali.elementi.push_back({std::to_string(k), Passo(10 * k + 1, 1, 10)});
        // The cabalistic decade 0 has 90 standing first in its text.
        std::vector<int> c = k == 0 ? std::vector<int>{90} : std::vector<int>{};
        for (int n : Passo(k == 0 ? 1 : 10 * k, 1, k == 0 ? 9 : 10)) c.push_back(n);
        cabalistiche.elementi.push_back({std::to_string(k), c});
    }
    t.push_back(naturali);
    t.push_back(cabalistiche);
    Tipo figure{"Figure", {}};
    for (int k = 1; k <= 9; ++k) figure.elementi.push_back({std::to_string(k), Passo(k, 9, 10)});
    t.push_back(figure);
    Tipo controfigure{"ControFigure", {}};
    for (int k = 1; k <= 10; ++k) {
        std::vector<int> v = Passo(k, 11, k <= 2 ? 9 : 8);
        if (k >= 3) v.push_back(11 * (k - 2));
        controfigure.elementi.push_back({std::to_string(k), v});
    }
    t.push_back(controfigure);
    Tipo cadenze{"Cadenze", {{"0", Passo(10, 10, 9)}}};
    for (int k = 1; k <= 9; ++k) cadenze.elementi.push_back({std::to_string(k), Passo(k, 10, 9)});
    t.push_back(cadenze);
    const std::vector<std::vector<int>> pura = {
        {1, 11, 13, 15, 17, 19, 31, 51, 71}, {2, 20, 22, 24, 26, 28, 42, 62, 82}, {3, 13, 31, 33, 35, 37, 39, 53, 73},
        {4, 24, 40, 42, 44, 46, 48, 64, 84}, {5, 15, 35, 51, 53, 55, 57, 59, 75}, {6, 26, 46, 60, 62, 64, 66, 68, 86},
        {7, 17, 37, 57, 71, 73, 75, 77, 79}, {8, 28, 48, 68, 80, 82, 84, 86, 88}, {9, 19, 39, 59, 79, 20, 40, 60, 80}};
    const std::vector<std::vector<int>> impura = {{10, 12, 14, 16, 18, 21, 41, 61, 81}, {12, 21, 23, 25, 27, 29, 32, 52, 72},
                                                  {23, 30, 32, 34, 36, 38, 43, 63, 83}, {14, 34, 41, 43, 45, 47, 49, 54, 74},
                                                  {25, 45, 50, 52, 54, 56, 58, 65, 85}, {16, 36, 56, 61, 63, 65, 67, 69, 76},
                                                  {27, 47, 67, 70, 72, 74, 76, 78, 87}, {18, 38, 58, 78, 81, 83, 85, 87, 89},
                                                  {10, 30, 50, 70, 90, 29, 49, 69, 89}};
    Tipo cifraPura{"Cifra pura", {}}, cifraImpura{"Cifra impura", {}}, radicali{"Radicali", {}};
    for (std::size_t k = 0; k < 9; ++k) {
        cifraPura.elementi.push_back({std::to_string(k + 1), pura[k]});
        cifraImpura.elementi.push_back({std::to_string(k + 1), impura[k]});
    }
    for (int k = 1; k <= 8; ++k) radicali.elementi.push_back({std::to_string(k), {k, 10 * k, 11 * k, 10 * k + 9}});
    t.push_back(cifraPura);
    t.push_back(cifraImpura);
    t.push_back(radicali);
    return t;
}

} // namespace

const std::vector<std::string>& TipiFormazioniLunghette() {
    static const std::vector<std::string> nomi = [] {
        std::vector<std::string> v;
        for (const Tipo& t : Tipi()) v.push_back(t.nome);
        return v;
    }();
    return nomi;
}

const std::vector<common::RigaFormazione>& FormazioniLunghette() {
    static const std::vector<common::RigaFormazione> righe = [] {
        std::vector<common::RigaFormazione> v;
        for (const Tipo& t : Tipi())
            for (const auto& [id, numeri] : t.elementi) v.push_back({t.nome, id, common::TestoNumeri(numeri)});
        return v;
    }();
    return righe;
}

} // namespace stats
