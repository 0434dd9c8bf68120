/*
 * Thin conversions between core texts and Qt strings: a core text passes through UTF-8 on its way
 * to or from a QString, and paths keep the file system's bytes through QFile's encodeName and
 * decodeName.
 */
#include "ui/QtText.h"

#include <QFile>

#include "core/model/Text1251.h"

QString FromCp1251(std::string_view cp1251) { return QString::fromStdString(Utf8(cp1251)); }

QString ToQString(std::string_view cp1251) {
  QString s = FromCp1251(cp1251);
  // The core uses carriage returns as line breaks, so "a\rb" shows in a widget as two lines.
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

std::string ToCp1251(const QString& text) { return Cp1251(text.toStdString()); }

QString FromUtf8(const char* utf8) { return QString::fromUtf8(utf8); }

std::filesystem::path ToPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

QString FromPath(const std::filesystem::path& file) { return QFile::decodeName(file.c_str()); }
