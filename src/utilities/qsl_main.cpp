/*
 * Passes the command line to qsl() and returns its exit code.
 */
#include "utilities/programs.h"

int main(int argc, char** argv)
{
    return utilities::qsl(platform::start_program(argc, argv));
}
