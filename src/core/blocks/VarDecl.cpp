/*
 * Turns a declaration block into entries of Vars: the text is split into its integer and real
 * lists, each list into comma-separated names, and each name is checked and appended behind the
 * parameter prefix. Every function here returns true on an error and stops at the first one.
 */
#include "core/blocks/VarDecl.h"

#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprTables.h"
#include "core/expr/Names.h"
#include "core/model/Text1251.h"

bool AnalVarDeclBlock(SchemeData& d, const std::string& text) {
  d.VarCount = d.ParamVarCount;
  std::string intList, realList;
  SplitDecl(text, intList, realList);
  // The || skips the real list once the integer list has failed.
  return AnalVarList(d, intList, ElemType::Int) || AnalVarList(d, realList, ElemType::Real);
}

bool AnalVarList(SchemeData& d, const std::string& list, ElemType type) {
  std::string rest = Trim(list);
  if (rest.empty()) return false;
  while (true) {
    size_t comma = rest.find(',');
    std::string name = rest.substr(0, comma);
    if (CheckName(d, name, NameKind::Variable) || AddVariable(d, name, type)) return true;
    if (comma == std::string::npos) return false;
    rest.erase(0, comma + 1);
  }
}

bool AddVariable(SchemeData& d, const std::string& name, ElemType type) {
  const ExprTables t = SchemeTables(d);
  if (FindVar(d, t.Vars, name, true) || FindVect(d, t.Vects, name, true) || FindMatr(d, t.Matrs, name, true))
    return true;
  if (d.VarCount >= MaxVars) {
    d.ShowError(BlockMessages::TooManyVars());
    return true;
  }
  // The post-increment keeps VarCount equal to the number of filled entries.
  d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{name, type, UndefValue};
  return false;
}
