// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Design.h"

#include <QCoreApplication>

// Serves the tables that describe the windows: it names a window, builds label and button entries,
// finds an entry by name and translates its texts. The entries keep their texts as designed, and
// text() looks up the translation only when asked. A value outside the enumeration gets an empty
// window name.
QString windowObjectName(WindowName window) {
    switch (window) {
    case WindowName::frmSplash2:
        return QStringLiteral("frmSplash2");
    case WindowName::frmQA1:
        return QStringLiteral("frmQA1");
    case WindowName::frmQA2:
        return QStringLiteral("frmQA2");
    case WindowName::frmQA3:
        return QStringLiteral("frmQA3");
    case WindowName::frmDiagram:
        return QStringLiteral("frmDiagram");
    case WindowName::frmHelp1:
        return QStringLiteral("frmHelp1");
    case WindowName::frmHelp2:
        return QStringLiteral("frmHelp2");
    case WindowName::frmHelp3:
        return QStringLiteral("frmHelp3");
    }
    return {};
}

// The first element of that name wins. The pointer leads into the vector, so adding or removing
// elements can leave it dangling.
const ElementDesign* FormDesign::element(const QString& name) const {
    for (const ElementDesign& e : elements) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

QString FormDesign::text(const QString& designed) const {
    // Blank and empty texts have nothing to translate, and a catalogue lookup would only cost.
    if (designed.trimmed().isEmpty())
        return designed;
    // The lookup needs the same context and the same source text as the table's marks; without a
    // translation the designed text comes back.
    return QCoreApplication::translate(textContext, designed.toUtf8().constData());
}

ElementDesign labelElement(QString name, QString caption, int left, int top, int width, int height,
                           std::optional<FontSpec> font, SystemColor foreColor) {
    // Designated initializers have to follow the order in which ElementDesign declares its fields.
    // An unset font means the window's own.
    return ElementDesign{
        .name = std::move(name),
        .kind = ElementKind::Label,
        .caption = std::move(caption),
        .left = left,
        .top = top,
        .width = width,
        .height = height,
        .font = font,
        .backColor = SystemColor::ButtonFace,
        .foreColor = foreColor,
    };
}

ElementDesign buttonElement(QString name, QString caption, int left, int top, int width, int height,
                            std::optional<FontSpec> font, int tabIndex, Handler onClick,
                            QString toolTip, bool isDefault) {
    // Colours stay unset and singleClick stays false; a button that needs them otherwise has to
    // change the returned element.
    return ElementDesign{
        .name = std::move(name),
        .kind = ElementKind::CommandButton,
        .caption = std::move(caption),
        .left = left,
        .top = top,
        .width = width,
        .height = height,
        .font = font,
        .tabIndex = tabIndex,
        .isDefault = isDefault,
        .toolTip = std::move(toolTip),
        .onClick = std::move(onClick),
    };
}
