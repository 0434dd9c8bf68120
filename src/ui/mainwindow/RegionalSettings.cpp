/*
 * Reads the system locale's decimal point once and hands the core a ',' or '.' chosen from it.
 */
#include "ui/mainwindow/RegionalSettings.h"

#include <QLocale>

#include "core/model/Number.h"

char DecimalSeparatorOf(const QLocale& locale) { return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

void UseRegionalDecimalSeparator() { SetDecimalSeparator(DecimalSeparatorOf(QLocale::system())); }
