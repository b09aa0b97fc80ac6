// Windows has no per-process file-size limit: the full-disk cases are skipped there.
#include "TestSupport.h"

namespace talvane::test {

int runWithFileSizeLimit(qint64, const std::function<int()>&) {
    return kNoChildProcess;
}

int runAsOtherUser(const std::function<int()>& body) {
    return body();
}

} // namespace talvane::test
