/*
 * Writes an algorithm as a fixed-width text code, reads such a code back with checks, describes it
 * for display and evaluates it on a draw. The writers and LeggiCodice share one layout, so a field
 * moved in one has to move in the other. CalcolaAlgoritmo joins the steps: it reads the code first
 * and goes on to ValoreAlgoritmo only if nothing was refused, because the evaluation indexes the
 * draw without checks.
 */
#include "common/SoloCalcolo.h"
#include "forecast/algorithms/Algoritmo.h"

#include "vb/vb.h"

namespace forecast::algoritmi {

namespace {

// Keeps just the last two digits, so the code's width never changes: 7 gives "07" and 110 gives
// "10". A negative number would give characters that are not digits.
std::string DueCifre(int n) {
    std::string s(2, '0');
    s[0] = static_cast<char>('0' + (n / 10) % 10);
    s[1] = static_cast<char>('0' + n % 10);
    return s;
}

std::string Sigla(int ruota) {
    return ruota >= 1 && ruota <= 11 ? std::string(common::SigleRuoteLotto[static_cast<std::size_t>(ruota)]) : "??";
}

// substr throws when the start lies past the end, so the caller checks the code's length first.
int Campo(std::string_view codice, std::size_t da, std::size_t lunghezza) {
    return vb::ValTroncato(codice.substr(da, lunghezza), vb::LimiteLng);
}

} // namespace

// Position 1 on wheel 1 plus the constant 45 gives "101+00045": position, wheel, operation, second
// position, second wheel, constant.
std::string CodiceAbbinato(const Algoritmo& a) {
    std::string s;
    s += static_cast<char>('0' + a.Posizione1);
    s += DueCifre(a.Ruota1);
    s += a.Operazione;
    s += static_cast<char>('0' + a.Posizione2);
    s += DueCifre(a.Ruota2);
    s += DueCifre(a.Costante);
    return s;
}

std::string CodiceAlgoritmo(const Algoritmo& a) {
    std::string s = CodiceAbbinato(a);
    s += static_cast<char>('0' + static_cast<int>(a.Tipo));
    s += DueCifre(a.ValoreSpia);
    // Only a spy number carries the five position flags, which makes 12 characters 17: with spy 7
    // and all positions, "101+00045" goes on as "00711111".
    if (a.Tipo == TipoSpia::Numero)
        for (bool usata : a.MascheraPosizioni) s += usata ? '1' : '0';
    return s;
}

std::string DescrizioneAlgoritmo(const Algoritmo& a) {
    std::string s = vb::Str(a.Posizione1) + "' su " + Sigla(a.Ruota1) + " " + a.Operazione + " ";
    if (a.ConCostante()) return s + vb::FormatText(std::to_string(a.Costante), "@@");
    return s + vb::Str(a.Posizione2) + "' su " + Sigla(a.Ruota2);
}

CodiceLetto LeggiCodice(std::string_view codice) {
    CodiceLetto letto;
    auto rifiuta = [&letto](const char* messaggio) {
        letto.Rifiuto = messaggio;
        return letto;
    };
    // Has to come first: the fields below are read at fixed places up to the ninth character.
    if (codice.size() < 9) return rifiuta("Calcolo impossibile: capogioco mancante.");
    Algoritmo& a = letto.Valore;
    a.Posizione1 = Campo(codice, 0, 1);
    if (a.Posizione1 < 1 || a.Posizione1 > 5) return rifiuta("Calcolo impossibile: posizione non valida.");
    a.Ruota1 = Campo(codice, 1, 2);
    if (a.Ruota1 < 1 || a.Ruota1 > 11) return rifiuta("Calcolo impossibile: ruota 1 non valida.");
    a.Operazione = codice[3];
    if (a.Operazione != '+' && a.Operazione != '-' && a.Operazione != 'x')
        return rifiuta("Calcolo impossibile: operazione non valida.");
    a.Posizione2 = Campo(codice, 4, 1);
    // 0 is accepted because it marks a constant as second operand.
    if (a.Posizione2 != 0 && (a.Posizione2 < 1 || a.Posizione2 > 5))
        return rifiuta("Calcolo impossibile: posizione 2 non valida.");
    a.Ruota2 = Campo(codice, 5, 2);
    // A negative wheel would index outside the draw.
    if (a.Ruota2 > 11 || a.Ruota2 < 0) return rifiuta("Calcolo impossibile: ruota 2 non valida.");
    a.Costante = Campo(codice, 7, 2);
    if (a.Costante >= 90 || a.Costante < 0) return rifiuta("Calcolo impossibile: numero non valido (operazione).");
    if (codice.size() >= 12) {
        const int tipo = Campo(codice, 9, 1);
        // Any digit other than 1 or 2 is read as a spy number.
        a.Tipo = tipo == 1 ? TipoSpia::Somma : tipo == 2 ? TipoSpia::Differenza : TipoSpia::Numero;
        a.ValoreSpia = Campo(codice, 10, 2);
    }
    // With a shorter code the mask keeps its default, all five positions in use.
    if (codice.size() >= 17)
        for (std::size_t p = 0; p < 5; ++p) a.MascheraPosizioni[p] = codice[12 + p] == '1';
    return letto;
}

int ValoreAlgoritmo(const Algoritmo& a, const std::uint8_t (&ruote)[11][5]) {
    const int primo = ruote[a.Ruota1 - 1][a.Posizione1 - 1];
    // The constant is tested first because a second wheel or position of 0 would index before the
    // array. With '+', 60 and 45 make 105, brought back to 15.
    const int secondo = a.ConCostante() ? a.Costante : ruote[a.Ruota2 - 1][a.Posizione2 - 1];
    return Applica(a.Operazione, primo, secondo);
}

EsitoAlgoritmo CalcolaAlgoritmo(std::string_view codice, const common::RecordEstrazione& estrazione) {
    const CodiceLetto letto = LeggiCodice(codice);
    if (!letto.Valido()) return {0, letto.Rifiuto};
    return {ValoreAlgoritmo(letto.Valore, estrazione.Ruote), {}};
}

} // namespace forecast::algoritmi
