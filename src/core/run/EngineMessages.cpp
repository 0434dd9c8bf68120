/*
 * Builds the engine's error messages, condition verdicts and table captions as Windows-1251
 * strings, one function each with no shared state; within a message, "\r" breaks the text into
 * lines.
 */
#include "core/run/EngineMessages.h"

#include "core/model/Text1251.h"

namespace EngineMessages {

// The cell's coordinates are written in decimal between the brackets, so row 3, column 5 gives
// "Blocks[3,5]".
std::string UnknownLoopType(int row, int col) {
  return "Ошибка!\r\rНе определён тип цикла в блоке конца цикла Blocks["_cp + std::to_string(row) + "," +
         std::to_string(col) + "].\rИсполнение алгоритма остановлено."_cp;
}

std::string BadTaskTestLine(const std::string& line) { return "Ошибка в файле заданий.\r"_cp + line; }

std::string CannotSplitTaskFile() { return "Ошибка в записи схемы\rк задаче!"_cp; }

// The verdict follows the condition's text in the trace: true gives the "Истина" line, false the
// "Ложь" line.
std::string_view ConditionVerdict(bool result) { return result ? "- Истина"_cp : "- Ложь"_cp; }

std::string InputTableCaption() { return "Ввод.  Таблица  "_cp; }

std::string OutputTableCaption() { return "Вывод.  Таблица  "_cp; }

std::string TableTraceLine(const std::string& name) { return "Таблица "_cp + name; }

}  // namespace EngineMessages
