// quintara-demo <folder> [--seed N] [--force]: writes a demo program folder.
#include "quintara-demo/demo_folder.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return demo::RunDemo(args, std::cout, std::cerr);
}
