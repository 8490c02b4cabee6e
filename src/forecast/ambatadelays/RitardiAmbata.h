#pragma once
// The delay types of an ambata: the chronological delay of a number on one, two or three
// wheels, of the two most delayed numbers of a wheel, and their kin. Each analysis gives two
// ranked sections: the current one, at the end of the period, and the history over it.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "forecast/ambata/FormazioniSpia.h"
#include "forecast/ambata/FrequenzeAmbata.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace forecast::ritardiambata {

using Archivio = std::span<const common::RecordEstrazione>; // element 0 is draw 1

struct Parametri {
    common::Periodo Periodo;                      // draw indexes of the period
    std::array<bool, 12> Ruote{};                 // 1 to 11
    std::array<bool, 6> Posizioni{false, true, true, true, true, true};
    common::Filtro Filtro;
    std::array<std::int32_t, 12> PrimaEstrazioneRuota{}; // first draw with numbers, by wheel
    std::string DataFine;                         // "Situazione al " date
    int QuantiRisultati = 5;                      // lines of each list
    int Livello = 2;                              // N of the sum of consecutive delays
    // The formation analysis: the groups, k, and the texts its titles and lines show.
    std::vector<GruppoFormazione> Gruppi;
    int NumeriInFormazione = 1;
    std::string TestoNumeri = "1", TipoFormazione;
};

// What a pass asks of its window between its steps: whether to stop, and how far it got.
struct Controllo {
    std::function<bool()> Fermo;
    std::function<void(double valore, double massimo)> Avanza;

    bool Stop() const { return Fermo && Fermo(); }
    void Barra(double valore, double massimo) const {
        if (Avanza) Avanza(valore, massimo);
    }
};

// A section's lines, each with its ranking value; nothing when the pass was stopped.
using Sezione = std::optional<std::vector<Candidato>>;

// One analysis as the window runs it: its titles, what it refuses, and its passes.
struct Analisi {
    std::string Titolo;          // first line of the current section
    std::string TitoloStorico;   // first line of the history section
    std::string Rifiuto;         // when set, this message (exclamation icon) instead of a run
    std::string TitoloRifiuto;
    std::string RigaVuota = " "; // the line that closes each heading
    bool StoricoIntestatoPrima = false; // the history heading goes in before its pass
    bool CorrentiElencate = false, StoricoElencato = false; // lines come chosen and in order
    std::string NessunCorrente;  // the line of an empty current section, if any
    // The whole computation of the analyses that write nothing until it ends; false on a stop.
    std::function<bool(const Controllo&)> Prepara;
    std::function<Sezione(const Controllo&)> Correnti, Storico;
};

// The fifteen analyses over the archive with those parameters, by option 0 to 14; each
// keeps its own copy of the parameters, the archive must outlive it.
Analisi RitardoCronologico(Archivio a, const Parametri& p, int ruotePerGruppo);       // 0, 1, 2
Analisi RitardoNumeriStessaRuota(Archivio a, const Parametri& p, int quanti);         // 3, 5
Analisi RitardoNumeriRuoteDiverse(Archivio a, const Parametri& p, int quanti);        // 4, 6
Analisi SommaRitardiConsecutivi(Archivio a, const Parametri& p);                      // 7
Analisi RitardoNumeriInFormazione(Archivio a, const Parametri& p);                    // 8
Analisi RitardoGlobale(Archivio a, const Parametri& p, int ruotePerGruppo);           // 9, 10
Analisi RitardoIsocrono(Archivio a, const Parametri& p, int ruotePerGruppo);          // 11, 12
Analisi RitardoDiPosizione(Archivio a, const Parametri& p);                           // 13
Analisi RitardoPosizioneDerivata(Archivio a, const Parametri& p);                     // 14
Analisi PerOpzione(Archivio a, const Parametri& p, int opzione);

// The date of draw n as dd/mm/yyyy; below 1 the first draw's, past the end the last one's.
std::string DataDi(Archivio a, std::int32_t n);

// How many complete draws have passed since each number last came out at a chosen position
// of any of the wheels, reading back from draw fine: 30 draws at least, then 10 at a time
// until all 90 have been met, never past draw 1. A wheel lacking a number at a chosen
// position is read up to the gap; the draw counts when one of the wheels has none.
std::array<std::int32_t, 91> RitardiCorrenti(Archivio a, std::int32_t fine, std::span<const int> ruote,
                                            const std::array<bool, 6>& posizioni);

} // namespace forecast::ritardiambata
