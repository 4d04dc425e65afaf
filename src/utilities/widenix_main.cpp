/*
 * Passes the prepared arguments to widenix and returns its exit status.
 */
#include "utilities/programs.h"

int main(int argc, char** argv)
{
    return utilities::widenix(platform::start_program(argc, argv));
}
