/*
 * Reads a vector or matrix from a table file through one template, ReadTable, which parses rows
 * and values and hands each value to a store callback. The two public overloads check the
 * dimensions and fail without a message when they are out of range. They then pass a shape, and a
 * lambda that writes into VectElem or MatrElem.
 */
#include "core/files/TableFile.h"

#include "core/files/DataLines.h"
#include "core/files/FileMessages.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"

namespace M = FileMessages;

namespace {

// A vector is read as rows × 1, one value per line.
struct TableShape {
  bool matrix;
  int rows;
  int cols;
};

template <typename Store>
bool ReadTable(const std::filesystem::path& path, const std::string& tableName, TableShape shape, ElemType typ,
               Store store, ErrorReporter& er) {
  TextFileReader file(path, er);
  if (!file.IsOpen()) {
    file.ReportOpenFailure();
    return true;
  }
  if (file.Eof()) {
    er.ShowError(M::EmptyFile(ShownPath(path)));
    return true;
  }
  // Title lines are skipped up to the first line beginning with "@". Ending before it means no
  // values, reported unless a refused line already stopped the file.
  for (;;) {
    if (file.Eof()) {
      if (!file.Refused()) er.ShowError(M::NoTableValues());
      return true;
    }
    if (StartsWith(ReadDataLine(file), "@")) break;
  }
  if (file.Eof()) {
    if (!file.Refused()) er.ShowError(M::NoTableValues());
    return true;
  }
  for (int i = 1; i <= shape.rows; ++i) {
    std::string line = file.Eof() ? std::string() : ReadDataLine(file);
    if (file.Refused()) return true;
    // ReadDataLine gives an empty line only at the end of the file, and a lone "@" closes the
    // table early. Both report the rows completed, i - 1.
    if (line.empty() || line == "@") {
      er.ShowError(shape.matrix ? M::TooFewMatrixRows(i - 1) : M::TooFewVectorElems(i - 1));
      return true;
    }
    // Values past cols on a line are left unread.
    for (int j = 1; j <= shape.cols && !line.empty(); ++j) {
      Real v = 0;
      if (ReadNumber(line, v)) {
        er.ShowError(shape.matrix ? M::BadMatrixElem(tableName, i, j) : M::BadVectorElem(tableName, i));
        return true;
      }
      // Range is checked on the value as read, before an integer table rounds it.
      if (!InValueRange(v)) {
        er.ShowError(shape.matrix ? M::MatrixElemOutOfRange(tableName, i, j, v)
                                  : M::VectorElemOutOfRange(tableName, i, v));
        return true;
      }
      store(i, j, typ == ElemType::Int ? RoundHalfEven(v) : v);
      line = Trim(line);
      // Only one comma is dropped per value. On a matrix row, "1 , 2" reads two values, while
      // "1,,2" fails in ReadNumber at the second comma.
      if (StartsWith(line, ",")) line.erase(0, 1);
      if (line.empty() && j < shape.cols) {
        er.ShowError(M::TooFewMatrixCols(j));
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool ReadTableFile(const std::filesystem::path& file, const std::string& tableName, int rows, ElemType typ,
                   VectElem& target, ErrorReporter& er) {
  if (rows < 1 || rows > MaxVectLen) return true;
  auto store = [&target](int i, int, Real v) { target.At(i) = v; };
  return ReadTable(file, tableName, {false, rows, 1}, typ, store, er);
}

bool ReadTableFile(const std::filesystem::path& file, const std::string& tableName, int rows, int cols, ElemType typ,
                   MatrElem& target, ErrorReporter& er) {
  if (rows < 1 || rows > MaxMatrDim || cols < 1 || cols > MaxMatrDim) return true;
  auto store = [&target](int i, int j, Real v) { target.At(i, j) = v; };
  return ReadTable(file, tableName, {true, rows, cols}, typ, store, er);
}
