// How deep a catalogue file may nest: the tree is built recursively, so a
// file nested thousands of levels deep must be refused, not followed.
#include "catalogue/CatalogueModel.h"
#include "content/XmlDocuments.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A chain of `depth` nested elements; the innermost one is captioned "最深".
QByteArray nestedChain(int depth)
{
    QByteArray xml;
    xml.reserve(depth * 16 + 32);
    for (int i = 1; i < depth; ++i)
        xml += "<n text=\"x\">";
    xml += "<n text=\"最深\"/>";
    for (int i = 1; i < depth; ++i)
        xml += "</n>";
    return xml;
}

QByteArray catalogue(const QByteArray &books)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>" + books + "</root>";
}

const QByteArray kGoodBook = "<b text=\"一年级上册\"><u text=\"第一单元\"><l text=\"天地人\"/></u></b>";

// The depth of the deepest item below the root, walked through the model.
int modelDepth(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    int deepest = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        deepest = std::max(deepest, 1 + modelDepth(model, model.index(row, 0, parent)));
    return deepest;
}

} // namespace

class TestCatalogueDepth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void depthLimit_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("depth"); // 0: refused
        QTest::addColumn<QString>("deepest");

        const int limit = CatalogueModel::MaxDepth;
        QTest::addRow("three levels, as shipped") << catalogue(kGoodBook) << 3 << u"天地人"_s;
        QTest::addRow("at the limit") << catalogue(nestedChain(limit)) << limit << u"最深"_s;
        QTest::addRow("one level too deep") << catalogue(nestedChain(limit + 1)) << 0 << QString();
        QTest::addRow("a hundred thousand levels") << catalogue(nestedChain(100000)) << 0 << QString();
        // What was built of the good first book must not stay behind.
        QTest::addRow("too deep in the second book")
            << catalogue(kGoodBook + nestedChain(5000)) << 0 << QString();
    }
    void depthLimit()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, depth);
        QFETCH(QString, deepest);
        QString error;
        const XmlDocumentPtr document = parseXmlBytes(xml, &error);
        QVERIFY2(document, qPrintable(error));

        CatalogueModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A tree from before is replaced either way.
        const XmlDocumentPtr before = parseXmlBytes("<root><b text=\"旧\"><u text=\"旧\"/></b></root>");
        QVERIFY(model.XML2Tree(*before));
        QCOMPARE(model.rowCount(), 1);

        QCOMPARE(model.XML2Tree(*document), depth > 0);
        QCOMPARE(modelDepth(model), depth);
        if (depth > 0) {
            QModelIndex node = model.index(0, 0);
            while (model.rowCount(node) > 0)
                node = model.index(0, 0, node);
            QCOMPARE(node.data().toString(), deepest);
            QCOMPARE(node.data(CatalogueModel::LevelRole).toInt(), depth - 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogueDepth)
#include "test_cataloguedepth.moc"
