// A data module for the procedure tests: the procedure table, a recording trace picture, the
// switch into a called procedure as the engine does it, and readable forms of the header results
// and the data store.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/procs/CallerContext.h"
#include "core/procs/FormalParams.h"
#include "core/procs/ParamPassing.h"
#include "core/procs/ProcCall.h"
#include "core/procs/ProcHeader.h"
#include "core/procs/TraceStorage.h"

// Records what is done to the picture, one line per call.
class RecordingTrace : public TraceStorage {
 public:
  void SaveToFile(const std::filesystem::path& path) override { Calls.push_back("save " + path.string()); }
  void LoadFromFile(const std::filesystem::path& path) override { Calls.push_back("load " + path.string()); }
  void Clear(uint32_t color) override {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", color);
    Calls.push_back(std::string("clear ") + buf);
  }
  std::vector<std::string> Calls;
};

struct ProcFixture : Fixture {
  RecordingTrace trace;

  void Proc(const std::string& name) {
    d.ProcTable[static_cast<size_t>(d.ProcCount++)] = ProcEntry{name, name + ".prc", name};
  }

  // A procedure call as the engine makes it: the call is analysed in the caller, the caller is
  // saved, the procedure's scheme (its header in cell (1, 1)) replaces it with an empty data
  // store, then the header is analysed, the parameters placed and the inputs bound. Returns the
  // error flag of the first step that fails.
  bool Call(const std::string& utf8Header, const std::string& utf8Call) {
    d.BmpFileName = "trace.bmp";
    if (AnalProcCall(d, Cp1251(utf8Call)) || SaveCallerContext(d, trace)) return true;
    ResetScheme(d);
    d.LastBlRow = 2;
    d.Blocks.Cell(1, 1) = BlockElem{BlockKind::ProcBegin, Cp1251(utf8Header), ArrowKind::Straight, 0};
    d.Blocks.Cell(2, 1) = BlockElem{BlockKind::ProcEnd, "", ArrowKind::Straight, 0};
    d.InProcedure = true;
    return AnalProcHeader(d, d.Blocks.Cell(1, 1).Text) || AllocFormalParams(d) || BindInParams(d);
  }

  // The end of the procedure: the outputs are copied back, then the caller returns.
  bool Return() {
    bool failed = ReturnOutParams(d);
    RestoreCallerContext(d, trace);
    d.InProcedure = false;
    return failed;
  }

  Real& ProcVar(const std::string& utf8Name) { return FindIn(d.Vars, d.VarCount, utf8Name)->Value; }
  VectElem& ProcVect(const std::string& utf8Name) { return *FindIn(d.Vects, d.VectCount, utf8Name); }
  MatrElem& ProcMatr(const std::string& utf8Name) { return *FindIn(d.Matrs, d.MatrCount, utf8Name); }

  // The parameters of one side as the parameter table writes them, "*" marking a shared output.
  std::string Params(ParamSide side) {
    std::string out;
    for (int k = 0; k < FormalParamCount(d, side); ++k) {
      const FormParam& p = FormalParams(d, side)[static_cast<size_t>(k)];
      out += (out.empty() ? "" : " ") + Utf8(FormalParamText(p)) + (p.SharedIn ? "*" : "");
    }
    return out;
  }
  std::string BoundVars() const {
    std::string out;
    for (int k = 0; k < d.BoundVarCount; ++k) out += (k ? " " : "") + d.BoundVars[static_cast<size_t>(k)].Name;
    return out;
  }

  // One line per row of the parameter table: actual | formal | value ("-" when undefined).
  std::vector<std::string> Rows(int count) const {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
      Real v = d.ParamValues[static_cast<size_t>(i)];
      out.push_back(Utf8(d.ParamActualTexts[static_cast<size_t>(i)]) + " | " +
                    Utf8(d.ParamFormalTexts[static_cast<size_t>(i)]) + " | " + (IsUndef(v) ? "-" : GenText(v, 15)));
    }
    return out;
  }

  // The whole data store in readable form, for comparing before and after.
  std::string Store() const {
    std::string out;
    for (int k = 0; k < d.VarCount; ++k) {
      const VarElem& v = d.Vars[static_cast<size_t>(k)];
      out += v.Name + ":" + std::to_string(ToUnderlying(v.Typ)) + "=" + GenText(v.Value, 18) + " ";
    }
    for (int k = 0; k < d.VectCount; ++k) {
      const VectElem& v = d.Vects[static_cast<size_t>(k)];
      out += v.Name + ":" + std::to_string(ToUnderlying(v.Typ)) + "[" + std::to_string(v.Len) + "]=";
      for (Real x : v.Elems) out += GenText(x, 18) + ",";
      out += " ";
    }
    for (int k = 0; k < d.MatrCount; ++k) {
      const MatrElem& m = d.Matrs[static_cast<size_t>(k)];
      out += m.Name + ":" + std::to_string(ToUnderlying(m.Typ)) + "[" + std::to_string(m.Rows) + "," +
             std::to_string(m.Cols) + "]=";
      for (Real x : m.Elems) out += GenText(x, 18) + ",";
      out += " ";
    }
    return out;
  }

 private:
  template <typename T, size_t N>
  T* FindIn(std::array<T, N>& store, int count, const std::string& utf8Name) {
    for (int k = 0; k < count; ++k)
      if (store[static_cast<size_t>(k)].Name == Cp1251(utf8Name)) return &store[static_cast<size_t>(k)];
    ADD_FAILURE() << "no entry " << utf8Name;
    return &store[0];
  }
};
