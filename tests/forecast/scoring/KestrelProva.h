#pragma once
// Small draw lists for the scoring run, written as the method reads them, and the
// parameter records of a run with only the rows a case needs.
#include "forecast/scoring/Kestrel.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kestrelprova {

using forecast::EstrazioneKestrel;
using forecast::EstrazioniKestrel;

// Lotto: the five numbers of the wheel, 0 for a missing number.
inline EstrazioniKestrel Lotto(const std::vector<std::array<int, 5>>& estrazioni) {
    EstrazioniKestrel out(1);
    for (const auto& n : estrazioni) {
        EstrazioneKestrel e;
        e.Quanti = 5;
        for (std::size_t p = 0; p < 5; ++p) e.Numeri[p] = static_cast<std::uint8_t>(n[p]);
        e.Valida = n[0] != 0;
        out.push_back(e);
    }
    return out;
}

// SuperEnalotto: six main numbers in stored order; a 0 makes the draw unusable.
inline EstrazioniKestrel Super(const std::vector<std::array<int, 6>>& estrazioni) {
    EstrazioniKestrel out(1);
    for (const auto& n : estrazioni) {
        EstrazioneKestrel e;
        e.Quanti = 6;
        e.Valida = std::none_of(n.begin(), n.end(), [](int x) { return x == 0; });
        for (std::size_t p = 0; p < 6; ++p) e.Numeri[p] = static_cast<std::uint8_t>(n[p]);
        out.push_back(e);
    }
    return out;
}

// 10eLotto: twenty numbers (sorted here); an empty list is a draw that can't be derived.
inline EstrazioniKestrel Estrazioni10eLotto(std::vector<std::vector<int>> estrazioni) {
    EstrazioniKestrel out(1);
    for (auto& n : estrazioni) {
        EstrazioneKestrel e;
        std::sort(n.begin(), n.end());
        e.Valida = !n.empty();
        e.Quanti = e.Valida ? 20 : 0;
        for (std::size_t p = 0; p < n.size() && p < 20; ++p) e.Numeri[p] = static_cast<std::uint8_t>(n[p]);
        out.push_back(e);
    }
    return out;
}

// Twenty numbers: the given ones, then the smallest others not given (and not in senza).
inline std::vector<int> Venti(std::vector<int> dati, const std::vector<int>& senza = {}) {
    for (int x = 1; dati.size() < 20; ++x)
        if (std::find(dati.begin(), dati.end(), x) == dati.end() &&
            std::find(senza.begin(), senza.end(), x) == senza.end())
            dati.push_back(x);
    return dati;
}

struct Riga {
    int k;
    int peso;
    int inizio;
    int fine;
    int quanti;
};

inline forecast::InputKestrel Input(forecast::GiocoKestrel gioco, const EstrazioniKestrel& estrazioni, int previsione,
                                    const std::vector<Riga>& righe) {
    forecast::InputKestrel in;
    in.Gioco = gioco;
    in.Estrazioni = &estrazioni;
    for (int k = 1; k <= 14; ++k)
        in.Parametri[static_cast<std::size_t>(k - 1)] = forecast::RecordRiga("01", k, {"0", "", "", "", 0, 0});
    for (const Riga& r : righe) {
        auto& rec = in.Parametri[static_cast<std::size_t>(r.k - 1)];
        forecast::Scrivi(rec.Peso, std::to_string(r.peso));
        forecast::Scrivi(rec.IndiceDal, std::to_string(r.inizio));
        forecast::Scrivi(rec.IndiceAl, std::to_string(r.fine));
        forecast::Scrivi(rec.Quanti, std::to_string(r.quanti));
    }
    in.Parametri[14] = forecast::RecordPrevisione("01", "01/01/2021", previsione);
    return in;
}

// The numbers with points, and their scores.
inline std::map<int, int> ConPunti(const forecast::RisultatoKestrel& r) {
    std::map<int, int> out;
    for (int n = 1; n <= 90; ++n)
        if (r.Punteggi[static_cast<std::size_t>(n)] != 0) out[n] = r.Punteggi[static_cast<std::size_t>(n)];
    return out;
}

inline common::Filtro Senza(std::vector<int> esclusi) {
    common::Filtro f;
    for (int n : esclusi) f.Numeri[static_cast<std::size_t>(n)] = false;
    return f;
}
inline common::Filtro Solo(std::vector<int> ammessi) {
    common::Filtro f;
    f.Numeri.fill(false);
    for (int n : ammessi) f.Numeri[static_cast<std::size_t>(n)] = true;
    return f;
}

// Lotto draws 1..18 that bring out every number once, in blocks of five: 1-5, 6-10, ...
inline std::vector<std::array<int, 5>> TuttiINumeri() {
    std::vector<std::array<int, 5>> out;
    for (int b = 0; b < 18; ++b) out.push_back({5 * b + 1, 5 * b + 2, 5 * b + 3, 5 * b + 4, 5 * b + 5});
    return out;
}

} // namespace kestrelprova
