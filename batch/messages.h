// What tokalike-batch could not compare, collected from every stage: each
// message is given on standard error as it comes ("tokalike-batch: "
// and the message with its names shown as shown_name shows them) and
// kept, since any of them makes the exit status 1 and the plan of
// --print-jobs carries them to --merge.  Runs that may be made again (the
// pairs left out under --min) hold their messages back meanwhile, so
// that none is given twice.  Standard library only.
#pragma once

#include <string>
#include <vector>

// Gives message and keeps it, or holds it back while messages are held.
void report_error(const std::string& message);

// The messages ("NAME: reason") with repeats summed up: of those that give
// one reason, the first `shown` stay, followed by one line for the rest
// ("and 65,533 more of the same: REASON"), so that an archive of 65,536
// archives too deep does not flood standard error.
std::vector<std::string> summed_up(const std::vector<std::string>& messages, size_t shown);

// The messages given so far, in order (held ones are not among them).
const std::vector<std::string>& reported_errors();

// From now on messages wait unseen, until release_held_errors() gives
// them or drop_held_errors() forgets them; either ends the holding.
void hold_errors();
void release_held_errors();
void drop_held_errors();
