/*
 * Passes the prepared arguments to tabulox and returns its exit status.
 */
#include "utilities/programs.h"

int main(int argc, char** argv)
{
    return utilities::tabulox(platform::start_program(argc, argv));
}
