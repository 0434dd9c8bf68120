// The decimal separator taken from the user's locale at start-up.
#include <QLocale>
#include <QtTest>

#include "ui/mainwindow/RegionalSettings.h"

class RegionalSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void separatorFollowsTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << ',';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
    // Its own separator is not a Windows-1251 character.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
  }

  void separatorFollowsTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(DecimalSeparatorOf(locale), separator);
  }
};

QTEST_MAIN(RegionalSettingsTest)
#include "tst_RegionalSettings.moc"
