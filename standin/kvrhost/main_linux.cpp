#include <iostream>

#include "standin/kvrhost/command_line.h"

int main(int argc, char** argv) { return standin::runCommandLine({argv + 1, argv + argc}, std::cout, std::cerr); }
