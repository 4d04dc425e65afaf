#include "utilities/programs.h"

int main(int argc, char** argv)
{
    return utilities::renovix(platform::start_program(argc, argv));
}
