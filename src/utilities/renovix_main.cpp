/*
 * Calls outlive_reader() before anything else, then runs renovix() with the command line and
 * returns its exit code.
 */
#include "utilities/programs.h"

int main(int argc, char** argv)
{
    platform::outlive_reader();
    return utilities::renovix(platform::start_program(argc, argv));
}
