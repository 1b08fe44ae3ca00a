#!/bin/sh
# The converter, the desktop program and all their tests (the whole GIF
# corpus included) under AddressSanitizer and UndefinedBehaviorSanitizer,
# leak checking on; the desktop tests run on Qt's offscreen platform. The
# preset leaves out the end-to-end window test (it needs Xvfb and the SWF
# checker, and the test preset already runs it) and the benchmarks.
set -eu
cd "$(dirname "$0")/../.."
cmake --preset asan
cmake --build --preset asan -j2
ctest --preset asan -j2
