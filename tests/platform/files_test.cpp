/*
 * Checks file helpers: creating a file only where none exists, replacing whole files, probing a
 * directory for writability, bounded reads, removing temporary leftovers, and GBK and UTF-8
 * encoding. Each test works in its own QTemporaryDir, removed when it goes out of scope. On Unix a
 * child process with a small file-size limit makes writes fail partway, and a FIFO, a device link
 * and a directory check that only regular files are read or replaced.
 */
#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/gbk.hpp"
#include "tests/support/child_process.hpp"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

TEST(Files, NewFilesNeverReplaceOldOnes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("help.tmp");
  EXPECT_TRUE(CreateNewFile(path, "first"));
  // The second call must fail and keep the first contents rather than overwrite them.
  EXPECT_FALSE(CreateNewFile(path, "second"));
  EXPECT_EQ(ReadFileBytes(path), QByteArray("first"));
}

TEST(Files, AWritableDirectoryIsToldWithoutLeavingAFile) {
  QTemporaryDir dir;
  EXPECT_TRUE(DirectoryWritable(dir.path()));
  // The probe must remove whatever it creates, so the directory stays empty.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  EXPECT_FALSE(DirectoryWritable(dir.filePath("missing")));
  ASSERT_TRUE(CreateNewFile(dir.filePath("file"), "data"));
  // A path to a regular file is not a writable directory.
  EXPECT_FALSE(DirectoryWritable(dir.filePath("file")));
}

#ifdef Q_OS_UNIX  // a file-size limit in a child process; FIFOs

TEST(Files, AFullDiskChangesNothingAndLeavesNoHalfFile) {
  QTemporaryDir dir;
  const QString old = dir.filePath("old"), fresh = dir.filePath("new");
  ASSERT_TRUE(WriteFileAtomically(old, "old bytes"));
  // The limit is set in a child so the test process keeps writing normally; the two results come
  // back as text, false printed as 0.
  const QString results = RunInChild([&] {
    LimitFileSize(8);
    const QByteArray longer = "more than eight bytes";
    return QString("%1 %2").arg(WriteFileAtomically(old, longer)).arg(CreateNewFile(fresh, longer));
  });
  EXPECT_EQ(results.toStdString(), "0 0");
  EXPECT_EQ(ReadFileBytes(old), "old bytes");
  EXPECT_TRUE(NothingAt(fresh));
  // Only old remains: neither failed write leaves a temporary file behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"old"});
}

TEST(Files, OnlyRegularFilesAreReadOrReplaced) {
  QTemporaryDir dir;
  // A directory, a FIFO, a link to a device.
  const QString fifo = dir.filePath("fifo"), link = dir.filePath("zero");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", link));
  ASSERT_TRUE(QDir(dir.path()).mkdir("directory"));
  for (const QString &path : {dir.filePath("directory"), fifo, link}) {
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(NothingAt(path));
    EXPECT_EQ(ReadFileStart(path, 100), std::nullopt);  // a FIFO without writer: no wait
    EXPECT_FALSE(WriteFileAtomically(path, "data"));
  }
  struct stat status;
  ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), "/dev/zero");
}

#endif  // Q_OS_UNIX

TEST(Files, ReadsStopAtTheLimit) {
  QTemporaryDir dir;
  const QString path = dir.filePath("x");
  ASSERT_TRUE(WriteFileAtomically(path, "0123456789"));
  // A 4-byte limit on a 10-byte file gives the first 4 bytes with whole false; a limit equal to
  // the size gives whole true.
  const auto start = ReadFileStart(path, 4);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->bytes, "0123");
  EXPECT_FALSE(start->whole);
  EXPECT_TRUE(ReadFileStart(path, 10)->whole);
}

TEST(Files, LeftoversOfAKilledSaveGoButLookAlikesOfTheUsersStay) {
  QTemporaryDir dir;
  // Only the two leftovers may go; each kept name differs by a digit, a seventh letter, another
  // base name or a suffix that is an ordinary word.
  const QStringList leftovers = {"配置.ini.AbCdEf", "配置.ini.qWERTY"};
  QStringList kept = {"配置.ini", "配置.ini.backup", "配置.ini.Ab1dEf", "配置.ini.AbCdEfG",
                      "其他.ini.AbCdEf"};
#ifndef Q_OS_WIN  // Windows folds case in file names: these would be "配置.ini.backup" again
  kept += {"配置.ini.BACKUP", "配置.ini.Backup"};
#endif
  for (const QString &name : leftovers + kept) {
    ASSERT_TRUE(WriteFileAtomically(dir.filePath(name), "x"));
  }
  RemoveLeftoverTemporaryFiles(dir.filePath("配置.ini"));
  QStringList expected = kept;
  expected.sort();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
}

TEST(Gbk, EncodesChineseAndReplacesWhatItCannot) {
  // Full-width letters and symbols that GBK has encode to two bytes each.
  EXPECT_EQ(EncodeGbk("配置Ａ☆"), QByteArray("\xC5\xE4\xD6\xC3\xA3\xC1\xA1\xEE"));
  // The emoji has no GBK form and becomes one '?'; the literal is split so the hex escape cannot
  // swallow the b.
  EXPECT_EQ(EncodeGbk(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                        "b")),
            QByteArray("a?b"));
  EXPECT_EQ(DecodeGbk("\xC5\xE4\xD6\xC3"), "配置");
}

TEST(Gbk, TellsUtf8FromGbk) {
  EXPECT_TRUE(IsValidUtf8(QString("配置").toUtf8()));
  EXPECT_TRUE(IsValidUtf8("plain"));
  // The GBK bytes of these characters are not valid UTF-8, which lets a reader tell the two
  // encodings apart.
  EXPECT_FALSE(IsValidUtf8(EncodeGbk("配置")));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
  EXPECT_FALSE(IsValidUtf8("\xE9\x85"));      // cut short
}

}  // namespace
