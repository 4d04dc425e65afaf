/*
 * Starts the program and runs the station database, or returns 1 without a console.
 */
#include "platform/console/console.h"
#include "stationdb/rostrix.h"

int main(int argc, char** argv)
{
    const auto words = platform::start_program(argc, argv);
    return platform::connect_console() ? stationdb::run(words) : 1;
}
