// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Form.h"

#include "shell/FormBuilder.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"
#include "shell/WindowLayer.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <utility>

Form::Form(WindowLayer& forms, const FormDesign& design)
    : QWidget(nullptr)
    , m_forms(forms)
    , m_design(design)
    , m_systemPalette(QApplication::palette()) {
    setObjectName(windowObjectName(design.window));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(design.text(design.caption));
    if (QScreen* opening = openingScreen()) {
        setScreen(opening);
        m_scale =
            Twips::fitScale(Twips::toPixels(0, 0, design.clientWidth, design.clientHeight).size(),
                            opening->availableGeometry());
    }
    if (design.resizable) {
        // Small enough for any screen, large enough that the buttons stay whole.
        setMinimumSize(designedSize() / 3);
        resize(designedSize());
    } else {
        setFixedSize(designedSize());
    }
    setFont(designFont(design.font, m_scale));
    QPalette p = palette();
    p.setColor(QPalette::Window, systemColor(design.backColor));
    setPalette(p);
    setAutoFillBackground(true);
    m_elements = FormBuilder::build(*this, design, m_scale);
    connectElements();
    for (const CommandDesign& command : design.commands)
        addCommand(command);
}

Form::~Form() = default;

qreal Form::dpi() const {
    return Twips::designDpi() * m_scale;
}

QScreen* Form::openingScreen() {
    if (const QWindow* focus = QGuiApplication::focusWindow(); focus && focus->screen())
        return focus->screen();
    return QGuiApplication::primaryScreen();
}

QWidget* Form::element(const QString& name) const {
    return m_elements.value(name);
}

void Form::windowSystemClose() {
    if (m_forms.askToExit())
        m_forms.unloadAll();
}

void Form::connectElements() {
    for (const ElementDesign& e : m_design.elements) {
        if (!e.onClick)
            continue;
        QWidget* widget = element(e.name);
        const Handler run = e.onClick;
        // A pick runs the handler every time, the item already shown included.
        if (auto* list = qobject_cast<QComboBox*>(widget))
            connect(list, &QComboBox::activated, this, [this, run] { run(*this); });
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            connect(button, &QPushButton::clicked, this, [this, run] { run(*this); });
    }
}

QAction* Form::addCommand(const CommandDesign& command) {
    auto* action = new QAction(m_design.text(command.text), this);
    action->setObjectName(command.name);
    QList<QKeySequence> keys = QKeySequence::keyBindings(command.key);
    if (keys.isEmpty() && !command.fallback.isEmpty())
        keys.append(command.fallback);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Holding a key down runs its command once, not once per repeat.
    action->setAutoRepeat(false);
    connect(action, &QAction::triggered, this, [this, run = command.run] { runCommand(run); });
    addAction(action);
    return action;
}

QAction* Form::command(const QString& name) const {
    for (QAction* action : actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

void Form::runCommand(const Handler& run) {
    // While a message box waits for its answer no other command may start.
    if (m_forms.messageBoxOpen() || QApplication::activeModalWidget())
        return;
    run(*this);
}

void Form::setDocumentName(const QString& fileName) {
    const QString caption = m_design.text(m_design.caption);
    if (fileName.isEmpty()) {
        setWindowTitle(caption);
        return;
    }
    // A "[*]" in the file's own name is doubled, which Qt shows as the name has it.
    const QString name = QString(fileName).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    //: A window's caption while its answers belong to a file: the window's own words, then
    //: the file's name.
    setWindowTitle(tr("%1 — %2").arg(caption, name) + QLatin1String("[*]"));
}

void Form::placeBeforeFirstShow() {
    if (m_placed)
        return;
    m_placed = true;
    if (!screen())
        return;
    const QRect available = screen()->availableGeometry();
    if (const QRect anchor = placementAnchor(); !anchor.isEmpty())
        move(Twips::centredPosition(size(), anchor, available));
    else if (m_design.placement == Placement::CenterScreen)
        move(Twips::centredPosition(size(), available));
}

QSize Form::designedSize() const {
    return Twips::toPixels(0, 0, m_design.clientWidth, m_design.clientHeight, dpi()).size();
}

void Form::showEvent(QShowEvent* event) {
    // The native window is made afresh after its surface was given back, so it is watched
    // from each show on.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::windowStateChanged, this, &Form::windowStateRequested,
                Qt::UniqueConnection);
    QWidget::showEvent(event);
}

void Form::windowStateRequested(Qt::WindowState state) {
    // A title bar may offer to maximise even a fixed-size window (Qt's own Wayland title bar
    // always does), and a strict compositor ends a client whose maximised window keeps another
    // size than the one it gave. The window takes the compositor's size from the moment of the
    // request, before that size arrives; the design stays at the top left.
    if (m_design.resizable)
        return;
    if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        setMinimumSize(designedSize());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::changeEvent(QEvent* event) {
    // Back to the fixed size only once the window system says the window is normal again, so
    // no frame of the designed size is shown while the compositor still has it maximised.
    if (event->type() == QEvent::WindowStateChange && !m_design.resizable &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setFixedSize(designedSize());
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
    // While a print or other pending work is under way nothing leaves: its outcome comes back
    // to a window.
    if (m_forms.isBusy())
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
