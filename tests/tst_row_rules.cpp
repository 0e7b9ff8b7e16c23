#include "game/row_rules.h"

#include <QtTest>

using namespace quintolo;

Q_DECLARE_METATYPE(TWurf)

class RowRulesTest : public QObject {
    Q_OBJECT
private slots:
    void examplePoints_data();
    void examplePoints();
};

void RowRulesTest::examplePoints_data() {}
void RowRulesTest::examplePoints() {}

QTEST_APPLESS_MAIN(RowRulesTest)
#include "tst_row_rules.moc"
