#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "standin/kvrhost/command_line.h"

extern "C" int wmain(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv) {
    // The same bytes as on Linux: no carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(std::filesystem::path(argv[i]).string());  // the standard library's way to UTF-8
    }
    return standin::runCommandLine(arguments, std::cout, std::cerr);
}
