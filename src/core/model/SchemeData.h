// The data module: the grid of blocks, the variable and table stores, the lists of the block
// in hand, the procedure tables and the run flags. One instance holds the state of a program;
// tests make a fresh one per case.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/model/EnumNumbers.h"
#include "core/model/ErrorReporter.h"
#include "core/model/FolderLock.h"
#include "core/model/Number.h"

inline constexpr int MaxRows = 50;        // rows of the grid
inline constexpr int MaxCols = 10;        // columns of the grid
inline constexpr int MaxVars = 50;        // scalar variables
inline constexpr int MaxTables = 4;       // vectors and matrices together
inline constexpr int MaxVectLen = 20;     // vector length
inline constexpr int MaxMatrDim = 10;     // matrix rows, matrix columns
inline constexpr int MaxIOItems = 20;     // items of one input/output list
inline constexpr int MaxConsts = 20;      // number constants of one call's input list
inline constexpr int MaxParams = 20;      // formal parameters on each side
inline constexpr int MaxProcs = 4;        // procedures
inline constexpr int MaxTestLines = 3;    // test data lines of a worked example
inline constexpr int MaxMarginLines = 3;  // loop lines drawn in a left margin

enum class BlockKind : uint8_t {
  None = 0,
  Begin = 1,
  End = 2,
  Input = 3,
  Output = 4,
  Assign = 5,
  TableDecl = 6,
  VarDecl = 7,
  ProcCall = 8,
  Empty = 10,
  Fork = 11,
  ForkTurn = 12,
  ForkLine = 13,
  JoinLine = 14,
  Loop = 15,
  LoopEnd = 16,
  ProcBegin = 17,
  ProcEnd = 18,
  LoopExitTurn = 19,
  LoopExitJoin = 20,
  LoopExitLine = 21,
};

// A block of a scheme, as against an empty cell and the lines and turns drawn between blocks.
constexpr bool IsBlock(BlockKind kind) {
  switch (kind) {
    case BlockKind::Begin:
    case BlockKind::End:
    case BlockKind::Input:
    case BlockKind::Output:
    case BlockKind::Assign:
    case BlockKind::TableDecl:
    case BlockKind::VarDecl:
    case BlockKind::ProcCall:
    case BlockKind::Empty:
    case BlockKind::Fork:
    case BlockKind::Loop:
    case BlockKind::LoopEnd:
    case BlockKind::ProcBegin:
    case BlockKind::ProcEnd:
      return true;
    default:
      return false;
  }
}

// A block with one way in and one on: any block but a fork and a loop's head and end.
constexpr bool IsSimpleBlock(BlockKind kind) {
  return IsBlock(kind) && kind != BlockKind::Fork && kind != BlockKind::Loop && kind != BlockKind::LoopEnd;
}

enum class ArrowKind : uint8_t { Straight = 0, Join = 1, BranchEnd = 2, Pass = 3 };

enum class LoopKind : int { None = 0, While = 1, Until = 2, For = 3 };

enum class ElemType : uint8_t { Int = 1, Real = 2 };

enum class ItemKind : uint8_t { Const = 0, Var = 1, Vect = 2, Matr = 3 };

struct BlockElem {
  BlockKind Kind = BlockKind::None;
  std::string Text;
  ArrowKind Arrow = ArrowKind::Straight;
  uint8_t Level = 0;
  bool operator==(const BlockElem&) const = default;
};

// Cells are 1-based: Cell(r, c) with r in 1..MaxRows and c in 1..MaxCols.
struct BlockGrid {
  std::array<BlockElem, MaxRows * MaxCols> Cells;
  BlockElem& Cell(int r, int c) { return Cells[static_cast<size_t>((r - 1) * MaxCols + (c - 1))]; }
  const BlockElem& Cell(int r, int c) const { return Cells[static_cast<size_t>((r - 1) * MaxCols + (c - 1))]; }
  bool operator==(const BlockGrid&) const = default;
};

[[nodiscard]] inline bool InGrid(int r, int c) { return r >= 1 && r <= MaxRows && c >= 1 && c <= MaxCols; }

struct VarElem {
  std::string Name;
  ElemType Typ = ElemType::Int;
  Real Value = UndefValue;
};

struct VectElem {
  std::string Name;
  ElemType Typ = ElemType::Int;
  int32_t Len = 0;
  std::array<Real, MaxVectLen> Elems{};  // element i is Elems[i - 1]
  Real& At(int i) { return Elems[static_cast<size_t>(i - 1)]; }
  Real At(int i) const { return Elems[static_cast<size_t>(i - 1)]; }
};

struct MatrElem {
  std::string Name;
  ElemType Typ = ElemType::Int;
  uint8_t Rows = 0;
  uint8_t Cols = 0;
  // Row-major, each row in a block of ten slots whatever Cols is: (i, j) is slot (i-1)*10 + j.
  std::array<Real, MaxMatrDim * MaxMatrDim> Elems{};
  Real& At(int i, int j) { return Elems[static_cast<size_t>((i - 1) * MaxMatrDim + (j - 1))]; }
  Real At(int i, int j) const { return Elems[static_cast<size_t>((i - 1) * MaxMatrDim + (j - 1))]; }
};

struct ArrElem {
  std::string Name;
  ItemKind Kind = ItemKind::Vect;  // 2 vector, 3 matrix
  ElemType Typ = ElemType::Int;
  uint8_t Dim1 = 0;
  uint8_t Dim2 = 0;
};

struct InOutElem {
  ItemKind Kind = ItemKind::Const;  // 0 constant, 1 variable, 2 vector, 3 matrix
  uint8_t Num = 0;                  // 1-based position in Vars, Vects, Matrs or ConstList
  std::string Index1;
  std::string Index2;
};

struct FormParam {
  std::string Name;
  ItemKind Kind = ItemKind::Vect;  // 1 scalar, 2 vector, 3 matrix
  ElemType Typ = ElemType::Int;
  std::string Bound1;
  std::string Bound2;
  uint8_t Slot = 0;
  uint8_t SharedIn = 0;
};

// A procedure's header as its begin and end blocks show it: the name, and the text of each
// side's parameter list after "Вход:" and "Выход:".
struct ProcHeading {
  std::string Name, InText, OutText;
};

struct ProcEntry {
  std::string Name;
  std::filesystem::path File;
  std::string Header;
};

// Background colours of the scheme and trace pictures, as 0xRRGGBB.
inline constexpr uint32_t MainBackColor = 0xE0E0E0;
inline constexpr uint32_t ProcBackColor = 0xE0F0FF;  // $FFF0E0 in the platform's BGR order

// The caller's scheme and data while a procedure is in the grid (one caller deep).
struct SavedScheme {
  BlockGrid Blocks;
  int LastBlRow = 0, LastBlCol = 1;
  int CurRow = 0, CurCol = 0;
  std::array<VarElem, MaxVars> Vars;
  int VarCount = 0;
  std::array<VectElem, MaxTables> Vects;
  int VectCount = 0;
  std::array<MatrElem, MaxTables> Matrs;
  int MatrCount = 0;
  int ScrollX = 0, ScrollY = 0;
};

struct SchemeData {
  explicit SchemeData(ErrorReporter& errors) : Errors(errors) {}

  // Where every modal error message goes.
  ErrorReporter& Errors;
  void ShowError(const std::string& text) const { Errors.ShowError(text); }

  BlockGrid Blocks;
  int LastBlRow = 0;
  int LastBlCol = 1;
  int CurRow = 0, CurCol = 0;

  std::array<VarElem, MaxVars> Vars;  // position p is Vars[p - 1]
  int VarCount = 0;
  std::array<VectElem, MaxTables> Vects;
  int VectCount = 0;
  std::array<MatrElem, MaxTables> Matrs;
  int MatrCount = 0;
  int ParamVarCount = 0, ParamVectCount = 0, ParamMatrCount = 0;

  std::array<ArrElem, MaxTables> TableDecls;
  int TableDeclCount = 0;

  // The items of the input or output list being walked, or of a call's parameters: state of
  // the block in hand while its items are entered, shown or passed.
  std::array<InOutElem, MaxIOItems> IOList;
  int IOCount = 0;

  std::array<Real, MaxConsts> ConstList{};
  int ConstCount = 0;
  bool ConstsAllowed = false;

  // The value offered by the value-entry form, and the value it stored.
  Real EntryValue = UndefValue;

  // The state of the generator behind RND: never seeded, so every start gives the same sequence.
  uint64_t RndState = 0x2545F4914F6CDD1DULL;

  // The test data of the line in use: inputs before "->", expected results after it.
  std::array<VarElem, MaxVars> TestIns, TestOuts;
  int TestInCount = 0, TestOutCount = 0;
  std::array<VectElem, MaxTables> TestInVects, TestOutVects;
  int TestInVectCount = 0, TestOutVectCount = 0;
  std::array<MatrElem, MaxTables> TestInMatrs, TestOutMatrs;
  int TestInMatrCount = 0, TestOutMatrCount = 0;
  std::array<std::string, MaxTables> TestInVectFiles, TestInMatrFiles, TestOutVectFiles, TestOutMatrFiles;
  std::string TestPrompt;

  // The header of the procedure section loaded, which its begin and end blocks show; then the
  // formal parameters of the header analysed last and the call analysed last.
  ProcHeading Heading;
  std::array<FormParam, MaxParams> InParams, OutParams;
  int InParamCount = 0, OutParamCount = 0;
  std::array<VarElem, MaxVars> BoundVars;
  int BoundVarCount = 0;
  std::array<InOutElem, MaxIOItems> ActualIns, ActualOuts;
  int ActualInCount = 0, ActualOutCount = 0;

  bool InProcedure = false;
  std::array<ProcEntry, MaxProcs> ProcTable;
  int ProcCount = 0;
  int CurProc = 0;
  std::array<ProcEntry, MaxProcs> HelpProcs;
  int HelpProcCount = 0;
  SavedScheme SavedBlocks;
  bool CallerSaved = false;  // SavedBlocks holds the caller of the procedure in the grid

  // The rows of the parameter table, one per parameter of the side processed last (row r is
  // index r - 1), and which side the table shows.
  std::array<std::string, MaxParams> ParamActualTexts, ParamFormalTexts;
  std::array<Real, MaxParams> ParamValues{};
  bool ShowOutParams = false;

  std::string ProblemText;
  std::array<std::string, MaxTestLines> TestLines;  // line k is TestLines[k - 1]
  int TestCount = 0;
  int TestNo = 0;
  int Section = 0;
  bool ShowOutputs = false;

  int ScrollX = 0, ScrollY = 0;
  int PicLeft = 0;
  uint32_t BackColor = MainBackColor;

  // The working folder (with a trailing separator) and the working files in it, as the file
  // system's own bytes. The files are this program's only while it holds the folder's lock
  // (WorkingFolderOwned): then it writes them and removes them at close.
  std::filesystem::path CurDir, SchemeFileName, TaskFileName, BmpFileName, ProcFileDir;
  FolderLock WorkingFolderLock;
  bool WorkingFolderOwned = false;
  // Where the table files named by the test lines are opened: a worked-example file's own
  // folder, or empty for the working directory. The test lines keep the names as written.
  std::filesystem::path TableFileDir;
};

// The title of section 1..7 (Windows-1251); empty outside that range.
std::string SectionTitle(int section);

// Empties one cell of the grid.
void ClearCell(SchemeData& d, int row, int col);

// Empties the grid and the data tables: the state of a scheme not yet loaded.
void ResetScheme(SchemeData& d);
