// The settings sections of the current game and the search restrictions.
#include "common/modSettaggi.h"

#include "common/Context.h"
#include "common/Errore.h"
#include "common/GestisciErrore.h"
#include "common/clsIni.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace common {

// The two ways a value can be too large are both caught here: an Overflow raised by Val and an
// infinite result. A text that merely starts with no number is not a failure and does not reach
// predefinito.
double NumeroIni(std::string_view valore, double predefinito) {
    try {
        const double v = vb::Val(valore);
        return std::isfinite(v) ? v : predefinito;
    } catch (const vb::Overflow&) {
        return predefinito;
    }
}

std::int32_t InteroIni(std::string_view valore, std::int32_t predefinito, bool troncato) {
    const double v = NumeroIni(valore, predefinito);
    // Half to even means "2.5" gives 2 and "3.5" gives 4; with troncato "-2.7" gives -2.
    const double intero = troncato ? vb::Fix(v) : vb::Round(v);
    // Tested after rounding and before the cast, since converting a double outside the range of
    // the integer is undefined in C++. "3000000000" therefore returns predefinito.
    if (!(intero >= -vb::LimiteLng - 1 && intero <= vb::LimiteLng)) return predefinito;
    return static_cast<std::int32_t>(intero);
}

double LeggiNumeroIni(std::string_view sezione, std::string_view chiave, double predefinito) {
    // The default goes in twice: as text for a missing key, and as a number for a text that
    // overflows.
    return NumeroIni(LeggiIni("Quintara11", sezione, chiave, TrimVar(predefinito)), predefinito);
}

std::int32_t LeggiInteroIni(std::string_view sezione, std::string_view chiave, std::int32_t predefinito,
                            bool troncato) {
    return InteroIni(LeggiIni("Quintara11", sezione, chiave, std::to_string(predefinito)), predefinito, troncato);
}

std::int32_t LeggiInteroIni(std::string_view sezione, std::string_view chiave, std::string_view predefinito,
                            bool troncato) {
    // The default's text is itself read by the same rules, with 0 as its own fallback, so a
    // missing key and an unusable value end on the same number.
    return InteroIni(LeggiIni("Quintara11", sezione, chiave, predefinito), InteroIni(predefinito, 0, troncato), troncato);
}

namespace {

// Character n - 1 stands for number, weekday or month n. These texts serve both as the defaults of
// missing keys and as the values Attive compares with to tell that nothing is excluded.
const std::string TuttiINumeri(90, '1');
const std::string TuttiIGiorni(7, 'Y');
const std::string TuttiIMesi(12, 'Y');

// The restriction section of the current game, every key with the default that
// SettaRestrizioni reads, so that the describers name exactly what the tests apply.
struct Sezione {
    std::string Numero, Numeri, Giorno, Giorni, Mese, Mesi, Periodo, Dal, Al, DalAl, GiornoDal, GiornoAl;
};

Sezione LeggiSezione() {
    const std::string s = SezioneRestrizioni();
    auto leggi = [&](const char* key, const std::string& predefinito) {
        return LeggiIni("Quintara11", s, key, predefinito);
    };
    Sezione r;
    r.Giorno = leggi("Giorno", "N");
    r.Giorni = leggi("Giorni", TuttiIGiorni);
    r.Mese = leggi("Mese", "N");
    r.Mesi = leggi("Mesi", TuttiIMesi);
    r.Periodo = leggi("Periodo", "N");
    r.Numero = leggi("Numero", "N");
    r.DalAl = leggi("DalAl", "N");
    r.Numeri = leggi("Numeri", TuttiINumeri);
    r.Dal = leggi("Dal", "01" + NomeMeseRestrizioni(1));
    r.Al = leggi("Al", "31" + NomeMeseRestrizioni(12));
    // The day range is read only when its switch is "Y"; otherwise it stays 1 to 31, whatever the
    // section still stores under those keys.
    r.GiornoDal = "1";
    r.GiornoAl = "31";
    if (r.DalAl == "Y") {
        r.GiornoDal = leggi("GiornoDal", "1");
        r.GiornoAl = leggi("GiornoAl", "31");
    }
    return r;
}

void Aggiorna(StatoRestrizioni& stato, const Sezione& r) {
    stato.Numero = r.Numero;
    stato.Giorno = r.Giorno;
    stato.Giorni = r.Giorni;
    stato.Mese = r.Mese;
    stato.Mesi = r.Mesi;
    stato.Periodo = r.Periodo;
    stato.DalAl = r.DalAl;
    stato.GiornoDal = r.GiornoDal;
    stato.GiornoAl = r.GiornoAl;
}

// A switch that is on but excludes nothing is not reported: Numero "Y" with ninety "1" characters
// leaves Numeri false.
RestrizioniAttive Attive(const Sezione& r) {
    RestrizioniAttive a;
    a.Numeri = r.Numero == "Y" && r.Numeri != TuttiINumeri;
    // Any weekday set but all seven days is a restriction worth naming.
    a.Giorni = r.Giorno == "Y" && r.Giorni != TuttiIGiorni;
    a.Mesi = r.Mese == "Y" && r.Mesi != TuttiIMesi;
    a.Periodo = r.Periodo == "Y";
    // The days 1 to 31 of every month leave every draw in.
    a.GiorniMese = r.DalAl == "Y" && !(NumeroIni(r.GiornoDal, 1) <= 1 && NumeroIni(r.GiornoAl, 31) >= 31);
    return a;
}

std::int16_t ContaConsentiti(std::string_view numeri) {
    std::string_view primi = numeri.substr(0, 90);
    return static_cast<std::int16_t>(std::count(primi.begin(), primi.end(), '1'));
}

// "ddmese": the day in the first two characters and the month's name after them.
bool LeggiGiornoMese(std::string_view testo, int& giorno, int& mese) {
    // Without this test substr(2) would throw on a text shorter than two characters. A text of
    // exactly two gives an empty name, which matches no month.
    if (testo.size() < 2) return false;
    std::string nome(testo.substr(2));
    for (int m = 1; m <= 12; ++m) {
        // The match is exact, in lower case: "15marzo" gives day 15 and month 3. The day's range
        // is not checked here but by the caller, and on false neither output is touched.
        if (nome == NomeMeseRestrizioni(m)) {
            mese = m;
            giorno = vb::ValTroncato(testo.substr(0, 2), vb::LimiteLng);
            return true;
        }
    }
    return false;
}

// Folds the switches and the tables into the two look-ups of ValidaEstrazione.
void CostruisciFiltro(Context& c) {
    const StatoRestrizioni& r = c.Restrizioni;
    FiltroEstrazioni& f = c.Filtro;
    const bool giorno = r.Giorno == "Y", mese = r.Mese == "Y", periodo = r.Periodo == "Y", dalAl = r.DalAl == "Y";
    f.Attivo = giorno || mese || periodo || dalAl;
    // Indexed by the weekday's character code, so '3' looks up entry 3 of GiorniConsentiti. With
    // the weekday switch on, a code outside '1' to '7' is refused.
    for (int b = 0; b < 256; ++b)
        f.Giorno[static_cast<std::size_t>(b)] =
            !giorno || (b >= '1' && b <= '7' && c.GiorniConsentiti[static_cast<std::size_t>(b - '0')]);
    const double dal = NumeroIni(r.GiornoDal, 1), al = NumeroIni(r.GiornoAl, 31);
    const std::int32_t primoGennaio = vb::DateSerial(2001, 1, 1);
    // Row 0 and column 0 exist so that month and day index the table directly; they stay false.
    // For the other cells each active restriction can only narrow the result, so a date passes
    // when it satisfies them all.
    for (int m = 0; m <= 12; ++m) {
        for (int d = 0; d <= 31; ++d) {
            bool passa = m >= 1 && d >= 1;
            if (passa && dalAl) passa = dal <= d && d <= al;
            if (passa && mese) passa = c.MesiConsentiti[static_cast<std::size_t>(m)];
            if (passa && periodo) {
                // On the calendar of 2001; 29 February counts as the 28th.
                int giorno2001 = vb::DateSerial(2001, m, (m == 2 && d == 29) ? 28 : d) - primoGennaio;
                passa = giorno2001 >= 0 && giorno2001 < 367 &&
                        c.GiorniAnnoConsentiti[static_cast<std::size_t>(giorno2001)];
            }
            f.GiornoMese[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)] = passa;
        }
    }
}

void CaricaTabelle(Context& c) {
    StatoRestrizioni& r = c.Restrizioni;
    r.GiornoDal = "1";
    r.GiornoAl = "31";
    Sezione s = LeggiSezione();
    Aggiorna(r, s);

    // Only a '0' excludes a number, and a text that is too short leaves the rest allowed: with 45
    // characters, 46 to 90 all pass.
    for (int n = 1; n <= 90; ++n)
        c.NumeriConsentiti[static_cast<std::size_t>(n)] =
            r.Numero == "N" || static_cast<std::size_t>(n) > s.Numeri.size() ||
            s.Numeri[static_cast<std::size_t>(n - 1)] != '0';
    // Entry 0 gives the same answer as number 90.
    c.NumeriConsentiti[0] = c.NumeriConsentiti[90];

    // Weekdays and months work the other way round from the numbers: only a 'Y' admits, so
    // positions missing from a short text are refused.
    for (int i = 1; i <= 7; ++i)
        c.GiorniConsentiti[static_cast<std::size_t>(i)] =
            r.Giorno == "N" || (static_cast<std::size_t>(i) <= r.Giorni.size() && r.Giorni[static_cast<std::size_t>(i - 1)] == 'Y');
    for (int i = 1; i <= 12; ++i)
        c.MesiConsentiti[static_cast<std::size_t>(i)] =
            r.Mese == "N" || (static_cast<std::size_t>(i) <= r.Mesi.size() && r.Mesi[static_cast<std::size_t>(i - 1)] == 'Y');

    // A restriction that is off leaves its table all true, so a direct reader agrees with the tests.
    c.GiorniAnnoConsentiti.fill(r.Periodo == "N");
    // With the period on, the table is all false at this point and only the loop at the end sets
    // days to true, so leaving early admits no day.
    if (r.Periodo == "N") return;
    int giornoDal = 0, meseDal = 0, giornoAl = 0, meseAl = 0;
    // A month name that is none of the twelve: while the period is on, no draw passes.
    if (!LeggiGiornoMese(s.Dal, giornoDal, meseDal) || !LeggiGiornoMese(s.Al, giornoAl, meseAl)) return;
    // A day its month of 2001 does not have (a hand-edited file) is the runtime's type mismatch.
    if (giornoDal < 1 || giornoDal > vb::DaysInMonth(2001, meseDal) || giornoAl < 1 ||
        giornoAl > vb::DaysInMonth(2001, meseAl))
        SollevaErrore(13);
    std::int32_t inizio = vb::DateSerial(2001, meseDal, giornoDal);
    std::int32_t fine = vb::DateSerial(2001, meseAl, giornoAl);
    // A period that ends before it starts runs across the new year. From "01dicembre" to
    // "31gennaio" the end becomes 31 January 2002.
    if (fine < inizio) fine += 365;
    for (std::int32_t d = inizio; d <= fine; ++d) {
        int y, m, g;
        // The index is the day within its own year, counted from 0, so days that ran into 2002
        // fold back to the start of the table. In the example above, entries 334 to 364 and 0 to
        // 30 are set.
        vb::SplitDate(d, y, m, g);
        c.GiorniAnnoConsentiti[static_cast<std::size_t>(d - vb::DateSerial(y, 1, 1))] = true;
    }
}

} // namespace

std::string SezioneSettings() {
    switch (ctx().GiocoCorrente) {
    case Gioco10eLotto: return "Settings10";
    case GiocoSuperEnalotto: return "SettingsSuper";
    default: return "Settings";
    }
}

std::string SezioneRestrizioni() {
    switch (ctx().GiocoCorrente) {
    case Gioco10eLotto: return "Restrizioni10";
    case GiocoSuperEnalotto: return "RestrizioniSuper";
    default: return "Restrizioni";
    }
}

// Writing the default limits and recognising stored ones both depend on this spelling; changing it
// would make period texts already saved unreadable.
std::string NomeMeseRestrizioni(int mese) { return vb::MinuscoleAscii(vb::NomeMese(mese)); }

void SettaRestrizioni() {
    Context& c = ctx();
    try {
        CaricaTabelle(c);
    } catch (...) {
        Errore e = ErroreCorrente();
        ui::MsgBox("Errore " + std::to_string(e.Numero) + " " + e.Descrizione +
                       " nella sub modSettaggi/SettaRestrizioni",
                   ui::vbCritical + ui::vbOKOnly, "Errore");
    }
    // Outside the try, so the filter is rebuilt even after an error, from whatever was loaded by
    // then. After a refused day with Periodo "Y", no date passes.
    CostruisciFiltro(c);
}

// Takes the tables as SettaRestrizioni last built them and does not read the settings, so a
// changed section shows here only after that call.
Filtro FiltroCorrente() {
    const Context& c = ctx();
    Filtro f;
    f.Estrazioni = c.Filtro;
    f.Numeri = c.NumeriConsentiti;
    return f;
}

// Refreshes the switches and the count but not the tables or the filter, which remain
// SettaRestrizioni's work.
RestrizioniAttive LeggiRestrizioniAttive() {
    Context& c = ctx();
    Sezione s = LeggiSezione();
    Aggiorna(c.Restrizioni, s);
    RestrizioniAttive a = Attive(s);
    c.QuantiNumeriConsentiti = a.Numeri ? ContaConsentiti(s.Numeri) : std::int16_t{90};
    return a;
}

std::string Restrizioni() {
    Sezione s = LeggiSezione();
    // Must come before the numbers part below, which prints the count this call stores. With 45
    // numbers and days 1 to 15 the summary is "45 Numeri - Dal giorno 1 al giorno 15".
    RestrizioniAttive a = LeggiRestrizioniAttive();
    std::string testo;
    if (a.Numeri) testo += std::to_string(ctx().QuantiNumeriConsentiti) + " Numeri";
    if (a.Giorni) testo += " - Giorni " + s.Giorni;
    if (a.Mesi) testo += " - Mesi " + s.Mesi;
    if (a.Periodo) testo += " - Periodo " + s.Dal + " " + s.Al;
    if (a.GiorniMese) testo += " - Dal giorno " + s.GiornoDal + " al giorno " + s.GiornoAl;
    return testo.empty() ? "no" : testo;
}

std::string DescrizioneRestrizioni(bool senzaNumeri) {
    Sezione s = LeggiSezione();
    Aggiorna(ctx().Restrizioni, s);
    RestrizioniAttive a = Attive(s);
    const std::string crlf = "\r\n";
    std::string testo;
    if (!senzaNumeri && a.Numeri) testo += "     Sono stati esclusi alcuni numeri dalle ricerche" + crlf;
    if (a.Giorni) {
        testo += "     Solo estrazioni avvenute nei giorni di: ";
        for (int i = 1; i <= 7; ++i)
            if (static_cast<std::size_t>(i) <= s.Giorni.size() && s.Giorni[static_cast<std::size_t>(i - 1)] == 'Y')
                testo += vb::MinuscoleAscii(vb::NomeGiorno(i)).substr(0, 3) + " ";
        testo += crlf;
    }
    if (a.Mesi) {
        testo += "     Solo estrazioni avvenute nei mesi di  : ";
        for (int i = 1; i <= 12; ++i)
            if (static_cast<std::size_t>(i) <= s.Mesi.size() && s.Mesi[static_cast<std::size_t>(i - 1)] == 'Y')
                testo += NomeMeseRestrizioni(i).substr(0, 3) + " ";
        testo += crlf;
    }
    // Splits "01gennaio" into "01 gennaio". The text comes straight from the settings, so the size
    // is checked before substr(2), which throws on a shorter one.
    auto giornoMese = [](const std::string& t) {
        return t.substr(0, std::min<std::size_t>(2, t.size())) + " " + (t.size() > 2 ? t.substr(2) : "");
    };
    if (a.Periodo)
        testo += "     Solo estrazioni avvenute tra il " + giornoMese(s.Dal) + " e il " + giornoMese(s.Al);
    if (a.GiorniMese) {
        // The period line does not end its own line as the ones above it do, so the break is added
        // only when the day range follows it.
        if (a.Periodo) testo += crlf;
        testo += "     Solo estrazioni avvenute dal giorno " + s.GiornoDal + " al giorno " + s.GiornoAl + " del mese";
    }
    if (testo.empty()) testo = "     Non sono state applicate restrizioni nella ricerca";
    return testo;
}

} // namespace common
