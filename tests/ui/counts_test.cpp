// The counts the screens build agree in number: one form, two forms, and zero in the singular as
// French has it.
#include <QTest>

#include "ui/counted.h"
#include "ui/learner.h"

namespace verbatelle {

class CountsTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows for the next test: the expected text puts zero and one in the singular and two in the
  // plural, so Counted(0, "forme", "formes") gives "0 forme".
  void countedKeepsZeroAndOneSingular_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << QStringLiteral("0 forme");
    QTest::newRow("one") << 1 << QStringLiteral("1 forme");
    QTest::newRow("two") << 2 << QStringLiteral("2 formes");
  }
  // QFETCH reads the current row's columns, and Qt runs this slot once for each row added in the
  // matching _data slot.
  void countedKeepsZeroAndOneSingular() {
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(Counted(count, QStringLiteral("forme"), QStringLiteral("formes")), text);
  }

  void roundLineAgreesWithItsCounts_data() {
    QTest::addColumn<int>("due");
    QTest::addColumn<int>("fresh");
    QTest::addColumn<int>("ahead");
    QTest::addColumn<QString>("line");
    // When all three counts are zero, the expected line is an empty QString, not a sentence.
    QTest::newRow("nothing to ask: no line") << 0 << 0 << 0 << QString();
    QTest::newRow("one new form") << 0 << 1 << 0
                                  << QStringLiteral(
                                         "« Ma révision » maintenant : 1 forme : "
                                         "1 nouvelle.");
    QTest::newRow("one form due") << 1 << 0 << 0
                                  << QStringLiteral(
                                         "« Ma révision » maintenant : 1 forme : "
                                         "1 à revoir.");
    QTest::newRow("one revised ahead") << 0 << 0 << 1
                                       << QStringLiteral(
                                              "« Ma révision » maintenant : 1 forme : "
                                              "1 revue en avance.");
    QTest::newRow("two new forms") << 0 << 2 << 0
                                   << QStringLiteral(
                                          "« Ma révision » maintenant : 2 formes : "
                                          "2 nouvelles.");
    // The total is the sum of the three counts, 1+1+1 = 3, and the parts follow in the order due,
    // new, ahead, separated by commas.
    QTest::newRow("one of each kind")
        << 1 << 1 << 1
        << QStringLiteral(
               "« Ma révision » maintenant : 3 formes : 1 à revoir, 1 nouvelle, "
               "1 revue en avance.");
    // A kind with a zero count is left out. Here fresh is 0, the total is 2+0+2 = 4, and "revues"
    // agrees with 2.
    QTest::newRow("two of two kinds") << 2 << 0 << 2
                                      << QStringLiteral(
                                             "« Ma révision » maintenant : 4 formes : 2 à revoir, "
                                             "2 revues en avance.");
  }
  void roundLineAgreesWithItsCounts() {
    QFETCH(int, due);
    QFETCH(int, fresh);
    QFETCH(int, ahead);
    QFETCH(QString, line);
    // The braced list passes the counts in the order due, fresh, ahead, the same order as the
    // columns.
    QCOMPARE(RevisionRoundLine({due, fresh, ahead}), line);
  }
};

}  // namespace verbatelle

// QTEST_MAIN supplies main, which runs every private slot. The .moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(verbatelle::CountsTest)
#include "counts_test.moc"
