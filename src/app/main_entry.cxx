/*
 * Passes the arguments after the program's name to run and returns its status.
 */
#include <string>
#include <vector>

#include "app/run.h"

int main(int argc, char** argv) { return velmo::app::run(std::vector<std::string>(argv + 1, argv + argc)); }
