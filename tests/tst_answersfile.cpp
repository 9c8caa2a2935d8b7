// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/AnswersFile.h"
#include "support/ReferenceModel.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

using Pair = std::pair<QByteArray, QByteArray>; // key and value as written in the file

// A complete, good file: every field holds a value of its own, both counts open all rows.
std::vector<Pair> goodPairs() {
    // The version is the one value without quotes, because the format wants a number there; the
    // row "format version as text" shows that "\"1\"" is refused.
    std::vector<Pair> pairs{{"formatVersion", "1"}};
    for (const RecordField& field : recordFields()) {
        // A field's own name serves as its value, so two fields swapped by the parser would show.
        // The names fit their boxes: "OutputDataFlow6" is 15 characters with a limit of 20. A
        // count has to be "1" to "6", so it cannot follow this pattern.
        QByteArray value = field.kind == FieldKind::Count ? "6" : QByteArray(field.name);
        // The quotes become part of the value here, since join() pastes values as they are. A
        // caller that replaces a value must therefore bring its own quotes, or leave them out to
        // write a number, null or array.
        pairs.push_back({field.name, '"' + value + '"'});
    }
    return pairs;
}

// Builds the text by plain concatenation, without escaping or checking, so a test can write
// repeated keys, raw control bytes or broken JSON. The key gets its quotes here, the value does
// not. A size above 1 means a pair already follows the opening brace, so a comma is due. Some rows
// edit this layout by searching for "\n}", which occurs only at the end.
QByteArray join(const std::vector<Pair>& pairs) {
    QByteArray text = "{";
    for (const auto& [key, value] : pairs)
        text += (text.size() > 1 ? ",\n \"" : "\n \"") + key + "\": " + value;
    return text + "\n}\n";
}

// The good file with one value replaced by raw JSON text. The key must be spelled as in
// goodPairs(): a key that matches nothing leaves the file good, and no error tells of it.
QByteArray with(const QByteArray& key, const QByteArray& value) {
    std::vector<Pair> pairs = goodPairs();
    for (auto& pair : pairs) {
        if (pair.first == key)
            pair.second = value;
    }
    return join(pairs);
}

// The good file with one pair taken out. As in with(), an unknown key changes nothing.
QByteArray without(const QByteArray& key) {
    std::vector<Pair> pairs = goodPairs();
    std::erase_if(pairs, [&](const Pair& p) { return p.first == key; });
    return join(pairs);
}

QByteArray plus(const QByteArray& key, const QByteArray& value) {
    std::vector<Pair> pairs = goodPairs();
    pairs.push_back({key, value});
    return join(pairs);
}

// Only the first `count` rows of the input page filled, the others empty.
QByteArray inputRows(int count, int filledRow = 0) {
    std::vector<Pair> pairs = goodPairs();
    for (auto& [key, value] : pairs) {
        // "formatVersion" is in the pairs but is no record field, so the lookup can come back null
        // and has to be tested before the page is read.
        const RecordField* field = recordField(QLatin1String(key));
        if (!field || field->page != WindowName::frmQA2)
            continue;
        // No count picked is written as an empty text, because "0" is itself refused as a count.
        // filledRow leaves one row beyond the count filled: inputRows(2, 5) keeps rows 1, 2 and 5
        // and empties 3, 4 and 6. Its default of 0 matches no row, as rows start at 1.
        if (field->kind == FieldKind::Count)
            value = count == 0 ? "\"\"" : '"' + QByteArray::number(count) + '"';
        else if (field->row > count && field->row != filledRow)
            value = "\"\"";
    }
    return join(pairs);
}

// Counts repeats of the unit, not characters: "e" with a combining accent repeated 10 times is 20
// characters. An emoji repeated 40 times is 40 characters, 80 UTF-16 units and 160 bytes of UTF-8
// between the quotes.
QByteArray quotedRepeat(const QString& unit, int times) {
    return '"' + unit.repeated(times).toUtf8() + '"';
}

// The file padded with blanks to exactly `size` bytes.
QByteArray paddedTo(QByteArray text, qint64 size) {
    // The blanks go in right after the opening brace, where JSON allows white space, so the file
    // stays as good as it was and only its size changes. The text must not already be longer than
    // the wanted size.
    text.insert(1, QByteArray(size - text.size(), ' '));
    return text;
}

} // namespace

// Tests the answers file format from text to record and back, first in memory with parse() and
// toJson(), then on disk with read() and write(). Qt Test runs a slot once for each row its
// "_data" partner adds. A refused file gives no record and a message; the tests look for a part of
// that message, so its wording matters to them.
class tst_AnswersFile : public QObject {
    Q_OBJECT

private slots:
    // The field table against the record's members, written out once by hand in the reference
    // model: every member once, under its own name, and each name's page, kind and row.
    void fieldTable() {
        const auto& reference = ReferenceModel::recordFields();
        // Equal sizes, together with a hit for each reference name below, leave no room for an
        // extra entry in the table.
        QCOMPARE(recordFields().size(), reference.size());
        for (const auto& [name, member] : reference) {
            const RecordField* field = recordField(QLatin1String(name));
            QVERIFY2(field, name);
            // Compares pointers to members. The fields share one type, so a table entry that
            // pointed at its neighbour's member would still compile; this check is what catches
            // it.
            QVERIFY2(field->member == member, name);
            const QString n = QLatin1String(name);
            // The expected page, kind and row are worked out from the name alone: "InputDataFlow3"
            // gives frmQA2, DataFlow and 3. Names that do not match are either a count, told by
            // its ending, or one of the names on frmQA1.
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^(Input|Output)(Entity|DataFlow)([1-6])$"))
                    .match(n);
            if (m.hasMatch()) {
                QCOMPARE(field->page,
                         m.captured(1) == u"Input" ? WindowName::frmQA2 : WindowName::frmQA3);
                QCOMPARE(field->kind,
                         m.captured(2) == u"Entity" ? FieldKind::Entity : FieldKind::DataFlow);
                QCOMPARE(field->row, m.captured(3).toInt());
                QCOMPARE(field->limit, 20);
            } else if (n.endsWith(u"Count")) {
                QCOMPARE(field->kind, FieldKind::Count);
                QCOMPARE(field->page,
                         n.startsWith(u"Input") ? WindowName::frmQA2 : WindowName::frmQA3);
            } else {
                QCOMPARE(field->kind, FieldKind::Name);
                QCOMPARE(field->page, WindowName::frmQA1);
                QCOMPARE(field->limit, n == u"SystemName" ? 40 : 25);
            }
        }
    }

    void parse_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray bom = "\xef\xbb\xbf";
        QTest::addColumn<QString>("problem"); // a part of the message; empty for a good file
        // This character lies beyond U+FFFF, so a QString holds it as two units. It tells a limit
        // counted in characters from one counted in QString units.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        // clang-format off
        QTest::newRow("good") << join(goodPairs()) << QString();
        QTest::newRow("good: compact") << join(goodPairs()).replace("\n", "") << QString();
        QTest::newRow("good: 40 characters") << with("SystemName", quotedRepeat(u"x"_qs, 40)) << QString();
        QTest::newRow("good: 40 emoji (80 UTF-16 units)") << with("SystemName", quotedRepeat(emoji, 40)) << QString();
        QTest::newRow("good: 20 CJK characters") << with("InputEntity1", quotedRepeat(u"漢"_qs, 20)) << QString();
        QTest::newRow("good: 25 right-to-left characters") << with("MaintName", quotedRepeat(u"ש"_qs, 25)) << QString();
        // Ten pairs of letter and accent make exactly 20 characters, the limit of the box. Counted
        // as the 10 signs a reader sees, the text would seem to be only half full.
        QTest::newRow("good: combining marks count each") << with("OutputDataFlow6", quotedRepeat(u"e\u0301"_qs, 10)) << QString();
        QTest::newRow("good: escaped text") << with("InterfaceName", "\"A\\\"B\\\\C\\u00e9\\n\"") << QString();
        QTest::newRow("good: escaped key") << join(goodPairs()).replace("\"SystemName\"", "\"\\u0053ystemName\"") << QString();
        QTest::newRow("good: no count picked") << inputRows(0) << QString();
        QTest::newRow("good: count 1") << inputRows(1) << QString();
        QTest::newRow("good: empty box in an open row") << with("InputEntity2", "\"\"") << QString();
        // The largest size still accepted; files() tries one byte more on disk and expects a
        // refusal.
        QTest::newRow("good: at the size cap") << paddedTo(join(goodPairs()), AnswersFile::maxBytes) << QString();
        QTest::newRow("empty file") << QByteArray() << u"not valid JSON"_qs;
        QTest::newRow("not JSON") << QByteArray("SystemName = Plant\n") << u"not valid JSON"_qs;
        // Dropping four bytes removes the closing quote of the last value, the line break, the
        // brace and the final line break, so the text ends inside a string.
        QTest::newRow("cut short") << join(goodPairs()).chopped(4) << u"not valid JSON"_qs;
        QTest::newRow("bad UTF-8") << with("SystemName", "\"\xff\xfe\"") << u"not valid JSON"_qs;
        QTest::newRow("an array") << QByteArray("[1, 2]") << u"does not hold a JSON object"_qs;
        QTest::newRow("no format version") << without("formatVersion") << u"no \"formatVersion\""_qs;
        QTest::newRow("format version 2") << with("formatVersion", "2") << u"format version 2"_qs;
        QTest::newRow("format version 1.5") << with("formatVersion", "1.5") << u"format version 1.5"_qs;
        QTest::newRow("format version as text") << with("formatVersion", "\"1\"") << u"\"formatVersion\" is not a number"_qs;
        QTest::newRow("missing key") << without("OutputDataFlow3") << u"\"OutputDataFlow3\" is missing"_qs;
        QTest::newRow("duplicated key") << plus("InputEntity4", "\"InputEntity4\"") << u"\"InputEntity4\" appears more than once"_qs;
        // Once decoded, this is InputEntity4 again. A check for repeats on the raw bytes would
        // miss it.
        QTest::newRow("duplicated key, escaped") << plus("Input\\u0045ntity4", "\"x\"") << u"\"InputEntity4\" appears more than once"_qs;
        QTest::newRow("duplicated version") << plus("formatVersion", "1") << u"\"formatVersion\" appears more than once"_qs;
        QTest::newRow("unknown key") << plus("Colour", "\"red\"") << u"\"Colour\" is not a field"_qs;
        QTest::newRow("key in another case") << join(goodPairs()).replace("\"MaintName\"", "\"maintName\"") << u"\"maintName\" is not a field"_qs;
        QTest::newRow("number value") << with("InputCount", "3") << u"\"InputCount\" is not a text"_qs;
        QTest::newRow("null value") << with("SystemName", "null") << u"\"SystemName\" is not a text"_qs;
        QTest::newRow("41 characters") << with("SystemName", quotedRepeat(u"x"_qs, 41)) << u"\"SystemName\" is 41 characters long, but its box takes at most 40"_qs;
        QTest::newRow("26 characters") << with("InterfaceName", quotedRepeat(u"x"_qs, 26)) << u"\"InterfaceName\" is 26 characters long, but its box takes at most 25"_qs;
        // 21 emoji are 42 UTF-16 units, but the message has to say 21, the number of characters.
        QTest::newRow("21 emoji") << with("OutputEntity6", quotedRepeat(emoji, 21)) << u"\"OutputEntity6\" is 21 characters long, but its box takes at most 20"_qs;
        QTest::newRow("21 CJK characters") << with("InputDataFlow1", quotedRepeat(u"漢"_qs, 21)) << u"\"InputDataFlow1\" is 21 characters"_qs;
        QTest::newRow("count 7") << with("InputCount", "\"7\"") << u"\"InputCount\" is \"7\", but a count is \"1\" to \"6\""_qs;
        QTest::newRow("count 0") << with("OutputCount", "\"0\"") << u"\"OutputCount\" is \"0\""_qs;
        QTest::newRow("count with a blank") << with("InputCount", "\" 3\"") << u"\"InputCount\" is \" 3\""_qs;
        QTest::newRow("count 03") << with("InputCount", "\"03\"") << u"\"InputCount\" is \"03\""_qs;
        QTest::newRow("count in words") << with("InputCount", "\"three\"") << u"\"InputCount\" is \"three\""_qs;
        QTest::newRow("row beyond the count") << inputRows(2, 5) << u"\"InputEntity5\" is filled in, but \"InputCount\" opens rows 1 to 2 only"_qs;
        QTest::newRow("row with no count") << inputRows(0, 1) << u"\"InputEntity1\" is filled in, but \"InputCount\" opens no rows"_qs;
        QTest::newRow("good: a byte order mark first") << bom + join(goodPairs()) << QString();
        QTest::newRow("good: control characters escaped") << with("SystemName", "\"\\u001b]0;OWNED\\u0007\"") << QString();
        QTest::newRow("a byte order mark, then a repeated key") << bom + plus("SystemName", "\"Evil\"") << u"\"SystemName\" appears more than once"_qs;
        // One mark at the start is accepted and takes up bytes 0 to 2, so the second is the first
        // character out of place, at byte 3. The position in the message counts the skipped mark.
        QTest::newRow("two byte order marks") << bom + bom + join(goodPairs()) << u"not valid JSON (a character stands where JSON allows none at byte 3)"_qs;
        QTest::newRow("a byte order mark inside") << join(goodPairs()).insert(1, bom) << u"not valid JSON"_qs;
        QTest::newRow("a UTF-16 byte order mark") << "\xff\xfe" + join(goodPairs()) << u"not valid JSON"_qs;
        // The literal is split after \x01 because a hexadecimal escape takes in all the hex digits
        // that follow, and "B" is one.
        QTest::newRow("raw control character") << with("SystemName", "\"A\x01" "B\"") << u"a control character (U+0001) stands unescaped in a text"_qs;
        QTest::newRow("raw escape") << with("MaintName", "\"\x1b]0;OWNED\x07\"") << u"a control character (U+001B) stands unescaped"_qs;
        QTest::newRow("raw tab") << with("MaintName", "\"A\tB\"") << u"(U+0009)"_qs;
        QTest::newRow("raw line break") << with("MaintName", "\"A\nB\"") << u"(U+000A)"_qs;
        // The length is given because the literal holds a NUL, at which the constructor would
        // otherwise stop. The five bytes are quote, A, NUL, B, quote.
        QTest::newRow("raw NUL") << with("MaintName", QByteArray("\"A\0B\"", 5)) << u"(U+0000)"_qs;
        QTest::newRow("raw control character in a key") << plus("Col\x1bour", "\"red\"") << u"(U+001B)"_qs;
        QTest::newRow("half a character, high") << with("SystemName", "\"\\ud800\"") << u"a \\u escape holds only half of a character"_qs;
        QTest::newRow("half a character, low") << with("SystemName", "\"\\udc00x\"") << u"only half of a character"_qs;
        QTest::newRow("half a character, then a letter") << with("SystemName", "\"\\ud83d\\u0041\"") << u"only half of a character"_qs;
        QTest::newRow("a short \\u escape") << with("SystemName", "\"\\u12\"") << u"four hexadecimal digits"_qs;
        QTest::newRow("an unknown escape") << with("SystemName", "\"\\x41\"") << u"a backslash starts no escape that JSON knows"_qs;
        QTest::newRow("overlong UTF-8") << with("SystemName", "\"\xc0\xaf\"") << u"the bytes are not valid UTF-8"_qs;
        // These three bytes would decode to U+D800, half of a surrogate pair, which UTF-8 does not
        // allow.
        QTest::newRow("a surrogate in UTF-8") << with("SystemName", "\"\xed\xa0\x80\"") << u"the bytes are not valid UTF-8"_qs;
        QTest::newRow("repeated format version, another value") << plus("formatVersion", "2") << u"\"formatVersion\" appears more than once"_qs;
        QTest::newRow("format version too large") << with("formatVersion", "1e999") << u"a number is too large"_qs;
        QTest::newRow("format version 1.") << with("formatVersion", "1.") << u"a number is not written as JSON writes numbers"_qs;
        QTest::newRow("more after the object") << join(goodPairs()) + "{}" << u"more follows after the end of the value"_qs;
        // Only the closing brace stands right after a line break, so this puts a single comma
        // after the last pair.
        QTest::newRow("a comma before the brace") << join(goodPairs()).replace("\n}", ",\n}") << u"a key in quotes should stand here"_qs;
        QTest::newRow("nested too deep") << with("SystemName", QByteArray(100, '[') + QByteArray(100, ']')) << u"values are nested more than 64 deep"_qs;
        // Passes the depth limit and is well-formed, so it is refused only because the field needs
        // a text. Together with the row above it separates the two checks.
        QTest::newRow("nested, not too deep") << with("SystemName", "[[[{\"a\": [1, true, null]}]]]") << u"\"SystemName\" is not a text"_qs;
        // clang-format on
    }

    void parse() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const AnswersFile::ReadResult result = AnswersFile::parse(bytes);
        // A refused file must give no record at all, not a half-filled one. The round trip below
        // needs a record, so the row ends here.
        if (!problem.isEmpty()) {
            QVERIFY(!result.record);
            QVERIFY2(result.problem.contains(problem), qPrintable(result.problem));
            return;
        }
        QVERIFY2(result.record, qPrintable(result.problem));
        // Every value as written, read back through a JSON parser of its own.
        const QJsonObject object = QJsonDocument::fromJson(bytes).object();
        // Unary * binds tighter than .*, so the record is taken out of the result first and the
        // field's member is then picked from it.
        for (const RecordField& field : recordFields())
            QCOMPARE(*result.record.*field.member,
                     object.value(QLatin1String(field.name)).toString());
        // Written and read again, the record comes back exactly, and so do the bytes.
        const QByteArray written = AnswersFile::toJson(*result.record);
        const AnswersFile::ReadResult again = AnswersFile::parse(written);
        QVERIFY2(again.record, qPrintable(again.problem));
        QVERIFY(*again.record == *result.record);
        // Compares the two written texts, not the text with the input: a compact file or one with
        // an escaped key comes back in the usual layout, so its bytes may differ from those read.
        QCOMPARE(AnswersFile::toJson(*again.record), written);
    }

    // A value comes back exactly as written, whatever characters it holds; Qt's own parser
    // would drop a U+FEFF at the start of a text.
    void valuesKeptExactly_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("U+FEFF alone") << QByteArray("\"\xef\xbb\xbf\"") << u"\ufeff"_qs;
        QTest::newRow("U+FEFF first") << QByteArray("\"\xef\xbb\xbfPlant\"") << u"\ufeffPlant"_qs;
        QTest::newRow("U+FEFF escaped") << QByteArray("\"\\ufeff\"") << u"\ufeff"_qs;
        // U+FFFF is set aside as a noncharacter, yet its three bytes are well-formed UTF-8, so the
        // value has to be kept, not refused or replaced.
        QTest::newRow("U+FFFF") << QByteArray("\"\xef\xbf\xbf\"") << u"\uffff"_qs;
        QTest::newRow("an escaped pair") << QByteArray("\"\\ud83d\\ude00\"") << QString::fromUcs4(U"\U0001F600");
        // The length of 7 is needed because the text ends in U+0000, at which fromUtf16() would
        // otherwise stop, leaving 6 characters to compare.
        QTest::newRow("escaped controls") << QByteArray("\"\\u001b]0;X\\u0007\\u0000\"") << QString::fromUtf16(u"\x1b]0;X\x07\0", 7);
        QTest::newRow("a slash escaped") << QByteArray("\"a\\/b\"") << u"a/b"_qs;
        // clang-format on
    }

    void valuesKeptExactly() {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        const AnswersFile::ReadResult result = AnswersFile::parse(with("SystemName", value));
        QVERIFY2(result.record, qPrintable(result.problem));
        // The expected text comes from the row itself, not from Qt's JSON parser as in parse(),
        // since that parser would lose the leading U+FEFF.
        QCOMPARE(result.record->SystemName, text);
        // And it is written out so that it reads back the same.
        const AnswersFile::ReadResult again =
            AnswersFile::parse(AnswersFile::toJson(*result.record));
        QVERIFY2(again.record, qPrintable(again.problem));
        QCOMPARE(again.record->SystemName, text);
    }

    void files_data() {
        // The kind tells files() what to put at the path before reading; an empty problem means
        // the read must succeed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        // clang-format off
        QTest::newRow("good") << "good" << QString();
        QTest::newRow("a folder") << "folder" << "it is a folder, not a file";
        QTest::newRow("no such file") << "missing" << "there is no such file";
        QTest::newRow("past the size cap") << "huge" << "larger than 64 KiB";
        QTest::newRow("a huge file") << "huger" << "larger than 64 KiB";
        QTest::newRow("unreadable") << "unreadable" << "you are not allowed to read it";
        QTest::newRow("a pipe") << "pipe" << "it is a pipe (FIFO), not a file";
        QTest::newRow("a loop of links") << "loop" << "its name leads into a loop of symbolic links";
        // clang-format on
    }

    void files() {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        // The blank and the letters outside ASCII also put the encoding of file names to the test.
        // The folder and link branches repeat this name, so the spellings must stay the same.
        const QString path = dir.filePath(u"Plänt 漢字.tessaline"_qs);
        // Each kind puts something different at the path, and "missing" matches no branch, so
        // nothing is created. The link's target is its own name, which makes a loop of one link.
        if (kind == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(u"Plänt 漢字.tessaline"_qs));
        else if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"loop")
            QVERIFY(QFile::link(u"Plänt 漢字.tessaline"_qs, path));
        else if (kind != u"missing") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == u"huge")
                file.write(paddedTo(join(goodPairs()), AnswersFile::maxBytes + 1));
            else if (kind == u"huger")
                QVERIFY(file.resize(1LL << 30)); // sparse: nothing is written to the disk
            else
                file.write(join(goodPairs()));
            // Closing flushes what was written, so the read below sees the whole file and its
            // final size.
            file.close();
            if (kind == u"unreadable") {
                // File permissions do not hold back the superuser, so the refusal this row expects
                // would not come.
                if (geteuid() == 0)
                    QSKIP("The superuser reads any file");
                // Leaves the owner write permission only. The file still exists and has good
                // contents, so lack of permission is the only reason for the read to fail.
                QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
            }
        }
        AnswersFile::ReadResult result;
        {
            // Opening a pipe for reading normally waits until someone opens it for writing, and
            // here nobody does, so a plain open would hang the test. The inner block ends the
            // watchdog's life right after the read, while the result, declared outside, stays for
            // the checks.
            const Watchdog dog("reading an answers file", 10s);
            result = AnswersFile::read(path);
        }
        if (problem.isEmpty()) {
            QVERIFY2(result.record, qPrintable(result.problem));
            QCOMPARE(result.record->SystemName, u"SystemName"_qs);
        } else {
            QVERIFY(!result.record);
            QVERIFY2(result.problem.contains(problem), qPrintable(result.problem));
        }
    }

    // A written file reads back as the same record, and its bytes are exactly the format's.
    void writeAndRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.tessaline"_qs);
        TemplateRecord record;
        // The prefix is 8 characters: emoji, blank, two letters, blank, quote, backslash and tab.
        // Cutting the field's name to limit - 8 keeps the whole within the box: with a limit of
        // 20, "InputDataFlow1" is cut to 12 characters and the value is exactly 20 long. The
        // counts are "6" so that all rows are open and may be filled.
        for (const RecordField& field : recordFields())
            record.*field.member = field.kind == FieldKind::Count
                                       ? u"6"_qs
                                       : QString::fromUcs4(U"\U0001F600 ש漢 \"\\\t") +
                                             QLatin1String(field.name).left(field.limit - 8);
        // write() reports success as an empty text and failure as a message.
        QCOMPARE(AnswersFile::write(path, record), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), AnswersFile::toJson(record));
        const AnswersFile::ReadResult result = AnswersFile::read(path);
        QVERIFY2(result.record, qPrintable(result.problem));
        QVERIFY(*result.record == record);
        // The file is readable JSON with the version first and one key per field.
        const QJsonObject object = QJsonDocument::fromJson(AnswersFile::toJson(record)).object();
        // The version plus 29 fields: three names, two counts, and an entity and a data flow for
        // each of six rows on two pages.
        QCOMPARE(object.size(), 30);
        QCOMPARE(object.value(u"formatVersion"_qs).toInt(), 1);
    }

    // A write that cannot be finished leaves what was there as it was, and no other file.
    void failedWrite_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("in a folder that does not exist") << "gone/out.tessaline";
    }

    void failedWrite() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_qs));
        // Gives the folder something to lose: in the first row the folder itself is the target of
        // the write, and the last check shows that its contents are still there.
        QFile keep(dir.filePath(u"folder/keep"_qs));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        const QString problem = AnswersFile::write(dir.filePath(name), TemplateRecord{});
        QVERIFY(!problem.isEmpty());
        // Hidden entries are listed too, so a temporary file left behind by the failed write would
        // be found. The list also shows that the folder "gone" was not created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"folder"_qs});
        QCOMPARE(QDir(dir.filePath(u"folder"_qs)).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"keep"_qs});
    }

    // A file already there is replaced whole.
    void replacesWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.tessaline"_qs);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Far longer than the new text, so a write that did not cut the file short would leave a
        // tail of "x" behind it.
        old.write(QByteArray(100000, 'x'));
        old.close();
        TemplateRecord record;
        record.SystemName = u"New"_qs;
        QCOMPARE(AnswersFile::write(path, record), QString());
        // Opens the path afresh, so it reads what stands under that name now, even if the write
        // put a new file in place of the old one.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), AnswersFile::toJson(record));
    }

    void firstMissingField_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("missing");
        // clang-format off
        QTest::newRow("complete") << join(goodPairs()) << QString();
        // Rows 2 to 6 of the input page are empty here, yet nothing is missing: boxes in rows the
        // count does not open are not asked for.
        QTest::newRow("complete, one row") << inputRows(1) << QString();
        QTest::newRow("no system name") << with("SystemName", "\"\"") << "SystemName";
        // With no count picked the input rows are empty as well, but it is the count that has to
        // be named.
        QTest::newRow("no count") << inputRows(0) << "InputCount";
        QTest::newRow("empty open row") << with("OutputDataFlow6", "\"\"") << "OutputDataFlow6";
        // clang-format on
    }

    void firstMissingField() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, missing);
        const AnswersFile::ReadResult result = AnswersFile::parse(bytes);
        // An incomplete file still has to parse. An empty box is no fault of the format, so
        // firstMissingField() is asked separately, on the finished record.
        QVERIFY2(result.record, qPrintable(result.problem));
        const RecordField* field = AnswersFile::firstMissingField(*result.record);
        // A null pointer means that nothing is missing; it becomes an empty text to match the
        // empty column of the complete rows.
        QCOMPARE(field ? QString::fromLatin1(field->name) : QString(), missing);
    }
};

// Starts the tests with a core application only, so they need no display. The include below brings
// in the code moc generates for the class, which is needed because a Q_OBJECT class is defined in
// this source file, not in a header.
QTEST_GUILESS_MAIN(tst_AnswersFile)
#include "tst_answersfile.moc"
