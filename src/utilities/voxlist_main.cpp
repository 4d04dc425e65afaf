/*
 * Passes the prepared arguments to voxlist and returns its exit status.
 */
#include "utilities/programs.h"

int main(int argc, char** argv)
{
    return utilities::voxlist(platform::start_program(argc, argv));
}
