#pragma once
// The waiting-times method over one Lotto wheel: for each spy and each number, the mean wait
// from the spy's last outings to the number's next outing (for the spy itself, the mean gap
// between its outings), added to the spy outing the number is waiting from; the pairs whose
// expected outing falls within a threshold of the chosen draw are listed.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast::named {

struct SpiaAttesa {
    int Numero = 0;    // 1 to 90
    int Posizione = 0; // the box it stands in, 1 to 5: its position under the same-position option
};

struct ParametriAttesa {
    std::int32_t Estrazione = 0; // E, from 1
    int Ruota = 1;               // 1 to 11
    std::int32_t Uscite = 27;    // N, 1 to 999
    std::int32_t Soglia = 2;     // T
    bool StessaPosizione = false;
    std::vector<SpiaAttesa> Spie; // in box order
};

struct RigaAttesa {
    int Spia = 0, Numero = 0;
    std::int32_t Conteggio = 0;    // waits (gaps for the spy itself) counted
    std::int32_t Prima = 0;        // outing starting the oldest counted wait; 0 none
    std::int32_t Ultima = 0;       // outing starting the most recent counted wait; 0 none
    float Media = 0;
    std::int32_t Prevista = 0;     // F
    std::string DataPrevista;      // dd/mm/yyyy of draw F when F is not after E
};

// Rows in box order, and within a spy by ascending number. Before each spy avanzamento, when
// given, is told 90 times the spies done, and then stop is asked: a true answer ends the
// calculation there, with the rows of the spies done.
std::vector<RigaAttesa> CalcolaTempiAttesa(std::span<const common::RecordEstrazione> archivio, const ParametriAttesa& p,
                                           const std::function<void(double)>& avanzamento = {},
                                           const std::function<bool()>& stop = {});

// The nine cells of a row as the list shows them.
std::array<std::string, 9> CelleAttesa(const RigaAttesa& r, std::int32_t estrazione, int ruota);

// The report line of a row's nine cells: 100 columns with each cell from its fixed column.
std::string RigaTestoAttesa(const std::array<std::string, 9>& celle);
std::string TitoloAttesa(const std::string& data);
// The column heading block, dash line, names, dash line (without the leading blank).
std::array<std::string, 3> TestataAttesa();
// The whole text report.
std::vector<std::string> RapportoAttesa(const std::string& titolo, const std::vector<std::array<std::string, 9>>& righe);

} // namespace forecast::named
