#include "core/examples/CourseTexts.h"

#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace CourseTexts {

std::string ChooserCaption() { return Cp1251("  Схемы алгоритмов: выбор примера"); }
std::string SectionHeading(int section) {
  return Cp1251("Раздел ") + std::to_string(section) + ". " + SectionTitle(section);
}
std::string OpenButton() { return Cp1251("Открыть"); }
std::string ExitButton() { return Cp1251("Выход"); }
std::string ChooserMenuItem() { return Cp1251(" Выбор примера "); }
std::string NoCourseFolder() { return Cp1251("Не найдена папка с примерами курса."); }
std::string EmptyCourse(const std::string& folder) { return Cp1251("В папке курса нет ни одного примера:\r") + folder; }
std::string RefusedFiles() { return Cp1251("Эти файлы примеров не открыты:"); }
std::string ExampleNotOpenedTitle() { return Cp1251("Пример не открыт"); }
std::string CourseNotOpenedTitle() { return Cp1251("Курс не открыт"); }

}  // namespace CourseTexts
