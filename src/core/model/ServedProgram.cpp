/*
 * Keeps the served program in one file-scope variable and uses it to choose between a text's two
 * wordings.
 */
#include "core/model/ServedProgram.h"

namespace {

Program servedProgram = Program::Demonstration;

}  // namespace

void SetServedProgram(Program program) { servedProgram = program; }
Program ServedProgram() { return servedProgram; }

// Every overload reads the setting when called, so a change made by SetServedProgram shows at
// once.
const char* Worded(const char* firstWording, const char* mended) { return ServesCourse() ? mended : firstWording; }
std::string_view Worded(std::string_view firstWording, std::string_view mended) {
  return ServesCourse() ? mended : firstWording;
}

Cp1251Text Worded(Cp1251Text firstWording, Cp1251Text mended) {
  return Cp1251Text(Worded(std::string_view(firstWording), std::string_view(mended)));
}
