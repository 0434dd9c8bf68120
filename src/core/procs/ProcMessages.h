// The messages of the procedures: header and call analysis, the placing of formal parameters,
// the passing of parameters and the switch between the caller and the procedure. Every text is
// Windows-1251 with carriage returns as line breaks.
#pragma once

#include <string>

#include "core/model/SchemeData.h"
namespace ProcMessages {

// Headers and calls.
std::string HeaderNoClosingParen();
std::string CallNoClosingParen();
std::string ParamNameUsed(const std::string& name);
std::string TooManyParams(bool outputs);
std::string BadTableSeparator();
std::string NotATable(const std::string& rest);
std::string BadTableParam();
std::string BadTableBound();
std::string NoSuchProc(const std::string& name);
std::string NestedCall();

// Formal parameters in the data store.
std::string TooManyVars();
std::string TooManyTables();
std::string ParamVarNameUsed(const std::string& name);
std::string ParamVectNameUsed(const std::string& name);
std::string ParamMatrNameUsed(const std::string& name);
std::string NoParamSlot(const std::string& name);

// Passing values in and out.
std::string VectLenTooBig(const std::string& n);
std::string MatrRowsTooBig(const std::string& n);
std::string MatrColsTooBig(const std::string& m);
std::string InCountMismatch();
std::string OutCountMismatch();
std::string NoActualParam();
std::string TypeMismatch();
std::string DimMismatch();
std::string UndefInParam(const std::string& name);
std::string VectLenMismatch();
std::string UndefInVectElem(const std::string& name, int i);
std::string MatrRowsMismatch();
std::string OutMatrRowsMismatch(const std::string& formal, const std::string& actual, int formalRows, int actualRows);
std::string MatrColsMismatch();
std::string UndefInMatrElem(const std::string& name, int i, int j);

// The type suffixes of a formal parameter's text: "(цел)" for type 1, "(вещ)" otherwise.
std::string TypeSuffix(ElemType typ);

}  // namespace ProcMessages
