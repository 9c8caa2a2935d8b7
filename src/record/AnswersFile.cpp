// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/AnswersFile.h"

#include "record/StrictJson.h"
#include "shell/WholeFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Counts whole characters, not UTF-16 units, so a character outside the basic plane, which takes
// two units in a QString, uses up one place of a field's limit, not two.
int codePoints(const QString& text) {
    return static_cast<int>(QStringView(text).toUcs4().size());
}

// The count a count field holds, 0 for none; -1 when the text is no count at all.
int countValue(const QString& text) {
    // Empty is a valid state, nothing picked yet, and must stay apart from -1: parse() accepts 0
    // but refuses a negative count.
    if (text.isEmpty())
        return 0;
    // Exactly one character may stand here, so "07", "10" and " 3" all fall through to -1; "4"
    // gives 4 by its distance from '0'.
    if (text.size() == 1 && text.at(0) >= u'1' && text.at(0) <= u'6')
        return text.at(0).unicode() - u'0';
    return -1;
}

// Call this only for a page that has a Count field, because the looked-up pointer is dereferenced
// unchecked. Both callers first make sure that the field at hand has a row above 0. An invalid
// count gives -1, which opens no row.
int countOfPage(const TemplateRecord& record, WindowName page) {
    const RecordField* count = recordField(page, FieldKind::Count);
    return countValue(record.*count->member);
}

AnswersFile::ReadResult failure(QString problem) {
    return AnswersFile::ReadResult{std::nullopt, std::move(problem)};
}

// QJsonDocument writes only arrays and objects, so the text is wrapped in an array of one and the
// brackets are cut off: a"b becomes ["a\"b"], then "a\"b". The compact form matters, since an
// indented one would leave line breaks inside the cut.
QByteArray jsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The problems are told to the user in the windows, in the user's language.
struct Tr {
    // Gives the free functions here a tr() without a QObject; translations are looked up under the
    // context AnswersFile.
    Q_DECLARE_TR_FUNCTIONS(AnswersFile)
};

AnswersFile::ReadResult checked(const WholeFile::ReadResult& file) {
    if (!file.problem.isEmpty())
        return failure(file.problem);
    // One byte past the cap tells a file at the cap from a larger one, without reading it all.
    if (file.bytes.size() > AnswersFile::maxBytes)
        return failure(Tr::tr("it is larger than %1 KiB, which no answers file is")
                           .arg(AnswersFile::maxBytes / 1024));
    return AnswersFile::parse(file.bytes);
}

} // namespace

namespace AnswersFile {

ReadResult read(const QString& path) {
    return checked(WholeFile::read(path, maxBytes));
}

ReadResult readStandardInput() {
    // 0 is the file descriptor of standard input.
    return checked(WholeFile::readFrom(0, maxBytes));
}

ReadResult parse(const QByteArray& bytes) {
    const StrictJson::Result json = StrictJson::parse(bytes);
    if (!json.problem.isEmpty())
        return failure(
            Tr::tr("it is not valid JSON (%1 at byte %2)").arg(json.problem).arg(json.offset));
    if (!json.object)
        return failure(Tr::tr("it does not hold a JSON object"));
    // A repeated key is a fault of the file whatever its version, and the parser would keep
    // only one of the two values.
    QSet<QString> seen;
    QJsonObject object;
    for (const StrictJson::Member& member : json.members) {
        if (seen.contains(member.key))
            return failure(Tr::tr("the key %1 appears more than once").arg(quoted(member.key)));
        seen.insert(member.key);
        object.insert(member.key, member.value);
    }

    // The version comes next: a file of another version may have other keys.
    const QJsonValue version = object.value(QLatin1String("formatVersion"));
    if (version.isUndefined())
        return failure(Tr::tr("it has no \"formatVersion\", so it is no answers file"));
    // A version in quotes, "1", stops here, as it is a text and not a number.
    if (!version.isDouble())
        return failure(Tr::tr("its \"formatVersion\" is not a number"));
    // Compared as a double, so 1.5 is refused rather than cut down to 1, while 1.0 passes.
    if (version.toDouble() != formatVersion)
        return failure(Tr::tr("it is in format version %1, but this program reads "
                              "version %2 only")
                           .arg(version.toDouble())
                           .arg(formatVersion));

    // This loop refuses extra keys and the next one missing keys; together they leave exactly one
    // key per field.
    for (const QString& key : object.keys()) {
        if (key != QLatin1String("formatVersion") && !recordField(key))
            return failure(Tr::tr("the key %1 is not a field of the pages").arg(quoted(key)));
    }

    // Filled locally and returned only at the end, so a failure halfway hands out no partial
    // record.
    TemplateRecord record;
    for (const RecordField& field : recordFields()) {
        const QString name = QLatin1String(field.name);
        const QJsonValue value = object.value(name);
        // Undefined means the key is absent; a JSON null is present and fails the text check below
        // instead.
        if (value.isUndefined())
            return failure(Tr::tr("the key %1 is missing").arg(quoted(name)));
        if (!value.isString())
            return failure(Tr::tr("the value of %1 is not a text in quotes").arg(quoted(name)));
        const QString text = value.toString();
        if (field.kind == FieldKind::Count) {
            if (countValue(text) < 0)
                return failure(Tr::tr("the value of %1 is %2, but a count is \"1\" to "
                                      "\"6\", or \"\" when none is picked")
                                   .arg(quoted(name), quoted(text)));
        } else if (const int length = codePoints(text); length > field.limit) {
            return failure(Tr::tr("the value of %1 is %2 characters long, but its box "
                                  "takes at most %3")
                               .arg(quoted(name))
                               .arg(length)
                               .arg(field.limit));
        }
        record.*field.member = text;
    }
    // A page empties the rows beyond its count, so a file that fills one was not written here
    // and cannot be shown as it is.
    for (const RecordField& field : recordFields()) {
        // Needs a second pass, since a row's count is certain to be stored only once every field
        // has been read. Row 0 marks a field outside the counted rows. With a count of "3", text
        // in row 4 is refused; with an empty count, text in row 1 already is. Even a single space
        // counts as text here.
        if (field.row == 0 || (record.*field.member).isEmpty())
            continue;
        const int count = countOfPage(record, field.page);
        if (field.row > count) {
            const RecordField* countField = recordField(field.page, FieldKind::Count);
            return failure(
                Tr::tr("%1 is filled in, but %2 opens %3")
                    .arg(quoted(QLatin1String(field.name)), quoted(QLatin1String(countField->name)),
                         count == 0 ? Tr::tr("no rows") : Tr::tr("rows 1 to %1 only").arg(count)));
        }
    }
    return ReadResult{record, QString()};
}

QByteArray toJson(const TemplateRecord& record) {
    // Each field brings its own leading comma, so none trails after the last one.
    QByteArray bytes = "{\n    \"formatVersion\": " + QByteArray::number(formatVersion);
    for (const RecordField& field : recordFields()) {
        // The name goes in unescaped, so a field name must hold no quote or backslash; only the
        // value is escaped.
        bytes += ",\n    \"" + QByteArray(field.name) + "\": " + jsonString(record.*field.member);
    }
    bytes += "\n}\n";
    return bytes;
}

QString write(const QString& path, const TemplateRecord& record) {
    return WholeFile::write(path, toJson(record));
}

// The order of recordFields() decides which gap is reported first. The result points at an element
// of that table, so the caller must not delete it.
const RecordField* firstMissingField(const TemplateRecord& record) {
    for (const RecordField& field : recordFields()) {
        const QString& text = record.*field.member;
        if (field.kind == FieldKind::Name && isBlank(text))
            return &field;
        // Covers both an empty count (0) and an invalid one (-1), as a record need not have come
        // through parse().
        if (field.kind == FieldKind::Count && countValue(text) <= 0)
            return &field;
        // With a count of "2", rows 1 and 2 must hold text and row 3 is ignored.
        if (field.row > 0 && field.row <= countOfPage(record, field.page) && isBlank(text))
            return &field;
    }
    return nullptr;
}

} // namespace AnswersFile
