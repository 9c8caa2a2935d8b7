// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"
#include "shell/Design.h"
#include "shell/WindowLayer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <utility>

// What the program should do, worked out from the behaviour its users are promised and not
// from its code: which windows are loaded and shown, where each window's focus is, what every
// box and count list holds, what the template record holds and what the diagram draws. The
// random walk applies every user action to this model and to the real windows, and compares.
class ReferenceModel {
public:
    enum class WindowState { NotLoaded, Hidden, Visible };

    struct ExpectedBox {
        QString prompt; // empty: any prompt (the print failure names its own reason)
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::Information;
        QString title;
    };

    struct SystemPage {
        QString systemName, interfaceName, maintName;
    };

    struct EntityPage {
        int count = 0; // 0: no count picked yet
        std::array<QString, 6> entity{}, flow{};
        // What the rows that a smaller count closed held, to show again when they open.
        std::array<QString, 6> keptEntity{}, keptFlow{};
    };

    // One shown slot of the diagram: which slot (1 to 6 from the top) and its two captions.
    struct DiagramSlot {
        int slot = 0;
        QString entity, dataFlow;
        bool operator==(const DiagramSlot&) const = default;
    };

    struct Diagram {
        QString interfaceName, systemName, maintName;
        QList<DiagramSlot> input, output;
    };

    // The keys a user can press in a count list.
    enum class ListKey { Up, Down, Home, End };

    ReferenceModel();

    // Start-up: the splash screen alone, the record empty.
    bool ended() const { return m_ended; }
    WindowState state(WindowName window) const;
    bool isLoaded(WindowName window) const { return state(window) != WindowState::NotLoaded; }
    bool isVisible(WindowName window) const { return state(window) == WindowState::Visible; }
    QList<WindowName> visibleWindows() const;

    // The element that holds the window's focus; empty when the window is not loaded or
    // has no element that takes the focus.
    QString focus(WindowName window) const;

    const TemplateRecord& record() const { return m_record; }
    const SystemPage& systemPage() const { return m_system; }
    const EntityPage& entityPage(WindowName page) const;
    const Diagram& diagram() const { return m_diagram; }

    // Boxes and buttons of a window, by element name.
    static QStringList textBoxes(WindowName window);
    static QStringList buttons(WindowName window);
    static QString countList(WindowName page); // Combo1 or Combo2; empty on other windows
    static int maxCharacters(const QString& box);
    static QStringList tabOrder(WindowName window);
    static bool isTextBox(const QString& element);
    static bool isButton(const QString& element);

    // Whether an element can be clicked, typed into or focused now.
    bool isEnabled(WindowName window, const QString& element) const;
    QString boxText(WindowName window, const QString& box) const;

    // User actions. Each returns the message boxes it raises, in order; `answer` is what the
    // user answers to a Yes/No question.
    QList<ExpectedBox> splashKey(bool typesCharacter);
    QList<ExpectedBox> clickButton(WindowName window, const QString& button, MessageAnswer answer);
    QList<ExpectedBox> pressEnter(WindowName window, MessageAnswer answer);
    QList<ExpectedBox> closeWindow(WindowName window, MessageAnswer answer);
    QList<ExpectedBox> pressTab(WindowName window, bool forward);
    // Click into a box, press End, then type (one key per character) or paste.
    QList<ExpectedBox> typeText(WindowName window, const QString& box, const QString& text,
                                bool clickFirst);
    QList<ExpectedBox> pasteText(WindowName window, const QString& box, const QString& text);
    // Click into a box, select all, and either delete the selection or type over it.
    QList<ExpectedBox> replaceText(WindowName window, const QString& box, const QString& text);
    // A pick of item `count` (1 to 6) in the page's count list with the mouse.
    QList<ExpectedBox> pickCount(WindowName page, int count);
    // A key pressed while the count list holds the focus.
    QList<ExpectedBox> listKey(WindowName page, ListKey key);

    static int codePoints(const QString& text);
    // Keeps the leading characters of `text` that fit into `room` characters.
    static QString leadingCharacters(const QString& text, int room);

    // The 29 fields of the record, by their names, in storage order.
    static const std::array<std::pair<const char*, QString TemplateRecord::*>, 29>& recordFields();

private:
    void show(WindowName window);
    void hide(WindowName window);
    void unload(WindowName window);
    void unloadAll();
    void endIfNothingLoaded();
    void populateDiagram();
    void setFocus(WindowName window, const QString& element) { m_focus[window] = element; }
    void pick(WindowName page, int count);
    QString* boxField(WindowName window, const QString& box);

    QList<ExpectedBox> press(WindowName window, const QString& button, MessageAnswer answer);
    QList<ExpectedBox> systemNext();
    QList<ExpectedBox> entityForward(WindowName page);
    QList<ExpectedBox> helpClose(WindowName help);
    QList<ExpectedBox> askToExit(MessageAnswer answer, bool diagramExit);

    std::map<WindowName, WindowState> m_state;
    std::map<WindowName, QString> m_focus;
    SystemPage m_system;
    EntityPage m_inputs, m_outputs;
    Diagram m_diagram;
    TemplateRecord m_record;
    bool m_ended = false;
};
