/*
 * Runs logver23 and returns its result as the exit code.
 */
#include "utilities/programs.h"

int main(int argc, char** argv)
{
    return utilities::logver23(platform::start_program(argc, argv));
}
