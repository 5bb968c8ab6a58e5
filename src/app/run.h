#pragma once
#include <string>
#include <vector>

namespace velmo::app {

// The whole program: arguments in, exit status out.
int run(const std::vector<std::string>& args);

}  // namespace velmo::app
