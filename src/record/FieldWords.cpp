// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/FieldWords.h"

#include "record/TemplateRecord.h"

#include <QCoreApplication>

namespace {

// Turns a field into translated words by its kind, page and row, then adds its key. Tr lends the
// free functions here a tr() that looks texts up in the context FieldWords.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FieldWords)
};

QString words(const RecordField& field) {
    // For a count, an entity or a data flow, any page other than frmQA2 reads as output.
    const bool input = field.page == WindowName::frmQA2;
    switch (field.kind) {
    case FieldKind::Name:
        if (field.member == &TemplateRecord::SystemName)
            return Tr::tr("the name of the system");
        if (field.member == &TemplateRecord::InterfaceName)
            return Tr::tr("the name of the user interface");
        // Reached by elimination, so a further name in the record would get these words unless it
        // is compared above.
        return Tr::tr("the name of maintenance and self-test");
    case FieldKind::Count:
        return input ? Tr::tr("the number of input entities")
                     : Tr::tr("the number of output entities");
    case FieldKind::Entity:
        return (input ? Tr::tr("input entity %1") : Tr::tr("output entity %1")).arg(field.row);
    case FieldKind::DataFlow:
        return (input ? Tr::tr("the data flow of input entity %1")
                      : Tr::tr("the data flow of output entity %1"))
            .arg(field.row);
    }
    return {};
}

} // namespace

namespace FieldWords {

// One arg() call fills both places, so a "%2" inside the first text is not taken for a marker.
QString named(const RecordField& field) {
    //: A field in the user's words, then its key in an answers file, which stays as it is.
    return Tr::tr("%1 (\"%2\")").arg(words(field), QLatin1String(field.name));
}

} // namespace FieldWords
