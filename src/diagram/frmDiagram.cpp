/*
 * Shows the system context diagram filled from the shared template record, and leads from there
 * back to frmQA3, to the printer or out of the program. The buttons come from the design table
 * given to the Form base, while the drawing is a canvas whose model is filled by element name.
 * Form_Load sets the fixed captions, then opens a run of slots on each side according to the
 * entity counts. Slots are only ever switched on here, never off, so a smaller count shows only on
 * a model whose slots start hidden. Printing has the same canvas paint itself again, so paper and
 * screen share one model.
 */
#include "diagram/frmDiagram.h"

#include "diagram/DiagramAccessible.h"
#include "diagram/DiagramCanvas.h"
#include "shell/Accessibility.h"
#include "shell/TemplateRecord.h"
#include "shell/WindowLayer.h"
#include "shell/Windows.h"

#include <QPainter>
#include <QPushButton>

namespace {

// Top, width, height and font are fixed, so the buttons form one row and differ only in their left
// edge. Back, for example, ends at 2640 + 1572 = 4212, which leaves 468 before Print at 4680. The
// name is also the key by which the constructor and cmdPrint_Click find the button.
ElementDesign button(const char* name, const char* caption, int left, const char* toolTip,
                     int tabIndex, bool isDefault = false) {
    return buttonElement(QString::fromLatin1(name), QString::fromLatin1(caption), left, 8880, 1572,
                         612, arial(9.75, true), tabIndex, QString::fromLatin1(toolTip), isDefault);
}

// QT_TRANSLATE_NOOP only marks a text for translation and returns it unchanged, so the table holds
// the source texts. The context in each marker has to match textContext for a lookup under that
// context to find them.
FormDesign makeDesign() {
    FormDesign d{
        .window = WindowName::frmDiagram,
        .textContext = "frmDiagram",
        .caption = QT_TRANSLATE_NOOP("frmDiagram", "System Context Diagram"),
        .clientWidth = DiagramCanvasData::clientWidth,
        .clientHeight = DiagramCanvasData::clientHeight,
        .backColor = SystemColor::ButtonFace,
        .placement = Placement::CenterScreen,
        .minimizeButton = true,
    };
    d.elements.push_back(button("cmdBack", QT_TRANSLATE_NOOP("frmDiagram", "Back"), 2640,
                                QT_TRANSLATE_NOOP("frmDiagram", "Previous Form"), 0));
    // The tab order is not the order on screen: Exit is the rightmost button but comes second,
    // before Print in the middle. The trailing blank in the tool tip is part of the source text,
    // so removing it would detach existing translations.
    d.elements.push_back(button("cmdExit", QT_TRANSLATE_NOOP("frmDiagram", "Exit"), 6720,
                                QT_TRANSLATE_NOOP("frmDiagram", "Exit "), 1));
    d.elements.push_back(button("cmdPrint", QT_TRANSLATE_NOOP("frmDiagram", "Print"), 4680,
                                QT_TRANSLATE_NOOP("frmDiagram", "Print the Result"), 2, true));
    // Qt binds no key to its standard Quit sequence on some platforms, Windows among them; Ctrl+Q
    // is named beside it.
    d.keys = {{QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q),
               QLatin1String(windowSystemCloseHandler)}};
    return d;
}

// Which slots a count text opens, from the top: one entity sits in slot 3 and each further one
// adds a slot alternately below and above. The text is compared exactly; anything but "1" to
// "5" opens all six.
std::pair<int, int> slotRun(const QString& count) {
    static const char* const texts[] = {"1", "2", "3", "4", "5"};
    // Each pair holds the first and last open slot, both included, and belongs to the text at the
    // same index above. "4" is found at index 3 and gives {2, 5}, which is four slots. The two
    // arrays and the loop bound have to change together.
    static const std::pair<int, int> runs[] = {{3, 3}, {3, 4}, {2, 4}, {2, 5}, {1, 5}};
    for (int i = 0; i < 5; ++i) {
        if (count == QLatin1String(texts[i]))
            return runs[i];
    }
    // "6" ends up here too, as does an empty text or one with a stray blank such as "3 ".
    return {1, 6};
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference handed
// to the Form base stays valid for every window.
const FormDesign& frmDiagram::designTable() {
    static const FormDesign design = makeDesign();
    return design;
}

frmDiagram::frmDiagram(Forms& forms)
    : Form(forms, designTable())
    , m_canvas(new DiagramCanvas(this)) {
    m_canvas->setGeometry(rect());
    // The drawing lies under the buttons.
    m_canvas->lower();
    // The base class is constructed first, and the lookups here rely on it having made the buttons
    // from the design table.
    connect(element<QPushButton>(QStringLiteral("cmdBack")), &QPushButton::clicked, this,
            &frmDiagram::cmdBack_Click);
    connect(element<QPushButton>(QStringLiteral("cmdPrint")), &QPushButton::clicked, this,
            &frmDiagram::cmdPrint_Click);
    connect(element<QPushButton>(QStringLiteral("cmdExit")), &QPushButton::clicked, this,
            &frmDiagram::cmdExit_Click);
}

// The name is that of an element in the canvas's drawing, not of a widget that element() would
// find.
void frmDiagram::setCaption(const QString& element, const QString& caption) {
    m_canvas->model().setCaption(element, caption);
}

// Opens one side of the drawing by building element names from the side and the slot number. With
// side "Input" and count "2", slots 3 and 4 open: lblInput3 shows entities[0], lblInput4 shows
// entities[1], the flows follow the same pattern, and the lines are L3a to L3c and L4a to L4e. Any
// side other than "Input" gets the LineOut names. The widest run, 1 to 6, reaches index 5, so all
// six pointers in both arrays must be valid.
void frmDiagram::showSlots(const QString& side, const QString& count,
                           const QString* const (&entities)[6],
                           const QString* const (&dataFlows)[6]) {
    DiagramCanvasModel& model = m_canvas->model();
    const auto [first, last] = slotRun(count);
    const QString box = QStringLiteral("lbl%1").arg(side);
    const QString flow = QStringLiteral("lbl%1DataFlow").arg(side);
    const QString segment =
        side == QLatin1String("Input") ? QStringLiteral("L") : QStringLiteral("LineOut");
    // The j-th open slot from the top shows entity j; fields beyond the count are not read.
    for (int slot = first; slot <= last; ++slot) {
        const QString name = box + QString::number(slot);
        model.setVisible(name, true);
        model.setCaption(name, *entities[slot - first]);
    }
    for (int slot = first; slot <= last; ++slot) {
        const QString name = flow + QString::number(slot);
        model.setVisible(name, true);
        model.setCaption(name, *dataFlows[slot - first]);
    }
    for (int slot = first; slot <= last; ++slot) {
        // Slot 3's arrow is one straight run with its head; every other has five segments.
        const QLatin1String letters = slot == 3 ? QLatin1String("abc") : QLatin1String("abcde");
        for (QChar letter : letters)
            model.setVisible(segment + QString::number(slot) + letter, true);
    }
}

void frmDiagram::Form_Load() {
    const TemplateRecord& t = Module1::Template;
    // The window is not on screen yet, so this repaint shows nothing until it is.
    update();
    setCaption(QStringLiteral("lblUserInterface"), t.InterfaceName);
    setCaption(QStringLiteral("lblSystemName"), t.SystemName);
    setCaption(QStringLiteral("lblMaint"), t.MaintName);

    // Both counts are read before any slot is touched.
    const QString inputCount = t.InputCount;
    const QString outputCount = t.OutputCount;

    // The braces make temporary arrays of pointers into the record, which last until the call
    // returns. Their order decides which entity goes to which slot, from the top down.
    showSlots(QStringLiteral("Input"), inputCount,
              {&t.InputEntity1, &t.InputEntity2, &t.InputEntity3, &t.InputEntity4, &t.InputEntity5,
               &t.InputEntity6},
              {&t.InputDataFlow1, &t.InputDataFlow2, &t.InputDataFlow3, &t.InputDataFlow4,
               &t.InputDataFlow5, &t.InputDataFlow6});
    showSlots(QStringLiteral("Output"), outputCount,
              {&t.OutputEntity1, &t.OutputEntity2, &t.OutputEntity3, &t.OutputEntity4,
               &t.OutputEntity5, &t.OutputEntity6},
              {&t.OutputDataFlow1, &t.OutputDataFlow2, &t.OutputDataFlow3, &t.OutputDataFlow4,
               &t.OutputDataFlow5, &t.OutputDataFlow6});
}

// Runs a handler by its name; a name not listed here goes to the base class, whose answer tells
// whether it was known. A new button handler needs a branch here as well as its connection in the
// constructor.
bool frmDiagram::runHandler(const QString& name) {
    if (name == QLatin1String("cmdBack_Click"))
        cmdBack_Click();
    else if (name == QLatin1String("cmdPrint_Click"))
        cmdPrint_Click();
    else if (name == QLatin1String("cmdExit_Click"))
        cmdExit_Click();
    else
        return Form::runHandler(name);
    return true;
}

void frmDiagram::cmdBack_Click() {
    forms().Unload(WindowName::frmDiagram);
    forms().Show(WindowName::frmQA3);
}

void frmDiagram::cmdPrint_Click() {
    auto* print = element<QPushButton>(QStringLiteral("cmdPrint"));
    auto* exit = element<QPushButton>(QStringLiteral("cmdExit"));
    auto* back = element<QPushButton>(QStringLiteral("cmdBack"));
    print->setVisible(false);
    exit->setVisible(false);
    back->setVisible(false);

    // The page size and the painting must use the same unit, twips, or the drawing would not fit
    // its page. The lambda uses this window's canvas, so the window has to stay alive until
    // PrintPage returns.
    const Printing::Outcome outcome =
        forms().PrintPage(WindowName::frmDiagram, DiagramCanvas::twipsSize(),
                          [this](QPainter& painter) { m_canvas->paintInTwips(painter); });

    print->setVisible(true);
    exit->setVisible(true);
    back->setVisible(true);

    // A print that did not go out is never passed over in silence.
    if (outcome.result == Printing::Result::NoPrinter)
        forms().tellUser(tr("No printer is set up, so the diagram was not printed."));
    else if (outcome.result == Printing::Result::Failed)
        forms().tellUser(tr("The diagram was not printed, because %1.").arg(outcome.reason));
    // Qt moves the focus away from a button that is hidden, so it is put back on Print, after any
    // message has been shown.
    print->setFocus(Qt::OtherFocusReason);
}

void frmDiagram::cmdExit_Click() {
    // Declining to leave keeps every window, so nothing typed on the pages is lost.
    if (!forms().askToExit())
        return;
    forms().Unload(WindowName::frmDiagram);
    forms().Unload(WindowName::frmQA1);
    forms().Unload(WindowName::frmQA2);
    forms().Unload(WindowName::frmQA3);
}

// The caller owns the returned window.
std::unique_ptr<Form> createDiagramWindow(Forms& forms) {
    // The painted diagram tells assistive technology what it shows.
    Accessibility::installFactory(&DiagramAccessible::factory);
    return std::make_unique<frmDiagram>(forms);
}
