// The conversions between the texts of the core (Windows-1251, one byte per character, carriage
// returns as line breaks) and Qt's strings, and of the program's own UTF-8 texts. Every window
// and every drawing converts through these.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

// A core text as it stands, character for character: a line drawn in a picture or written into
// a rich-text field, or a file path.
QString FromCp1251(std::string_view cp1251);

// A core text shown by a widget (a caption, a label, a cell, a message): its carriage returns
// become line breaks.
QString ToQString(std::string_view cp1251);

// A text of a window, or a path of the file system, as a core text; a character the code page
// lacks becomes "?".
std::string ToCp1251(const QString& text);

// A text of the program's own, written in UTF-8 in the source.
QString FromUtf8(const char* utf8);

// A path of the file system as Qt names it, and back: the file system's own bytes either way.
std::filesystem::path ToPath(const QString& file);
QString FromPath(const std::filesystem::path& file);
