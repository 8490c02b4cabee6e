#pragma once
// What the monthly-cycle window says about one algorithm: the row key and text of a listed
// algorithm, its numbers at a draw, the cycle-by-cycle check of where it hit, the count of
// algorithms a choice makes possible and the start draw that leaves room for the cycles.
#include "forecast/monthlycycle/RicercaCicliMensili.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::brenvoli {

// "3' su BA + 17": position and wheel code of extract p (1..55), then the variable when above 0.
std::string DescrizioneEstratto(int p, int v);
// The hidden key and the "Algoritmo" text of a type-1 row of family f.
std::string ChiaveAlgoritmo(Famiglia f, const RigaTipo1& r);
std::string TestoAlgoritmo(Famiglia f, const RigaTipo1& r);
// The name of a wheel pair ("BA CA ") or triple ("BA CA FI ").
std::string NomeCoppia(int a);
std::string NomeTerzina(int a);

// The numbers a key gives at a draw. Type 1 reads the wheels of calculation only; type 2 the
// wheels of its group (a "D" key one pair of its triple) plus variabile, which a "D" key carries
// itself. Nothing when the key names no algorithm.
std::vector<int> NumeriChiave(TipoAlgoritmi tipo, std::string_view chiave, int variabile,
                              const common::RecordEstrazione& estrazione, const std::array<bool, 12>& ruoteCalcolo);
// Whether a key names an algorithm whose numbers can be shown: a type-1 key of 12 characters
// or more, a type-2 key whose group of wheels exists.
bool ChiaveNomina(TipoAlgoritmi tipo, std::string_view chiave);
// The list's forecast column: each number two wide, joined by ".".
std::string TestoPrevisione(const std::vector<int>& numeri);
// The numbers box: type 1 one blank then the numbers joined by "."; type 2 plain numbers joined by ".".
std::string TestoNumeriAlgoritmo(TipoAlgoritmi tipo, const std::vector<int>& numeri);
// A type-2 key read back: L (0 for the whole group), the variable a "D" key holds, the algorithm
// number; false when a "D" key has a zero field.
struct ChiaveTipo2 { int Coppia = 0, Variabile = 0, Algoritmo = 0; };
bool LeggiChiaveTipo2(std::string_view chiave, ChiaveTipo2& k);

// How many algorithms the choice makes possible (ordered arrangements of the extracts).
std::int64_t ContaAlgoritmi(TipoAlgoritmi tipo, int sorte, int addendi, int ruote, int variabile);
std::string TestoContaAlgoritmi(std::int64_t n);

// The draw from which the requested cycles, each followed by its colpi, fit before the archive
// ends, before the step back to the first draw of its month; false (and draw 5) when they don't.
struct DataPartenza { std::int32_t Estrazione = 5; bool Trovata = false; };
DataPartenza CercaDataPartenza(const CalendarioMensile& cal, bool perMese, int mese, int indice, int cicli, int colpi);

// The cycle-by-cycle check of one algorithm: every verification draw where it hit.
struct ParametriVerifica {
    TipoAlgoritmi Tipo = TipoAlgoritmi::Tipo1;
    std::string Chiave;
    int Variabile = 0; // type 2, unless the key carries it
    std::int32_t Inizio = 1;
    bool PerMese = true;
    int Mese = 1, Indice = 1;
    bool DalMeseSuccessivo = true;
    int Colpi = 10, Cicli = 10;
    bool CicloLibero = false;           // one cycle detached from the selection
    std::int32_t OrigineLibera = 0;     // its forecast draw
    int IndiceRisultati = 0;            // 0 every draw, 1..22 that monthly index, 23 the month's last
    int SorteMinima = 0;                // type 2: 0 every hit, 1..5 exactly that many
    std::array<bool, 12> RuoteCalcolo{};
    int RuotaGioco = 1;
    std::int32_t PrimaNazionale = 1; // the archive's first draw with Nazionale numbers
};
struct RigaVerifica {
    std::int32_t Estrazione = 0; // the verification draw
    std::int32_t Origine = 0;    // the draw that made the forecast
    std::array<int, 5> Numeri{};
    std::array<bool, 5> Colpito{};
    int Colpo = 0;
};
struct EsitoVerifica {
    std::string Rifiuto;
    bool Interrotta = false;
    bool Nulla = false; // the key names no algorithm: nothing is done
    int Variabile = 0;  // the variable used (a "D" key's own)
    std::vector<RigaVerifica> Righe;
    std::array<int, 6> Conteggi{}; // type 2: colpi by numbers hit
    int QuantiRisultati(int sorteMinima) const;
};
using AvanzamentoVerifica = std::function<bool(std::int32_t estrazione)>;
EsitoVerifica VerificaCicli(std::span<const common::RecordEstrazione> archivio, const CalendarioMensile& cal,
                            const ParametriVerifica& p, const AvanzamentoVerifica& avanzamento = {});

} // namespace forecast::brenvoli
