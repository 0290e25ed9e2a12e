#pragma once
// The temporary record file, through which a recorded position is reloaded.  Each running
// program has its own, "tavelin.PID.tmp" in the private folder of the data folder, so that
// programs sharing a data folder never read each other's record.  Beside it the program holds a
// lock on "tavelin.PID.lock" for as long as it runs; both are removed when it ends, and what a
// program that died left is removed by the next start.

#include <string>

namespace tavelin {

// This program's record file.
std::string temp_record_path();

// Takes this program's record file for the current data folder before it is written: returns
// the path, now held by this program.
std::string claim_temp_record_file();

// Removes the record files, and their locks, of programs no longer running.
void remove_records_of_ended_programs();

}  // namespace tavelin
