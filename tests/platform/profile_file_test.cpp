/*
 * Checks reading and writing of INI-style profile files: GBK by default, UTF-8 kept for UTF-8
 * files, each line decoded in its own encoding, value length and file size bounds, and failed
 * writes that leave the old file. The fixture gives each test a temporary directory and one file
 * path in it, with helpers that write raw bytes atomically and read them back.
 */
#include "platform/profile_file.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/files.hpp"
#include "platform/gbk.hpp"

namespace {

class ProfileFile : public testing::Test {
 protected:
  QString Path() const { return dir_.filePath("配置.ini"); }
  void WriteBytes(const QByteArray &bytes) { ASSERT_TRUE(WriteFileAtomically(Path(), bytes)); }
  // A missing file reads as the text (missing), so comparisons fail visibly instead of matching
  // empty bytes.
  QByteArray Bytes() const { return ReadFileBytes(Path()).value_or("(missing)"); }
  QTemporaryDir dir_;
};

TEST_F(ProfileFile, IsWrittenInGbkAndReadBack) {
  ASSERT_TRUE(WriteProfileStrings(Path(), "配置", {{"计算精度", "3"}, {"小数保留位数", "5"}}));
  // Section and keys are written with CRLF line ends, in the order given.
  EXPECT_EQ(Bytes(), EncodeGbk("[配置]\r\n计算精度=3\r\n小数保留位数=5\r\n"));
  EXPECT_EQ(ReadProfileString(Path(), "配置", "小数保留位数"), "5");
}

TEST_F(ProfileFile, AUtf8FileIsReadAsUtf8AndStaysUtf8) {
  WriteBytes(QString("[配置]\r\n计算精度=12\r\n").toUtf8());
  EXPECT_EQ(ReadProfileString(Path(), "配置", "计算精度"), "12");
  ASSERT_TRUE(WriteProfileStrings(Path(), "配置", {{"计算精度", "4"}}));
  EXPECT_EQ(Bytes(), QString("[配置]\r\n计算精度=4\r\n").toUtf8());
}

TEST_F(ProfileFile, MissingThingsReadEmpty) {
  EXPECT_EQ(ReadProfileString(Path(), "配置", "计算精度"), "");
  // A directory at the path reads empty and refuses writes.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("配置.ini"));
  EXPECT_EQ(ReadProfileString(Path(), "配置", "计算精度"), "");
  EXPECT_FALSE(WriteProfileStrings(Path(), "配置", {{"计算精度", "3"}}));
}

TEST_F(ProfileFile, LongValuesAreCutAt10240Characters) {
  WriteBytes("[A]\r\nx=" + QByteArray(20000, '7') + "\r\n");
  // 20000 characters are stored but only 10240 come back.
  EXPECT_EQ(ReadProfileString(Path(), "A", "x"), QString(10240, '7'));
}

TEST_F(ProfileFile, EachLineReadsInItsOwnEncodingAndOnlyTheKeysLineChanges) {
  const QByteArray file = EncodeGbk("[配置]\r\n计算精度=12\r\n; 说明\r\n") + "; \xFF\xFE\r\n" +
                          QString("小数保留位数=4\r\n").toUtf8();
  WriteBytes(file);
  EXPECT_EQ(ReadProfileString(Path(), "配置", "计算精度"), "12");
  EXPECT_EQ(ReadProfileString(Path(), "配置", "小数保留位数"), "4");
  // Keys are given in the opposite order to the file; each changes in its own line without moving.
  ASSERT_TRUE(WriteProfileStrings(Path(), "配置", {{"小数保留位数", "9"}, {"计算精度", "8"}}));
  // The file is mostly GBK: the lines written are GBK too.
  EXPECT_EQ(Bytes(), EncodeGbk("[配置]\r\n计算精度=8\r\n; 说明\r\n") + "; \xFF\xFE\r\n" +
                         EncodeGbk("小数保留位数=9\r\n"));
}

TEST_F(ProfileFile, AFileLargerThanTheBoundIsNeitherReadNorReplaced) {
  const QByteArray keys = "[A]\r\nx=1\r\n;";
  // Exactly kProfileFileBytes is still read; one byte more and the file is neither read nor
  // replaced.
  WriteBytes(keys + QByteArray(bounds::kProfileFileBytes - keys.size(), ' '));
  EXPECT_EQ(ReadProfileString(Path(), "A", "x"), "1");
  WriteBytes(keys + QByteArray(bounds::kProfileFileBytes - keys.size() + 1, ' '));
  const QByteArray before = Bytes();
  EXPECT_EQ(ReadProfileString(Path(), "A", "x"), "");
  EXPECT_FALSE(WriteProfileStrings(Path(), "A", {{"x", "2"}}));
  EXPECT_EQ(Bytes(), before);
}

TEST_F(ProfileFile, AFailedWriteLeavesTheOldFile) {
  WriteBytes("[配置]\r\n计算精度=3\r\n");
  const QByteArray before = Bytes();
  // A hook returning true at every step makes the write fail; the previous hook is restored so
  // later writes work.
  const auto previous = SetFileWriteFailureHook([](const QString &, FileWriteStep) { return true; });
  EXPECT_FALSE(WriteProfileStrings(Path(), "配置", {{"计算精度", "9"}}));
  SetFileWriteFailureHook(previous);
  EXPECT_EQ(Bytes(), before);
}

}  // namespace
