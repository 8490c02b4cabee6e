/*
 * Small helpers for choosing a draw and for wording the draw, the file name and the printed lines.
 * RigaColonne builds a line by placing its texts one after another, and RigaEstrazioneVerificata
 * uses it for a single centred text.
 */
#include "bets/wagers/VerificaComune.h"

#include "bets/wagers/StampaGiocate.h"
#include "common/Context.h"
#include "common/TestataRapporto.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace bets {

// Steps stop at the ends: 10 back from draw 7 gives 1, and 10 on from draw 95 of 100 gives 100. An
// unknown index leaves the draw as it is.
std::int32_t IndiceCambioData(int indice, std::int32_t attuale, std::int32_t ultima) {
    switch (indice) {
    case 0: return ultima;
    case 1: return attuale > 1 ? attuale - 1 : attuale;
    case 2: return std::max<std::int32_t>(attuale - 10, 1);
    case 3: return attuale < ultima ? attuale + 1 : attuale;
    case 4: return std::min<std::int32_t>(attuale + 10, ultima);
    default: return attuale;
    }
}

std::string NomeGiornoData(std::int32_t serial) {
    std::string giorno = vb::NomeGiorno(vb::Weekday(serial));
    // Only a plain A to Z initial is lowered; the rest of the name is untouched.
    if (!giorno.empty() && giorno[0] >= 'A' && giorno[0] <= 'Z') giorno[0] = static_cast<char>(giorno[0] - 'A' + 'a');
    return giorno;
}

std::string TestoEstrazione(int numeroAnno, std::string_view d) {
    // Shorter text cannot be cut into day, month and year, so the number stands alone.
    if (d.size() < 8) return "n. " + vb::Str(numeroAnno);
    const std::string data = std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
    std::int32_t serial = 0;
    std::string giorno;
    // \"05032024\" is read as 05/03/2024. If it is no valid date the weekday stays empty, but the
    // digits are still shown.
    if (vb::ParseData(data, serial)) giorno = NomeGiornoData(serial);
    return "n. " + vb::Str(numeroAnno) + " di " + giorno + " " + data;
}

std::string NomeArchivio(const std::string& percorso) {
    if (percorso.size() <= 4) return {};
    // The last four characters go whatever they are: \"bets/giugno.abc\" gives \"giugno\".
    const std::string senza = percorso.substr(0, percorso.size() - 4);
    const auto barra = senza.find_last_of("/\\");
    return barra == std::string::npos ? senza : senza.substr(barra + 1);
}

std::string RigaColonne(std::initializer_list<std::pair<int, std::string>> testi) {
    std::string riga;
    for (const auto& [colonna, testo] : testi) common::MettiInColonna(riga, colonna, testo);
    return riga;
}

std::string RigaEstrazioneVerificata(const std::string& estrazione) {
    const std::string testo = "Estrazione verificata : " + estrazione;
    return RigaColonne({{ColonnaCentrata(testo), testo}});
}

} // namespace bets
