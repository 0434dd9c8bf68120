/*
 * Builds the error texts for procedure headers and calls, for the placing of formal parameters in
 * the data store, and for passing values into and out of a procedure. Each function assembles a
 * new string from pieces that the _cp suffix or Cp1251 turns into Windows-1251, with "\r" as the
 * line break. Limits in the texts come from the constants MaxParams, MaxVars, MaxTables,
 * MaxVectLen and MaxMatrDim, so the wording follows any change to them. The functions share no
 * state, and callers may use them in any order.
 */
#include "core/procs/ProcMessages.h"

#include "core/model/SchemeData.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace ProcMessages {

namespace {
// Builds the closing clause of the too-many messages, keeping the double blanks around the
// numbers: for example, n = 50 gives "в пределах от  1  до  50.".
std::string Limit(int n) { return "в пределах от  1  до  "_cp + std::to_string(n) + "."; }
}  // namespace

std::string HeaderNoClosingParen() {
  return "Ошибка в записи заголовка процедуры!\r\rОтсутствует закрывающая скобка \")\"."_cp;
}
std::string ParamNameUsed(const std::string& name) {
  return "Ошибка !\r\rИмя "_cp + name + " уже использовано"_cp + "\r" + "для описания формального параметра."_cp;
}
// Only the adjective depends on `outputs`. The chosen plain literal goes through Cp1251 so that it
// matches the pieces already converted by the suffix.
std::string TooManyParams(bool outputs) {
  return "Ошибка !\r\rСлишком много "_cp + Cp1251(outputs ? "выходных" : "входных") + " формальных параметров."_cp +
         "\r" + "Допускается не более "_cp + std::to_string(MaxParams) + ".";
}
std::string BadTableSeparator() { return "Ошибка в записи разделителя массивов!"_cp; }
// No blank is put between `rest` and "не является", so any separating space has to come at the end
// of `rest` itself.
std::string NotATable(const std::string& rest) {
  return "Ошибка !\r\rСтрока "_cp + rest + "не является"_cp + "\r" + "описанием массива."_cp;
}
std::string BadTableParam() { return "Ошибка в записи массива!"_cp; }
std::string BadTableBound() { return "Ошибка в записи размерности массива!"_cp; }
std::string NoSuchProc(const std::string& name) { return "Ошибка!\r\rОтсутствует процедура с именем "_cp + name + "."; }
std::string NestedCall() {
  return "Ошибка !\r\rВызов процедуры из процедуры не допускается:"_cp + "\r" +
         "процедуру можно вызвать только из главного алгоритма."_cp;
}

std::string TooManyVars() {
  return "Ошибка:  слишком много переменных!\r\rЧисло переменных должно быть\r"_cp + Limit(MaxVars);
}
std::string TooManyTables() {
  return "Ошибка:  слишком много массивов!\r\rЧисло массивов должно быть\r"_cp + Limit(MaxTables);
}
std::string ParamVarNameUsed(const std::string& name) {
  return "Ошибка !\r\rИмя формального параметра "_cp + name + " уже"_cp + "\r" +
         "использовано для описания переменной."_cp;
}
std::string ParamVectNameUsed(const std::string& name) {
  return "Ошибка !\r\rИмя формального параметра "_cp + name + " уже использовано"_cp + "\r" +
         "для описания одномерного массива (вектора)."_cp;
}
std::string ParamMatrNameUsed(const std::string& name) {
  return "Ошибка !\r\rИмя формального параметра "_cp + name + " уже использовано"_cp + "\r" +
         "для описания двумерного массива (матрицы)."_cp;
}
std::string NoParamSlot(const std::string& name) {
  return "Ошибка !\r\rДля формального параметра "_cp + name + "\r" + "не отведена память."_cp;
}

// The length is passed in as text and shown as the caller wrote it, while the limit after "Max = "
// is always MaxVectLen.
std::string VectLenTooBig(const std::string& n) {
  return "Ошибка !\r\rДлина массива = "_cp + n + " превышает"_cp + "\r" + "предельно допустимое значение Max = "_cp +
         std::to_string(MaxVectLen) + ".";
}
std::string MatrRowsTooBig(const std::string& n) {
  return "Ошибка !\r\rЧисло строк матрицы = "_cp + n + " превышает"_cp + "\r" +
         "предельно допустимое значение Max = "_cp + std::to_string(MaxMatrDim) + ".";
}
std::string MatrColsTooBig(const std::string& m) {
  return "Ошибка !\r\rЧисло столбцов матрицы = "_cp + m + " превышает"_cp + "\r" +
         "предельно допустимое значение Max = "_cp + std::to_string(MaxMatrDim) + ".";
}
std::string InCountMismatch() {
  return "Ошибка !\r\rНе совпадает число входных формальных\rи фактических параметров процедуры."_cp;
}
std::string OutCountMismatch() {
  return "Ошибка !\r\rНе совпадает число выходных формальных\rи фактических параметров процедуры."_cp;
}
std::string NoActualParam() {
  return "Ошибка !\r\rФактический параметр процедуры отсутствует\rв данных вызывающего алгоритма."_cp;
}
std::string TypeMismatch() { return "Ошибка !\r\rНе совпадают типы формального и\rфактического параметров."_cp; }
// The first wording writes "совпадаeт" with a Latin "e".
std::string DimMismatch() {
  // Neither literal has the _cp suffix, so the text Worded returns from the two wordings is
  // converted here with Cp1251.
  return Cp1251(Worded("Ошибка !\r\rНе совпадаeт число измерений формального\rи фактического параметров.",
                       "Ошибка !\r\rНе совпадает число измерений формального\rи фактического параметров."));
}
std::string UndefInParam(const std::string& name) {
  return "Ошибка !\r\rНе определено значение входного\rпараметра процедуры "_cp + name + ".";
}
std::string VectLenMismatch() {
  return "Ошибка !\r\rНе совпадают длины формального\rи фактического параметров-векторов."_cp;
}
std::string UndefInVectElem(const std::string& name, int i) {
  return "Ошибка !\r\rНе определено значение входного параметра\rпроцедуры - элемента вектора "_cp + name + "[" +
         std::to_string(i) + "].";
}
std::string MatrRowsMismatch() {
  return "Ошибка !\r\rНе совпадает число строк формального\rи фактического параметров-матриц."_cp;
}
// Names both matrices and prints each row count on its own line. For example, formal "A", actual
// "B", 3 and 4 end with "N_форм = 3" and then "N_факт = 4".
std::string OutMatrRowsMismatch(const std::string& formal, const std::string& actual, int formalRows, int actualRows) {
  return "Ошибка !\r\rНе совпадает число строк формального ("_cp + formal + ")" + "\r" + "и фактического ("_cp +
         actual + ") параметров-матриц:"_cp + "\r" + "N_форм = "_cp + std::to_string(formalRows) + "\r" +
         "N_факт = "_cp + std::to_string(actualRows);
}
std::string MatrColsMismatch() {
  return "Ошибка !\r\rНе совпадает число столбцов формального\rи фактического параметров-матриц."_cp;
}
// The element is written with both indices: name "M", i = 2, j = 3 gives "M[2,3].".
std::string UndefInMatrElem(const std::string& name, int i, int j) {
  return "Ошибка !\r\rНе определено значение входного параметра\rпроцедуры - элемента матрицы "_cp + name + "[" +
         std::to_string(i) + "," + std::to_string(j) + "].";
}

// Only ElemType::Int gives "(цел)"; every other type gives "(вещ)".
std::string TypeSuffix(ElemType typ) { return Cp1251(typ == ElemType::Int ? "(цел)" : "(вещ)"); }

std::string CallNoClosingParen() {
  return "Ошибка в записи вызова процедуры!\r\rОтсутствует закрывающая скобка \")\"."_cp;
}

}  // namespace ProcMessages
