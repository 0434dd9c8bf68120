/*
 * Each function builds one text of the course chooser from literals marked _cp, the form in which
 * the header says these texts come (Windows-1251).
 */
#include "core/examples/CourseTexts.h"

#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace CourseTexts {

std::string ChooserCaption() { return "  Схемы алгоритмов: выбор примера"_cp; }
std::string SectionHeading(int section) {
  // The section number is formatted with std::to_string, and SectionTitle supplies the rest.
  return "Раздел "_cp + std::to_string(section) + ". " + SectionTitle(section);
}
std::string OpenButton() { return "Открыть"_cp; }
std::string ExitButton() { return "Выход"_cp; }
std::string ChooserMenuItem() { return " Выбор примера "_cp; }
std::string NoCourseFolder() { return "Не найдена папка с примерами курса."_cp; }
// A carriage return separates the message from the folder's path.
std::string EmptyCourse(const std::string& folder) { return "В папке курса нет ни одного примера:\r"_cp + folder; }
std::string RefusedFiles() { return "Эти файлы примеров не открыты:"_cp; }
std::string ExampleNotOpenedTitle() { return "Пример не открыт"_cp; }
std::string CourseNotOpenedTitle() { return "Курс не открыт"_cp; }

}  // namespace CourseTexts
