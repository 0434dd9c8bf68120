// The texts of the course chooser and of the main window's way back to it (Windows-1251).
#pragma once

#include <string>

namespace CourseTexts {

std::string ChooserCaption();
// "Раздел 3. " and the section's title.
std::string SectionHeading(int section);
std::string OpenButton();
std::string ExitButton();
// The main menu item that closes the example and shows the chooser again.
std::string ChooserMenuItem();
std::string NoCourseFolder();
std::string EmptyCourse(const std::string& folder);
// The heading of the list of files the chooser could not open.
std::string RefusedFiles();
// The titles of the message boxes that say an example or the course could not be opened.
std::string ExampleNotOpenedTitle();
std::string CourseNotOpenedTitle();

}  // namespace CourseTexts
