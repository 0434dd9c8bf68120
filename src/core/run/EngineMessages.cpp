#include "core/run/EngineMessages.h"

#include "core/model/Text1251.h"

namespace EngineMessages {

std::string UnknownLoopType(int row, int col) {
  return Cp1251("Ошибка!\r\rНе определён тип цикла в блоке конца цикла Blocks[") + std::to_string(row) + "," +
         std::to_string(col) + Cp1251("].\rИсполнение алгоритма остановлено.");
}

std::string BadTaskTestLine(const std::string& line) { return Cp1251("Ошибка в файле заданий.\r") + line; }

std::string CannotSplitTaskFile() { return Cp1251("Ошибка в записи схемы\rк задаче!"); }

std::string_view ConditionVerdict(bool result) { return result ? "- Истина"_cp : "- Ложь"_cp; }

std::string InputTableCaption() { return Cp1251("Ввод.  Таблица  "); }

std::string OutputTableCaption() { return Cp1251("Вывод.  Таблица  "); }

std::string TableTraceLine(const std::string& name) { return Cp1251("Таблица ") + name; }

}  // namespace EngineMessages
