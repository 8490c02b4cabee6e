#pragma once
// The classic formations on each Lotto wheel apart: groups of numbers (decine, figure,
// controfigure, cadenze, cifre, radicali) scoring at estratto, ambo or terno, and fixed
// lists of ambi, by current delay, historical delay or frequency.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace stats {

// The formations as the window numbers them; 11 is not offered.
enum FormazioneClassica {
    DecinaNaturale = 1, DecinaCabalistica, FiguraClassica, Controfigura, CadenzaClassica, CifraPura, CifraImpura,
    Radicali, Complementari, Simmetrici, Vertibili = 12, GemelliClassici = 13
};
inline bool FormazioneDiAmbi(int formazione) { return formazione >= Complementari; }
// The classic kind of a group formation (0 to 7), -1 for the formations of ambi.
inline int TipoClassico(int formazione) {
    return formazione >= DecinaNaturale && formazione <= Radicali ? formazione - 1 : -1;
}

enum class TipoRicercaClassica { RitardoAttuale = 0, RitardoStorico = 1, Frequenza = 2 };

struct ParametriFormazioniClassiche {
    common::Periodo Periodo;           // first and last draw index, from 1
    int Sorte = 2;                     // 1 estratto, 2 ambo, 3 terno
    TipoRicercaClassica Tipo = TipoRicercaClassica::RitardoAttuale;
    common::Filtro Filtro; // only its draw restrictions apply
};

struct CellaClassica {
    std::int64_t Valore = 0;
    bool Trattino = false; // a historical delay below 1, shown "-" (groups) or "--" (ambi)
    bool Rosso = false, Grassetto = false;
    double Numero() const { return Trattino ? 0.0 : static_cast<double>(Valore); }
};
struct RigaClassica {
    std::string Testo;
    std::array<CellaClassica, 12> Celle{}; // wheels 1 to 11; element 0 unused
};
struct RisultatoClassiche {
    std::vector<RigaClassica> Righe;
    std::array<bool, 12> ColonnaMassimo{}; // the wheels whose column holds the maximum
    bool Interrotto = false;               // stopped before the last row
};

// Before each row avanzamento, when given, is told how many rows are done, and then stop is
// asked: a true answer ends the calculation there, marked Interrotto.
// One row per group in use, every wheel counted apart over the draws that pass the
// restrictions and in which the wheel was drawn.
RisultatoClassiche CalcolaGruppiClassici(std::span<const common::RecordEstrazione> archivio,
                                         const std::array<std::vector<int>, 11>& gruppi,
                                         const ParametriFormazioniClassiche& p,
                                         const std::function<void(std::int32_t)>& avanzamento = {},
                                         const std::function<bool()>& stop = {});
// One row per ambo; an estratto scores when either number comes out.
RisultatoClassiche CalcolaAmbiClassici(std::span<const common::RecordEstrazione> archivio,
                                       const std::vector<std::pair<int, int>>& ambi,
                                       const ParametriFormazioniClassiche& p,
                                       const std::function<void(std::int32_t)>& avanzamento = {},
                                       const std::function<bool()>& stop = {});

} // namespace stats
