// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "pages/EntityPage.h"
#include "record/TemplateRecord.h"
#include "shell/TextBox.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPushButton>
#include <QThreadPool>
#include <QWidget>
#include <QWindow>

// Runs the real window layer inside a test and drives it as a user would. The constructor routes
// message boxes into a log and answers them from a queue, so no dialog waits for a person. Work
// that the program defers runs only when settle() is called, so the destructor, the live-window
// count and the page-filling helper each end or begin with it. The template record is shared
// through TemplateRecord::current() and outlives a program, hence its separate reset.
ProgramUnderTest::ProgramUnderTest()
    : m_forms(std::make_unique<WindowLayer>(Startup::windowFactory())) {
    m_forms->setMessageBoxAnswerer([this](const MessageBoxRequest& request) {
        m_boxes.append(request);
        // With nothing queued, a Yes/No question gets Yes and any other box gets OK.
        if (m_answers.empty())
            return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes
                                                            : MessageAnswer::Ok;
        const MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
    QObject::connect(m_forms.get(), &WindowLayer::programEnded, [this] { m_ended = true; });
}

ProgramUnderTest::~ProgramUnderTest() {
    // The answerer uses m_boxes and m_answers, which are declared after m_forms and so would be
    // destroyed before it; resetting here ends the layer while they still exist.
    m_forms.reset();
    settle();
}

void ProgramUnderTest::settle() {
    QCoreApplication::processEvents();
    // A print asks the print system on a thread of its own and sends its outcome back as an
    // event; a print reaches no print system in these suites, so it ends at once.
    QDeadlineTimer deadline(60000);
    while (QThreadPool::globalInstance()->activeThreadCount() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A worker may post its outcome just before the thread count drops to zero, so one more pass
    // delivers it.
    QCoreApplication::processEvents();
    // processEvents() alone does not carry out deleteLater() requests outside a running event
    // loop, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int liveTopLevelWindows() {
    ProgramUnderTest::settle();
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QMenu") || w->inherits("QTipLabel"))
            continue;
        ++count;
    }
    return count;
}

void resetTemplateRecord() {
    TemplateRecord::current() = TemplateRecord{};
}

bool closeThroughWindowSystem(QWidget* window) {
    // A widget that has no platform window yet gives a null handle, and the result is then false.
    QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle && handle->close();
}

void typeEverything(WindowLayer& forms, const TemplateRecord& r) {
    Form* first = forms.show(WindowName::frmQA1);
    for (const char* name : {"SystemName", "InterfaceName", "MaintName"})
        UserInput::typeCharacters(first->element(QStringLiteral("txt") + QLatin1String(name)),
                                  r.*recordField(QLatin1String(name))->member);
    first->element<QPushButton>(QStringLiteral("cmdNext"))->click();
    for (WindowName window : {WindowName::frmQA2, WindowName::frmQA3}) {
        auto* page = forms.window<EntityPage>(window);
        const QString count = r.*recordField(window, FieldKind::Count)->member;
        // The list counts from 0: a count of "3" picks index 2, and the loop below then fills rows
        // 1 to 3.
        UserInput::pickItem(page->combo(), count.toInt() - 1);
        for (int k = 1; k <= count.toInt(); ++k) {
            UserInput::typeCharacters(page->entityBox(k),
                                      r.*rowMember(window, FieldKind::Entity, k));
            UserInput::typeCharacters(page->flowBox(k),
                                      r.*rowMember(window, FieldKind::DataFlow, k));
        }
        page->forward();
    }
    ProgramUnderTest::settle();
}
