// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A baseline window: a plain Qt Widgets window with the same size and the same content as a
// window of the program, made only of stock widgets. It is read off the running window
// (geometry, fonts, palettes, texts, pictures), never copied from the program's code, and it
// can be written to a file, so a process that links nothing of the program can build it.
//
// Stock widgets (labels, buttons, text boxes, combo boxes, frames) are made again as such;
// a widget that paints itself is recorded once as the QPainter calls of its drawing, which its
// stand-in makes again on every paint (see Drawing.h).
#include <QByteArray>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

namespace Replica {

// The description of one window, in a compact binary form. Records the drawing of the
// widgets that paint themselves, hence not const.
QByteArray describe(QWidget& window);

struct Node;

// A description read back, ready to build the window again and again.
class Window {
public:
    Window();
    ~Window();
    Window(Window&&) noexcept;
    Window& operator=(Window&&) noexcept;

    // The window, hidden, made of stock widgets.
    std::unique_ptr<QWidget> build() const;

private:
    friend std::optional<Window> read(const QByteArray& description);
    std::unique_ptr<Node> m_root;
};

// Reads a description; nothing for a broken one.
std::optional<Window> read(const QByteArray& description);

// Several windows in one file, in the order given.
bool writeFile(const QString& path, const QList<QByteArray>& windows);
QList<QByteArray> readFile(const QString& path);

} // namespace Replica
