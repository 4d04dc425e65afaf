/*
 * Holds the key scripts that lead the three screen programs through their menus, dialogs and
 * tables, grouped by what they reach. In a script, plain characters are typed as they are, \r is
 * Enter, and braces name a special key, with a count after the asterisk. The fuzz targets replay
 * the tours over a damaged file or take their keys as seeds for random typing. The scripts count
 * menu entries and rely on the sound station's contents, so a change to either can silently lead a
 * tour elsewhere.
 */
#include "fuzz/tours.h"

#include "evaluation/resolva.h"
#include "logger/tarvolin.h"
#include "stationdb/rostrix.h"

namespace fuzz {

// Copies the tours in the order given. That order matters to a caller who takes the first tour for
// its program.
tour_list joined(std::initializer_list<tour_list> lists)
{
    tour_list all;
    for (const auto& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

namespace tours {
namespace {

// Being constant expressions, these are ready before the lists below are filled at start-up. The
// lists themselves are filled at run time, so no other file's static initialiser may count on
// them.
constexpr program tarvolin = logger::run;
constexpr program resolva = evaluation::run;
constexpr program rostrix = stationdb::run;

} // namespace

// The logger's first Enter is for its welcome, the next two for the boxes that a damaged file may bring.

const tour_list logging{
    {tarvolin, "\r\r\rDL7XYZ 59001 JO40AA\r\r{Minute}OE3AB/P 57 55017 JN88\rCC\r{F2}{AltF2}\r{AltX}J"},
    {tarvolin, "\r\r\rDL1ABC\r\r\r{Esc}ABC\r{Esc}DL1\r/P\rXY\r1430 62QM 599123\r{F5}{F3}J*1A*\r"},
    {tarvolin, "\r\r\rDL{Up}{Down}{Left}{Ins}x{Del}\b{Home}{End}{Esc}C:9A1A L:JN75 23:59 59001\r{F7}52A\r\r"},
    {tarvolin, "\r\r\r{CtrlDown}DK5AA 59 59002 JN00XX\r\r\r{F6}{Down}\rG0XX 59003 IO80AA\r\r{CtrlUp}{AltF2}"},
    {tarvolin, "\r\r\rQM\rG4AAA\rOE/\rOE/\r{Hours} {Esc}1500 DK3CD 59004 JO31AB\r{Hours} \r{AltF2}\r"},
};

// The third tour changes the band before it presses F9, so that the correction is also tried on
// another log than the first.
const tour_list corrections{
    {tarvolin, "\r\r\r{F9}\r\r\r\r\r\r\r{Up}{Del}J{Del}J\r{Home}{Del}J{End}{Del}J{F1}\r{Esc}"},
    {tarvolin, "\r\r\r{F9}{Up}\r1500\rDL1ABC\r57\r55 002\rJO31AC\r\r\r{Up}\r\rDK9ZZZ/M\r\r\r\r\r\r"},
    {tarvolin, "\r\r\r{CtrlDown}{F9}{PageUp*4}{Down}{PageDown}{Hours}{Up}{AltX}N"},
};

// The last tour is also taken alone for STNDATA.QX, so it has to stay at the end.
const tour_list logger_tables{
    {tarvolin, "\r\r\r{F10}\r {Down*2}\r\r \r{Down*2}\r {Down}\r  {Esc}"},
    {tarvolin, "\r\r\r{Hours} {AltF2}\r{Hours} {Hours} {Hours} {AltF2}\r"},
};

// F10 opens the menu with the bar on its first entry, so {Down*4} picks the fifth.
const tour_list logger_charts{
    {tarvolin, "\r\r\r{F10}{Down}\r{Up*2}{F1}{Up*3}{Esc}"},
    {tarvolin, "\r\r\r{F10}{Down*4}\r {Esc}"},
};

const tour_list logger_maps{
    {tarvolin, "\r\r\rG0XX IO80AA\r{F4} {F9}{F4} "},
    {tarvolin, "\r\r\r{F10}{Down*2}\r{Down}\r "},
    {tarvolin, "\r\r\r{F10}{Down*5}\r\r \r{Down}\r300\rP"},
};

// One Enter is enough at the start: these keys serve only as a seed for typing in the sound
// station, where no damaged file brings up a box.
const tour_list logger_rest{
    {tarvolin, "\r{F1}\r{AltF1}{F10}{Down*6}\r{Down}\r{Down}\r{Down}\r{F10}{Up*2}\r23\r59\r\r{F10}{Up}\r"},
};

// Stands first among the lists of the typing target "resolva", and so supplies the program that
// runs there.
const tour_list creation{
    {resolva, "{Down}\r01\r05\r25\rDK0AB\rMay contest\r\r\r\r1\r\r\r\r\r\r{Down}\r\r03\r\r\r\r\r\r"},
    {resolva, "{Down*2}\r\r7\r\rDL0TST/P\rJN49AA\r\r\r{Up*2}\r\r{Down}\r\r{AltX}"},
    {resolva, "\r\r{Up}\r{Down}{Down}\r{Down}\r\r"},
};

const tour_list resolva_tables{
    {resolva, "{Down*4}\r\r\r {Down}\r\r \r{Down*2}\r {Esc}"},
    {resolva, "{Down*4}\r\r{Down*6}\r {Down} \r\r{Down} {Down} {Down} {Down} {Down} {Down} {Down} {Down} "
              "{Down} {Down*2}\r{Down*3}{Up}{Esc}{Up}\rREPORT\r"},
};

const tour_list resolva_charts{
    {resolva, "{Down*4}\r\r{Down*3}\r{Up*2}{F1}{Up*3}{Esc}"},
    {resolva, "{Down*4}\r\r{Down*4}\r {Down}\r{Up*2}P{Esc}"},
};

const tour_list resolva_maps{
    {resolva, "{Down*4}\r\r{Down}\r{Down}\r "},
    {resolva, "{Down*4}\r\r{Down*2}\r\r \r{Down}\r300\r "},
};

const tour_list prediction{
    {resolva, "{Down*4}\r\r{Up}\r\r{Up}\r "},
    {resolva, "{Down*4}\r\r{Up*2}\r "},
};

const tour_list printing{
    {resolva, "{Down*5}\r\r{Down*2}\r\r\r\r"},
    {resolva, "{Down*5}\r\r\r{Down}\rSHEET\r{Tab*2}Summer{Enter*17}"},
    {resolva, "{Down*5}\r{Down}\r{Down}\r{Down*2}\rLPT1\r"},
};

const tour_list labels{
    {resolva, "{Down*6}\r{Down}\r{Down}\r\r\r{Enter*13}{Down}\r\r\rDL1ABC\rDL9NO\r\r\r"},
    {resolva, "{Down*6}\r\r216\r10\r20{Enter*9}{Down*2}\r\r432\rDL*\rJ[A-O]??*\r1\r4{Enter*10}"},
};

const tour_list exports{
    {resolva, "{Down*7}\r\r\r\r{Down*3}\r\r{Down}\r\rOUT.CSV\r{Up}\r#\r"},
};

const tour_list resolva_stations{
    {resolva, "{Down*8}\r\r{Down}{F4} {Esc}{Down}\r\r{Enter*12}{Down}\r04\r96\r\r\r{Down}\r\r"},
};

const tour_list browsing{
    {rostrix, "\r{Down}{PageDown}{End}{Up}{PageUp}{Home}{F2}{Down}{Ins}R07\r{F2}{Down}{Ins}JO\r{F2}{Esc}"},
    {rostrix, "\r{End}{Up*12}"},
    {rostrix, "\r{Del}J\r{Ins}DL0AAC\r{Del}J{F2}{End}{Del}J{Esc}{Up}\r"},
};

const tour_list station_maps{
    {rostrix, "\r{F4} {F3} "},
};

const tour_list reorganising{
    {rostrix, "{Down}\rNJNNNNNNNNNN\r{Up}\r{Down*2}{Esc}{AltX}"},
};

} // namespace tours
} // namespace fuzz
