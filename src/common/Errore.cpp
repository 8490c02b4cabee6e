/*
 * Translates between error numbers and C++ exceptions: SollevaErrore throws a number with its
 * Italian text, and ErroreCorrente turns the exception in flight back into a number, a description
 * and an origin.
 */
#include "common/Errore.h"

#include "vb/vb.h"

#include <exception>
#include <new>

namespace common {

ErroreRuntime::ErroreRuntime(std::int32_t numero, const std::string& descrizione, std::string origine)
    : ui::VbError(numero, descrizione), origine_(std::move(origine)) {}

std::string DescrizioneErrore(std::int32_t numero) {
    switch (numero) {
    case ErrArgomentoNonValido: return "Chiamata di routine o argomento non validi";
    case ErrOverflow: return "Overflow";
    case ErrMemoriaEsaurita: return "Memoria esaurita";
    case ErrIndiceFuoriIntervallo: return "Indice non incluso nell'intervallo";
    case 11: return "Divisione per zero";
    case 13: return "Tipo non corrispondente";
    case 52: return "Nome o numero di file non valido";
    case 53: return "Impossibile trovare il file";
    case ErrDisco: return "Disco pieno";
    case ErrNumeroRecord: return "Numero di record non valido";
    case ErrAccessoFile: return "Errore di accesso al percorso/file";
    case 76: return "Impossibile trovare il percorso";
    // Numbers without a case of their own, ErrDialogoAnnullato among them, get this general text.
    default: return "Errore definito dall'applicazione o dall'oggetto";
    }
}

void SollevaErrore(std::int32_t numero) { throw ErroreRuntime(numero, DescrizioneErrore(numero)); }

Errore ErroreCorrente() {
    auto current = std::current_exception();
    // With no exception in flight the answer is a default Errore, whose Numero is 0.
    if (!current) return {};
    try {
        // Rethrown only to let the catch clauses sort it by type. Derived types must stand before
        // their bases: after ui::VbError, an ErroreRuntime would lose its Origine.
        std::rethrow_exception(current);
    } catch (const ErroreRuntime& e) {
        return {e.Numero(), e.what(), e.Origine()};
    } catch (const ui::VbError& e) {
        return {e.Number(), e.what()};
    } catch (const vb::Overflow&) {
        return {ErrOverflow, DescrizioneErrore(ErrOverflow)};
    } catch (const std::bad_alloc&) {
        return {ErrMemoriaEsaurita, DescrizioneErrore(ErrMemoriaEsaurita)};
    } catch (const std::out_of_range&) {
        return {ErrIndiceFuoriIntervallo, DescrizioneErrore(ErrIndiceFuoriIntervallo)};
    } catch (const std::exception& e) {
        // Other standard exceptions share number 5 but keep their own what() text.
        return {ErrArgomentoNonValido, e.what()};
    } catch (...) {
        return {ErrArgomentoNonValido, DescrizioneErrore(ErrArgomentoNonValido)};
    }
}

} // namespace common
