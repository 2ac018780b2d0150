#!/usr/bin/env bash
# Builds the unit and widget tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder
# of their own and runs them there. Any report, a leak included, fails the run.
#   tools/sanitize.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-asan}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug --log-level=WARNING \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
# Only what the run below needs: the unit and widget tests and what they start.
cmake --build "$build" -j2 --target unit_tests

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
# GCC 12's leak checker misreads glibc 2.36's dynamic TLS blocks and crashes while scanning them
# ("Tracer caught signal 11"); leaving TLS out as a root makes it stricter instead: an object reached only
# from a thread's TLS counts as leaked, which the suppressions allow for glib's own per-thread block.
export LSAN_OPTIONS="use_tls=0:suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The sanitizers slow the widgets down about three times; the monkey's full run is the plain build's.
export KROSSWORD_MONKEY_EVENTS="${KROSSWORD_MONKEY_EVENTS:-40000}"
cd "$build"
ctest -L unit --output-on-failure --timeout 600 -j2
