#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace standin {

/// All of kvrhost: takes the arguments after the program's name, in UTF-8, and returns the exit status.
int runCommandLine(std::vector<std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace standin
