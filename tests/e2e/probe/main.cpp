// The smallest full-screen program: it lists the DOS codes of the keys it gets, and misbehaves on request.

#include "core/secmem.h"
#include "platform/console/console.h"
#include "platform/files.h"
#include "platform/pc.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "services/canvas.h"
#include "services/dvideo.h"
#include "services/egavga.h"

#include <sys/mman.h>

#include <csignal>
#include <cstdlib>

namespace {

using namespace services;
using platform::key;

/// Is told to end in the middle of every write.
class interrupted_disk final : public platform::disk_drive {
public:
    bool write(int descriptor, std::int64_t offset, std::string_view bytes) override
    {
        // The signal comes before the bytes are passed on, so the program is told to end while a
        // save is under way and nothing of this write is on the disk yet.
        std::raise(SIGTERM);
        return disk_drive::write(descriptor, offset, bytes);
    }
};

// The page allows no access, so the write ends in a SIGSEGV. volatile keeps the compiler from
// dropping a store that nobody reads.
void touch_forbidden_memory()
{
    *static_cast<volatile char*>(mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) = 0;
}

void save_while_told_to_end()
{
    // Static, because the pointer set in the next line stays in use after this function has
    // returned.
    static interrupted_disk disk;
    platform::pc().disk = &disk;
    if (!platform::save_file("SAVED.TXT", "whole"))
        std::abort();
}

[[noreturn]] void flood_the_terminal()
{
    // The colour wraps from 255 to 0, so the loop has no end and only a signal can stop it.
    for (std::uint8_t color = 0;; ++color) {
        dclrscr(color);
        platform::flush_screen();
    }
}

/// Longer than a line that nobody reads can hold.
void print_a_long_job()
{
    (void)platform::send_to_printer(1, std::string(std::size_t{256} << 10, 'x'));
}

void show_graphics()
{
    get_graphics();
    patch_driver(0x6A);
    auto picture = initgraph();
    picture.setcolor(color::brown);
    picture.rectangle(0, 0, xmax, ymax);
    // Keeps the picture up until a key is pressed.
    platform::read_key();
}

void obey(char order)
{
    switch (order) {
    case 'A': std::abort();
    case 'B': platform::sound(100, 1500); break;
    case 'C': touch_forbidden_memory(); break;
    case 'E': std::fputs("A library complains.\n", stderr); break;
    // Needs no break, as the flood never returns.
    case 'F': flood_the_terminal();
    case 'G': show_graphics(); break;
    case 'L': dfill(whole_row(1), box::full_block, 0x9E); break;
    case 'M': core::sec_mem();
    case 'P': print_a_long_job(); break;
    case 'W': save_while_told_to_end(); break;
    case 'X': std::exit(3);
    default: break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    platform::start_program(argc, argv);
    if (!platform::connect_console())
        return 1;
    platform::print("Banner\n");
    dstart();
    dclrscr(0x1E);
    dprintf(0, lastline, 0x70, "Köln │ %dx%d", lastrow + 1, lastline + 1);
    // Drawn last and in the last cell, so whoever waits for it knows that the whole screen has
    // arrived.
    dprint(lastrow, lastline, 0x70, "#");
    shape_cursor(false);

    int count = 0;
    // Q ends the loop without being counted or shown. Any other key is written to the screen
    // before it is obeyed, so a P pressed first reads "key 1 is 0050".
    for (key pressed{}; (pressed = platform::read_key()) != platform::character_key('Q');) {
        dprintf(0, 0, 0x1E, "key %d is %04X", ++count, static_cast<unsigned>(pressed));
        obey(platform::character_of(pressed));
    }
    // The full screen is left first, so that the farewell goes to the ordinary terminal.
    dend();
    platform::print("Farewell\n");
}
