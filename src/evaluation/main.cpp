/*
 * Starts the program and returns 1 if no console is connected.
 */
#include "evaluation/resolva.h"
#include "platform/console/console.h"

int main(int argc, char** argv)
{
    const auto words = platform::start_program(argc, argv);
    return platform::connect_console() ? evaluation::run(words) : 1;
}
