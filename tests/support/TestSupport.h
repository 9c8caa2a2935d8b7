// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Startup.h"
#include "shell/Form.h"
#include "shell/WindowLayer.h"

#include <QList>
#include <QString>

#include <deque>
#include <memory>

// A running program as the tests see it: the real window factory and window layer, with
// message boxes answered from a queue instead of a dialog.
class ProgramUnderTest {
public:
    ProgramUnderTest();
    ~ProgramUnderTest();

    WindowLayer& forms() { return *m_forms; }

    // The answers that the next message boxes get, in order; OK when the queue is empty.
    void answerNext(MessageAnswer answer) { m_answers.push_back(answer); }
    const QList<MessageBoxRequest>& messageBoxes() const { return m_boxes; }
    void clearMessageBoxes() { m_boxes.clear(); }

    bool ended() const { return m_ended; }

    // Lets queued work run (the end-of-program check, deferred deletion of unloaded windows,
    // the outcome of a print).
    static void settle();

    template <class T> T* find(WindowName window, const QString& element) {
        Form* form = m_forms->window(window);
        return form ? form->element<T>(element) : nullptr;
    }

private:
    std::unique_ptr<WindowLayer> m_forms;
    std::deque<MessageAnswer> m_answers;
    QList<MessageBoxRequest> m_boxes;
    bool m_ended = false;
};

// The top-level widgets that are still alive; a test's cleanup() expects none.
int liveTopLevelWindows();
void resetTemplateRecord();

// Closes a window as the desktop does (its title-bar close box, the close-window key): the
// request comes through the platform window, not from the program. Returns whether the
// window accepted it.
bool closeThroughWindowSystem(QWidget* window);

struct TemplateRecord;

// The pages filled as a user fills them, typing into each box and picking each count, and
// walked forward up to the diagram.
void typeEverything(WindowLayer& forms, const TemplateRecord& record);
