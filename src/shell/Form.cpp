#include "shell/Form.h"

#include "shell/FormBuilder.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"
#include "shell/WindowLayer.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <utility>

Form::Form(Forms& forms, const FormDesign& design)
    : QWidget(nullptr)
    , m_forms(forms)
    , m_design(design)
    , m_systemPalette(QApplication::palette()) {
    setObjectName(windowObjectName(design.window));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(design.caption);
    setFixedSize(Twips::toPixels(0, 0, design.clientWidth, design.clientHeight).size());
    setFont(designFont(design.font));
    QPalette p = palette();
    p.setColor(QPalette::Window, systemColor(design.backColor));
    setPalette(p);
    setAutoFillBackground(true);
    m_elements = FormBuilder::build(*this, design);
}

Form::~Form() = default;

QWidget* Form::element(const QString& name) const {
    return m_elements.value(name);
}

void Form::windowSystemClose() {
    if (m_forms.askToExit())
        m_forms.UnloadAll();
}

void Form::placeBeforeFirstShow() {
    if (m_placed)
        return;
    m_placed = true;
    if (m_design.placement != Placement::CenterScreen || !screen())
        return;
    const QRect area = screen()->availableGeometry();
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), area).topLeft());
}

void Form::changeEvent(QEvent* event) {
    // A new desktop palette reaches a window as a change of its own palette.
    const bool paletteEvent =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    if (paletteEvent && QApplication::palette() != m_systemPalette)
        followDesktopPalette();
    QWidget::changeEvent(event);
}

void Form::followDesktopPalette() {
    // Every colour of the window is a system colour, so a new desktop theme gives each its new
    // value. A text box's colour may have been set by a handler (an entity page's open and
    // closed rows); it keeps the role it was set by, which the page reads back.
    m_systemPalette = QApplication::palette();
    QPalette p = palette();
    p.setColor(QPalette::Window, systemColor(m_design.backColor));
    setPalette(p);
    for (const ElementDesign& e : m_design.elements) {
        QWidget* widget = element(e.name);
        auto* box = qobject_cast<TextBox*>(widget);
        if (!box) {
            if (widget)
                FormBuilder::applyColors(widget, e);
            continue;
        }
        if (const std::optional<SystemColor> role = box->backRole())
            box->setBackColor(*role);
        box->setForeColor(systemColor(e.foreColor.value_or(SystemColor::WindowText)));
    }
    update();
}

void Form::releaseBackingStore() {
    // The window system's window stays as it is, unmapped; only the picture of its contents
    // that the program keeps goes. The next paint after a show finds the store too small and
    // sizes it again, painting everything, which a show does anyway.
    if (!isHidden())
        return;
    QBackingStore* store = backingStore();
    if (store && store->size() != QSize(1, 1))
        store->resize(QSize(1, 1));
}

void Form::releaseSurface() {
    if (isHidden() && testAttribute(Qt::WA_WState_Created))
        destroy();
}

void Form::closeEvent(QCloseEvent* event) {
    // The window layer alone decides when a window goes; a close from the window system is
    // turned into the window's own choice of what leaving means.
    event->ignore();
    // While a print is under way nothing leaves: its outcome comes back to this window.
    if (m_forms.isPrinting())
        return;
    windowSystemClose();
}

void Form::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (QPushButton* button = defaultButton();
            button && button->isVisible() && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QPushButton* Form::defaultButton() const {
    for (const ElementDesign& e : m_design.elements) {
        if (e.kind == ElementKind::CommandButton && e.isDefault)
            return element<QPushButton>(e.name);
    }
    return nullptr;
}
