// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/EntityPage.h"

namespace {

// Builds the two tables from which the input and output entity pages are laid out and driven.
// differencesOf() holds what sets the pages apart, pageDesign() turns one such entry into a form
// design through the small element builders, and entityPage() adds the names, windows and record
// writes that EntityPage looks up at run time. Box names tie these together: "txt" followed by a
// record field's name, which rowBox() strips to find the field and recordWrites() puts back to
// find the box. entityPageTable() builds both tables on its first call and hands out references to
// them.
ElementDesign helpButton(int left) {
    ElementDesign e =
        buttonElement(QStringLiteral("cmdHelp"), QT_TRANSLATE_NOOP("EntityPage", "Help"), left, 360,
                      615, 615, std::nullopt, 38, memberHandler(&EntityPage::showHelp));
    e.cursor = Qt::WhatsThisCursor;
    return e;
}

// The items are bound to the page's logic: EntityPage::countPicked() reads the chosen text as a
// number and ignores anything outside 1 to rowCount, and showAnswers() finds a stored count by
// exact text. A longer or shorter list therefore has to change together with rowCount and the
// six-entry arrays here. `question` is the name of the label that belongs to the list.
ElementDesign countList(QString name, int width, QString question) {
    return ElementDesign{
        .name = std::move(name),
        .kind = ElementKind::ComboBox,
        .left = 5160,
        .top = 1800,
        .width = width,
        .height = 315,
        .tabIndex = 0,
        .items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
        .buddy = std::move(question),
        .onClick = memberHandler(&EntityPage::countPicked),
    };
}

// The line is level, at 2520 twips: below the count list, which ends at 1800 + 315 = 2115, and
// above the first row, which starts at 3000 or 3120.
ElementDesign separator(int right) {
    return ElementDesign{
        .name = QStringLiteral("Line1"),
        .kind = ElementKind::Line,
        .x1 = 0,
        .y1 = 2520,
        .x2 = right,
        .y2 = 2520,
        .foreColor = SystemColor::WindowText,
    };
}

// The labels that name the six rows, top to bottom.
const std::array<QString, 6> rowLabelNames = {
    QStringLiteral("Label2(0)"), QStringLiteral("Label4"),    QStringLiteral("Label2(1)"),
    QStringLiteral("Label2(2)"), QStringLiteral("Label2(3)"), QStringLiteral("Label2(4)"),
};

// The captions under the boxes of rows 1 to 6 form one label array, numbered out of row order.
constexpr std::array<int, 6> entityCaptionIndex = {0, 4, 1, 11, 6, 8};
// Together with entityCaptionIndex this uses each index from 0 to 11 exactly once, which keeps the
// caption names distinct; EntityPage looks captions up by name. Row 4, for example, has Label3(11)
// under its entity box and Label3(10) under its data-flow box.
constexpr std::array<int, 6> flowCaptionIndex = {3, 5, 2, 10, 7, 9};

// Both the caption elements and the table's lists of caption names get their names here, so a
// lookup by a listed name finds the element.
QString captionLabelName(int index) {
    return QStringLiteral("Label3(%1)").arg(index);
}

// Keeps row order: entry i belongs to row i + 1. From entityCaptionIndex, row 2 gets Label3(4).
std::array<QString, 6> captionLabelNames(const std::array<int, 6>& indexes) {
    std::array<QString, 6> names;
    for (size_t i = 0; i < indexes.size(); ++i)
        names[i] = captionLabelName(indexes[i]);
    return names;
}

// A box starts disabled and grey, which is how a closed row looks. The grey carries meaning:
// EntityPage::forward() takes a grey row 1 as the sign that no count has been picked yet.
ElementDesign rowBox(QString name, int left, int top, int tabIndex, QString rowLabel) {
    // A box is named after the field it fills, and accepts as much as that field holds.
    const RecordField* field = recordField(QStringView(name).mid(3));
    // Dropping the three letters "txt" turns txtInputEntity1 into InputEntity1. The lookup has to
    // come before `name` is moved from below. The field is then dereferenced for its limit, so
    // each stem plus row number must name a record field; the assertion checks that in debug
    // builds only.
    Q_ASSERT(field);
    return ElementDesign{
        .name = std::move(name),
        .kind = ElementKind::TextBox,
        .left = left,
        .top = top,
        .width = 2775,
        .height = 375,
        .font = arial(9, true),
        .backColor = SystemColor::GrayText,
        .foreColor = SystemColor::WindowText,
        .tabIndex = tabIndex,
        .maxLength = field->limit,
        .enabled = false,
        .buddy = std::move(rowLabel),
    };
}

// "Entitity" is how the pages have always spelt it.
constexpr const char* rowCaptions[] = {
    QT_TRANSLATE_NOOP("EntityPage", "Entitity Number 1:"),
    QT_TRANSLATE_NOOP("EntityPage", "Entitity Number 2:"),
    QT_TRANSLATE_NOOP("EntityPage", "Entitity Number 3:"),
    QT_TRANSLATE_NOOP("EntityPage", "Entitity Number 4:"),
    QT_TRANSLATE_NOOP("EntityPage", "Entitity Number 5:"),
    QT_TRANSLATE_NOOP("EntityPage", "Entitity Number 6:"),
};

// The six rows: a label naming the row, an entity box and a data-flow box, each box with its
// caption under it. Rows stand 840 twips apart from the first row's top.
void appendRows(FormDesign& d, int firstTop, const QString& entityStem, const QString& flowStem) {
    // With the input page's first top of 3120, row 6 stands at 3120 + 840 * 5 = 7320.
    auto rowTop = [firstTop](int row) {
        return firstTop + 840 * (row - 1);
    };
    for (int row = 1; row <= 6; ++row)
        d.elements.push_back(labelElement(rowLabelNames[row - 1],
                                          QString::fromLatin1(rowCaptions[row - 1]), 840,
                                          rowTop(row), 1575, 375, arial(9.75)));
    // Entity boxes take the odd tab indexes 1 to 11 and data-flow boxes the even ones 2 to 12, so
    // the numbering goes across each row before the next, although the boxes are appended column
    // by column. The count list holds index 0.
    for (int row = 1; row <= 6; ++row)
        d.elements.push_back(rowBox(entityStem + QString::number(row), 2760, rowTop(row),
                                    2 * row - 1, rowLabelNames[row - 1]));
    for (int row = 1; row <= 6; ++row)
        d.elements.push_back(rowBox(flowStem + QString::number(row), 6120, rowTop(row), 2 * row,
                                    rowLabelNames[row - 1]));
    // A caption starts 480 below its row's top, 105 under the 375-high box, and ends at 735, which
    // leaves 105 before the next row.
    for (int row = 1; row <= 6; ++row)
        d.elements.push_back(labelElement(captionLabelName(entityCaptionIndex[row - 1]),
                                          QT_TRANSLATE_NOOP("EntityPage", "(Name)"), 2760,
                                          rowTop(row) + 480, 1815, 255, std::nullopt));
    for (int row = 1; row <= 6; ++row)
        d.elements.push_back(
            labelElement(captionLabelName(flowCaptionIndex[row - 1]),
                         QT_TRANSLATE_NOOP("EntityPage", "(Data Flow Information)"), 6120,
                         rowTop(row) + 480, 1815, 255, std::nullopt));
}

// A rectangle of the design, in twips.
struct Box {
    // The order matters, since the page entries fill boxes by position: {840, 1800, 3975, 495} is
    // 840 from the left, 1800 from the top, 3975 wide and 495 high.
    int left, top, width, height;
};

// Everything in which the input and the output entities pages differ; entityPage() builds the
// rest, which they share.
struct PageDifferences {
    // Besides identifying the form, this selects which record fields belong to the page in
    // recordWrites().
    WindowName window;
    const char* caption;
    int clientWidth, clientHeight;
    // The heading at the top and the line under it that says what to enter.
    const char* titleName;
    const char* title;
    Box titleBox;
    const char* introName;
    const char* intro;
    // The rule about the six entities, and the question the count list answers.
    const char* ruleName;
    Box ruleBox;
    const char* question;
    Box questionBox;
    int helpLeft;
    // The list's element name, used for the design, for EntityPage::combo() and as the source of
    // the count field.
    const char* combo;
    int comboWidth;
    int separatorRight;
    int firstRowTop;
    // Both stems must be "txt" followed by a record field's name without its row number, since
    // rowBox() and recordWrites() rely on that pattern.
    const char* entityStem;
    const char* flowStem;
    Box backBox;
    FontSpec backFont;
    // Tab indexes 0 to 12 are taken by the count list and the boxes, so both buttons need higher
    // ones. On both pages the forward button's index is one below this.
    int backTabIndex;
    // The forward button: Next to the output page, Submit to the diagram.
    const char* forwardName;
    const char* forwardCaption;
    const char* forwardToolTip;
    Box forwardBox;
    FontSpec forwardFont;
    int forwardTabIndex;
    WindowName backWindow;
    WindowName helpWindow;
    WindowName nextWindow;
    // Set for the output page, whose next window is the diagram: EntityPage::forward() then
    // unloads a diagram that is still loaded before showing it, so that it is built from the
    // answers just saved.
    bool rebuildNextWindow;
};

// The entries are static, so the returned reference stays valid after the call.
const PageDifferences& differencesOf(WindowName window) {
    // The return below picks entries by position, so the input page must stay first and the output
    // page second.
    static const PageDifferences pages[] = {
        {
            .window = WindowName::frmQA2,
            .caption = QT_TRANSLATE_NOOP("EntityPage", "System Input Entities"),
            .clientWidth = 10020,
            .clientHeight = 9450,
            .titleName = "Label1",
            .title = QT_TRANSLATE_NOOP("EntityPage", "   System Input Entities"),
            .titleBox = {2640, 240, 4575, 495},
            .introName = "Label5",
            .intro = QT_TRANSLATE_NOOP("EntityPage", "Please enter the names of system input "
                                                     "entities and name of data flow information."),
            .ruleName = "Label6",
            .ruleBox = {840, 1320, 8055, 615},
            .question =
                QT_TRANSLATE_NOOP("EntityPage", "Please Select the Number of Input Entities:"),
            .questionBox = {840, 1800, 3975, 495},
            .helpLeft = 9000,
            .combo = "Combo1",
            .comboWidth = 1095,
            .separatorRight = 10080,
            .firstRowTop = 3120,
            .entityStem = "txtInputEntity",
            .flowStem = "txtInputDataFlow",
            .backBox = {3360, 8640, 1572, 612},
            .backFont = arial(9.75, true),
            .backTabIndex = 23,
            .forwardName = "cmdNext",
            .forwardCaption = QT_TRANSLATE_NOOP("EntityPage", "Next"),
            .forwardToolTip = QT_TRANSLATE_NOOP("EntityPage", "Next Form"),
            .forwardBox = {5400, 8640, 1452, 612},
            .forwardFont = arial(9.75, true),
            .forwardTabIndex = 22,
            .backWindow = WindowName::frmQA1,
            .helpWindow = WindowName::frmHelp2,
            .nextWindow = WindowName::frmQA3,
            .rebuildNextWindow = false,
        },
        {
            .window = WindowName::frmQA3,
            .caption = QT_TRANSLATE_NOOP("EntityPage", "System Output Entities"),
            .clientWidth = 10335,
            .clientHeight = 9810,
            .titleName = "Label11",
            .title = QT_TRANSLATE_NOOP("EntityPage", "  System Output Entities"),
            .titleBox = {2400, 240, 4455, 495},
            .introName = "Label8",
            .intro = QT_TRANSLATE_NOOP("EntityPage", "Please enter the names of system output "
                                                     "entities and name of data flow information."),
            .ruleName = "Label7",
            .ruleBox = {840, 1320, 8175, 375},
            .question =
                QT_TRANSLATE_NOOP("EntityPage", "Please Select the Number of output Entities:"),
            .questionBox = {840, 1800, 4215, 495},
            .helpLeft = 9360,
            .combo = "Combo2",
            .comboWidth = 975,
            .separatorRight = 10320,
            .firstRowTop = 3000,
            .entityStem = "txtOutputEntity",
            .flowStem = "txtOutputDataFlow",
            .backBox = {2040, 8520, 1572, 495},
            .backFont = msSansSerif(8.25, true),
            .backTabIndex = 14,
            .forwardName = "cmdSubmit",
            .forwardCaption = QT_TRANSLATE_NOOP("EntityPage", "Submit for Context Diagram"),
            .forwardToolTip = QT_TRANSLATE_NOOP("EntityPage", "Display Result"),
            .forwardBox = {4320, 8520, 4092, 492},
            .forwardFont = msSansSerif(9.75, true),
            .forwardTabIndex = 13,
            .backWindow = WindowName::frmQA2,
            .helpWindow = WindowName::frmHelp3,
            .nextWindow = WindowName::frmDiagram,
            .rebuildNextWindow = true,
        },
    };
    Q_ASSERT(window == WindowName::frmQA2 || window == WindowName::frmQA3);
    // In a release build, where the assertion is gone, any window other than frmQA3 gets the input
    // page's entry.
    return window == WindowName::frmQA3 ? pages[1] : pages[0];
}

ElementDesign label(const char* name, const char* caption, const Box& box) {
    return labelElement(QString::fromLatin1(name), QString::fromUtf8(caption), box.left, box.top,
                        box.width, box.height, arial(9.75));
}

// `run` is the page method the button calls; memberHandler() wraps it for the design.
ElementDesign button(const char* name, const char* caption, const Box& box, FontSpec font,
                     int tabIndex, void (EntityPage::*run)(), const char* toolTip, bool isDefault) {
    return buttonElement(QString::fromLatin1(name), QString::fromUtf8(caption), box.left, box.top,
                         box.width, box.height, font, tabIndex, memberHandler(run),
                         QString::fromUtf8(toolTip), isDefault);
}

// Captions go into the design in their source language, because QT_TRANSLATE_NOOP only marks a
// string for translation and returns it unchanged. The design's textContext has to stay equal to
// the "EntityPage" given in those marks.
FormDesign pageDesign(const PageDifferences& p) {
    FormDesign d{
        .window = p.window,
        .textContext = "EntityPage",
        .caption = QString::fromUtf8(p.caption),
        .clientWidth = p.clientWidth,
        .clientHeight = p.clientHeight,
        .backColor = SystemColor::ButtonFace,
        .font = msSansSerif(8.25),
        .placement = Placement::CenterScreen,
    };
    // The title is built directly because label() fixes the font at 9.75 points, while the heading
    // takes 20.25.
    d.elements.push_back(labelElement(QString::fromLatin1(p.titleName), QString::fromUtf8(p.title),
                                      p.titleBox.left, p.titleBox.top, p.titleBox.width,
                                      p.titleBox.height, arial(20.25), SystemColor::WindowText));
    d.elements.push_back(helpButton(p.helpLeft));
    d.elements.push_back(label(p.introName, p.intro, {840, 1080, 7695, 255}));
    d.elements.push_back(
        label(p.ruleName,
              QT_TRANSLATE_NOOP("EntityPage", "You are allowed to input the maximum of six "
                                              "entities. You must fill the selected entities."),
              p.ruleBox));
    // Rows use Label2(0) to Label2(4), so the question takes the next index. The count list below
    // refers to it by this same name, and the two must change together.
    d.elements.push_back(label("Label2(5)", p.question, p.questionBox));
    d.elements.push_back(
        countList(QString::fromLatin1(p.combo), p.comboWidth, QStringLiteral("Label2(5)")));
    d.elements.push_back(separator(p.separatorRight));
    // Adds thirty elements: six row labels, twelve boxes and twelve captions.
    appendRows(d, p.firstRowTop, QString::fromLatin1(p.entityStem),
               QString::fromLatin1(p.flowStem));
    d.elements.push_back(button("cmdBack", QT_TRANSLATE_NOOP("EntityPage", "Back"), p.backBox,
                                p.backFont, p.backTabIndex, &EntityPage::back,
                                QT_TRANSLATE_NOOP("EntityPage", "Previous Form"), false));
    // Of the two buttons made here, this one alone is passed as the default.
    d.elements.push_back(button(p.forwardName, p.forwardCaption, p.forwardBox, p.forwardFont,
                                p.forwardTabIndex, &EntityPage::forward, p.forwardToolTip, true));
    // F1 for the page's help, Ctrl+Q to leave the program.
    d.commands = {
        {.name = QStringLiteral("keyHelp"),
         .key = QKeySequence::HelpContents,
         .fallback = QKeySequence(Qt::Key_F1),
         .run = memberHandler(&EntityPage::showHelp)},
        {.name = QStringLiteral("keyQuit"),
         .key = QKeySequence::Quit,
         .fallback = QKeySequence(Qt::CTRL | Qt::Key_Q),
         .run = memberHandler(&EntityPage::windowSystemClose)},
    };
    return d;
}

// The page's fields in the order they are stored, each from the box named after it or, for
// the count, from the list.
std::vector<RecordWrite> recordWrites(WindowName page, const QString& combo) {
    std::vector<RecordWrite> writes;
    for (const RecordField& field : recordFields()) {
        if (field.page != page)
            continue;
        // The inverse of the lookup in rowBox(): the field InputEntity1 is written from the box
        // txtInputEntity1. The count field has no text box and takes the list's text instead.
        // EntityPage::saveAnswers() finds each element by the name stored here, so renaming a box
        // or a field on one side alone breaks the pairing.
        writes.push_back({field.kind == FieldKind::Count
                              ? combo
                              : QStringLiteral("txt") + QLatin1String(field.name),
                          field.member});
    }
    return writes;
}

// The design and the lookup names come from the same entry and the same arrays, so the names
// EntityPage asks for are those the design's elements carry.
EntityPageTable entityPage(const PageDifferences& p) {
    const QString combo = QString::fromLatin1(p.combo);
    return EntityPageTable{
        .design = pageDesign(p),
        .combo = combo,
        .entityStem = QString::fromLatin1(p.entityStem),
        .flowStem = QString::fromLatin1(p.flowStem),
        .rowLabels = rowLabelNames,
        .entityCaptions = captionLabelNames(entityCaptionIndex),
        .flowCaptions = captionLabelNames(flowCaptionIndex),
        .writes = recordWrites(p.window, combo),
        .backWindow = p.backWindow,
        .helpWindow = p.helpWindow,
        .nextWindow = p.nextWindow,
        .rebuildNextWindow = p.rebuildNextWindow,
    };
}

} // namespace

const EntityPageTable& entityPageTable(WindowName window) {
    // Both tables are built on the first call, whichever page is asked for, and initialised once
    // even if threads race. They are static because EntityPage keeps a reference to its table
    // rather than a copy.
    static const EntityPageTable input = entityPage(differencesOf(WindowName::frmQA2));
    static const EntityPageTable output = entityPage(differencesOf(WindowName::frmQA3));
    // Every window except frmQA3 gets the input table, without an assertion on `window` here.
    return window == WindowName::frmQA3 ? output : input;
}
