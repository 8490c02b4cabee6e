#pragma once
// What every fuzz target shares: one program folder for the whole run, with the
// headless platform answering every question with its default, and the files written
// into it before each reader runs. The same code runs under libFuzzer (make fuzz) and
// in the replay of the seed corpora that make test runs.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace fuzz {

// The program folder, made and installed in the program's state on the first call.
const std::filesystem::path& Cartella();
// Writes the bytes to the file of the folder ("Archivi/anni.ind") and answers its path.
std::filesystem::path Scrivi(const std::string& relativo, std::string_view bytes);
// The input as text.
inline std::string_view Testo(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// Runs a reader the way a window runs it: the program's runtime errors (a bad record
// number, a type mismatch) are its ordinary way of refusing a file and are reported to
// the user; anything else escapes and is a fault.
void ComeUnaFinestra(const std::function<void()>& lettura);

} // namespace fuzz
