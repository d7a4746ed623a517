/*
 * RunInChild forks a child that runs the session and writes its result text into a pipe. The
 * parent reads the pipe until the child closes it, then turns the exit status into a result.
 * LimitFileSize and RunAsNobodyWhenRoot change the process that calls them, so they belong inside
 * a session.
 */
#include "tests/support/child_process.hpp"

#include <QtGlobal>

// Processes, file-size limits and users as POSIX has them: the tests that use them are
// built on Linux only.
#ifdef Q_OS_UNIX

#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdio>

QString RunInChild(const std::function<QString()> &session) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "(no pipe)";
  // Flushing before the fork stops output buffered in the parent from being written by both
  // processes.
  fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return "(no child)";
  if (child == 0) {
    close(pipeEnds[0]);
    QString seen = session();
    if (testing::Test::HasFailure()) seen += " (assertion failed in the child)";
    const QByteArray report = seen.toUtf8();
    for (qsizetype sent = 0; sent < report.size();) {
      const ssize_t n = write(pipeEnds[1], report.constData() + sent, report.size() - sent);
      if (n <= 0) break;
      sent += n;
    }
    _exit(0);  // the child's windows and files are the parent's to clean up
  }
  close(pipeEnds[1]);
  QByteArray report;
  bool hung = false;
  for (;;) {
    pollfd wait{pipeEnds[0], POLLIN, 0};
    // Each read waits up to 120 seconds; after that the child is killed and the result is
    // "(hung)".
    if (poll(&wait, 1, 120'000) <= 0) {
      hung = true;
      kill(child, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    // A read of 0 means the child has closed its end, which it does on exit.
    if (n <= 0) break;
    report.append(buffer, n);
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (hung) return "(hung)";
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? "(killed)" : "(crashed)";
  if (WEXITSTATUS(status) != 0) return "(failed)";
  return QString::fromUtf8(report);
}

void LimitFileSize(long bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes, and the hard limit stays as it was.
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

void RunAsNobodyWhenRoot() {
  if (geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  // Groups and gid go before the uid, since once the uid is no longer root they could not be
  // changed. A failure exits with 2, which the parent reports as "(failed)".
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
}

#endif  // Q_OS_UNIX
