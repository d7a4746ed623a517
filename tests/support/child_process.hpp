#pragma once

#include <QString>
#include <functional>

// Faults a test injects into a process of its own: what they do to the process (a limit,
// lower privileges, a kill) ends with it.

// Runs `session` in a child process and returns what it returned: "(killed)" when the
// child was killed, "(crashed)", "(failed)" or "(hung)" when it went wrong otherwise, and a
// note appended when a test assertion failed inside it.
QString RunInChild(const std::function<QString()> &session);

// A full disk, for the rest of the (child) process: no file grows past `bytes`. A write
// past the limit fails (SIGXFSZ, which would end the process, is ignored).
void LimitFileSize(long bytes);

// Permissions stop no one running as root, as tests in containers do: a child that must
// meet them runs on as "nobody" (who can then work only where everyone may write).
void RunAsNobodyWhenRoot();
