#pragma once
// F1 and the help search: the help a window gives without a button of its own, and a topic
// opened by name. The help object of cHtmlHelp.h serves the help buttons by number.
#include <string>

namespace ui {
class Form;
}

namespace common {

// F1 in a window: its own help button when it has one that takes a click (the button knows
// the window's topic, also where one window serves several games); otherwise the topic the
// help map gives the window's name ("frmLibro razionale.html#libro"), else the contents.
void GuidaDellaFinestra(ui::Form& finestra);

// Opens the help at a topic named by text: a window's name or "page.html#section". A topic
// without any page to show is told to the user.
void MostraArgomento(const std::string& argomento);
// The same on a help file named as the platform takes it (with " >window" when a call names
// the help window); the topic may be a context number.
void MostraGuida(const std::string& file, const std::string& argomento);
// Tells, once, the help files the last help calls could not read (ui::HelpFaults), if any.
void AvvisaGuidaIlleggibile();

} // namespace common
