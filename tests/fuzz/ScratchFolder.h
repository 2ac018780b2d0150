// A folder of its own for the files a fuzz target writes, in memory where the system offers it, and
// removed when the fuzzer ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

inline const std::string& scratchFolder(const char* name)
{
    static const std::string folder = [name] {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/" + name + ".XXXXXX";
            if (::mkdtemp(pattern.data()))
                return pattern;
        }
        std::abort();
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return true;
    }();
    static_cast<void>(removedAtExit);
    return folder;
}
