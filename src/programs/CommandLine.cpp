/*
 * Answers "--help" and "--version" before a program does anything else, and builds the help texts.
 * A window program's help is its own about text, then the keys and options all window programs
 * share, then its further sections. A demonstration's help takes its about and file sections from
 * here and puts the example's number in for every "{N}".
 */
#include "programs/CommandLine.h"

#include <cstring>
#include <iostream>

namespace {

// Takes the part after the last '/', or the whole path when there is none; for example,
// "/usr/bin/schemedemo3" gives "schemedemo3".
const char* ProgramName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// "{N}" stands for the example's number.
const char* const DemonstrationAbout =
    "Usage: schemedemo{N} [--help | --version]\n"
    "Demonstrates worked example {N} of the Russian-language course on algorithm\n"
    "flowcharts: the problem, the correct flowchart, and a run of it block by block on\n"
    "the test data, with a trace beside each row, a commentary on every step and windows\n"
    "that show the memory. Choose \" Начать \" in the menu to begin.\n";

const char* const DemonstrationFiles =
    "Files:\n"
    "  The program keeps its working files ($$HelpEx14.txt, $$HelpSch.txt, $ProcHlp1.prc\n"
    "  and the like) in the current directory while it runs and deletes them at exit.\n";

const char* const SharedKeysAndOptions =
    "Keys:\n"
    "  F9         \"Исполнить алгоритм\": start a run of the scheme\n"
    "  F8         \"Исполнить следующий блок\": execute the next block\n"
    "  F5         \"Исполнить до конца\": run to the end\n"
    "  Esc        \"Прервать исполнение\": abort the run\n"
    "  Enter      OK in the memory views and the value entry\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

// Only a single argument is ever answered, and the answer's exit code is 0; "--help" alongside
// another argument, or any other lone argument, returns nothing and leaves the arguments to the
// program.
std::optional<int> AnswerStandardOptions(int argc, char* argv[], const std::string& help) {
  if (argc != 2) return std::nullopt;
  if (std::strcmp(argv[1], "--help") == 0) {
    std::cout << help;
    return 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::cout << ProgramName(argv[0]) << " " << SCHEME_VERSION << "\n";
    return 0;
  }
  return std::nullopt;
}

std::string WindowProgramHelp(const std::string& about, const std::string& more) {
  // about ends with a newline, so the extra "\n" leaves a blank line between sections.
  return about + "\n" + SharedKeysAndOptions + "\n" + more;
}

std::string DemonstrationHelp(int example) {
  std::string help = WindowProgramHelp(DemonstrationAbout, DemonstrationFiles);
  // The search starts from the beginning after each replacement, and ends because the number
  // itself never contains "{N}"; with example 4, "schemedemo{N}" becomes "schemedemo4".
  for (size_t at; (at = help.find("{N}")) != std::string::npos;) help.replace(at, 3, std::to_string(example));
  return help;
}
