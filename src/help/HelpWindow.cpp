// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpWindow.h"

#include "help/HelpTexts.h"
#include "shell/WindowLayer.h"

#include <QEvent>

namespace {

// The layout that differs between the three windows; everything else they share.
struct HelpLayout {
    WindowName window;
    int clientWidth, clientHeight;
    QString title;
    int titleTop, titleTabIndex;
    QString textName;
    int textLeft, textTop, textWidth, textHeight, textTabIndex;
    int closeLeft, closeTop;
};

FormDesign makeDesign(const HelpLayout& h) {
    FormDesign d{
        .window = h.window,
        .textContext = "HelpWindow",
        .caption = QT_TRANSLATE_NOOP("HelpWindow", "Tessaline Online Help"),
        .clientWidth = h.clientWidth,
        .clientHeight = h.clientHeight,
        .backColor = SystemColor::ButtonFace,
        .placement = Placement::WindowsDefault,
    };
    // The band is wider than the window on purpose: cut off at the right edge, it spans the
    // whole width whatever the window's size.
    d.elements.push_back(ElementDesign{
        .name = QStringLiteral("Label2"),
        .kind = ElementKind::Label,
        .caption = h.title,
        .left = 0,
        .top = h.titleTop,
        .width = 11415,
        .height = 615,
        .font = arial(15.75, true),
        .backColor = SystemColor::ApplicationWorkspace,
        .foreColor = SystemColor::HighlightText,
        .tabIndex = h.titleTabIndex,
    });
    d.elements.push_back(ElementDesign{
        .name = h.textName,
        .kind = ElementKind::Label,
        .caption = helpText(h.window),
        .left = h.textLeft,
        .top = h.textTop,
        .width = h.textWidth,
        .height = h.textHeight,
        .font = arial(11.25),
        .backColor = SystemColor::TitleBarText,
        .foreColor = SystemColor::ButtonText,
        .tabIndex = h.textTabIndex,
    });
    // Built after the text label, so the button is drawn above the label's lower part.
    d.elements.push_back(ElementDesign{
        .name = QStringLiteral("cmdClose"),
        .kind = ElementKind::CommandButton,
        .caption = QT_TRANSLATE_NOOP("HelpWindow", "Close"),
        .left = h.closeLeft,
        .top = h.closeTop,
        .width = 1335,
        .height = 495,
        .font = arial(9.75, true),
        .backColor = SystemColor::ButtonFace,
        .tabIndex = 2,
        .onClick = memberHandler(&HelpWindow::closeHelp),
    });
    // Esc leaves the help as Close does.
    d.commands = {{.name = QStringLiteral("keyClose"),
                   .key = QKeySequence::Cancel,
                   .fallback = QKeySequence(Qt::Key_Escape),
                   .run = memberHandler(&HelpWindow::closeHelp)}};
    return d;
}

const FormDesign& helpDesign(WindowName window) {
    static const FormDesign designs[] = {
        makeDesign({WindowName::frmHelp1, 6735, 5400,
                    QT_TRANSLATE_NOOP("HelpWindow", "  System Information"), 120, 1,
                    QStringLiteral("Label1"), 120, 840, 6495, 4455, 0, 2640, 4440}),
        makeDesign({WindowName::frmHelp2, 6825, 5280,
                    QT_TRANSLATE_NOOP("HelpWindow", "   Input Entities Information"), 0, 0,
                    QStringLiteral("Label1"), 120, 720, 6615, 4455, 1, 2760, 4440}),
        makeDesign({WindowName::frmHelp3, 6825, 5265,
                    QT_TRANSLATE_NOOP("HelpWindow", "  Output Entities Information"), 0, 0,
                    QStringLiteral("Label3"), 120, 720, 6615, 4455, 1, 2640, 4320}),
    };
    switch (window) {
    case WindowName::frmHelp2:
        return designs[1];
    case WindowName::frmHelp3:
        return designs[2];
    default:
        return designs[0];
    }
}

} // namespace

HelpWindow::HelpWindow(WindowName window, WindowLayer& forms)
    : Form(forms, designTable(window)) {
    m_page = forms.window(pageOf(window));
    if (m_page)
        m_page->installEventFilter(this);
}

HelpWindow::~HelpWindow() {
    // The page may outlive its help window; it must not hand its last events to a window that
    // has gone.
    if (m_page)
        m_page->removeEventFilter(this);
}

QRect HelpWindow::placementAnchor() const {
    const Form* page = forms().window(pageOf(windowName()));
    return page && page->isVisible() ? page->frameGeometry() : QRect();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the program hides a page on purpose; a minimised page comes back with its help.
    const bool pageLeft = (event->type() == QEvent::Hide && !event->spontaneous()) ||
                          event->type() == QEvent::Destroy;
    if (pageLeft && watched == m_page) {
        watched->removeEventFilter(this);
        forms().unload(windowName());
    }
    return Form::eventFilter(watched, event);
}

const FormDesign& HelpWindow::designTable(WindowName window) {
    return helpDesign(window);
}

WindowName HelpWindow::pageOf(WindowName window) {
    switch (window) {
    case WindowName::frmHelp2:
        return WindowName::frmQA2;
    case WindowName::frmHelp3:
        return WindowName::frmQA3;
    default:
        return WindowName::frmQA1;
    }
}

void HelpWindow::closeHelp() {
    const WindowName page = pageOf(windowName());
    forms().unload(windowName());
    forms().show(page);
    // Only the system page's help sends the user back to its first box.
    if (windowName() != WindowName::frmHelp1)
        return;
    Form* systemPage = forms().window(WindowName::frmQA1);
    if (QWidget* box =
            systemPage ? systemPage->element<QWidget>(QStringLiteral("txtSystemName")) : nullptr)
        box->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::windowSystemClose() {
    closeHelp();
}
