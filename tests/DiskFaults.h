// Faults injected where the editor meets the system: a test program linked with DiskFaults.cpp and the
// linker's --wrap for the write calls (tests/CMakeLists.txt) counts every step that writes (a folder
// made, a file created, given its permissions, written, flushed or closed, a rename) and fails or kills the process at the n-th.
#pragma once

#include <cerrno>
#include <string>

namespace DiskFaults {

enum class Fault { Fail, Kill };

// From now on the n-th write step (counting from 1) fails with error, or kills the process with SIGKILL
// before it happens.
void arm(int n, Fault fault = Fault::Fail, int error = ENOSPC);
void disarm();
// Whether the armed step was reached since arm().
bool hit();
// Opening this file for reading fails with error, as a file another program holds or this user may not
// read does (root reads every file, whatever its permissions); an empty path ends it.
void refuseReading(const std::string& path, int error = EACCES);
// Where false, swapping two folders in one step is refused as a file system without it refuses it.
void allowExchange(bool allowed);

} // namespace DiskFaults
