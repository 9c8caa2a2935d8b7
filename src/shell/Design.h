// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/SystemColors.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Form;

// The eight windows of the program, each a single instance known by its name.
enum class WindowName {
    frmSplash2,
    frmQA1,
    frmQA2,
    frmQA3,
    frmDiagram,
    frmHelp1,
    frmHelp2,
    frmHelp3,
};

inline constexpr WindowName allWindows[] = {
    WindowName::frmSplash2, WindowName::frmQA1,   WindowName::frmQA2,   WindowName::frmQA3,
    WindowName::frmDiagram, WindowName::frmHelp1, WindowName::frmHelp2, WindowName::frmHelp3,
};

QString windowObjectName(WindowName window);

// What a button, a key or a menu entry runs: a member function of the window whose table names
// it, called on that window.
using Handler = std::function<void(Form&)>;

// The handler that runs `run` on the window. Only the window's own table names its member
// functions, so the window is always of the class that declares them.
template <class Window> Handler memberHandler(void (Window::*run)()) {
    return [run](Form& form) {
        (static_cast<Window&>(form).*run)();
    };
}

enum class ElementKind {
    Label,
    TextBox,
    CommandButton,
    ComboBox, // selection only: the user picks an item and cannot type
    Line,
    Image,
    Frame,
};

enum class TextAlign { Left, Right, Center };

// A font as the design names it. Arial is drawn with a metric-compatible face where the
// machine has one, so captions break where they were designed to.
struct FontSpec {
    QString face = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;

    bool operator==(const FontSpec&) const = default;
};

inline FontSpec arial(double points, bool bold = false) {
    return FontSpec{QStringLiteral("Arial"), points, bold};
}
inline FontSpec msSansSerif(double points, bool bold = false) {
    return FontSpec{QStringLiteral("MS Sans Serif"), points, bold};
}

// One element of a window as designed. Geometry is in twips from the top left of the
// window's client area, or of the containing frame when `container` is set. A line uses
// x1, y1, x2, y2 instead of the rectangle.
struct ElementDesign {
    QString name{};
    ElementKind kind = ElementKind::Label;
    QString caption{}; // label and button caption, text-box text
    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<FontSpec> font{}; // unset: the window's font
    std::optional<SystemColor> backColor{};
    std::optional<SystemColor> foreColor{};
    bool opaque = true; // labels: fill the rectangle with the back colour
    TextAlign align = TextAlign::Left;
    bool border = false; // a flat single border one pixel wide
    bool autoSize = false;
    int tabIndex = -1;
    int maxLength = 0; // text boxes: characters (code points); 0 is no limit
    bool isDefault = false;
    // Buttons: a double-click is one click. For a button whose every click starts a job, so
    // that the second press of a double-click does not start it again.
    bool singleClick = false;
    QString toolTip{};
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool visible = true;
    bool enabled = true;
    QStringList items{}; // drop-down list items, in order
    QString container{}; // name of the frame that holds this element
    QString buddy{};     // label whose caption names a text box for assistive technology
    QString picture{};   // image resource path
    // Buttons: what a click runs. Count lists: what a pick runs, the item already shown
    // included, by mouse or keyboard alike.
    Handler onClick{};
};

// Labels and buttons make up most of every table; these build one with the fields that nearly
// every entry sets. A label stands opaque on the window's colour.
ElementDesign labelElement(QString name, QString caption, int left, int top, int width, int height,
                           std::optional<FontSpec> font,
                           SystemColor foreColor = SystemColor::ButtonText);
ElementDesign buttonElement(QString name, QString caption, int left, int top, int width, int height,
                            std::optional<FontSpec> font, int tabIndex, Handler onClick,
                            QString toolTip = {}, bool isDefault = false);

enum class Placement { CenterScreen, WindowsDefault };

// A command of a window that a key or an entry of its right-click menu runs, made into a QAction
// with this object name. The key is one of the desktop's own conventions; the fallback serves
// where the platform's key scheme has no binding for it (Qt's Windows scheme, which the
// offscreen platform uses, has none for Quit; neither it nor the X11 scheme has one for Save
// As), and alone where there is no standard key. No command runs while a message box waits.
struct CommandDesign {
    QString name{};
    QString text{}; // the menu entry's text; empty for a command that only a key reaches
    QKeySequence::StandardKey key = QKeySequence::UnknownKey;
    QKeySequence fallback{};
    Handler run{};
};

struct FormDesign {
    WindowName window = WindowName::frmSplash2;
    // The translation context of the table's texts, which it marks with QT_TRANSLATE_NOOP in
    // this context; the builder shows each in the user's language.
    const char* textContext = "";
    QString caption{};
    int clientWidth = 0, clientHeight = 0; // twips
    SystemColor backColor = SystemColor::ButtonFace;
    FontSpec font{};
    Placement placement = Placement::CenterScreen;
    bool minimizeButton = false;
    // The user may resize and maximise the window; the design size is the size it opens at.
    bool resizable = false;
    std::vector<ElementDesign> elements{};
    std::vector<CommandDesign> commands{};

    const ElementDesign* element(const QString& name) const;
    // A text of the table (a caption, a tooltip) in the user's language.
    QString text(const QString& designed) const;
};
