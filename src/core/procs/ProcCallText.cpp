#include "core/procs/ProcCallText.h"

#include "core/expr/Names.h"
#include "core/model/Text1251.h"
#include "core/procs/ProcMessages.h"

bool SplitProcCall(SchemeData& d, const std::string& text, ProcCallParts& parts) {
  parts = {};
  std::string call = Trim(text);
  if (call.empty()) return false;
  size_t open = call.find('(');
  std::string name = call.substr(0, open);
  std::string rest = open == std::string::npos ? std::string() : call.substr(open + 1);
  if (CheckName(d, name, NameKind::Procedure)) return true;
  parts.Name = name;
  if (rest.empty()) return false;
  size_t close = rest.find(')');
  if (close == std::string::npos) {
    d.ShowError(ProcMessages::CallNoClosingParen());
    return true;
  }
  std::string inPart, outPart;
  SplitInOut(rest.substr(0, close), inPart, outPart);
  SplitDecl(inPart, parts.InInts, parts.InReals);
  SplitDecl(outPart, parts.OutInts, parts.OutReals);
  return false;
}
