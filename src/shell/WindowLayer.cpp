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
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>

#include <algorithm>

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

PendingWork::PendingWork(WindowLayer& layer)
    : QObject(&layer) {}

WindowLayer::WindowLayer(Factory factory, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(factory)) {
    Accessibility::installFactory(&Accessibility::shellFactory);
}

WindowLayer::~WindowLayer() {
    // Work under way ends first: its outcome would come to windows that are going.
    qDeleteAll(findChildren<PendingWork*>(Qt::FindDirectChildrenOnly));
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
    MessageBoxRequest request;
    request.prompt = prompt;
    request.buttons = buttons;
    request.icon = icon;
    request.title = title;
    return messageBox(request);
}

MessageAnswer WindowLayer::messageBox(const MessageBoxRequest& request) {
    ++m_messageBoxDepth;
    const auto closed = qScopeGuard([this] { --m_messageBoxDepth; });
    emit messageBoxShown(request);
    if (m_answerer)
        return m_answerer(request);

    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(
        request.icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Information,
        request.title, request.prompt, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        request.owner ? request.owner : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(request.informative);
    box.setWindowModality(Qt::ApplicationModal);
    if (yesNo && !request.yesText.isEmpty())
        box.button(QMessageBox::Yes)->setText(request.yesText);
    if (yesNo && !request.noText.isEmpty())
        box.button(QMessageBox::No)->setText(request.noText);
    box.setDefaultButton(!yesNo                ? QMessageBox::Ok
                         : request.noIsDefault ? QMessageBox::No
                                               : QMessageBox::Yes);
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

bool WindowLayer::isBusy() const {
    const QList<PendingWork*> work = findChildren<PendingWork*>(Qt::FindDirectChildrenOnly);
    return std::any_of(work.begin(), work.end(), [](const PendingWork* w) { return w->isBusy(); });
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
    MessageBoxRequest request;
    request.prompt = tr("Do you want to exit?");
    request.buttons = MessageButtons::YesNo;
    request.icon = MessageIcon::Question;
    request.title = tr("Mirovane");
    if (m_unsavedWork)
        request.informative = unsavedWorkNote();
    return messageBox(request) != MessageAnswer::No;
}

QString WindowLayer::unsavedWorkNote() {
    return tr("The answers are not saved. They will be offered again at the next start.");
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
