/*
 * Runs a child program under a preloaded layer, passing the layer its file and read numbers in
 * environment variables set before the run starts.
 */
#include "common/FailingReads.h"

#include "common/ScopedEnv.h"

#include <cstdlib>

namespace fs {

ChildProcess RunWithFailingReads(const std::vector<std::string>& argv, const std::string& file,
                                 const std::string& reads, const std::string& stdoutFile,
                                 const std::string& stderrFile) {
    const char* asanNow = std::getenv("ASAN_OPTIONS");
    // Copied, since setting ASAN_OPTIONS below may invalidate the pointer getenv returned; the
    // options already there stay in front of the added one.
    const std::string asan = asanNow ? asanNow : "";
    const testing::ScopedEnv preload("LD_PRELOAD", FS_FAIL_READS_SHIM);
    const testing::ScopedEnv which("FS_FAIL_READS_OF", file.c_str());
    const testing::ScopedEnv when("FS_FAIL_READS", reads.c_str());
    // The sanitizers' runtime is content to come second to a layer without them.
    const testing::ScopedEnv order("ASAN_OPTIONS", (asan + ":verify_asan_link_order=0").c_str());
    return ChildProcess::Run(argv, stdoutFile, stderrFile);
}

} // namespace fs
