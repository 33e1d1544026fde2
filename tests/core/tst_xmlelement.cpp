/*
 * Checks the XML layer. TXmlElement trees written by XmlDocument::toBytes must match an exact byte
 * layout, and XmlDocument::fromBytes must read documents back while dropping whitespace that only
 * serves as indentation. The reader is expected to throw TXmlError in five cases: malformed input,
 * nesting deeper than 256 levels, a start tag with more than kMaxAttributes attributes, too many
 * live elements unless a sink takes the finished ones, and any document type declaration. The last
 * test also runs TemplateFile and FormMailerFile over such a declaration and expects empty results
 * or a throw, not expanded entities.
 */
#include "files/FormMailerFile.h"
#include "files/TemplateFile.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/XmlElement.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

class TestXmlElement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesExactBytes()
    {
        TXmlElement root(QStringLiteral("xml"));
        TXmlElement &info = root.addChild(QStringLiteral("FileInfo"));
        info.addChild(QStringLiteral("Prog"), QStringLiteral("Kalumo"));
        // Holds each case the writer must escape. & < and > become entities and the quotes stay.
        // CR is written as &#xD; so a reader keeps it. The control character 0x01 is dropped,
        // because XML 1.0 cannot hold it.
        root.addChild(QStringLiteral("text"), QStringLiteral("a & b <c> \"d\"\r\ne\x01"));
        // A childless element without text is expected in the self-closing form.
        root.addChild(QStringLiteral("empty"));
        // Two spaces of indentation per level and no newline after the closing root tag; the
        // comparison is byte for byte.
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<xml>\n"
                                    "  <FileInfo>\n"
                                    "    <Prog>Kalumo</Prog>\n"
                                    "  </FileInfo>\n"
                                    "  <text>a &amp; b &lt;c&gt; \"d\"&#xD;\ne</text>\n"
                                    "  <empty/>\n"
                                    "</xml>";
        QCOMPARE(XmlDocument::toBytes(root), expected);
    }

    void roundTripDropsLayoutWhitespace()
    {
        // The spaces inside a are its content and must stay. The &#xD; in c must come back as a
        // real CR ahead of the literal newline.
        const QByteArray doc = "<?xml version=\"1.0\"?>\n<r>\n  <a> x </a>\n  <b>\n    <c>1&#xD;\n2</c>\n  </b>\n</r>";
        const TXmlElement root = XmlDocument::fromBytes(doc);
        QCOMPARE(root.name(), QStringLiteral("r"));
        QCOMPARE(root.childCount(), 2);
        QCOMPARE(root.childText(QStringLiteral("a")), QStringLiteral(" x "));
        // b holds only indentation, so its own text reads as empty.
        QCOMPARE(root.find(QStringLiteral("b"))->text(), QString());
        QCOMPARE(root.find(QStringLiteral("b"))->childText(QStringLiteral("c")), QStringLiteral("1\r\n2"));
        // childText throws TXmlMissing for an absent child instead of returning an empty string,
        // and a mismatched end tag throws TXmlError.
        QVERIFY_THROWS_EXCEPTION(TXmlMissing, root.childText(QStringLiteral("zzz")));
        QVERIFY_THROWS_EXCEPTION(TXmlError, XmlDocument::fromBytes("<r><a></r>"));
    }

    void nestingIsLimited()
    {
        const auto nested = [](int depth) {
            // Builds depth nested a elements; depth 2 gives <a><a></a></a>.
            return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
        };
        // 256 levels, the root included, are accepted, and the root has its one child.
        QCOMPARE(XmlDocument::fromBytes(nested(256)).childCount(), 1);
        QVERIFY_THROWS_EXCEPTION(TXmlError, XmlDocument::fromBytes(nested(257)));
        // A document far deeper than the limit must be refused the same way.
        QVERIFY_THROWS_EXCEPTION(TXmlError, XmlDocument::fromBytes(nested(200000)));
    }

    // Attributes are counted in start tags only, also across the pieces the reader is fed.
    void attributeLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        const auto attributes = [](int n) {
            QByteArray out;
            for (int i = 0; i < n; ++i)
                out += " a" + QByteArray::number(i) + "='x'";
            return out;
        };
        const QByteArray many = attributes(XmlDocument::kMaxAttributes + 1);
        QTest::newRow("at the limit") << "<r" + attributes(XmlDocument::kMaxAttributes) + "/>" << false;
        QTest::newRow("one more") << "<r" + many + "/>" << true;
        QTest::newRow("one more, on a child") << "<r><c" + many + "></c></r>" << true;
        // Text that only looks like a start tag inside a comment, CDATA or a processing
        // instruction must not be counted.
        QTest::newRow("in a comment") << "<r><!-- <c" + many + "> --></r>" << false;
        QTest::newRow("in CDATA") << "<r><![CDATA[<c" + many + ">]]></r>" << false;
        QTest::newRow("in a processing instruction") << "<r><?p <c" + many + "> ?></r>" << false;
        // A quoted value full of = and > must not be taken as more attributes or as the end of the
        // tag.
        QTest::newRow("in a quoted value") << "<r a='" + QByteArray("=>").repeated(200) + "'/>" << false;
        QTest::newRow("as text") << "<r>" + QByteArray("a=b ").repeated(200) + "</r>" << false;
        QTest::newRow("across pieces") << "<r><!--" + QByteArray(70000, 'x') + "--><c" + many + "/></r>" << true;
    }
    void attributeLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        try {
            XmlDocument::fromBytes(bytes);
            QVERIFY(!refused);
        } catch (const TXmlError &e) {
            QVERIFY2(refused, qPrintable(e.message()));
            QVERIFY2(e.message().startsWith(QStringLiteral("Zeile 1: Ein Element hat mehr als 100 Attribute")),
                     qPrintable(e.message()));
        }
    }

    // A sink that takes each finished entry keeps a long list from counting against the cap.
    void liveElementsAreCapped()
    {
        // 300000 entries of two elements each, all kept, exceed the cap, so plain fromBytes must
        // throw.
        const QByteArray list = "<r>" + QByteArray("<e><v>1</v></e>").repeated(300000) + "</r>";
        QVERIFY_THROWS_EXCEPTION(TXmlError, XmlDocument::fromBytes(list));
        qint64 taken = 0;
        const TXmlElement root =
            XmlDocument::fromBytes(list, [&taken](const std::vector<TXmlElement *> &ancestors, TXmlElement &element) {
                if (ancestors.size() != 1)
                    return false;
                taken += element.childText(QStringLiteral("v")).toInt();
                return true;
            });
        // Each of the 300000 entries added its v of 1. The root ends empty because every entry was
        // taken.
        QCOMPARE(taken, 300000);
        QCOMPARE(root.childCount(), 0);
    }

    void dropsWhatXmlCannotHold()
    {
        QString text = QStringLiteral("a");
        text += QChar(0xDC00); // lone low surrogate
        text += QChar(0xD83D); // high surrogate followed by a letter
        text += QStringLiteral("b\x0B\x1F");
        text += QChar(0xFFFF);
        text += QStringLiteral("\U0001F600\t\n\r");
        // The lone surrogates, 0x0B, 0x1F and U+FFFF are dropped. The surrogate pair, tab and LF
        // pass, and CR is written as a character reference.
        QCOMPARE(XmlDocument::escapeText(text), QStringLiteral("ab\U0001F600\t\n&#xD;"));
        TXmlElement root(QStringLiteral("r"), text);
        // Read back, the reference becomes a real CR again, so only the dropped characters are
        // lost.
        QCOMPARE(XmlDocument::fromBytes(XmlDocument::toBytes(root)).text(), QStringLiteral("ab\U0001F600\t\n\r"));
    }

    // A document type declaration is refused as soon as it is read, before its entities grow.
    void templateAndFormMailerFilesWithDoctypeAreRefused()
    {
        // l0 is 100 bytes and each of l1 to l9 refers ten times to the one before. &l9; would
        // therefore grow to 100 times 10^9 bytes, and the reader must stop at the declaration.
        QByteArray laughs = "<!ENTITY l0 \"" + QByteArray(100, 'h') + "\">";
        for (int i = 1; i < 10; ++i)
            laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" +
                      QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE xml [" + laughs +
                                 "]>\n<xml><feld><beschriftung>&l9;</beschriftung></feld>"
                                 "<formmailers><formmail>&l9;</formmail></formmailers></xml>";
        QTemporaryDir dir;
        const QString path = dir.filePath(TemplateFile::fieldFileName());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        try {
            // Reading with the template size cap must fail with exactly the doctype message, not a
            // size or depth error.
            XmlDocument::readFile(path, SafeFile::kMaxTemplateSize);
            QFAIL("read");
        } catch (const TXmlError &e) {
            QCOMPARE(e.message(), XmlDocument::doctypeMessage());
        }
        // The higher-level readers give empty results or throw instead of expanding the entities.
        QVERIFY(TemplateFile::names(path, TemplateFile::fieldShownChild()).isEmpty());
        QVERIFY_THROWS_EXCEPTION(TXmlError, TemplateFile::entry(path, 0));
        QVERIFY(FormMailerFile::read(path).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestXmlElement)
#include "tst_xmlelement.moc"
