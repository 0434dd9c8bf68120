// The worked-example file reader: what a good file gives, the task file written from it, and a
// table of bad files each refused at its line with what is wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestSupport.h"
#include "core/examples/ExampleFile.h"
#include "core/files/TaskFile.h"
#include "core/model/SchemeData.h"
#include "core/run/Startup.h"

namespace {

// A small example with a procedure: the cell lines in any order, blanks around the fields.
const std::string GoodFile = R"(# a comment, and blank lines, are skipped

title    Квадрат числа
section  7
problem  "  Дано  число  A.  "
test     A(цел) = 7; -> B(цел) = 49;
test     A(цел) = -3; -> B(цел) = 9;
scheme 5 1
1 1 begin
2 1   variables   |   Цел  A, B;  Вещ  ;
4 1 call          | Sq(Вход: Цел A; Выход: Цел B)
3 1 input         | A
5 1 end
procedure 3 2
1 1 procbegin     | Sq(Вход: Цел X; Выход: Цел Y)
2 1 assign join level 2 | Y := X * X
2 2 empty branchend
3 1 procend
)";

// Each test owns a fresh temporary folder, the example the reader fills and the reader's message.
// Load writes the text in binary mode, so bytes such as "\r" and the broken UTF-8 sequences of the
// bad-file table reach the reader unchanged, and then reads the file back. Like LoadExampleFile,
// it returns true when the file is refused, so ASSERT_FALSE(Load(...)) means the file was
// accepted.
struct ExampleFileReader : ::testing::Test {
  TempDir dir;
  WorkedExample ex{};
  std::string error;

  bool Load(const std::string& utf8Text, const std::string& name = "e.example") {
    std::ofstream(std::filesystem::path(dir.Path()) / name, std::ios::binary) << utf8Text;
    return LoadExampleFile(std::filesystem::path(dir.Path()) / name, ex, error);
  }
};

// TableDir must be the example's own folder, the place where table files are looked for.
TEST_F(ExampleFileReader, GoodFileGivesItsExample) {
  ASSERT_FALSE(Load(GoodFile)) << Utf8(error);
  EXPECT_EQ(ex.Title, "Квадрат числа");
  EXPECT_EQ(ex.Section, 7);
  EXPECT_EQ(ex.ProblemText, "  Дано  число  A.  ");  // the blanks inside the quotes stay
  EXPECT_EQ(ex.TestLines, (std::vector<std::string>{"A(цел) = 7; -> B(цел) = 49;", "A(цел) = -3; -> B(цел) = 9;"}));
  EXPECT_EQ(ex.CenteringWidth, 180);  // one column wide when no width is given
  EXPECT_TRUE(ex.ClampPicLeft);
  EXPECT_EQ(ex.TableDir, dir.Path());
  ASSERT_EQ(ex.Procedures.size(), 1u);
  EXPECT_EQ(Utf8Lines(TaskFileLines(ex)), (std::vector<std::string>{
                                              "#LastBlRow = 5",
                                              "#LastBlCol = 1",
                                              "1\\ \\ 0\\ 0\\\\",
                                              "7\\ Цел  A, B;  Вещ  ;\\ 0\\ 0\\\\",
                                              "3\\ A\\ 0\\ 0\\\\",
                                              "8\\ Sq(Вход: Цел A; Выход: Цел B)\\ 0\\ 0\\\\",
                                              "2\\ \\ 0\\ 0\\\\",
                                              "#LastBlRow = 3",
                                              "#LastBlCol = 2",
                                              "17\\ Sq(Вход: Цел X; Выход: Цел Y)\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                                              "5\\ Y := X * X\\ 1\\ 2\\\\  10\\ \\ 2\\ 0\\\\",
                                              "18\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                                              "!",
                                          }));
}

// Installed, the example is cut into the main scheme and its procedure as a task file would be,
// with its section and every test line.
TEST_F(ExampleFileReader, InstalledExampleHasItsSectionTestsAndProcedure) {
  // ActivateExample works from the filled WorkedExample, so the file must be accepted first. The
  // checks read back the section, both test lines, the main scheme's last row, and one procedure
  // whose name is the part of its procbegin header before the "(".
  ASSERT_FALSE(Load(GoodFile));
  Fixture f;
  CurrentDirScope inDir(dir.Path());  // procedure files go to the working directory
  ActivateExample(f.d, ex, Cp1251(dir.Path()));
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.d.Section, 7);
  EXPECT_EQ(f.d.TestCount, 2);
  EXPECT_EQ(Utf8(f.d.TestLines[1]), "A(цел) = -3; -> B(цел) = 9;");
  EXPECT_EQ(f.d.LastBlRow, 5);
  EXPECT_EQ(f.d.ProcCount, 1);
  EXPECT_EQ(Utf8(f.d.ProcTable[0].Name), "Sq");
}

// The working directory is moved away from the example's folder, so v.tab can be found only
// through the folder the reader records. The table's lines after "@" are 4 and 5, and V is
// declared with 2 elements, so the second input element must be 5. The prompt must name V and the
// file it came from.
TEST_F(ExampleFileReader, TableFilesAreFoundBesideTheFile) {
  dir.Write("v.tab", "@\n4\n5\n");
  CurrentDirScope elsewhere(std::filesystem::temp_directory_path());
  ASSERT_FALSE(
      Load("section 6\nproblem \"x\"\ntest $V(цел)[2] = v.tab; -> A(цел) = 1;\n"
           "scheme 2 1\n1 1 begin\n2 1 end\n"))
      << Utf8(error);
  Fixture f;
  ActivateExample(f.d, ex, Cp1251(dir.Path()));
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.d.TestInVects[0].At(2), 5);
  EXPECT_EQ(Utf8(f.d.TestPrompt), "Протестируйте схему с данными: V (из файла v.tab) .");
}

// A table must be named by a bare file name in the example's folder. A path climbing out through
// "..", an absolute path, and even "sub/v.tab", which exists inside the folder, all get the same
// refusal. A symbolic link lying in the folder but pointing outside gets a refusal of its own.
TEST_F(ExampleFileReader, TableFilesOutsideTheFolderAreNotRead) {
  TempDir outside;
  outside.Write("secret.tab", "@\n4\n5\n");
  std::filesystem::create_directory(dir.File("sub"));
  dir.Write("sub/v.tab", "@\n4\n5\n");
  std::filesystem::create_symlink(outside.File("secret.tab"), dir.File("link.tab"));
  const struct {
    std::string name, why;
  } cases[] = {
      {"../" + std::filesystem::path(outside.Path()).filename().string() + "/secret.tab",
       " назван не только именем: файлы таблиц лежат в папке примера."},
      {outside.File("secret.tab"), " назван не только именем: файлы таблиц лежат в папке примера."},
      {"sub/v.tab", " назван не только именем: файлы таблиц лежат в папке примера."},
      {"link.tab", " — ссылка, а не файл из папки примера."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each name goes into an otherwise valid one-test file, so the name is the only fault, and the
    // message need only contain the table's name followed by the reason.
    ASSERT_TRUE(Load("section 6\nproblem \"x\"\ntest $V(цел)[2] = " + c.name +
                     "; -> A(цел) = 1;\nscheme 2 1\n1 1 begin\n2 1 end\n"));
    EXPECT_NE(Utf8(error).find("Файл таблицы " + c.name + c.why), std::string::npos) << Utf8(error);
  }
}

// In a refused file, name becomes the test's name, and where is what follows the file path in the
// message: ", строка N:" for a line, or ":" alone for a fault that belongs to no single line. what
// is the message text after the "\r".
struct BadFile {
  const char* name;
  std::string text;
  const char* where;  // the line named, as the message begins after the file name
  std::string what;
};

// A file that is complete but for the line replaced; line 6 is the begin cell.
std::string With(const std::string& replaced, const std::string& by) {
  std::string text =
      "section 2\nproblem \"  Задача.  \"\ntest A(цел) = 1; -> B(цел) = 1;\nscheme 3 2\n"
      "# cells\n1 1 begin\n2 1 assign | B := A\n3 1 end\n";
  if (!replaced.empty()) text.replace(text.find(replaced), replaced.size(), by);
  return text;
}

// Reuses the reader fixture, so each bad file is written as e.example in a fresh folder.
class BadFiles : public ExampleFileReader, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, AreRefusedAtTheirLine) {
  const BadFile& c = GetParam();
  ASSERT_TRUE(Load(c.text));
  // The expected start is built from the same path Load wrote to, then where and the "\r" that
  // separates the place from the message. Only that many characters are compared, and at most 500
  // are printed on failure, since one case carries a 100000-character word.
  const std::string prefix = "Файл " + (std::filesystem::path(dir.Path()) / "e.example").string() + c.where + "\r";
  // (a message of the test line's own reader goes on with the path of the file it misses)
  EXPECT_EQ(Utf8(error).substr(0, prefix.size() + c.what.size()), prefix + c.what) << Utf8(error).substr(0, 500);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadFiles,
    ::testing::Values(
        BadFile{"UnknownStatement", With("section 2", "раздел 2"), ", строка 1:", "Непонятная строка: «раздел»."},
        BadFile{"SectionOutOfRange", With("section 2", "section 8"),
                ", строка 1:", "Номер раздела должен быть от 1 до 7."},
        BadFile{"SectionTwice", With("problem", "section 3\nproblem"),
                ", строка 2:", "Строка «section» встречается второй раз."},
        BadFile{"WidthNotANumber", With("section 2", "section 2\nwidth wide"),
                ", строка 2:", "Ширина центровки должна быть числом от 1 до 1800."},
        BadFile{"ProblemWithoutQuotes", With("\"  Задача.  \"", "Задача."),
                ", строка 2:", "Текст задачи должен стоять в двойных кавычках."},
        BadFile{"TestWithoutArrow", With("; -> B", "; B"),
                ", строка 3:", "В тестовой строке нет знака \"->\" между входными и выходными данными."},
        BadFile{"TestWithBadType", With("A(цел) = 1", "A(int) = 1"),
                ", строка 3:", "Тестовая строка не разбирается:\rОшибка в записи типа переменной A !"},
        BadFile{"TestTableFileMissing", With("A(цел) = 1", "$V(цел)[2] = none.tab"),
                ", строка 3:", "Тестовая строка не разбирается:\rНевозможно найти файл\r"},
        BadFile{"FourthTest",
                With("test",
                     "test A(цел) = 1; -> B(цел) = 1;\ntest A(цел) = 2; -> B(цел) = 2;\n"
                     "test A(цел) = 3; -> B(цел) = 3;\ntest"),
                ", строка 6:", "Тестовых строк может быть не больше 3."},
        BadFile{"SchemeTooWide", With("scheme 3 2", "scheme 3 11"),
                ", строка 4:", "Размеры схемы: число рядов от 1 до 50, число столбцов от 1 до 10."},
        BadFile{"SecondMainScheme", With("# cells", "scheme 2 2"),
                ", строка 5:", "Главная схема уже задана; следующие схемы — процедуры."},
        BadFile{"ProcedureFirst", With("scheme 3 2", "procedure 3 2"),
                ", строка 4:", "Процедура задана раньше главной схемы."},
        BadFile{"CellBeforeScheme", With("section 2", "1 1 begin\nsection 2"),
                ", строка 1:", "Блок записан раньше строки scheme или procedure."},
        BadFile{"CellOffTheGrid", With("3 1 end", "3 3 end"),
                ", строка 8:", "Клетка (3, 3) лежит вне схемы из 3 рядов и 2 столбцов."},
        BadFile{"CellTwice", With("3 1 end", "2 1 end"), ", строка 8:", "Клетка (2, 1) уже задана."},
        BadFile{"CellWithoutKind", With("3 1 end", "3 1"),
                ", строка 8:", "Блок начинается с номера ряда и номера столбца."},
        BadFile{"UnknownKind", With("2 1 assign", "2 1 присваивание"),
                ", строка 7:", "Неизвестный вид блока «присваивание»."},
        BadFile{"UnknownArrow", With("2 1 assign", "2 1 assign left"), ", строка 7:", "Непонятное слово «left»."},
        BadFile{"LevelWithoutNumber", With("2 1 assign", "2 1 assign level"),
                ", строка 7:", "После level нужен уровень цикла от 0 до 9."},
        BadFile{"BackslashInText", With("B := A", "B := A \\ 2"),
                ", строка 7:", "В тексте блока не может быть обратной косой черты."},
        BadFile{"NoTest", With("test A(цел) = 1; -> B(цел) = 1;\n", ""), ":", "Нет строки «test»."},
        BadFile{"NoBegin", With("1 1 begin", "1 1 empty"),
                ", строка 4:", "Главная схема должна начинаться блоком begin в клетке (1, 1)."},
        BadFile{"NoEnd", With("3 1 end", ""), ", строка 4:", "В главной схеме нет блока end."},
        BadFile{"ProcedureWithoutHeader", With("3 1 end\n", "3 1 end\nprocedure 2 1\n1 1 procbegin\n2 1 procend\n"),
                ", строка 9:", "Процедура должна начинаться блоком procbegin с заголовком в клетке (1, 1)."},
        BadFile{"NotUtf8", "section 2\nproblem \"\xC7\xE0\xE4\xE0\xF7\xE0\"\n", ":",
                "Текст записан не в кодировке UTF-8."},
        BadFile{"OverlongUtf8", With("B := A", "B := A\xC0\xAF"), ":", "Текст записан не в кодировке UTF-8."},
        BadFile{"SurrogateInUtf8", With("B := A", "B := A\xED\xA0\x80"), ":", "Текст записан не в кодировке UTF-8."},
        BadFile{"CodePointAboveUnicode", With("B := A", "B := A\xF4\x90\x80\x80"), ":",
                "Текст записан не в кодировке UTF-8."},
        BadFile{"LoneCarriageReturnInText", With("B := A", "B :=\rA"), ", строка 7:",
                "В тексте блока есть управляющий знак (например, возврат каретки): такой текст в схему не записать."},
        BadFile{"TextLongerThanASchemeLineCarries", With("B := A", "B := " + std::string(7000, '1')),
                ", строка 7:", "Текст блока длиннее 6521 знаков."},
        BadFile{"LongWordQuotedShort", With("2 1 assign", "2 1 " + std::string(100000, 'x')),
                ", строка 7:", "Неизвестный вид блока «" + std::string(40, 'x') + "…»."},
        BadFile{"WayToAnEmptyCell", With("3 1 end", "3 2 end"),
                ", строка 7:", "Из клетки (2, 1) схема ведёт в клетку (3, 1), где нет блока."},
        BadFile{"ProcedureEndInTheMainScheme", With("3 1 end", "3 1 procend\n3 2 end"), ", строка 8:",
                "Блок конца в клетке (3, 1) не того вида: главная схема кончается блоком end, процедура — блоком "
                "procend."},
        BadFile{"ForkWithoutItsTurnCell", With("2 1 assign | B := A", "2 1 fork | A > 0\n2 2 procend"),
                ", строка 7:", "У ветвления в клетке (2, 1) в его ряду нет поворота ветви «нет» (forkturn)."},
        BadFile{"LoopEndWithoutItsHead", With("2 1 assign | B := A", "2 1 loopend level 5 | 1;L1"), ", строка 7:",
                "У конца цикла в клетке (2, 1) выше в том же столбце нет начала цикла уровня 5 (loop level 5)."},
        BadFile{"LoopWithoutItsEnd", With("2 1 assign | B := A", "2 1 loop level 1 | 1;L1;A > 0"), ", строка 7:",
                "У цикла в клетке (2, 1) ниже в том же столбце нет конца цикла уровня 1 (loopend level 1)."}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Opening the FIFO for reading would wait for a writer, and /dev/zero never ends. These cases
// therefore pass only if the path's kind and size are checked before any read. The large file is
// 5u << 20 = 5,242,880 bytes, above the 4 MB the message names.
TEST_F(ExampleFileReader, WhatIsNoReadableFileIsRefusedBeforeReading) {
  namespace fs = std::filesystem;
  fs::create_directory(dir.File("folder.example"));
  mkfifo(dir.File("pipe.example").c_str(), 0600);
  dir.Write("large.example", "");
  fs::resize_file(dir.File("large.example"), 5u << 20);  // sparse: nothing written
  const struct {
    fs::path file;
    std::string why;
  } cases[] = {
      {dir.File("none.example"), "Файл не удаётся прочитать."},
      {dir.File("folder.example"), "Это папка, а не файл примера."},
      {dir.File("pipe.example"), "Это не обычный файл, а устройство или канал: пример из него не читается."},
      {"/dev/zero", "Это не обычный файл, а устройство или канал: пример из него не читается."},
      {dir.File("large.example"), "Файл больше 4 МБ: пример не может быть таким большим."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Each path must be refused, and the message must be exactly the path and the reason, with no
    // line number and nothing after the reason.
    EXPECT_TRUE(LoadExampleFile(c.file, ex, error));
    EXPECT_EQ(Utf8(error), "Файл " + c.file.string() + ":\r" + c.why);
  }
}

}  // namespace
