// The end line a printed job writes after its program exits 0, and its
// check in --merge.  A job's report that was cut (a full disk, a copy
// stopped halfway, a node lost while the file was moved) still reads as a
// report: cut after any run it is a shorter list of headings, and its
// pairs would be merged as if it were whole.  So each job appends
//   tokalike-batch job end CRC BYTES
// from cksum(1) (the POSIX CRC of the report and its length), and the
// merge takes a report only when that line ends it and fits what is
// above it.  The shell text and the check live here together, so that
// they change together.
#pragma once

#include <cstdint>
#include <string>

// The shell words that seal the report at the single-quoted path q_part:
// run after the program exited 0.
std::string seal_command(const std::string& q_part);

// The CRC cksum(1) prints for text (POSIX: CRC-32 of the bytes and their
// length).
uint32_t posix_cksum(const std::string& text);

// Checks and removes the end line of a job's report: false with *why set
// when it is missing or does not fit the text above it.
bool unseal_job_report(std::string* text, std::string* why);
