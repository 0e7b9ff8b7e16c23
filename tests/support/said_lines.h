#pragma once
// What a test program says on standard output for the test that drives it, a line at a time,
// each sent at once so that the test can act on it while the program goes on.

#include <QString>

#include <cstdio>

namespace quintolo::test {

inline void Sage(const QString& Zeile) {
    std::printf("%s\n", Zeile.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace quintolo::test
