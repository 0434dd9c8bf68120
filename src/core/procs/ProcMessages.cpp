#include "core/procs/ProcMessages.h"

#include "core/model/SchemeData.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace ProcMessages {

namespace {
std::string Limit(int n) { return Cp1251("в пределах от  1  до  ") + std::to_string(n) + "."; }
}  // namespace

std::string HeaderNoClosingParen() {
  return Cp1251("Ошибка в записи заголовка процедуры!\r\rОтсутствует закрывающая скобка \")\".");
}
std::string ParamNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя ") + name + Cp1251(" уже использовано") + "\r" +
         Cp1251("для описания формального параметра.");
}
std::string TooManyParams(bool outputs) {
  return Cp1251("Ошибка !\r\rСлишком много ") + Cp1251(outputs ? "выходных" : "входных") +
         Cp1251(" формальных параметров.") + "\r" + Cp1251("Допускается не более ") + std::to_string(MaxParams) + ".";
}
std::string BadTableSeparator() { return Cp1251("Ошибка в записи разделителя массивов!"); }
std::string NotATable(const std::string& rest) {
  return Cp1251("Ошибка !\r\rСтрока ") + rest + Cp1251("не является") + "\r" + Cp1251("описанием массива.");
}
std::string BadTableParam() { return Cp1251("Ошибка в записи массива!"); }
std::string BadTableBound() { return Cp1251("Ошибка в записи размерности массива!"); }
std::string NoSuchProc(const std::string& name) {
  return Cp1251("Ошибка!\r\rОтсутствует процедура с именем ") + name + ".";
}
std::string NestedCall() {
  return Cp1251("Ошибка !\r\rВызов процедуры из процедуры не допускается:") + "\r" +
         Cp1251("процедуру можно вызвать только из главного алгоритма.");
}

std::string TooManyVars() {
  return Cp1251("Ошибка:  слишком много переменных!\r\rЧисло переменных должно быть\r") + Limit(MaxVars);
}
std::string TooManyTables() {
  return Cp1251("Ошибка:  слишком много массивов!\r\rЧисло массивов должно быть\r") + Limit(MaxTables);
}
std::string ParamVarNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя формального параметра ") + name + Cp1251(" уже") + "\r" +
         Cp1251("использовано для описания переменной.");
}
std::string ParamVectNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя формального параметра ") + name + Cp1251(" уже использовано") + "\r" +
         Cp1251("для описания одномерного массива (вектора).");
}
std::string ParamMatrNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя формального параметра ") + name + Cp1251(" уже использовано") + "\r" +
         Cp1251("для описания двумерного массива (матрицы).");
}
std::string NoParamSlot(const std::string& name) {
  return Cp1251("Ошибка !\r\rДля формального параметра ") + name + "\r" + Cp1251("не отведена память.");
}

std::string VectLenTooBig(const std::string& n) {
  return Cp1251("Ошибка !\r\rДлина массива = ") + n + Cp1251(" превышает") + "\r" +
         Cp1251("предельно допустимое значение Max = ") + std::to_string(MaxVectLen) + ".";
}
std::string MatrRowsTooBig(const std::string& n) {
  return Cp1251("Ошибка !\r\rЧисло строк матрицы = ") + n + Cp1251(" превышает") + "\r" +
         Cp1251("предельно допустимое значение Max = ") + std::to_string(MaxMatrDim) + ".";
}
std::string MatrColsTooBig(const std::string& m) {
  return Cp1251("Ошибка !\r\rЧисло столбцов матрицы = ") + m + Cp1251(" превышает") + "\r" +
         Cp1251("предельно допустимое значение Max = ") + std::to_string(MaxMatrDim) + ".";
}
std::string InCountMismatch() {
  return Cp1251("Ошибка !\r\rНе совпадает число входных формальных\rи фактических параметров процедуры.");
}
std::string OutCountMismatch() {
  return Cp1251("Ошибка !\r\rНе совпадает число выходных формальных\rи фактических параметров процедуры.");
}
std::string NoActualParam() {
  return Cp1251("Ошибка !\r\rФактический параметр процедуры отсутствует\rв данных вызывающего алгоритма.");
}
std::string TypeMismatch() { return Cp1251("Ошибка !\r\rНе совпадают типы формального и\rфактического параметров."); }
// The first wording writes "совпадаeт" with a Latin "e".
std::string DimMismatch() {
  return Cp1251(Worded("Ошибка !\r\rНе совпадаeт число измерений формального\rи фактического параметров.",
                       "Ошибка !\r\rНе совпадает число измерений формального\rи фактического параметров."));
}
std::string UndefInParam(const std::string& name) {
  return Cp1251("Ошибка !\r\rНе определено значение входного\rпараметра процедуры ") + name + ".";
}
std::string VectLenMismatch() {
  return Cp1251("Ошибка !\r\rНе совпадают длины формального\rи фактического параметров-векторов.");
}
std::string UndefInVectElem(const std::string& name, int i) {
  return Cp1251("Ошибка !\r\rНе определено значение входного параметра\rпроцедуры - элемента вектора ") + name + "[" +
         std::to_string(i) + "].";
}
std::string MatrRowsMismatch() {
  return Cp1251("Ошибка !\r\rНе совпадает число строк формального\rи фактического параметров-матриц.");
}
std::string OutMatrRowsMismatch(const std::string& formal, const std::string& actual, int formalRows, int actualRows) {
  return Cp1251("Ошибка !\r\rНе совпадает число строк формального (") + formal + ")" + "\r" +
         Cp1251("и фактического (") + actual + Cp1251(") параметров-матриц:") + "\r" + Cp1251("N_форм = ") +
         std::to_string(formalRows) + "\r" + Cp1251("N_факт = ") + std::to_string(actualRows);
}
std::string MatrColsMismatch() {
  return Cp1251("Ошибка !\r\rНе совпадает число столбцов формального\rи фактического параметров-матриц.");
}
std::string UndefInMatrElem(const std::string& name, int i, int j) {
  return Cp1251("Ошибка !\r\rНе определено значение входного параметра\rпроцедуры - элемента матрицы ") + name + "[" +
         std::to_string(i) + "," + std::to_string(j) + "].";
}

std::string TypeSuffix(ElemType typ) { return Cp1251(typ == ElemType::Int ? "(цел)" : "(вещ)"); }

std::string CallNoClosingParen() {
  return Cp1251("Ошибка в записи вызова процедуры!\r\rОтсутствует закрывающая скобка \")\".");
}

}  // namespace ProcMessages
