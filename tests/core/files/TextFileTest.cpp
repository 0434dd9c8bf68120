// Files that would be read forever or whole: a device, a pipe, a line without end. Every
// reader of the program (scheme, task and table files) refuses them with a message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "TestSupport.h"
#include "core/files/FileMessages.h"
#include "core/files/SchemeFile.h"
#include "core/files/TableFile.h"
#include "core/files/TaskFile.h"
#include "core/files/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Reads the file as one kind of file; true when the reader failed.
using Reader = std::function<bool(Fixture&, const std::string& path)>;

// Pairs the name used for the generated tests with one of the program's readers.
struct ReaderCase {
  const char* name;
  Reader read;
};

// Each reader is called with fixed sizes and names. Every HostileFile test runs once for each of
// the three.
const ReaderCase Readers[] = {
    {"Scheme",
     [](Fixture& f, const std::string& path) {
       int rows = 0, cols = 1;
       return ReadScheme(path, f.d.Blocks, rows, cols, f.errors);
     }},
    {"Task",
     [](Fixture& f, const std::string& path) {
       std::vector<TaskSection> sections;
       return ParseTaskFile(path, f.errors, sections);
     }},
    {"Table",
     [](Fixture& f, const std::string& path) {
       VectElem v;
       return ReadTableFile(path, "V", 1, ElemType::Real, v, f.errors);
     }},
};

class HostileFile : public ::testing::TestWithParam<ReaderCase> {
 protected:
  TempDir dir;
  Fixture f;
  HostileFile() { f.d.SchemeFileName = dir.File("$$HelpSch.txt"); }
};

// /dev/zero is not a regular file, so each reader must refuse it with this one message before
// reading. The full message text is checked once here.
TEST_P(HostileFile, DeviceIsRefusedAtOnce) {
  EXPECT_TRUE(GetParam().read(f, "/dev/zero"));
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{FileMessages::NotARegularFile("/dev/zero")});
  EXPECT_EQ(f.Messages().front(),
            "Невозможно прочитать файл\r/dev/zero !\r\rЧитаются только обычные файлы,\rа не устройства и не каналы.");
}

TEST_P(HostileFile, PipeWithoutWriterIsRefusedAtOnce) {
  const std::string fifo = dir.File("fifo");
  // Opening a FIFO for reading blocks while it has no writer, so the readers must refuse it from
  // its file type instead of opening it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_TRUE(GetParam().read(f, fifo));
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{FileMessages::NotARegularFile(fifo)});
}

TEST_P(HostileFile, LineLongerThanAnyValidOneIsRefused) {
  // 4 << 20 gives 4194304 backslashes on one line, far beyond MaxLineLength. The message names the
  // path and the limit of 65536.
  const std::string path = dir.Write("long.txt", std::string(4 << 20, '\\'));
  EXPECT_TRUE(GetParam().read(f, path));
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{FileMessages::LineTooLong(path, MaxLineLength)});
  EXPECT_EQ(f.Messages().front(), "Ошибка ввода данных!\r\rСлишком длинная строка в файле\r" + path +
                                      "\r\rСтрока не может быть длиннее 65536 символов.");
}

TEST_P(HostileFile, FolderIsAFileThatCannotBeFound) {
  // A folder is reported with the same message as a file that does not exist.
  EXPECT_TRUE(GetParam().read(f, dir.Path()));
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{FileMessages::CannotFindFile(dir.Path())});
}

INSTANTIATE_TEST_SUITE_P(Readers, HostileFile, ::testing::ValuesIn(Readers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFileLines, LineOfTheLongestLengthIsRead) {
  TempDir dir;
  Fixture f;
  VectElem v;
  std::string line = "5";
  // "5" padded with blanks to exactly MaxLineLength characters is still read, as the integer 5.
  line.resize(MaxLineLength, ' ');
  EXPECT_FALSE(ReadTableFile(dir.Write("t.txt", "@\n" + line + "\n"), "V", 1, ElemType::Int, v, f.errors));
  EXPECT_EQ(v.At(1), 5.0L);
  EXPECT_TRUE(f.Messages().empty());
}

TEST(TextFileLines, RowOfCellSeparatorsIsRefusedAsSoonAsItHasTooManyCells) {
  TempDir dir;
  Fixture f;
  std::string row;
  // Each iteration adds an empty cell of two backslashes while the line stays within
  // MaxLineLength, giving 32768 cells for a limit of 65536. The row is refused for its count of
  // cells, not for its length.
  for (size_t k = 0; k + 2 <= MaxLineLength; k += 2) row += "\\\\";
  int rows = 0, cols = 1;
  EXPECT_TRUE(ReadScheme(dir.Write("s.txt", "#LastBlRow = 1\n#LastBlCol = 1\n" + row + "\n"), f.d.Blocks, rows, cols,
                         f.errors));
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{FileMessages::TooManyCells(1)});
}

}  // namespace
