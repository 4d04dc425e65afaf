/*
 * Runs the logger if the console connects, and otherwise returns 1.
 */
#include "logger/tarvolin.h"
#include "platform/console/console.h"

int main(int argc, char** argv)
{
    const auto words = platform::start_program(argc, argv);
    return platform::connect_console() ? logger::run(words) : 1;
}
