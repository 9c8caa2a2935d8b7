// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/EntityPage.h"

namespace {

ElementDesign helpButton(int left) {
    ElementDesign e =
        buttonElement(QStringLiteral("cmdHelp"), QT_TRANSLATE_NOOP("EntityPage", "Help"), left, 360,
                      615, 615, std::nullopt, 38, memberHandler(&EntityPage::showHelp));
    e.cursor = Qt::WhatsThisCursor;
    return e;
}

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
constexpr std::array<int, 6> flowCaptionIndex = {3, 5, 2, 10, 7, 9};

QString captionLabelName(int index) {
    return QStringLiteral("Label3(%1)").arg(index);
}

std::array<QString, 6> captionLabelNames(const std::array<int, 6>& indexes) {
    std::array<QString, 6> names;
    for (size_t i = 0; i < indexes.size(); ++i)
        names[i] = captionLabelName(indexes[i]);
    return names;
}

ElementDesign rowBox(QString name, int left, int top, int tabIndex, QString rowLabel) {
    // A box is named after the field it fills, and accepts as much as that field holds.
    const RecordField* field = recordField(QStringView(name).mid(3));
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
    auto rowTop = [firstTop](int row) {
        return firstTop + 840 * (row - 1);
    };
    for (int row = 1; row <= 6; ++row)
        d.elements.push_back(labelElement(rowLabelNames[row - 1],
                                          QString::fromLatin1(rowCaptions[row - 1]), 840,
                                          rowTop(row), 1575, 375, arial(9.75)));
    for (int row = 1; row <= 6; ++row)
        d.elements.push_back(rowBox(entityStem + QString::number(row), 2760, rowTop(row),
                                    2 * row - 1, rowLabelNames[row - 1]));
    for (int row = 1; row <= 6; ++row)
        d.elements.push_back(rowBox(flowStem + QString::number(row), 6120, rowTop(row), 2 * row,
                                    rowLabelNames[row - 1]));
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

// The desktop's keys on an entity page: F1 for its help, Ctrl+Q to leave the program.
std::vector<CommandDesign> pageCommands() {
    return {
        {.name = QStringLiteral("keyHelp"),
         .key = QKeySequence::HelpContents,
         .fallback = QKeySequence(Qt::Key_F1),
         .run = memberHandler(&EntityPage::showHelp)},
        {.name = QStringLiteral("keyQuit"),
         .key = QKeySequence::Quit,
         .fallback = QKeySequence(Qt::CTRL | Qt::Key_Q),
         .run = memberHandler(&EntityPage::windowSystemClose)},
    };
}

FormDesign inputDesign() {
    FormDesign d{
        .window = WindowName::frmQA2,
        .textContext = "EntityPage",
        .caption = QT_TRANSLATE_NOOP("EntityPage", "System Input Entities"),
        .clientWidth = 10020,
        .clientHeight = 9450,
        .backColor = SystemColor::ButtonFace,
        .font = msSansSerif(8.25),
        .placement = Placement::CenterScreen,
    };
    d.elements.push_back(labelElement(QStringLiteral("Label1"),
                                      QT_TRANSLATE_NOOP("EntityPage", "   System Input Entities"),
                                      2640, 240, 4575, 495, arial(20.25), SystemColor::WindowText));
    d.elements.push_back(helpButton(9000));
    d.elements.push_back(labelElement(
        QStringLiteral("Label5"),
        QT_TRANSLATE_NOOP("EntityPage", "Please enter the names of system input entities "
                                        "and name of data flow information."),
        840, 1080, 7695, 255, arial(9.75)));
    d.elements.push_back(labelElement(
        QStringLiteral("Label6"),
        QT_TRANSLATE_NOOP("EntityPage", "You are allowed to input the maximum of six "
                                        "entities. You must fill the selected entities."),
        840, 1320, 8055, 615, arial(9.75)));
    d.elements.push_back(
        labelElement(QStringLiteral("Label2(5)"),
                     QT_TRANSLATE_NOOP("EntityPage", "Please Select the Number of Input Entities:"),
                     840, 1800, 3975, 495, arial(9.75)));
    d.elements.push_back(countList(QStringLiteral("Combo1"), 1095, QStringLiteral("Label2(5)")));
    d.elements.push_back(separator(10080));
    appendRows(d, 3120, QStringLiteral("txtInputEntity"), QStringLiteral("txtInputDataFlow"));
    d.elements.push_back(buttonElement(QStringLiteral("cmdBack"),
                                       QT_TRANSLATE_NOOP("EntityPage", "Back"), 3360, 8640, 1572,
                                       612, arial(9.75, true), 23, memberHandler(&EntityPage::back),
                                       QT_TRANSLATE_NOOP("EntityPage", "Previous Form")));
    d.elements.push_back(
        buttonElement(QStringLiteral("cmdNext"), QT_TRANSLATE_NOOP("EntityPage", "Next"), 5400,
                      8640, 1452, 612, arial(9.75, true), 22, memberHandler(&EntityPage::forward),
                      QT_TRANSLATE_NOOP("EntityPage", "Next Form"), true));
    d.commands = pageCommands();
    return d;
}

FormDesign outputDesign() {
    FormDesign d{
        .window = WindowName::frmQA3,
        .textContext = "EntityPage",
        .caption = QT_TRANSLATE_NOOP("EntityPage", "System Output Entities"),
        .clientWidth = 10335,
        .clientHeight = 9810,
        .backColor = SystemColor::ButtonFace,
        .font = msSansSerif(8.25),
        .placement = Placement::CenterScreen,
    };
    d.elements.push_back(labelElement(QStringLiteral("Label11"),
                                      QT_TRANSLATE_NOOP("EntityPage", "  System Output Entities"),
                                      2400, 240, 4455, 495, arial(20.25), SystemColor::WindowText));
    d.elements.push_back(helpButton(9360));
    d.elements.push_back(labelElement(
        QStringLiteral("Label8"),
        QT_TRANSLATE_NOOP("EntityPage", "Please enter the names of system output entities "
                                        "and name of data flow information."),
        840, 1080, 7695, 255, arial(9.75)));
    d.elements.push_back(labelElement(
        QStringLiteral("Label7"),
        QT_TRANSLATE_NOOP("EntityPage", "You are allowed to input the maximum of six "
                                        "entities. You must fill the selected entities."),
        840, 1320, 8175, 375, arial(9.75)));
    d.elements.push_back(labelElement(
        QStringLiteral("Label2(5)"),
        QT_TRANSLATE_NOOP("EntityPage", "Please Select the Number of output Entities:"), 840, 1800,
        4215, 495, arial(9.75)));
    d.elements.push_back(countList(QStringLiteral("Combo2"), 975, QStringLiteral("Label2(5)")));
    d.elements.push_back(separator(10320));
    appendRows(d, 3000, QStringLiteral("txtOutputEntity"), QStringLiteral("txtOutputDataFlow"));
    d.elements.push_back(buttonElement(
        QStringLiteral("cmdBack"), QT_TRANSLATE_NOOP("EntityPage", "Back"), 2040, 8520, 1572, 495,
        msSansSerif(8.25, true), 14, memberHandler(&EntityPage::back),
        QT_TRANSLATE_NOOP("EntityPage", "Previous Form")));
    d.elements.push_back(buttonElement(
        QStringLiteral("cmdSubmit"), QT_TRANSLATE_NOOP("EntityPage", "Submit for Context Diagram"),
        4320, 8520, 4092, 492, msSansSerif(9.75, true), 13, memberHandler(&EntityPage::forward),
        QT_TRANSLATE_NOOP("EntityPage", "Display Result"), true));
    d.commands = pageCommands();
    return d;
}

// The page's fields in the order they are stored, each from the box named after it or, for
// the count, from the list.
std::vector<RecordWrite> recordWrites(WindowName page, const QString& combo) {
    std::vector<RecordWrite> writes;
    for (const RecordField& field : recordFields()) {
        if (field.page != page)
            continue;
        writes.push_back({field.kind == FieldKind::Count
                              ? combo
                              : QStringLiteral("txt") + QLatin1String(field.name),
                          field.member});
    }
    return writes;
}

EntityPageTable inputTable() {
    const QString entityStem = QStringLiteral("txtInputEntity");
    const QString flowStem = QStringLiteral("txtInputDataFlow");
    return EntityPageTable{
        .design = inputDesign(),
        .combo = QStringLiteral("Combo1"),
        .entityStem = entityStem,
        .flowStem = flowStem,
        .rowLabels = rowLabelNames,
        .entityCaptions = captionLabelNames(entityCaptionIndex),
        .flowCaptions = captionLabelNames(flowCaptionIndex),
        .writes = recordWrites(WindowName::frmQA2, QStringLiteral("Combo1")),
        .backWindow = WindowName::frmQA1,
        .helpWindow = WindowName::frmHelp2,
        .nextWindow = WindowName::frmQA3,
        .rebuildNextWindow = false,
    };
}

EntityPageTable outputTable() {
    const QString entityStem = QStringLiteral("txtOutputEntity");
    const QString flowStem = QStringLiteral("txtOutputDataFlow");
    return EntityPageTable{
        .design = outputDesign(),
        .combo = QStringLiteral("Combo2"),
        .entityStem = entityStem,
        .flowStem = flowStem,
        .rowLabels = rowLabelNames,
        .entityCaptions = captionLabelNames(entityCaptionIndex),
        .flowCaptions = captionLabelNames(flowCaptionIndex),
        .writes = recordWrites(WindowName::frmQA3, QStringLiteral("Combo2")),
        .backWindow = WindowName::frmQA2,
        .helpWindow = WindowName::frmHelp3,
        .nextWindow = WindowName::frmDiagram,
        .rebuildNextWindow = true,
    };
}

} // namespace

const EntityPageTable& entityPageTable(WindowName window) {
    static const EntityPageTable input = inputTable();
    static const EntityPageTable output = outputTable();
    Q_ASSERT(window == WindowName::frmQA2 || window == WindowName::frmQA3);
    return window == WindowName::frmQA3 ? output : input;
}
