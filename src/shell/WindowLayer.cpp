// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WindowLayer.h"

#include "shell/Accessibility.h"
#include "shell/Form.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>

namespace {

// A title bar drawn by the program itself (Qt's on Wayland) centres the title between its
// buttons and cuts it at them, and a short message is narrower than its title then ("Mirovane"
// came out as "Mirovan"). The box is made wide enough for the title with room for a row of
// title-bar buttons on either side.
constexpr int titleBarButtonRoom = 80;

void keepTitleWhole(QMessageBox& box) {
    QFont font = box.font();
    // The title bars draw their titles at 14 pixels at least.
    if (font.pixelSize() < 14 && QFontInfo(font).pixelSize() < 14)
        font.setPixelSize(14);
    const int wanted =
        QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 2 * titleBarButtonRoom;
    // A message box sizes itself from its layout, so the width goes in as a spacer there.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

WindowLayer::WindowLayer(Factory factory, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(factory)) {
    Accessibility::installFactory(&Accessibility::shellFactory);
}

WindowLayer::~WindowLayer() {
    // A print under way ends first: its outcome would come to windows that are going.
    m_spooler.reset();
    m_loaded.clear();
    for (const QPointer<Form>& form : std::as_const(m_dying))
        delete form.data();
}

Form* WindowLayer::createWindow(WindowName name) {
    if (auto it = m_loaded.find(name); it != m_loaded.end())
        return it->second.get();
    std::unique_ptr<Form> created = m_factory(name, *this);
    Form* form = created.get();
    m_loaded.emplace(name, std::move(created));
    form->initialize();
    emit windowLoaded(name);
    return form;
}

Form* WindowLayer::show(WindowName name) {
    Form* form = createWindow(name);
    form->placeBeforeFirstShow();
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

Form* WindowLayer::load(WindowName name) {
    return createWindow(name);
}

void WindowLayer::hide(WindowName name) {
    // A hidden window keeps its surface: to the window system it is unmapped, not gone.
    if (Form* form = window(name)) {
        form->hide();
        form->releaseBackingStore();
    }
}

void WindowLayer::unload(WindowName name) {
    auto it = m_loaded.find(name);
    if (it == m_loaded.end())
        return;
    Form* form = it->second.release();
    m_loaded.erase(it);
    // The window is deleted only once the running handler has returned: the handler may be
    // running inside one of its events.
    form->hide();
    m_dying.append(form);
    form->deleteLater();
    emit windowUnloaded(name);
    scheduleEndCheck();
}

void WindowLayer::unloadAll() {
    for (WindowName name : allWindows)
        unload(name);
}

bool WindowLayer::isLoaded(WindowName name) const {
    return m_loaded.find(name) != m_loaded.end();
}

bool WindowLayer::isVisible(WindowName name) const {
    const Form* form = window(name);
    return form && form->isVisible();
}

Form* WindowLayer::window(WindowName name) const {
    auto it = m_loaded.find(name);
    return it == m_loaded.end() ? nullptr : it->second.get();
}

QList<WindowName> WindowLayer::loadedWindows() const {
    QList<WindowName> names;
    for (const auto& [name, form] : m_loaded)
        names.append(name);
    return names;
}

void WindowLayer::setMessageBoxAnswerer(MessageBoxAnswerer answerer) {
    m_answerer = std::move(answerer);
}

MessageAnswer WindowLayer::messageBox(const QString& prompt, MessageButtons buttons,
                                      MessageIcon icon, const QString& title) {
    const MessageBoxRequest request{prompt, buttons, icon, title};
    ++m_messageBoxDepth;
    const auto closed = qScopeGuard([this] { --m_messageBoxDepth; });
    emit messageBoxShown(request);
    if (m_answerer)
        return m_answerer(request);

    const bool yesNo = buttons == MessageButtons::YesNo;
    QMessageBox box(icon == MessageIcon::Question ? QMessageBox::Question
                                                  : QMessageBox::Information,
                    title, prompt, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    keepTitleWhole(box);
    const int answer = box.exec();
    if (yesNo)
        return answer == QMessageBox::No ? MessageAnswer::No : MessageAnswer::Yes;
    return MessageAnswer::Ok;
}

void WindowLayer::setFileDialogAnswerer(FileDialogAnswerer answerer) {
    m_fileAnswerer = std::move(answerer);
}

FileDialogAnswer WindowLayer::fileDialog(QWidget* parent, const FileDialogRequest& request) {
    if (m_fileAnswerer)
        return m_fileAnswerer(request);
    QFileDialog dialog(parent, request.title);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    const QFileInfo suggested(request.path);
    if (suggested.isDir()) {
        dialog.setDirectory(suggested.absoluteFilePath());
    } else if (!request.path.isEmpty()) {
        dialog.setDirectory(suggested.absolutePath());
        dialog.selectFile(suggested.fileName());
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

QString WindowLayer::jobTitle(WindowName window) const {
    // The job carries the window's caption, the name the user knows it by.
    const Form* form = this->window(window);
    return form && !form->design().caption.isEmpty() ? form->design().text(form->design().caption)
                                                     : windowObjectName(window);
}

Printing::Spooler& WindowLayer::spooler() {
    if (!m_spooler)
        m_spooler = std::make_unique<Printing::Spooler>(
            [this](const QString& prompt) { return askPassword(prompt); });
    return *m_spooler;
}

Printing::Spooler::Done WindowLayer::deliver(WindowName window, QObject* receiver, PrintDone done) {
    return [this, window, receiver = QPointer<QObject>(receiver),
            done = std::move(done)](const Printing::Outcome& outcome) {
        if (receiver)
            done(outcome);
        emit printFinished(window, outcome);
    };
}

bool WindowLayer::printPage(WindowName window, const QSizeF& size,
                            const std::function<void(QPainter&)>& paint, QObject* receiver,
                            PrintDone done) {
    if (isPrinting())
        return false;
    emit pagePrinting(window);
    return spooler().print(jobTitle(window), size, paint,
                           deliver(window, receiver, std::move(done)));
}

bool WindowLayer::printPageWithDialog(WindowName window, const QSizeF& size,
                                      const std::function<void(QPainter&)>& paint,
                                      QObject* receiver, PrintDone done) {
    if (isPrinting())
        return false;
    emit pagePrinting(window);
    return spooler().printWithDialog(this->window(window), jobTitle(window), size, paint,
                                     deliver(window, receiver, std::move(done)));
}

bool WindowLayer::isPrinting() const {
    return m_spooler && m_spooler->isBusy();
}

void WindowLayer::setPasswordAnswerer(PasswordAnswerer answerer) {
    m_passwordAnswerer = std::move(answerer);
}

std::optional<QString> WindowLayer::askPassword(const QString& prompt) {
    if (m_passwordAnswerer)
        return m_passwordAnswerer(prompt);
    bool ok = false;
    const QString password = QInputDialog::getText(QApplication::activeWindow(), tr("Tessaline"),
                                                   prompt, QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}

void WindowLayer::tellUser(const QString& prompt) {
    messageBox(prompt, MessageButtons::Ok, MessageIcon::Information, tr("Tessaline"));
}

bool WindowLayer::askToExit() {
    // Anything but No counts as Yes, as the box offers only the two.
    return messageBox(tr("Do you want to exit?"), MessageButtons::YesNo, MessageIcon::Question,
                      tr("Mirovane")) != MessageAnswer::No;
}

void WindowLayer::scheduleEndCheck() {
    if (m_endCheckPending)
        return;
    m_endCheckPending = true;
    // Queued, so the check runs once the handler that unloaded the window has returned.
    QMetaObject::invokeMethod(this, &WindowLayer::checkForEnd, Qt::QueuedConnection);
}

void WindowLayer::checkForEnd() {
    m_endCheckPending = false;
    m_dying.removeAll(nullptr);
    // The handlers have returned, so an unloaded window's surface and backing store can go
    // now rather than whenever its deferred deletion comes round.
    for (const QPointer<Form>& form : std::as_const(m_dying))
        form->releaseSurface();
    if (m_ended || !m_loaded.empty())
        return;
    m_ended = true;
    emit programEnded();
}
