#include "core/procs/ProcMessages.h"

#include "core/model/SchemeData.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace ProcMessages {

namespace {
std::string S(const char* utf8) { return Cp1251(utf8); }
std::string N(int n) { return std::to_string(n); }
std::string Limit(int n) { return S("в пределах от  1  до  ") + N(n) + "."; }
}  // namespace

std::string HeaderNoClosingParen() {
  return S("Ошибка в записи заголовка процедуры!\r\rОтсутствует закрывающая скобка \")\".");
}
std::string ParamNameUsed(const std::string& name) {
  return S("Ошибка !\r\rИмя ") + name + S(" уже использовано") + "\r" + S("для описания формального параметра.");
}
std::string TooManyParams(bool outputs) {
  return S("Ошибка !\r\rСлишком много ") + S(outputs ? "выходных" : "входных") + S(" формальных параметров.") + "\r" +
         S("Допускается не более ") + N(MaxParams) + ".";
}
std::string BadTableSeparator() { return S("Ошибка в записи разделителя массивов!"); }
std::string NotATable(const std::string& rest) {
  return S("Ошибка !\r\rСтрока ") + rest + S("не является") + "\r" + S("описанием массива.");
}
std::string BadTableParam() { return S("Ошибка в записи массива!"); }
std::string BadTableBound() { return S("Ошибка в записи размерности массива!"); }
std::string NoSuchProc(const std::string& name) { return S("Ошибка!\r\rОтсутствует процедура с именем ") + name + "."; }
std::string NestedCall() {
  return S("Ошибка !\r\rВызов процедуры из процедуры не допускается:") + "\r" +
         S("процедуру можно вызвать только из главного алгоритма.");
}

std::string TooManyVars() {
  return S("Ошибка:  слишком много переменных!\r\rЧисло переменных должно быть\r") + Limit(MaxVars);
}
std::string TooManyTables() {
  return S("Ошибка:  слишком много массивов!\r\rЧисло массивов должно быть\r") + Limit(MaxTables);
}
std::string ParamVarNameUsed(const std::string& name) {
  return S("Ошибка !\r\rИмя формального параметра ") + name + S(" уже") + "\r" +
         S("использовано для описания переменной.");
}
std::string ParamVectNameUsed(const std::string& name) {
  return S("Ошибка !\r\rИмя формального параметра ") + name + S(" уже использовано") + "\r" +
         S("для описания одномерного массива (вектора).");
}
std::string ParamMatrNameUsed(const std::string& name) {
  return S("Ошибка !\r\rИмя формального параметра ") + name + S(" уже использовано") + "\r" +
         S("для описания двумерного массива (матрицы).");
}
std::string NoParamSlot(const std::string& name) {
  return S("Ошибка !\r\rДля формального параметра ") + name + "\r" + S("не отведена память.");
}

std::string VectLenTooBig(const std::string& n) {
  return S("Ошибка !\r\rДлина массива = ") + n + S(" превышает") + "\r" + S("предельно допустимое значение Max = ") +
         N(MaxVectLen) + ".";
}
std::string MatrRowsTooBig(const std::string& n) {
  return S("Ошибка !\r\rЧисло строк матрицы = ") + n + S(" превышает") + "\r" +
         S("предельно допустимое значение Max = ") + N(MaxMatrDim) + ".";
}
std::string MatrColsTooBig(const std::string& m) {
  return S("Ошибка !\r\rЧисло столбцов матрицы = ") + m + S(" превышает") + "\r" +
         S("предельно допустимое значение Max = ") + N(MaxMatrDim) + ".";
}
std::string InCountMismatch() {
  return S("Ошибка !\r\rНе совпадает число входных формальных\rи фактических параметров процедуры.");
}
std::string OutCountMismatch() {
  return S("Ошибка !\r\rНе совпадает число выходных формальных\rи фактических параметров процедуры.");
}
std::string NoActualParam() {
  return S("Ошибка !\r\rФактический параметр процедуры отсутствует\rв данных вызывающего алгоритма.");
}
std::string TypeMismatch() { return S("Ошибка !\r\rНе совпадают типы формального и\rфактического параметров."); }
// The first wording writes "совпадаeт" with a Latin "e".
std::string DimMismatch() {
  return S(Worded("Ошибка !\r\rНе совпадаeт число измерений формального\rи фактического параметров.",
                  "Ошибка !\r\rНе совпадает число измерений формального\rи фактического параметров."));
}
std::string UndefInParam(const std::string& name) {
  return S("Ошибка !\r\rНе определено значение входного\rпараметра процедуры ") + name + ".";
}
std::string VectLenMismatch() {
  return S("Ошибка !\r\rНе совпадают длины формального\rи фактического параметров-векторов.");
}
std::string UndefInVectElem(const std::string& name, int i) {
  return S("Ошибка !\r\rНе определено значение входного параметра\rпроцедуры - элемента вектора ") + name + "[" + N(i) +
         "].";
}
std::string MatrRowsMismatch() {
  return S("Ошибка !\r\rНе совпадает число строк формального\rи фактического параметров-матриц.");
}
std::string OutMatrRowsMismatch(const std::string& formal, const std::string& actual, int formalRows, int actualRows) {
  return S("Ошибка !\r\rНе совпадает число строк формального (") + formal + ")" + "\r" + S("и фактического (") +
         actual + S(") параметров-матриц:") + "\r" + S("N_форм = ") + N(formalRows) + "\r" + S("N_факт = ") +
         N(actualRows);
}
std::string MatrColsMismatch() {
  return S("Ошибка !\r\rНе совпадает число столбцов формального\rи фактического параметров-матриц.");
}
std::string UndefInMatrElem(const std::string& name, int i, int j) {
  return S("Ошибка !\r\rНе определено значение входного параметра\rпроцедуры - элемента матрицы ") + name + "[" + N(i) +
         "," + N(j) + "].";
}

std::string TypeSuffix(int typ) { return S(typ == TypInt ? "(цел)" : "(вещ)"); }

std::string CallNoClosingParen() {
  return Cp1251("Ошибка в записи вызова процедуры!\r\rОтсутствует закрывающая скобка \")\".");
}

}  // namespace ProcMessages
