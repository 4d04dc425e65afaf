/*
 * Fills a station directory with fixed settings and two contest files of equal content.
 */
#include "support/failure_station.h"

#include "support/sample_log.h"

namespace support {

void lay_out_failure_station(const station_directory& files)
{
    files.install("CONFIG.QX");
    // The new lines go in front of the installed text, which is read before the write replaces it.
    files.write("CONFIG.QX", "DEFAULTCALL=DL0TST\nDEFAULTLOC=JO31AB\n" + files.read("CONFIG.QX"));
    files.write("PREFIXES.QX", few_prefixes);
    files.write("PRINTER.QX", "180\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n890\r\n361\r\n0\r\n");
    files.write("LASTCONT.QX", "\\LOGS\\TEST.DES");
    for (const char* name : {"LOGS/TEST.DES", "LOGS/OTHER.DES"})
        files.write(name, "TITLE Field day\r\nDATE 070924\r\n144 MHz = TEST01.CNT\r\n");
}

} // namespace support
