// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/SystemPage.h"

#include "pages/PageMessages.h"

#include "record/TemplateRecord.h"
#include "shell/TextBox.h"
#include "shell/WindowLayer.h"

namespace {

// A box is named after the field it fills, and accepts as much as that field holds.
QString boxName(const RecordField& field) {
    // SystemName becomes txtSystemName. The names written out in makeDesign must follow this
    // pattern, since next, saveAnswers and showAnswers find their boxes through it.
    return QStringLiteral("txt") + QLatin1String(field.name);
}

// The name must be one that recordField knows, as the result is dereferenced unchecked.
int limitOf(const char* field) {
    return recordField(QLatin1String(field))->limit;
}

// A question label: two lines of Arial on the page, naming the text box beside it.
ElementDesign questionLabel(QString name, QString caption, int top, int width, int height,
                            int tabIndex, bool transparent) {
    // The flag picks the text colour too: true gives WindowText without an opaque background,
    // false gives ButtonText on an opaque one.
    return ElementDesign{
        .name = std::move(name),
        .kind = ElementKind::Label,
        .caption = std::move(caption),
        .left = 240,
        .top = top,
        .width = width,
        .height = height,
        .font = arial(9.75),
        .backColor = SystemColor::ButtonFace,
        .foreColor = transparent ? SystemColor::WindowText : SystemColor::ButtonText,
        .opaque = !transparent,
        .tabIndex = tabIndex,
    };
}

// The question is the label's name, not its text, and must match it exactly to serve as the box's
// buddy. The left edge at 3720 clears the widest question, which ends at 240 + 3255 = 3495.
ElementDesign nameBox(QString name, int top, int tabIndex, int maxLength, QString question) {
    return ElementDesign{
        .name = std::move(name),
        .kind = ElementKind::TextBox,
        .left = 3720,
        .top = top,
        .width = 3015,
        .height = 372,
        .font = arial(9, true),
        .backColor = SystemColor::WindowBackground,
        .foreColor = SystemColor::WindowText,
        .tabIndex = tabIndex,
        .maxLength = maxLength,
        .buddy = std::move(question),
    };
}

// A note shares the boxes' left edge and sits 480 below the top of its box: 1560 gives 2040. The
// box is 372 high, which leaves a gap of 108.
ElementDesign limitNote(QString name, QString caption, int top, int tabIndex) {
    ElementDesign e =
        labelElement(std::move(name), std::move(caption), 3720, top, 2175, 255, std::nullopt);
    e.tabIndex = tabIndex;
    return e;
}

// Tab indices run from 0 to 11 without repeats and do not follow the order of the elements: the
// three boxes hold 0 to 2, Next 6 and Help 11.
FormDesign makeDesign() {
    // QT_TRANSLATE_NOOP only marks a caption for translation and leaves it unchanged, so
    // textContext has to name the same context for the later lookup to find it.
    FormDesign d{
        .window = WindowName::frmQA1,
        .textContext = "SystemPage",
        .caption = QT_TRANSLATE_NOOP("SystemPage", "Template Information"),
        .clientWidth = 7470,
        .clientHeight = 6015,
        .backColor = SystemColor::ButtonFace,
        .font = msSansSerif(8.25),
        .placement = Placement::CenterScreen,
    };
    d.elements.push_back(ElementDesign{
        .name = QStringLiteral("Label1"),
        .kind = ElementKind::Label,
        .caption = QT_TRANSLATE_NOOP("SystemPage", "Input for\nTessaline"),
        .left = 2160,
        .top = 360,
        .width = 2775,
        .height = 735,
        .font = arial(12, true),
        .backColor = SystemColor::ButtonFace,
        .foreColor = SystemColor::WindowText,
        .tabIndex = 3,
    });
    ElementDesign help =
        buttonElement(QStringLiteral("cmdHelp"), QT_TRANSLATE_NOOP("SystemPage", "Help"), 6480, 240,
                      615, 615, std::nullopt, 11, memberHandler(&SystemPage::showHelp));
    help.cursor = Qt::WhatsThisCursor;
    d.elements.push_back(help);
    d.elements.push_back(questionLabel(
        QStringLiteral("Label2"),
        QT_TRANSLATE_NOOP("SystemPage",
                          "1. Please Enter the name of\nProcess and Control Function:"),
        1560, 3135, 615, 4, true));
    // The box takes its limit from the record, but the note below it carries the number as plain
    // text, so a new limit means a new caption as well.
    d.elements.push_back(nameBox(QStringLiteral("txtSystemName"), 1560, 0, limitOf("SystemName"),
                                 QStringLiteral("Label2")));
    d.elements.push_back(limitNote(
        QStringLiteral("Label5"), QT_TRANSLATE_NOOP("SystemPage", "(Max 40 characters)"), 2040, 7));
    d.elements.push_back(questionLabel(
        QStringLiteral("Label4"),
        QT_TRANSLATE_NOOP("SystemPage", "2. Please Enter the name of\nUser Interface Processing:"),
        2640, 3015, 735, 5, true));
    d.elements.push_back(nameBox(QStringLiteral("txtInterfaceName"), 2640, 1,
                                 limitOf("InterfaceName"), QStringLiteral("Label4")));
    d.elements.push_back(limitNote(
        QStringLiteral("Label7"), QT_TRANSLATE_NOOP("SystemPage", "(Max 25 characters)"), 3120, 9));
    d.elements.push_back(questionLabel(
        QStringLiteral("Label3"),
        QT_TRANSLATE_NOOP("SystemPage", "3. Please Enter the name of\nmaintenance and Self-test:"),
        3720, 3255, 735, 10, false));
    d.elements.push_back(nameBox(QStringLiteral("txtMaintName"), 3720, 2, limitOf("MaintName"),
                                 QStringLiteral("Label3")));
    d.elements.push_back(limitNote(
        QStringLiteral("Label6"), QT_TRANSLATE_NOOP("SystemPage", "(Max 25 characters)"), 4200, 8));
    d.elements.push_back(buttonElement(QStringLiteral("cmdNext"),
                                       QT_TRANSLATE_NOOP("SystemPage", "Next"), 5280, 5040, 1452,
                                       612, arial(9.75, true), 6, memberHandler(&SystemPage::next),
                                       QT_TRANSLATE_NOOP("SystemPage", "Next Form"), true));
    // F1 for the page's help, Ctrl+Q to leave the program.
    d.commands = {
        {.name = QStringLiteral("keyHelp"),
         .key = QKeySequence::HelpContents,
         .fallback = QKeySequence(Qt::Key_F1),
         .run = memberHandler(&SystemPage::showHelp)},
        {.name = QStringLiteral("keyQuit"),
         .key = QKeySequence::Quit,
         .fallback = QKeySequence(Qt::CTRL | Qt::Key_Q),
         .run = memberHandler(&SystemPage::windowSystemClose)},
    };
    return d;
}

} // namespace

const FormDesign& SystemPage::designTable() {
    // Built at the first call and kept until the program ends, so the reference handed to Form
    // stays valid for every SystemPage.
    static const FormDesign design = makeDesign();
    return design;
}

SystemPage::SystemPage(WindowLayer& forms)
    : Form(forms, designTable()) {}

void SystemPage::next() {
    // Every check runs before anything is stored, so a refused Next leaves the record whole.
    // The page's fields come in the order Next checks them.
    for (const RecordField& field : recordFields()) {
        // Fields of other pages have no box here to look up.
        if (field.page != WindowName::frmQA1)
            continue;
        TextBox* box = element<TextBox>(boxName(field));
        // With two boxes blank, the user gets one message and the focus goes to the one that comes
        // first in recordFields.
        if (isBlank(box->text())) {
            forms().tellUser(PageMessages::fillTheBoxes());
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Stored before the windows change, so the shared record is already filled when frmQA2 is
    // shown.
    saveAnswers(TemplateRecord::current());
    forms().hide(WindowName::frmQA1);
    forms().show(WindowName::frmQA2);
}

// Checks nothing itself: a blank box overwrites the earlier answer, which is why next tests the
// boxes first.
void SystemPage::saveAnswers(TemplateRecord& record) const {
    for (const RecordField& field : recordFields()) {
        if (field.page == WindowName::frmQA1)
            record.*field.member = element<TextBox>(boxName(field))->text();
    }
}

// Uses the same table, page filter and box names as saveAnswers, so a field added for frmQA1 needs
// its own box in makeDesign.
void SystemPage::showAnswers(const TemplateRecord& record) {
    for (const RecordField& field : recordFields()) {
        if (field.page == WindowName::frmQA1)
            element<TextBox>(boxName(field))->setText(record.*field.member);
    }
}

// Serves both the Help button and the help key. Unlike next, it does not hide the page first.
void SystemPage::showHelp() {
    forms().show(WindowName::frmHelp1);
}
