/*
 * Checks TIniFile: case-insensitive lookups in text parsed by fromText, a load and save round trip
 * through a real file, integer values with a fallback, and that copies keep their own changes.
 * Another test reads the shipped language file directly and fails on any key given twice within
 * one section.
 */
#include "shared/tools/IniFile.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lookUp_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("exact") << "Deutsch"
                               << "txtYes"
                               << "Ja";
        // Section and key names match in any letter case.
        QTest::newRow("any case") << "DEUTSCH"
                                  << "TXTYES"
                                  << "Ja";
        // Blanks around the key, the '=' and the value are trimmed, as are the blanks around the
        // [Deutsch] header.
        QTest::newRow("blanks around =") << "Deutsch"
                                         << "155"
                                         << "OK";
        // Everything after the first '=' is the value as written. Commas, quotes and semicolons
        // aren't special, and the query string keeps its own '='.
        QTest::newRow("comma, quotes, semicolon") << "Deutsch"
                                                  << "list"
                                                  << "a, \"b\"; 'c' = d";
        QTest::newRow("first = splits") << "Deutsch"
                                        << "url"
                                        << "x.php?a=1&b=2";
        // dup and DUP are one key, and the first line read wins.
        QTest::newRow("first entry wins") << "Deutsch"
                                          << "dup"
                                          << "first";
        // An empty value and a missing key both read as an empty string.
        QTest::newRow("empty value") << "Deutsch"
                                     << "empty"
                                     << "";
        // A line starting with ';' is a comment, so no key ';comment' exists.
        QTest::newRow("comment skipped") << "Deutsch"
                                         << ";comment"
                                         << "";
        QTest::newRow("other section") << "English"
                                       << "txtYes"
                                       << "Yes";
        // A second [ENGLISH] header adds to the earlier English section.
        QTest::newRow("merged section") << "English"
                                        << "late"
                                        << "yes";
        QTest::newRow("missing key") << "Deutsch"
                                     << "nope"
                                     << "";
        QTest::newRow("missing section") << "Français"
                                         << "txtYes"
                                         << "";
    }
    void lookUp()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const TIniFile ini = TIniFile::fromText(QStringLiteral("; comment\r\n"
                                                               "  [Deutsch]  \r\n"
                                                               "txtYes=Ja\r\n"
                                                               "  155   =   OK  \r\n"
                                                               "list=a, \"b\"; 'c' = d\r\n"
                                                               "url=x.php?a=1&b=2\r\n"
                                                               "dup=first\r\n"
                                                               "DUP=second\r\n"
                                                               "empty=\r\n"
                                                               "\r\n"
                                                               "[English]\n"
                                                               "txtYes=Yes\n"
                                                               "[deutsch]\n"
                                                               "extra=1\n"
                                                               "[ENGLISH]\n"
                                                               "late=yes\n"));
        QCOMPARE(ini.value(section, key), value);
        // sections() names each section once, in the case and order of its first header, even
        // though [deutsch] and [ENGLISH] appear again.
        QCOMPARE(ini.sections(), (QStringList {QStringLiteral("Deutsch"), QStringLiteral("English")}));
    }

    void roundTripWithBom()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file starts with a UTF-8 byte-order mark and holds a non-ASCII key and value.
        f.write("\xEF\xBB\xBF[Deutsch]\r\nk\xC3\xBC=Gr\xC3\xBC\xC3\x9F"
                "e, \"x\";y\r\n");
        f.close();
        TIniFile ini = TIniFile::load(path);
        QCOMPARE(ini.sections(), QStringList {QStringLiteral("Deutsch")});
        // Looking up KÜ finds kü, so letter case is ignored beyond ASCII too.
        QCOMPARE(ini.value(QStringLiteral("deutsch"), QStringLiteral("KÜ")), QStringLiteral("Grüße, \"x\";y"));

        // setValue appends an unknown section after the others. It changes an existing key found
        // in another case while keeping the stored names Deutsch and kü.
        ini.setValue(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber"), QStringLiteral("5"));
        ini.setValue(QStringLiteral("DEUTSCH"), QStringLiteral("kü"), QStringLiteral("neu"));
        QVERIFY(ini.save(path).isEmpty());
        QFile back(path);
        QVERIFY(back.open(QIODevice::ReadOnly));
        // The saved bytes use LF line ends, a blank line between sections and no byte-order mark.
        QCOMPARE(back.readAll(), QByteArray("[Deutsch]\nk\xC3\xBC=neu\n\n[LastUsed]\nShownNumber=5\n"));
    }

    // intValue returns the given default, 5 here, unless the whole text is an integer. Letters,
    // empty text and digits followed by letters all fall back.
    void intValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "12" << 12;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("letters") << "abc" << 5;
        QTest::newRow("empty") << "" << 5;
        QTest::newRow("trailing letters") << "12abc" << 5;
    }
    void intValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        const TIniFile ini = TIniFile::fromText(QStringLiteral("[LastUsed]\nShownNumber=") + text);
        QCOMPARE(ini.intValue(QStringLiteral("lastused"), QStringLiteral("shownnumber"), 5), value);
    }

    // Texts are looked up by key, case-insensitively: a key given twice hides one of its texts.
    void shippedLanguageFileHasEachKeyOnce()
    {
        QFile file(QStringLiteral(KALUMO_TEST_RESOURCES "/lang.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QSet<QString> keys;
        QStringList twice;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // A header starts a new key set, since a key may recur in another section.
            if (line.startsWith(QLatin1Char('[')))
                keys.clear();
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (line.startsWith(QLatin1Char(';')) || eq < 0)
                continue;
            // Keys are compared trimmed and lower-cased, matching the case-insensitive lookup.
            const QString key = line.left(eq).trimmed().toLower();
            if (keys.contains(key))
                twice << key;
            keys.insert(key);
        }
        // Comparing with an empty list makes a failure print the duplicated keys.
        QCOMPARE(twice, QStringList());
    }

    // Copies share their data until one changes: a change to the original, a copy or an assigned
    // copy shows in that one alone.
    void changeStaysWithItsCopy_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // Three objects times four kinds of change give 12 rows.
        for (const char *changed : {"original", "copy", "assigned"}) {
            QTest::addRow("%s: value replaced", changed) << changed << "Deutsch"
                                                         << "txtYes";
            // The names in another case address the existing English entry.
            QTest::addRow("%s: value replaced, other case", changed) << changed << "ENGLISH"
                                                                     << "TXTYES";
            QTest::addRow("%s: key added", changed) << changed << "Deutsch"
                                                    << "txtNo";
            QTest::addRow("%s: section added", changed) << changed << "LastUsed"
                                                        << "ShownNumber";
        }
    }
    void changeStaysWithItsCopy()
    {
        QFETCH(QString, changed);
        QFETCH(QString, section);
        QFETCH(QString, key);
        const QString text = QStringLiteral("[Deutsch]\ntxtYes=Ja\n\n[English]\ntxtYes=Yes\n");
        TIniFile original = TIniFile::fromText(text);
        TIniFile copy(original);
        // assigned holds other content first, so the assignment must replace it entirely, its
        // [Alt] section included.
        TIniFile assigned = TIniFile::fromText(QStringLiteral("[Alt]\nk=v\n"));
        assigned = original;
        // These are recorded before the change, because the untouched objects must still report
        // the same afterwards.
        const bool hadKey = original.hasKey(section, key);
        const bool hadSection = original.hasSection(section);

        TIniFile *const all[] = {&original, &copy, &assigned};
        TIniFile &target = changed == QLatin1String("original") ? original
                           : changed == QLatin1String("copy")   ? copy
                                                                : assigned;
        target.setValue(section, key, QStringLiteral("neu"));
        QCOMPARE(target.value(section, key), QStringLiteral("neu"));
        for (const TIniFile *other : all) {
            if (other == &target)
                continue;
            // Each untouched object still writes out the source text exactly, which also requires
            // toText to reproduce this input.
            QCOMPARE(other->toText(), text);
            QCOMPARE(other->hasKey(section, key), hadKey);
            QCOMPARE(other->hasSection(section), hadSection);
        }
    }

    // A missing file loads as an empty TIniFile without sections.
    void missingFileIsEmpty() { QVERIFY(TIniFile::load(QStringLiteral("/nonexistent/x.ini")).sections().isEmpty()); }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
