/*
 * Passes the command line to migralo() and returns its exit code.
 */
#include "utilities/programs.h"

int main(int argc, char** argv)
{
    return utilities::migralo(platform::start_program(argc, argv));
}
