// Forced into every engine and front-end source of the whole-comparison
// fuzz targets (tests/fuzz/CMakeLists.txt, clang only): each variable with
// static storage that those files define goes into one of two sections of
// its own, whose bounds the linker names (__start_ and __stop_ symbols),
// so that the target can put all of the engine's process-wide state back
// as it was before the first comparison.  Read-only data stays where it
// is; only what a run can change is in these sections.
#pragma once
#pragma clang section bss = "tokalike_state_bss" data = "tokalike_state_data"
