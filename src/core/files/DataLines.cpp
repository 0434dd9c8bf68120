/*
 * Reads trimmed data lines, numbers and "#name=value" parameters from a LineSource. ReadIntParam
 * chains ReadParamLine and ReadNumber, and every error goes to the ErrorReporter.
 */
#include "core/files/DataLines.h"

#include "core/files/FileMessages.h"
#include "core/model/Text1251.h"

namespace M = FileMessages;

std::string ReadDataLine(LineSource& file) {
  while (!file.Eof()) {
    std::string line = Trim(file.ReadLine());
    if (!line.empty()) return line;
  }
  return {};
}

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'; }

bool IsNumberBlank(char c) { return c == ' ' || c == '\t' || c == '\b'; }

}  // namespace

// Strips leading blanks, then hands the longest run of number characters to TextToReal, where 0
// means success. For example, "  3.5, 7" yields 3.5 and leaves ", 7". An empty text, or a comma at
// the front, fails.
bool ReadNumber(std::string& text, Real& value) {
  size_t i = 0;
  while (i < text.size() && IsNumberBlank(text[i])) ++i;
  text.erase(0, i);
  if (text.empty()) return true;
  size_t n = 0;
  while (n < text.size() && IsNumberChar(text[n])) ++n;
  if (n == 0) return true;
  std::string prefix = text.substr(0, n);
  text.erase(0, n);
  return TextToReal(prefix, value) != 0;
}

void ReadParamLine(LineSource& file, ErrorReporter& er, std::string& name, std::string& value, bool& found) {
  found = false;
  std::string line;
  for (;;) {
    if (file.Eof()) return;  // also after a refused over-long line
    line = ReadDataLine(file);
    if (StartsWith(line, "#")) break;
  }
  line.erase(0, 1);
  size_t eq = line.find('=');
  if (eq == std::string::npos) {
    er.ShowError(M::ParamWithoutEquals(line));
    return;
  }
  // The name keeps any blanks before "=": "#LastBlRow = 5" gives the name "LastBlRow " and the
  // value "5".
  name = line.substr(0, eq);
  value = Trim(line.substr(eq + 1));
  if (value.empty()) {
    er.ShowError(M::ParamWithoutValue(name));
    return;
  }
  found = true;
}

bool ReadIntParam(LineSource& file, ErrorReporter& er, int& number) {
  std::string name, value;
  bool found = false;
  ReadParamLine(file, er, name, value, found);
  if (!found) {
    // A refused line also ends the search, so this second message is skipped for it.
    if (!file.Refused()) er.ShowError(M::IncompleteParamList());
    return true;
  }
  Real v = 0;
  // Only the leading number counts; any text after it in the value is not checked.
  if (ReadNumber(value, v)) {
    er.ShowError(M::BadParam(name));
    return true;
  }
  number = RoundToInt(v);
  return false;
}
