// Runs a program with chosen reads of one file failing with EIO, as a failing disk fails
// them (the layer preloaded into it is tests/shim/FailReads.c).
//
//   const ChildProcess game = RunWithFailingReads({FS_GAME_BINARY, ...}, "store.db", "4",
//                                                 folder / "out", folder / "err");
#pragma once

#include "common/ChildProcess.h"

#include <string>
#include <vector>

namespace fs {

// reads: which reads of the file (its last name part) fail, counted from 1 over all its
// opens: "4", "4,9", "4-" (the 4th and every later one).
ChildProcess RunWithFailingReads(const std::vector<std::string>& argv, const std::string& file,
                                 const std::string& reads, const std::string& stdoutFile,
                                 const std::string& stderrFile);

} // namespace fs
