#pragma once
// How the program ends. Termina is the immediate end the reset and a start-up without
// archives use: no window is unloaded and nothing of the main window's shutdown runs,
// so neither its position nor the game is saved. ProgrammaChiuso follows the main
// window's normal shutdown.
namespace shell {

// Ends the program at once with the exit status (the highest one asked wins): closes
// the archives, detaches the settings store so that nothing reaches the settings file
// any more, and tells the windowed program's loop to stop.
void Termina(int codice);
// The main window has run its shutdown: tells the windowed program's loop to stop.
void ProgrammaChiuso();
// True once Termina has run.
bool Terminato();

} // namespace shell
