#pragma once

// Entry points that do nothing: stations come from MIGRALO only, and leave by deletion or by date.

#include "core/station_record.h"
#include "stationdb/station_index.h"

namespace stationdb {

void do_add_cnt();
void ins_record();
void change_record(std::size_t nr);
void edit_call_record(core::callinfo& rec, std::uint16_t masterdate, std::size_t def_band);
void import_n0xyz_data(std::string_view fname);
void export_n0xyz_data(std::string_view fname);
void update_database(std::string_view fname);
void purge_call();
void purge_qrb();
void get_element(index_entry& elem, std::size_t nr, int type);
void put_element(const index_entry& elem, std::size_t nr, int type);

} // namespace stationdb
