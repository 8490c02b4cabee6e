#pragma once
// Run-time errors as the program reports them: a number, a description and the
// name of the component that raised it ("Qnt11" for the program's own).
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ui/App.h"

namespace common {

// Numbers of the run-time errors the common modules raise, with the runtime's wording.
inline constexpr std::int32_t ErrArgomentoNonValido = 5;
inline constexpr std::int32_t ErrOverflow = 6;
inline constexpr std::int32_t ErrMemoriaEsaurita = 7;
inline constexpr std::int32_t ErrIndiceFuoriIntervallo = 9;
inline constexpr std::int32_t ErrDisco = 61;
inline constexpr std::int32_t ErrNumeroRecord = 63;
inline constexpr std::int32_t ErrAccessoFile = 75;
// A common file dialog closed with Cancel: never reported.
inline constexpr std::int32_t ErrDialogoAnnullato = 32755;

// The platform's numbered error, with the name of the component that raised it.
class ErroreRuntime : public ui::VbError {
public:
    ErroreRuntime(std::int32_t numero, const std::string& descrizione, std::string origine = "Qnt11");
    std::int32_t Numero() const { return Number(); }
    const std::string& Origine() const { return origine_; }

private:
    std::string origine_;
};

// Throws the runtime's error of that number with its standard description.
[[noreturn]] void SollevaErrore(std::int32_t numero);
std::string DescrizioneErrore(std::int32_t numero);

// The pending error handed to the reporter.
struct Errore {
    std::int32_t Numero = 0;
    std::string Descrizione;
    std::string Origine = "Qnt11";
};

// Inside a catch block: the exception in flight as a pending error.
Errore ErroreCorrente();

} // namespace common
