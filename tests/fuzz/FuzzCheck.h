// A failed property stops the fuzzer with the reason, so the crashing input is saved with it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                    \
    do {                                                                                                         \
        if (!(condition)) {                                                                                      \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                        \
        }                                                                                                        \
    } while (false)
