// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/Design.h"

#include <QHash>
#include <QPalette>
#include <QWidget>

class WindowLayer;
class QAction;
class QPushButton;
class QScreen;

// A window of the program, built from its design table: its widgets through FormBuilder, what
// its buttons and lists run, and its commands as actions on the window.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(WindowLayer& forms, const FormDesign& design);
    // A window keeps a reference to its design table, so a temporary one would dangle.
    Form(WindowLayer& forms, FormDesign&& design) = delete;
    ~Form() override;

    WindowName windowName() const { return m_design.window; }
    const FormDesign& design() const { return m_design; }
    WindowLayer& forms() const { return m_forms; }

    // The factor the window is drawn at on the design density: 1 as designed, less where the
    // design does not fit the screen it opens on.
    qreal scale() const { return m_scale; }
    // The window's density in pixels to the inch, the scale included.
    qreal dpi() const;

    QWidget* element(const QString& name) const;
    template <class T> T* element(const QString& name) const {
        return qobject_cast<T*>(element(name));
    }

    // Runs once per load, after the elements have their design values and before the window
    // is first shown.
    virtual void initialize() {}

    // What a close through the window system (title-bar close box, the desktop's close-window
    // key) does. A data-entry page or the diagram asks whether to leave the program.
    virtual void windowSystemClose();

    // The action of one of the window's commands, by its object name; null when it has none.
    QAction* command(const QString& name) const;
    // Adds a command that the design table does not hold, for a part of the program that serves
    // it on this window (the answers files); it is bound and guarded as the table's are. Its
    // text is translated in the table's context.
    QAction* addCommand(const CommandDesign& command);

    void placeBeforeFirstShow();
    // Where the window is placed: the frame it is centred on, or an empty rectangle for the
    // centre of the screen.
    virtual QRect placementAnchor() const { return {}; }

    // The caption: the designed words and, once the answers belong to a file, the file's name
    // after them ("Template Information — plant.tessaline"), where the window's modified mark
    // shows while the answers differ from the file.
    void setDocumentName(const QString& fileName);

    // Gives a hidden window's surface and backing store back to the window system at once,
    // for a window that is on its way out; its backing store holds a full picture of it.
    void releaseSurface();

    // Gives a hidden window's backing store back while keeping its surface: the window
    // system still sees the same window, unmapped. A hidden page stays loaded while the
    // later pages are on screen, and its backing store would hold a full picture of it.
    void releaseBackingStore();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The button that Enter presses when the focus is on a text box or a list.
    QPushButton* defaultButton() const;
    // The elements by name, for a window that lays them out again.
    const QHash<QString, QWidget*>& elements() const { return m_elements; }
    // The client area at the window's scale.
    QSize designedSize() const;
    // The screen the window opens on: the one of the window the user is in, or the primary.
    static QScreen* openingScreen();

private:
    void followDesktopPalette();
    void connectElements();
    void windowStateRequested(Qt::WindowState state);
    void runCommand(const Handler& run);

    WindowLayer& m_forms;
    const FormDesign& m_design;
    qreal m_scale = 1;
    QHash<QString, QWidget*> m_elements;
    bool m_placed = false;
    // The desktop palette that the window's system colours were last taken from.
    QPalette m_systemPalette;
};
