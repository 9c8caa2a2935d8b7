/*
 * Hands the arguments to CommandLine::run and returns its result as the exit code.
 */
#include "io/CommandLine.h"

int main(int argc, char* argv[]) {
    return CommandLine::run(argc, argv);
}
