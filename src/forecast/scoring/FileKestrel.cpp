/*
 * Converts the parameters, rankings and stored plays of three games between values and
 * fixed-length records, each closed by a carriage return. RecordRiga and RecordPrevisione build
 * the parameter records, and NuovaGiocata copies from a full set of fifteen into a play. The
 * reading functions accept any length and don't check the content; ParametriLeggibili and
 * ClassificaLeggibile are the checks to make beforehand. Nothing here opens a file or keeps state:
 * callers receive names and bytes and do the reading and writing.
 */
#include "common/SoloCalcolo.h"
#include "forecast/scoring/FileKestrel.h"

#include "common/NumeroFile.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstring>

namespace forecast {

namespace {

// The record's memory is the file format, so changing the order, size or padding of a struct's
// fields changes what existing files mean.
template <class R>
std::string BytesDi(const R& r) {
    return std::string(reinterpret_cast<const char*>(&r), sizeof(R));
}

template <class R>
std::vector<R> RecordDi(std::string_view bytes) {
    // The division drops an incomplete record at the end: two and a half records yield two.
    // Copying with memcpy avoids any demand on the alignment of bytes, and the test below skips
    // the copy when there is nothing to fill.
    std::vector<R> out(bytes.size() / sizeof(R));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(R));
    return out;
}

} // namespace

namespace {
// Parameters, ranking and stored plays of Lotto, 10eLotto and SuperEnalotto.
constexpr const char* NomiFile[3][3] = {
    {"\\Datiutente\\Parame.ind", "\\Datiutente\\Rank.ind", "\\Datiutente\\Giocate.ind"},
    {"\\Datiutente\\Parame10.ind", "\\Datiutente\\Rank10.ind", "\\Datiutente\\Giocate10.ind"},
    {"\\Datiutente\\ParameSuper.ind", "\\Datiutente\\rankSuper.ind", "\\Datiutente\\GiocateSuper.ind"},
};
// The game's enum value is the row of the table, so both must keep the same order.
const char* const* FileDi(GiocoKestrel gioco) { return NomiFile[static_cast<int>(gioco)]; }
} // namespace

const char* FileParametri(GiocoKestrel gioco) { return FileDi(gioco)[0]; }
const char* FileClassifica(GiocoKestrel gioco) { return FileDi(gioco)[1]; }
const char* FileGiocate(GiocoKestrel gioco) { return FileDi(gioco)[2]; }

// Text that isn't a number within the 32-bit range reads as 0, so callers can't tell a bad field
// from a real zero. The lower limit is written as a subtraction because 2147483648 alone doesn't
// fit an int.
std::int32_t ValoreCampo(std::string_view campo) {
    return common::NumeroFile(campo, -2147483647 - 1, 2147483647).value_or(0);
}

std::string TestoConSegno(std::int32_t valore) { return vb::Str(valore); }

// Tells which rows carry a date range; for the others, such as 3 or 9, RecordRiga keeps the empty
// dates.
bool RigaDatata(int k) { return k == 1 || k == 2 || (k >= 4 && k <= 8) || k == 13; }

// Fills in the neutral values first, closing byte included, so that each early return hands back a
// complete record. A count of 0 drops the dates even if typed; row 3 with a count of 5 keeps the
// count but not the dates.
RecordParametriMetodo RecordRiga(std::string_view codiceRuota, int k, const RigaGriglia& riga) {
    RecordParametriMetodo r{};
    Scrivi(r.Ruota, codiceRuota);
    Scrivi(r.Peso, riga.Peso);
    Scrivi(r.DataDal, "");
    Scrivi(r.IndiceDal, "0");
    Scrivi(r.DataAl, "");
    Scrivi(r.IndiceAl, "0");
    Scrivi(r.Quanti, "0");
    r.Fine = '\r';
    if (ValoreCampo(riga.Quanti) == 0) return r;
    Scrivi(r.Quanti, riga.Quanti);
    if (!RigaDatata(k)) return r;
    Scrivi(r.DataDal, riga.DataDal);
    Scrivi(r.IndiceDal, std::to_string(riga.IndiceDal));
    Scrivi(r.DataAl, riga.DataAl);
    Scrivi(r.IndiceAl, std::to_string(riga.IndiceAl));
    return r;
}

// The forecast's date and index go into DataAl and IndiceAl, where NuovaGiocata looks for them in
// the last record of the set.
RecordParametriMetodo RecordPrevisione(std::string_view codiceRuota, std::string_view data, std::int32_t indice) {
    RecordParametriMetodo r{};
    Scrivi(r.Ruota, codiceRuota);
    Scrivi(r.Peso, "0");
    Scrivi(r.DataDal, "");
    Scrivi(r.IndiceDal, "0");
    Scrivi(r.DataAl, data);
    Scrivi(r.IndiceAl, std::to_string(indice));
    Scrivi(r.Quanti, "0");
    r.Fine = '\r';
    return r;
}

std::string BytesParametri(const ParametriKestrel& parametri) {
    std::string out;
    for (const auto& r : parametri) out += BytesDi(r);
    return out;
}

std::vector<RecordParametriMetodo> LeggiParametri(std::string_view bytes) {
    return RecordDi<RecordParametriMetodo>(bytes);
}

namespace {

// Left-aligned digits (a sign first when segno), then blanks only; all blanks when vuoto.
bool CampoNumerico(std::string_view campo, bool segno, bool vuoto) {
    std::size_t i = 0;
    if (segno && i < campo.size() && campo[i] == '-') ++i;
    const std::size_t inizio = i;
    while (i < campo.size() && campo[i] >= '0' && campo[i] <= '9') ++i;
    // At least one digit is required. vuoto admits a field without any, but not a lone minus sign,
    // since inizio is then 1. So "12  " passes, while " 12" and "1 2" fail.
    if (i == inizio && !(vuoto && inizio == 0)) return false;
    return campo.find_first_not_of(' ', i) == std::string_view::npos;
}

bool CampoData(std::string_view campo) {
    if (campo.find_first_not_of(' ') == std::string_view::npos) return true;
    std::int32_t data = 0;
    // Formatting the parsed date must give back the very same text, which rules out other
    // spellings of a valid date.
    return vb::ParseData(std::string(campo), data) && vb::FormatData(data) == campo;
}

template <std::size_t N>
std::string_view Campo(const char (&campo)[N]) {
    return {campo, N};
}

} // namespace

bool ParametriLeggibili(std::string_view bytes) {
    // Exactly fifteen records are expected: fourteen rows and the forecast. A longer or shorter
    // file is refused whole.
    if (bytes.size() != 15 * sizeof(RecordParametriMetodo)) return false;
    for (const RecordParametriMetodo& r : LeggiParametri(bytes)) {
        const std::string_view ruota = Campo(r.Ruota);
        if (r.Fine != '\r' || !(ruota == "  " || CampoNumerico(ruota, false, false))) return false;
        // The weight and count go as typed: any text, but no control byte.
        for (char ch : std::string(Campo(r.Peso)) + std::string(Campo(r.Quanti)))
            if (static_cast<unsigned char>(ch) < 32 || ch == 127) return false;
        if (!CampoNumerico(Campo(r.IndiceDal), false, false) || !CampoNumerico(Campo(r.IndiceAl), false, false) ||
            !CampoData(Campo(r.DataDal)) || !CampoData(Campo(r.DataAl)))
            return false;
    }
    return true;
}

bool ClassificaLeggibile(std::string_view bytes) {
    if (bytes.size() != 90 * sizeof(RecordPunteggio)) return false;
    for (const RecordPunteggio& r : RecordDi<RecordPunteggio>(bytes)) {
        // The runtime's signed text puts a blank before a positive number.
        std::string_view campo = Campo(r.Punteggio);
        // Only one blank is removed: " 12" passes, but with two blanks in front the digits no
        // longer come first and the field is refused.
        if (!campo.empty() && campo.front() == ' ') campo.remove_prefix(1);
        if (r.Fine != '\r' || !CampoNumerico(campo, true, false)) return false;
    }
    return true;
}

std::string BytesClassifica(const std::array<std::int32_t, 91>& punteggi) {
    std::string out;
    for (std::size_t n = 1; n <= 90; ++n) {
        RecordPunteggio r{};
        // Every award adds points above 0, so a score of 0 is a number never rewarded.
        Scrivi(r.Punteggio, punteggi[n] == 0 ? std::string("0") : TestoConSegno(punteggi[n]));
        r.Fine = '\r';
        out += BytesDi(r);
    }
    return out;
}

std::array<std::int32_t, 91> LeggiClassifica(std::string_view bytes) {
    std::array<std::int32_t, 91> punteggi{};
    const auto records = RecordDi<RecordPunteggio>(bytes);
    // Record 0 belongs to number 1, and index 0 of the array stays unused. Numbers missing from a
    // short file keep 0, and records past the ninetieth are ignored.
    for (std::size_t n = 1; n <= 90 && n <= records.size(); ++n) punteggi[n] = Valore(records[n - 1].Punteggio);
    return punteggi;
}

std::vector<int> OrdinePerPunteggio(const std::array<std::int32_t, 91>& punteggi, const common::Filtro& filtro) {
    std::vector<int> out;
    std::int32_t massimo = 0;
    for (int n = 1; n <= 90; ++n) massimo = std::max(massimo, punteggi[static_cast<std::size_t>(n)]);
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n) && punteggi[static_cast<std::size_t>(n)] >= 0) out.push_back(n);
    // The stable sort leaves equal scores in numeric order: with 7 and 30 at 5 points and 12 at 9,
    // the result is 12, 7, 30. Negative scores were left out above, zeros were not.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        return punteggi[static_cast<std::size_t>(a)] > punteggi[static_cast<std::size_t>(b)];
    });
    return out;
}

std::vector<int> MiglioriDieci(const std::array<std::int32_t, 91>& punteggi, const common::Filtro& filtro) {
    std::vector<int> out;
    for (int n : OrdinePerPunteggio(punteggi, filtro)) {
        // Scores arrive in falling order, so the first one at 0 ends the choice and the result may
        // hold fewer than ten numbers.
        if (out.size() == 10 || punteggi[static_cast<std::size_t>(n)] <= 0) break;
        out.push_back(n);
    }
    return out;
}

// Copies the settings into the play, so it keeps the weights and ranges it was made with even if
// the parameters change later. Records 0 to 13 supply the rows, record 14 the forecast.
RecordGiocataMetodo NuovaGiocata(GiocoKestrel gioco, const ParametriKestrel& parametri,
                                 const std::vector<int>& numeri) {
    RecordGiocataMetodo g{};
    const RecordParametriMetodo& previsione = parametri[14];
    Scrivi(g.Ruota, gioco == GiocoKestrel::Lotto ? Testo(previsione.Ruota) : std::string());
    Scrivi(g.DataPrevisione, Testo(previsione.DataAl));
    Scrivi(g.IndicePrevisione, Testo(previsione.IndiceAl));
    for (std::size_t i = 0; i < 10; ++i) {
        // The games store numbers differently: Lotto writes 7 as plain text and an unused slot as
        // an empty text, the others right-align it to two places and fill an unused slot with zero
        // bytes.
        if (gioco == GiocoKestrel::Lotto) {
            Scrivi(g.Numeri[i], i < numeri.size() ? std::to_string(numeri[i]) : std::string());
        } else if (i < numeri.size()) {
            Scrivi(g.Numeri[i], vb::ADestra(numeri[i], 2));
        } else {
            std::memset(g.Numeri[i], 0, 3);
        }
    }
    for (std::size_t k = 0; k < 14; ++k) {
        Scrivi(g.Pesi[k], Testo(parametri[k].Peso));
        Scrivi(g.Inizi[k], Testo(parametri[k].IndiceDal));
        Scrivi(g.Fini[k], Testo(parametri[k].IndiceAl));
        Scrivi(g.Quanti[k], Testo(parametri[k].Quanti));
    }
    g.Fine = '\r';
    return g;
}

RecordGiocataMetodo GiocataCancellata() {
    RecordGiocataMetodo g;
    std::memset(&g, ' ', sizeof g);
    // The memset also covers the closing byte, so it has to be set afterwards.
    g.Fine = '\r';
    return g;
}

std::string BytesGiocata(const RecordGiocataMetodo& giocata) { return BytesDi(giocata); }

std::vector<RecordGiocataMetodo> LeggiGiocate(std::string_view bytes) { return RecordDi<RecordGiocataMetodo>(bytes); }

// A slot counts as a play when its forecast date can be parsed; for Lotto the wheel must also be
// other than 0.
bool GiocataPresente(GiocoKestrel gioco, const RecordGiocataMetodo& giocata) {
    if (gioco == GiocoKestrel::Lotto && Valore(giocata.Ruota) == 0) return false;
    std::int32_t serial = 0;
    return vb::ParseData(Testo(giocata.DataPrevisione), serial);
}

std::array<int, 11> NumeriGiocati(const RecordGiocataMetodo& giocata) {
    std::array<int, 11> out{};
    // Index 0 stays 0, so positions run from 1 to 10; a negative value becomes 0, which
    // TestoNumeriGiocati skips.
    for (std::size_t k = 1; k <= 10; ++k) out[k] = std::max(0, Valore(giocata.Numeri[k - 1]));
    return out;
}

std::string TestoNumeriGiocati(const RecordGiocataMetodo& giocata) {
    std::string out;
    for (std::size_t k = 1; k <= 10; ++k) {
        const int n = NumeriGiocati(giocata)[k];
        if (n > 0) out += std::to_string(n) + ".";
    }
    // Each number brings its own dot, and the last one turns into a blank: 5, 12 and 33 give
    // "5.12.33 ". With no numbers the text stays empty.
    if (!out.empty()) out.back() = ' ';
    return out;
}

} // namespace forecast
