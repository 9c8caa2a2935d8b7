// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramWindow.h"

#include "diagram/DiagramAccessible.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramPopulation.h"
#include "output/Clipboard.h"
#include "output/DiagramExport.h"
#include "output/DiagramText.h"
#include "output/PrintService.h"
#include "shell/Accessibility.h"
#include "shell/FileFolders.h"
#include "shell/FormBuilder.h"
#include "shell/Twips.h"
#include "shell/WindowLayer.h"

#include <QAction>
#include <QActionEvent>
#include <QDir>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace {

ElementDesign button(const char* name, const char* caption, int left, const char* toolTip,
                     int tabIndex, void (DiagramWindow::*run)(), bool isDefault = false) {
    return buttonElement(QString::fromLatin1(name), QString::fromLatin1(caption), left, 8880, 1572,
                         612, arial(9.75, true), tabIndex, memberHandler(run),
                         QString::fromLatin1(toolTip), isDefault);
}

FormDesign makeDesign() {
    FormDesign d{
        .window = WindowName::frmDiagram,
        .textContext = "DiagramWindow",
        .caption = QT_TRANSLATE_NOOP("DiagramWindow", "System Context Diagram"),
        .clientWidth = DiagramCanvasData::clientWidth,
        .clientHeight = DiagramCanvasData::clientHeight,
        .backColor = SystemColor::ButtonFace,
        .placement = Placement::CenterScreen,
        .minimizeButton = true,
        .resizable = true,
    };
    d.elements.push_back(button("cmdBack", QT_TRANSLATE_NOOP("DiagramWindow", "Back"), 2640,
                                QT_TRANSLATE_NOOP("DiagramWindow", "Previous Form"), 0,
                                &DiagramWindow::back));
    d.elements.push_back(button("cmdExit", QT_TRANSLATE_NOOP("DiagramWindow", "Exit"), 6720,
                                QT_TRANSLATE_NOOP("DiagramWindow", "Exit "), 1,
                                &DiagramWindow::exitProgram));
    ElementDesign print = button("cmdPrint", QT_TRANSLATE_NOOP("DiagramWindow", "Print"), 4680,
                                 QT_TRANSLATE_NOOP("DiagramWindow", "Print the Result"), 2,
                                 &DiagramWindow::printDiagram, true);
    // Each click is a print job, and a double-click should not be two.
    print.singleClick = true;
    d.elements.push_back(std::move(print));
    // The entries of the canvas's right-click menu, in order, each with its key on the whole
    // window, About last; then Ctrl+Q to leave the program.
    d.commands = {
        {.name = QStringLiteral("mnuPrint"),
         .text = QT_TRANSLATE_NOOP("DiagramWindow", "Print\u2026"),
         .key = QKeySequence::Print,
         .run = memberHandler(&DiagramWindow::printWithDialog)},
        {.name = QStringLiteral("mnuExport"),
         .text = QT_TRANSLATE_NOOP("DiagramWindow", "Export\u2026"),
         .fallback = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
         .run = memberHandler(&DiagramWindow::exportDiagram)},
        {.name = QStringLiteral("mnuCopy"),
         .text = QT_TRANSLATE_NOOP("DiagramWindow", "Copy"),
         .key = QKeySequence::Copy,
         .run = memberHandler(&DiagramWindow::copyDiagram)},
        {.name = QStringLiteral("mnuZoomIn"),
         .text = QT_TRANSLATE_NOOP("DiagramWindow", "Zoom In"),
         .key = QKeySequence::ZoomIn,
         .fallback = QKeySequence(Qt::CTRL | Qt::Key_Plus),
         .run = memberHandler(&DiagramWindow::zoomIn)},
        {.name = QStringLiteral("mnuZoomOut"),
         .text = QT_TRANSLATE_NOOP("DiagramWindow", "Zoom Out"),
         .key = QKeySequence::ZoomOut,
         .fallback = QKeySequence(Qt::CTRL | Qt::Key_Minus),
         .run = memberHandler(&DiagramWindow::zoomOut)},
        {.name = QStringLiteral("mnuNormalSize"),
         .text = QT_TRANSLATE_NOOP("DiagramWindow", "Normal Size"),
         .fallback = QKeySequence(Qt::CTRL | Qt::Key_0),
         .run = memberHandler(&DiagramWindow::zoomReset)},
        {.name = QStringLiteral("mnuAbout"),
         .text = QT_TRANSLATE_NOOP("DiagramWindow", "About Tessaline"),
         .run = memberHandler(&DiagramWindow::showAbout)},
        {.name = QStringLiteral("keyQuit"),
         .key = QKeySequence::Quit,
         .fallback = QKeySequence(Qt::CTRL | Qt::Key_Q),
         .run = memberHandler(&DiagramWindow::windowSystemClose)},
    };
    return d;
}

} // namespace

const FormDesign& DiagramWindow::designTable() {
    static const FormDesign design = makeDesign();
    return design;
}

DiagramWindow::DiagramWindow(WindowLayer& forms)
    : Form(forms, designTable())
    , m_view(new QScrollArea(this))
    , m_sheet(new QWidget(m_view)) {
    // The painted diagram tells assistive technology what it shows.
    Accessibility::installFactory(&DiagramAccessible::factory);
    // The drawing and its buttons lie on one sheet, which a scroll area holds once it is
    // larger than the window.
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_sheet->setObjectName(QStringLiteral("DiagramSheet"));
    m_canvas = new DiagramCanvas(m_sheet);
    for (const ElementDesign& e : design().elements) {
        QWidget* widget = element(e.name);
        widget->setParent(m_sheet);
        widget->setVisible(e.visible);
    }
    // The drawing lies under the buttons.
    m_canvas->lower();
    m_view->setWidget(m_sheet);
    m_view->setGeometry(rect());
    layOutDrawing();
    // The diagram opens with the focus on its default button, so the Enter that walked the
    // pages prints; the Tab order stays as designed.
    element<QPushButton>(QStringLiteral("cmdPrint"))->setFocus(Qt::OtherFocusReason);

    connect(m_canvas, &DiagramCanvas::nameActivated, this, &DiagramWindow::editName);

    // The commands with a text are the canvas's right-click menu; their keys stay on the
    // whole window. Those that other parts of the program add later join it in actionEvent.
    m_canvas->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* action : actions())
        addToMenu(action);
}

void DiagramWindow::addToMenu(QAction* action) {
    if (action->text().isEmpty() || m_menu.contains(action))
        return;
    const auto separator = [this] {
        auto* line = new QAction(this);
        line->setSeparator(true);
        return line;
    };
    // About stands apart at the end; the entries that the table does not declare (the answers
    // files') come as a group of their own before it.
    if (action->objectName() == QLatin1String("mnuAbout")) {
        m_aboutSeparator = separator();
        m_canvas->addAction(m_aboutSeparator);
        m_canvas->addAction(action);
    } else {
        const bool declared = std::any_of(
            design().commands.cbegin(), design().commands.cend(),
            [action](const CommandDesign& c) { return c.name == action->objectName(); });
        if (!declared && !m_addedEntries) {
            m_addedEntries = true;
            m_canvas->insertAction(m_aboutSeparator, separator());
        }
        m_canvas->insertAction(m_aboutSeparator, action);
    }
    m_menu.append(action);
}

void DiagramWindow::actionEvent(QActionEvent* event) {
    Form::actionEvent(event);
    if (event->type() == QEvent::ActionAdded)
        addToMenu(event->action());
}

void DiagramWindow::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    m_view->setGeometry(rect());
    layOutDrawing();
}

void DiagramWindow::layOutDrawing() {
    // The scale that fills the room the window has without scroll bars, the aspect kept.
    const QSize designed =
        Twips::toPixels(0, 0, design().clientWidth, design().clientHeight, Twips::designDpi())
            .size();
    const QSize room = m_view->maximumViewportSize();
    const qreal fill =
        std::min(qreal(room.width()) / designed.width(), qreal(room.height()) / designed.height());
    m_drawingScale = std::max<qreal>(fill, 0.01) * m_zoom;
    const QSize sheet(qRound(designed.width() * m_drawingScale),
                      qRound(designed.height() * m_drawingScale));
    m_sheet->resize(sheet);
    m_canvas->setGeometry(m_sheet->rect());
    FormBuilder::place(elements(), design(), m_drawingScale);
}

void DiagramWindow::setZoom(qreal zoom) {
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    layOutDrawing();
}

void DiagramWindow::zoomIn() {
    setZoom(m_zoom * zoomStep);
}

void DiagramWindow::zoomOut() {
    setZoom(m_zoom / zoomStep);
}

void DiagramWindow::zoomReset() {
    setZoom(1);
}

void DiagramWindow::initialize() {
    // The window is not on screen yet, so this repaint shows nothing until it is.
    update();
    // The one read of the program's record: the drawing, and the title of what is exported or
    // copied from it, show the record as it was when the window was loaded.
    m_record = TemplateRecord::current();
    populateDiagram(m_canvas->model(), m_record);
}

void DiagramWindow::back() {
    forms().unload(WindowName::frmDiagram);
    forms().show(WindowName::frmQA3);
}

void DiagramWindow::editName(const QString& element) {
    // While a print is under way the diagram stays, as its hidden Back says, and no command
    // runs while a message box waits.
    if (forms().isBusy() || forms().messageBoxOpen())
        return;
    const RecordField* field = fieldShownBy(element, m_record);
    if (!field)
        return;
    // As Back leaves the diagram; the pages between stay loaded and hidden, as walking back
    // leaves them, and Submit draws the diagram afresh.
    forms().unload(WindowName::frmDiagram);
    Form* page = forms().show(field->page);
    page->editBox(QStringLiteral("txt") + QLatin1String(field->name));
}

void DiagramWindow::setButtonsVisible(bool visible) {
    for (const char* name : {"cmdPrint", "cmdExit", "cmdBack"})
        element<QPushButton>(QString::fromLatin1(name))->setVisible(visible);
}

void DiagramWindow::setMenuEnabled(bool enabled) {
    for (QAction* action : std::as_const(m_menu))
        action->setEnabled(enabled);
}

PageLayout::PaintFunction DiagramWindow::paintFunction() const {
    return [this](QPainter& painter) {
        m_canvas->paintOutput(painter);
    };
}

PageLayout::PaintFunction DiagramWindow::printedPage() const {
    // The record the drawing was filled from draws the same page on a drawing of its own.
    return [record = m_record](QPainter& painter) {
        paintRecordDiagram(painter, record);
    };
}

void DiagramWindow::startPrint(bool withDialog) {
    PrintService& printer = PrintService::of(forms());
    // A press that arrives while a print is under way starts nothing: one print per press.
    if (printer.isBusy())
        return;
    setButtonsVisible(false);
    setMenuEnabled(false);

    // The buttons come back with the outcome, in printDone.
    const auto print = withDialog ? &PrintService::printPageWithDialog : &PrintService::printPage;
    (printer.*print)(WindowName::frmDiagram, DiagramCanvas::frame().size(), printedPage(), this,
                     [this](const Printing::Outcome& outcome) { printDone(outcome); });
}

void DiagramWindow::printDiagram() {
    startPrint(false);
}

void DiagramWindow::printWithDialog() {
    startPrint(true);
}

void DiagramWindow::printDone(const Printing::Outcome& outcome) {
    setButtonsVisible(true);
    setMenuEnabled(true);

    // A print that did not go out, or waits on a stopped printer, is never passed over.
    // A page that waits in a queue is a warning; one that went nowhere, a failure.
    if (const QString text = Printing::message(outcome); !text.isEmpty())
        forms().tellUser(text, outcome.result == Printing::Result::Queued ? MessageIcon::Warning
                                                                          : MessageIcon::Critical);
    // After the print dialog the window may not have the keyboard back yet.
    if (!isActiveWindow())
        activateWindow();
    element<QPushButton>(QStringLiteral("cmdPrint"))->setFocus(Qt::OtherFocusReason);
}

void DiagramWindow::exportDiagram() {
    using DiagramExport::Format;
    static const std::pair<Format, const char*> filters[] = {
        {Format::Pdf, QT_TR_NOOP("PDF document (*.pdf)")},
        {Format::Svg, QT_TR_NOOP("SVG drawing (*.svg)")},
        {Format::Png, QT_TR_NOOP("PNG picture (*.png)")},
        {Format::Mermaid, QT_TR_NOOP("Mermaid flowchart (*.mmd *.mermaid)")},
        {Format::Markdown, QT_TR_NOOP("Markdown with a Mermaid flowchart (*.md)")},
        {Format::PlantUml, QT_TR_NOOP("PlantUML diagram (*.puml *.plantuml)")},
        {Format::Dot, QT_TR_NOOP("Graphviz DOT graph (*.dot *.gv)")},
    };
    QStringList names;
    for (const auto& [format, filter] : filters)
        names.append(tr(filter));
    const FileDialogAnswer answer = forms().fileDialog(
        this,
        {.mode = FileDialogRequest::Mode::Save,
         .title = tr("Export Diagram"),
         .path = FileFolders::suggestedPath(forms().answersFile(), design().text(design().caption),
                                            DiagramExport::extension(Format::Pdf)),
         .filters = names,
         .selectedFilter = names.constFirst()});
    if (answer.path.isEmpty())
        return;
    // The name's extension says the format; a name without one takes the filter's.
    QString path = answer.path;
    std::optional<Format> format = DiagramExport::formatOfPath(path);
    if (!format) {
        const qsizetype picked = std::max<qsizetype>(names.indexOf(answer.filter), 0);
        format = filters[picked].first;
        path += u'.' + DiagramExport::extension(*format);
    }
    const QByteArray bytes = DiagramExport::isText(*format)
                                 ? DiagramExport::renderText(*format, m_record)
                                 : DiagramExport::render(*format, DiagramCanvas::frame().size(),
                                                         m_record.SystemName, paintFunction());
    const QString problem = bytes.isEmpty() ? tr("the diagram could not be drawn")
                                            : DiagramExport::writeFile(path, bytes);
    if (problem.isEmpty())
        FileFolders::remember(path);
    else
        forms().tellUser(tr("The diagram was not exported to \"%1\", because %2.")
                             .arg(QDir::toNativeSeparators(path), problem),
                         MessageIcon::Critical);
}

void DiagramWindow::copyDiagram() {
    const PageLayout::PaintFunction paint = paintFunction();
    const QSizeF size = DiagramCanvas::frame().size();
    const QString title = m_record.SystemName;
    Clipboard::putPicture(DiagramExport::render(DiagramExport::Format::Png, size, title, paint),
                          DiagramExport::render(DiagramExport::Format::Svg, size, title, paint),
                          DiagramText::source(DiagramText::Syntax::Mermaid, m_record));
}

void DiagramWindow::showAbout() {
    forms().showAbout(this);
}

void DiagramWindow::exitProgram() {
    // Declining to leave keeps every window, so nothing typed on the pages is lost.
    if (!forms().askToExit())
        return;
    forms().unload(WindowName::frmDiagram);
    forms().unload(WindowName::frmQA1);
    forms().unload(WindowName::frmQA2);
    forms().unload(WindowName::frmQA3);
}
