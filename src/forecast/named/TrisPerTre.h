#pragma once
// Tris per tre: small formations of chosen numbers on chosen Lotto wheels (one number on one
// wheel, two or three numbers on one wheel, one number on two or three wheels), each with its
// outings, current, maximum and global delay over a period, ranked and cut to the best V.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast::named {

enum class TipoTris : int {
    UnNumeroUnaRuota = 0,
    DueNumeriUnaRuota = 1,
    TreNumeriUnaRuota = 2,
    UnNumeroDueRuote = 3,
    UnNumeroTreRuote = 4,
};

struct ParametriTris {
    common::Periodo Periodo;                                            // draw indexes, from 1
    std::array<bool, 12> Ruote{};                                       // 1 to 11
    std::array<bool, 6> Posizioni{false, true, true, true, true, true}; // 1 to 5
    std::array<bool, 91> Numeri{};                                      // the ticked numbers, 1 to 90
    TipoTris Tipo = TipoTris::UnNumeroUnaRuota;
    int Ordinamento = 2;        // ranking value: 0 outings, 1 current delay, 2 maximum delay
    bool DalPiuAlto = false;    // keep the highest values rather than the lowest
    std::int32_t Risultati = 15; // V, at least 1
    std::int32_t Globale = 10;   // K outings spanned by the global delay; 0 switches it off
    // Draw filters: the weekday digit chosen at input (1 = Sunday) and the month of the date.
    std::array<bool, 8> Giorni{false, true, true, true, true, true, true, true};
    std::array<bool, 13> Mesi{false, true, true, true, true, true, true, true, true, true, true, true, true};
    std::array<std::int32_t, 12> PrimaEstrazioneRuota{}; // first draw with numbers, by wheel
};

struct RigaTris {
    std::array<int, 3> Numeri{};
    int QuantiNumeri = 0;
    std::array<int, 3> Ruote{};
    int QuanteRuote = 0;
    std::int32_t Frequenza = 0, RitardoAttuale = 0, RitardoMassimo = 0;
    std::int32_t Globale = -1; // -1 when switched off
};

enum class ErroreTris { Nessuno, RuotaNonAttiva, AlmenoDueRuote, AlmenoTreRuote };

struct RisultatoTris {
    ErroreTris Errore = ErroreTris::Nessuno;
    int RuotaNonAttiva = 0; // the first chosen wheel whose first draw follows the start
    std::vector<RigaTris> Righe; // in the list's order: by the ranking value in its direction
    std::int32_t EstrazioniValide = 0;
    bool Fermato = false;
};

// The ranking value of a row.
std::int32_t ValoreTris(const RigaTris& r, int ordinamento);

// ferma is asked at the points where a run may be stopped; true ends the enumeration and the
// formations gathered so far are ranked and listed.
RisultatoTris CalcolaTris(std::span<const common::RecordEstrazione> archivio, const ParametriTris& p,
                          const std::function<bool()>& ferma = {});

// The list's cells: numbers (" 12", "  1 - 34", one number on several wheels right-aligned in
// 7), wheels ("BA", "BA CA "), and the right-aligned
// figures of the three delays and the global delay ("  -" when switched off).
std::string CellaNumeriTris(const RigaTris& r);
std::string CellaRuoteTris(const RigaTris& r);
std::string CampoTris(std::int32_t v);
std::string CellaGlobaleTris(const RigaTris& r);
std::string IntestazioneGlobaleTris(std::int32_t k);

} // namespace forecast::named
