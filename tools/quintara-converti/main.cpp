// quintara-converti [--superenalotto] [--sovrascrivi] <storico> <file aggiornamento> [--inizia <cartella>]:
// converts a public history of Lotto or SuperEnalotto draws into the program's update file.
#include "quintara-converti/converti.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return converti::RunConverti(args, std::cout, std::cerr);
}
