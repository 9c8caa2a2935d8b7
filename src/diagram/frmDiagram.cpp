#include "diagram/frmDiagram.h"

#include "diagram/DiagramAccessible.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramPopulation.h"
#include "shell/Accessibility.h"
#include "shell/TemplateRecord.h"
#include "shell/WindowLayer.h"
#include "shell/Windows.h"

#include <QPainter>
#include <QPushButton>

namespace {

ElementDesign button(const char* name, const char* caption, int left, const char* toolTip,
                     int tabIndex, bool isDefault = false) {
    return buttonElement(QString::fromLatin1(name), QString::fromLatin1(caption), left, 8880, 1572,
                         612, arial(9.75, true), tabIndex, QString::fromLatin1(toolTip), isDefault);
}

FormDesign makeDesign() {
    FormDesign d{
        .window = WindowName::frmDiagram,
        .caption = QStringLiteral("System Context Diagram"),
        .clientWidth = DiagramCanvasData::clientWidth,
        .clientHeight = DiagramCanvasData::clientHeight,
        .backColor = SystemColor::ButtonFace,
        .placement = Placement::CenterScreen,
        .minimizeButton = true,
    };
    d.elements.push_back(button("cmdBack", "Back", 2640, "Previous Form", 0));
    d.elements.push_back(button("cmdExit", "Exit", 6720, "Exit ", 1));
    d.elements.push_back(button("cmdPrint", "Print", 4680, "Print the Result", 2, true));
    return d;
}

} // namespace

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
    connect(element<QPushButton>(QStringLiteral("cmdBack")), &QPushButton::clicked, this,
            &frmDiagram::cmdBack_Click);
    connect(element<QPushButton>(QStringLiteral("cmdPrint")), &QPushButton::clicked, this,
            &frmDiagram::cmdPrint_Click);
    connect(element<QPushButton>(QStringLiteral("cmdExit")), &QPushButton::clicked, this,
            &frmDiagram::cmdExit_Click);
}

void frmDiagram::Form_Load() {
    // The window is not on screen yet, so this repaint shows nothing until it is.
    update();
    populateDiagram(m_canvas->model(), Module1::Template);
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

    const Printing::Outcome outcome =
        forms().PrintPage(WindowName::frmDiagram, DiagramCanvas::twipsSize(),
                          [this](QPainter& painter) { m_canvas->paintInTwips(painter); });

    print->setVisible(true);
    exit->setVisible(true);
    back->setVisible(true);

    // A print that did not go out is never passed over in silence.
    if (outcome.result == Printing::Result::NoPrinter)
        forms().tellUser(QStringLiteral("No printer is set up, so the diagram was not printed."));
    else if (outcome.result == Printing::Result::Failed)
        forms().tellUser(
            QStringLiteral("The diagram was not printed, because %1.").arg(outcome.reason));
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

std::unique_ptr<Form> createDiagramWindow(Forms& forms) {
    // The painted diagram tells assistive technology what it shows.
    Accessibility::installFactory(&DiagramAccessible::factory);
    return std::make_unique<frmDiagram>(forms);
}
