#pragma once
// What the three win-verification windows share: the draw-choice buttons, the text of
// the draw checked, the name of the bet file and the lines of their printed lists.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <string>
#include <string_view>

namespace bets {

// The new draw index of cmdCambioData(indice): 0 last, 1 one back, 2 ten back, 3 one on, 4 ten on.
std::int32_t IndiceCambioData(int indice, std::int32_t attuale, std::int32_t ultima);
inline const char* const CaptionCambioData[] = {">|", "<", "<<", ">", ">>"};
inline const char* const TooltipCambioData[] = {"Ultima estrazione", "-1 Estrazione", "-10 Estrazioni", "+1 Estrazione",
                                                "+10 Estrazioni"};

// "n. " + the draw's number in its year with a blank for its sign + " di " + weekday + " " + dd/mm/yyyy.
std::string TestoEstrazione(int numeroAnno, std::string_view ddmmyyyy);

// The weekday's name as the system writes it in a sentence: "martedì".
std::string NomeGiornoData(std::int32_t serial);

// The file name without its folder and its last four characters; "" for a path of four or fewer.
std::string NomeArchivio(const std::string& percorso);

// A text line with each text at its character column (counted from 1).
std::string RigaColonne(std::initializer_list<std::pair<int, std::string>> testi);
// The centred line naming the draw checked, in the header of a list of wins.
std::string RigaEstrazioneVerificata(const std::string& estrazione);

} // namespace bets
