/*
 * Gives fuzz targets a way to cut byte strings from the fuzzer's input and a check that aborts,
 * which libFuzzer reports as a crash. Unlike assert, the check still runs when NDEBUG is defined.
 */
#pragma once

#include <QByteArray>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

// Reports the broken promise by its line before stopping the run.
#define require(condition)                                                                                   \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "broken at line %d: %s\n", __LINE__, #condition);                           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// A backslash followed by a byte other than a backslash ends the string early, so the result may
// be shorter than most, or empty.
inline QByteArray take(FuzzedDataProvider& data, size_t most) {
    const std::string s = data.ConsumeRandomLengthString(most);
    return QByteArray(s.data(), qsizetype(s.size()));
}
