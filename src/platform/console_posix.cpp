/*
 * Sends bytes unchanged to standard output or standard error and flushes at once; only the former
 * reports failure.
 */
#include "Console.h"

#include <cstdio>

namespace talvane::platform {

bool writeToConsole(const QByteArray& text) {
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    // The flush comes first so a short write cannot skip it; buffered text may fail only here.
    return std::fflush(stdout) == 0 && written;
}

void tellStartError(const QByteArray& text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

} // namespace talvane::platform
