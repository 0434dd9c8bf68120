// Turns a string of bytes into a scheme to run: a main grid and an optional procedure grid,
// and up to three test data lines. Most grids are laid out as the editor lays them out (a
// column of blocks with forks and loops in their places) with a few cells then changed at
// random; the others are cells of random kinds (0..25), arrows, levels and texts. Texts come
// mostly from a small dictionary of plausible block texts for the cell's kind, sometimes from
// any kind's dictionary and sometimes raw bytes, so that runs get deep into a scheme and still
// meet every kind of broken text. Used by the engine fuzz target (bytes from libFuzzer) and by
// the soak test (bytes from a seeded generator). Header-only: the fuzz targets link the core
// and nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/files/SchemeFile.h"
#include "core/files/TextFile.h"
#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace fuzzscheme {

// Hands out the bytes one by one; zeros once they are used up.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A number in 0..n-1.
  int Below(int n) { return Byte() % n; }
  std::string Bytes(size_t n) {
    std::string s;
    for (size_t i = 0; i < n && pos_ < size_; ++i) s += static_cast<char>(data_[pos_++]);
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Plausible texts per block kind (UTF-8; converted when chosen).
struct KindTexts {
  BlockKind Kind;
  std::vector<std::string> Texts;
};

inline std::string Repeated(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

// The texts of each kind: plausible ones, ones with errors, ones at and just past the limits of
// lists, parameters and tables, and deeply nested expressions.
inline const std::vector<KindTexts>& Dictionary() {
  static const std::vector<KindTexts> dict = {
      {BlockKind::VarDecl,
       {"Цел  A, B, C, D, I, J, N;  Вещ  S, X, Y;", "Цел  I, N;  Вещ  S;", "Цел  ;  Вещ  X, A;", "Цел  A, A;",
        "Вещ  X;", "Цел  " + Numbered("Q", 50) + ";", "Цел  " + Numbered("Q", 51) + ";"}},
      {BlockKind::TableDecl,
       {"Цел  V[1..3];  Вещ  M[1..2,1..2];", "Вещ  W[1..20];", "Цел  M[1..10,1..10];", "Цел  V[1..21];",
        "Вещ  V[1..0];", "Цел  A[1..1], B[1..1], C[1..1], D[1..1], E[1..1];", "Вещ  M[1..N, 1..3];"}},
      {BlockKind::Input, {"A, B, C", "V", "M", "X", "V[I]", "M[1,2]", "A, V, M", "I, N", Repeated("A, ", 20) + "B"}},
      {BlockKind::Output,
       {"D", "A, X", "V, M[1,2], M", "S", "V[I]", "M[I, J], M", "A, B, C, D, I, J, N, S, X, Y",
        Repeated("V, ", 20) + "M", Repeated("X, ", 19) + "X"}},
      {BlockKind::Assign,
       {"D := A",
        "X := 1 / 0",
        "S := S + I*I",
        "I := I + 1",
        "V[I] := V[I] * 2",
        "M[I,J] := SQRT(X)",
        "X := LN(-1)",
        "A := Q + 1",
        "X := EXP(100000)",
        "I := 7",
        "V[21] := 1",
        "M[0, 11] := 2",
        "N := RND(1) * 10",
        "X := X * X * X * X * X",
        "Y := X * X",
        "Y := ARCSIN(2)",
        "J := J - 1",
        "X := 1E4000",
        "S := (A + B) * (C - D) / 3",
        "X := " + Repeated("(", 300) + "1" + Repeated(")", 300),
        "X := " + Repeated("-", 300) + "1",
        "X := " + Repeated("SIN(", 100) + "1" + Repeated(")", 100),
        "X := " + Repeated("A + ", 200) + "A"}},
      {BlockKind::Fork,
       {"A > B", "X >", "(A > B) и (B > C)", "не (I < 3) или X = Y", "I >= N", "V[I] <> M[1,1]", "X = X", "1 < 2",
        Repeated("не ", 200) + "A > B", Repeated("(", 200) + "A > B" + Repeated(")", 200),
        Repeated("A > B и ", 100) + "X = X"}},
      {BlockKind::Loop,
       {"1;L1;I < 3", "2;L2;", "3;L3;I;1;3;1", "3;L;I;1;1E6;1", "3;L;I;5;1;-1", "3;L;I;1;10;0", "1;L1;", "7;X;",
        "ПОКА; L; X > 0", "ДЛЯ; L; I; 1; 3; 1", "ДО; L", "3;L3;V[1];1;3;1", "3;L3;I;X;N;0.5"}},
      {BlockKind::LoopEnd, {"1;L1", "2;L2;I > 0", "3;L3", "3;L", "ДО; L; I > 5", "ПОКА; L", "9;Z", "2;L2;"}},
      {BlockKind::ProcCall,
       {"Sq(Вход: Цел A; Выход: Цел B)", "Sq(Вход: Цел 3; Выход: Цел B)", "P(Вход: Цел A", "Nope(Вход: Цел A)",
        "Sq(Вход: Вещ 2.5, V;  Выход: Вещ X, M[A+1, 2], M)", "Sq(Выход: Цел B)",
        "Sq(Вход: Цел " + Numbered("", 20) + "; Выход: Цел B)", "Sq(Вход: Цел " + Numbered("", 21) + "; Выход: Цел B)",
        "Sq(Вход: Цел A; Выход: Цел " + Repeated("B, ", 20) + "B)"}},
      {BlockKind::ProcBegin,
       {"Sq(Вход: Цел X; Выход: Цел Y)", "Sq(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)", "Sq(Вход: Цел A",
        "Sq(Вход: Вещ X, W; Выход: Вещ Y, M[1..2, 1..2])", "Sq(Вход: Цел " + Numbered("X", 21) + "; Выход: Цел Y)",
        "Sq(Вход: Цел X; Выход: Цел " + Numbered("Y", 21) + ")",
        "Sq(Вход: Цел N; Вещ ; V[1..N], W[1..N], U[1..N], T[1..N], S[1..N]; Выход: Вещ Y)"}},
  };
  return dict;
}

inline const std::vector<std::string>& TestLineDictionary() {
  static const std::vector<std::string> lines = {
      "A(цел) = 5; B(цел) = 13;  C(цел) = 9; -> D(цел) = 120;",
      "$V(цел)[3] = v.tab; -> A(цел) = 1;",
      "$M(вещ)[2,2] = m.tab; X(вещ) = 0.1; -> Y(вещ) = 1;",
      "I(цел) = 2; N(цел) = 1000000; -> S(вещ) = 0;",
      "A(цел) = 1E30; -> B(цел) = 0;",
      "$V(цел)[3] = missing.tab; -> A(цел) = 1;",
      "A(цел) = 5",
      Numbered("Q", 50, "(цел) = 1", "; ") + "; -> A(цел) = 1;",
      Numbered("Q", 51, "(цел) = 1", "; ") + "; -> A(цел) = 1;",
      "$V(цел)[21] = v.tab; -> A(цел) = 1;",
      "$M(цел)[11,2] = m.tab; -> A(цел) = 1;",
      "$M(цел)[2,11] = m.tab; -> A(цел) = 1;",
      "$V(цел)[0] = v.tab; -> A(цел) = 1;",
      Numbered("$V", 5, "(цел)[3] = v.tab", "; ") + "; -> A(цел) = 1;",
  };
  return lines;
}

// Writes an input file of a run; one that cannot be written ends the process, since every run
// after it would test nothing.
inline void WriteInputLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  if (WriteTextFile(path, lines)) std::abort();
}

// The table files the test lines name, written into the working directory.
inline void WriteTableFiles(const std::string& dir) {
  WriteInputLines(dir + "v.tab", {"@ vector V", "4", "5", "7", "@"});
  WriteInputLines(dir + "m.tab", {"title", "@", "1.5, 2", "3  -4e2", "@"});
}

inline std::string TextFor(ByteReader& in, BlockKind kind) {
  const std::vector<KindTexts>& dict = Dictionary();
  int choice = in.Byte();
  if (choice >= 224) return in.Bytes(static_cast<size_t>(in.Below(48)));
  const KindTexts* own = nullptr;
  for (const KindTexts& k : dict)
    if (k.Kind == kind) own = &k;
  if (!own || choice >= 160) own = &dict[static_cast<size_t>(in.Below(static_cast<int>(dict.size())))];
  return Cp1251(own->Texts[static_cast<size_t>(in.Below(static_cast<int>(own->Texts.size())))]);
}

// Kinds that make a scheme run on; raw codes 0..25 come in too.
inline BlockKind KindFor(ByteReader& in) {
  static const BlockKind common[] = {
      BlockKind::Assign,       BlockKind::Assign,       BlockKind::Assign,       BlockKind::Output,
      BlockKind::Input,        BlockKind::VarDecl,      BlockKind::TableDecl,    BlockKind::Fork,
      BlockKind::ForkTurn,     BlockKind::ForkLine,     BlockKind::JoinLine,     BlockKind::Empty,
      BlockKind::Loop,         BlockKind::LoopEnd,      BlockKind::ProcCall,     BlockKind::End,
      BlockKind::LoopExitTurn, BlockKind::LoopExitLine, BlockKind::LoopExitJoin, BlockKind::None};
  uint8_t b = in.Byte();
  if (b < 200) return common[b % sizeof common];
  return static_cast<BlockKind>(b % 26);
}

// Any kind, arrow, level and text.
inline void RandomCell(ByteReader& in, BlockElem& cell) {
  cell.Kind = KindFor(in);
  uint8_t arrow = in.Byte();
  cell.Arrow = static_cast<ArrowKind>(arrow < 240 ? arrow % 4 : arrow);
  cell.Level = static_cast<uint8_t>(in.Below(4));
  cell.Text = TextFor(in, cell.Kind);
}

struct SchemeGrid {
  BlockGrid Blocks;
  int Rows = 0;
  int Cols = 1;
};

// Cells of random content over a random part of the grid; the first cell is usually `begin`.
inline void FillRandomGrid(ByteReader& in, SchemeGrid& g, BlockKind begin) {
  g.Rows = 1 + in.Below(MaxRows);
  g.Cols = 1 + in.Below(MaxCols);
  int filledRows = in.Below(8) == 0 ? g.Rows : 1 + in.Below(g.Rows);
  for (int r = 1; r <= filledRows; ++r)
    for (int c = 1; c <= g.Cols; ++c) RandomCell(in, g.Blocks.Cell(r, c));
  if (in.Below(8) != 0) {
    g.Blocks.Cell(1, 1).Kind = begin;
    if (begin == BlockKind::ProcBegin) g.Blocks.Cell(1, 1).Text = TextFor(in, BlockKind::ProcBegin);
  }
}

// Loop texts that belong together: the head and the end of one loop.
struct LoopPair {
  const char* Head;
  const char* End;
};

inline const std::vector<LoopPair>& LoopPairs() {
  static const std::vector<LoopPair> pairs = {
      {"1;L1;I < 3", "1;L1"},           {"1;L1;I < N", "1;L1"},    {"2;L2;", "2;L2;I > 0"},
      {"2;L2;", "2;L2;J < 0"},          {"3;L3;I;1;3;1", "3;L3"},  {"3;L;I;1;1E6;1", "3;L"},
      {"3;L;I;5;1;-1", "3;L"},          {"3;L;I;1;10;0", "3;L"},   {"ПОКА; L; X > 0", "ПОКА; L"},
      {"ДЛЯ; L; J; 1; 4; 1", "ДЛЯ; L"}, {"ДО; L", "ДО; L; I > 5"}, {"3;L3;V[1];1;3;1", "3;L3"},
  };
  return pairs;
}

// Lays out a scheme the way the editor does: a column of blocks with forks (the "нет" branch
// one column to the right) and loops (the exit line one column to the right), then a few
// cells changed at random.
class StructuredGrid {
 public:
  StructuredGrid(ByteReader& in, SchemeGrid& g) : in_(in), g_(g) {}

  void Fill(BlockKind begin, BlockKind end) {
    Put(1, 1, begin, begin == BlockKind::ProcBegin ? TextFor(in_, BlockKind::ProcBegin) : std::string());
    int r = 2;
    if (begin == BlockKind::Begin)
      Put(r++, 1, BlockKind::VarDecl, TextFor(in_, in_.Below(4) == 0 ? BlockKind::TableDecl : BlockKind::VarDecl));
    const int lastRow = 4 + in_.Below(MaxRows - 4);
    while (r < lastRow - 1) {
      switch (in_.Below(5)) {
        case 0:
          r = Fork(r, lastRow - 1);
          break;
        case 1:
          r = Loop(r, lastRow - 1);
          break;
        default:
          Simple(r++, 1, ArrowKind::Straight, 0);
      }
    }
    Put(r, 1, end, "");
    g_.Rows = r;
    for (int k = in_.Below(4); k > 0; --k)
      RandomCell(in_, g_.Blocks.Cell(1 + in_.Below(g_.Rows), 1 + in_.Below(g_.Cols)));
  }

 private:
  void Put(int r, int c, BlockKind kind, const std::string& text, ArrowKind arrow = ArrowKind::Straight,
           uint8_t level = 0) {
    BlockElem& cell = g_.Blocks.Cell(r, c);
    cell.Kind = kind;
    cell.Text = text;
    cell.Arrow = arrow;
    cell.Level = level;
    if (c > g_.Cols) g_.Cols = c;
  }

  void Simple(int r, int c, ArrowKind arrow, uint8_t level) {
    static const BlockKind kinds[] = {BlockKind::Assign, BlockKind::Assign,   BlockKind::Assign, BlockKind::Output,
                                      BlockKind::Input,  BlockKind::ProcCall, BlockKind::Empty};
    BlockKind kind = kinds[in_.Below(sizeof kinds)];
    Put(r, c, kind, kind == BlockKind::Empty ? std::string() : TextFor(in_, kind), arrow, level);
  }

  // A fork at row r with up to two blocks in each branch; returns the row below the join.
  int Fork(int r, int limit) {
    const int yes = 1 + in_.Below(2), no = in_.Below(3);
    const int joinRow = r + (yes > no ? yes : no > 0 ? no : 1);
    if (joinRow >= limit) {
      Simple(r, 1, ArrowKind::Straight, 0);
      return r + 1;
    }
    Put(r, 1, BlockKind::Fork, TextFor(in_, BlockKind::Fork));
    Put(r, 2, BlockKind::ForkTurn, "");
    for (int row = r + 1; row <= joinRow; ++row) {
      uint8_t last = row == joinRow;
      if (row - r <= yes)
        Simple(row, 1, last ? ArrowKind::Join : ArrowKind::Straight, 0);
      else
        Put(row, 1, BlockKind::Empty, "", last ? ArrowKind::Join : ArrowKind::Straight);
      if (row - r <= no)
        Simple(row, 2, last ? ArrowKind::BranchEnd : ArrowKind::Straight, 0);
      else
        Put(row, 2, BlockKind::Empty, "", last ? ArrowKind::BranchEnd : ArrowKind::Straight);
    }
    return joinRow + 1;
  }

  // A loop at row r with one to three body blocks; returns the row below its end.
  int Loop(int r, int limit) {
    const int body = 1 + in_.Below(3);
    const int endRow = r + body + 1;
    if (endRow >= limit) {
      Simple(r, 1, ArrowKind::Straight, 0);
      return r + 1;
    }
    const LoopPair& pair = LoopPairs()[static_cast<size_t>(in_.Below(static_cast<int>(LoopPairs().size())))];
    Put(r, 1, BlockKind::Loop, Cp1251(pair.Head), ArrowKind::Straight, 1);
    for (int row = r + 1; row < endRow; ++row) Simple(row, 1, ArrowKind::Straight, 1);
    Put(endRow, 1, BlockKind::LoopEnd, Cp1251(pair.End), ArrowKind::Straight, 1);
    Put(r, 2, BlockKind::LoopExitTurn, "");
    for (int row = r + 1; row < endRow; ++row) Put(row, 2, BlockKind::LoopExitLine, "");
    Put(endRow, 2, BlockKind::LoopExitJoin, "");
    return endRow + 1;
  }

  ByteReader& in_;
  SchemeGrid& g_;
};

inline void FillGrid(ByteReader& in, SchemeGrid& g, BlockKind begin, BlockKind end) {
  if (in.Below(4) == 0)
    FillRandomGrid(in, g, begin);
  else
    StructuredGrid(in, g).Fill(begin, end);
}

struct RandomScheme {
  SchemeGrid Main;
  SchemeGrid Proc;
  bool HasProc = false;
  std::vector<std::string> TestLines;  // Windows-1251, at most MaxTestLines
};

inline RandomScheme SchemeFromBytes(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  RandomScheme s;
  int tests = in.Below(MaxTestLines + 1);
  for (int t = 0; t < tests; ++t) {
    const std::vector<std::string>& lines = TestLineDictionary();
    s.TestLines.push_back(in.Byte() >= 240
                              ? in.Bytes(static_cast<size_t>(in.Below(64)))
                              : Cp1251(lines[static_cast<size_t>(in.Below(static_cast<int>(lines.size())))]));
  }
  s.HasProc = in.Below(3) == 0;
  if (s.HasProc) FillGrid(in, s.Proc, BlockKind::ProcBegin, BlockKind::ProcEnd);
  FillGrid(in, s.Main, BlockKind::Begin, BlockKind::End);
  return s;
}

// The scheme as a task file: the main section, the procedure section, the end line "!".
inline std::vector<std::string> TaskLines(const RandomScheme& s) {
  std::vector<std::string> lines;
  auto section = [&lines](const SchemeGrid& g) {
    lines.push_back("#LastBlRow = " + std::to_string(g.Rows));
    lines.push_back("#LastBlCol = " + std::to_string(g.Cols));
    for (int r = 1; r <= g.Rows; ++r) lines.push_back(SchemeRowLine(g.Blocks, r, g.Cols));
  };
  section(s.Main);
  if (s.HasProc) section(s.Proc);
  lines.push_back("!");
  return lines;
}

}  // namespace fuzzscheme
