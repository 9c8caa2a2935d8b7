// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's printing library: hands a finished PDF to CUPS through its job API and opens
// Qt's print preview dialog. The program loads it on its first print, so that neither libcups
// nor Qt's print support is part of every start.

#include "printing/PrintBackend.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Printing::Outcome;
using Printing::Result;

void freeDest(cups_dest_t* dest) {
    if (dest)
        cupsFreeDests(1, dest);
}
using Dest = std::unique_ptr<cups_dest_t, decltype(&freeDest)>;

QString fromCups(const char* text) {
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

QString lastError() {
    return fromCups(cupsLastErrorString());
}

// The print system's address as a user knows it: the socket's path, or the host and port.
QString serverAddress() {
    const QString server = fromCups(cupsServer());
    return server.startsWith(u'/') ? server : QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

QByteArray printerUri(const QString& name) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.toUtf8().constData());
    return QByteArray(uri);
}

// Whether anything listens where the print system should be, with the system's own reason
// when nothing does: libcups reports every refused connection as "Host is down". Returns 0,
// an error number, or -1 when the server's name cannot be looked up, with the reason in
// `lookup`.
int connectError(const char* server, int port, int timeoutMs, QString* lookup) {
    if (server[0] == '/') {
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0)
            return errno;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, server, sizeof address.sun_path - 1);
        const int connected = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        const int error = connected == 0 ? 0 : errno;
        ::close(s);
        return error;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    if (const int failed =
            ::getaddrinfo(server, QByteArray::number(port).constData(), &hints, &addresses)) {
        *lookup = QString::fromLocal8Bit(::gai_strerror(failed));
        return -1;
    }
    int error = ECONNREFUSED;
    for (const addrinfo* a = addresses; a; a = a->ai_next) {
        const int s =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            error = errno;
            continue;
        }
        error = ::connect(s, a->ai_addr, a->ai_addrlen) == 0 ? 0 : errno;
        if (error == EINPROGRESS) {
            pollfd wait{s, POLLOUT, 0};
            if (::poll(&wait, 1, timeoutMs) <= 0) {
                error = ETIMEDOUT;
            } else {
                socklen_t length = sizeof error;
                ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &length);
            }
        }
        ::close(s);
        if (error == 0)
            break;
    }
    ::freeaddrinfo(addresses);
    return error;
}

// The default printer the user set for themselves, and where: libcups takes LPDEST, then
// PRINTER (but "lp"), then the user's lpoptions file, then the system's.
struct UserDefault {
    QString name;
    QString where;
};

QString lpoptionsDefault(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString name;
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine(4096).simplified().split(' ');
        if (words.size() >= 2 && words.at(0).compare("Default", Qt::CaseInsensitive) == 0)
            name = QString::fromUtf8(words.at(1)).section(u'/', 0, 0);
    }
    return name;
}

UserDefault userDefault() {
    if (const QString lpdest = qEnvironmentVariable("LPDEST"); !lpdest.isEmpty())
        return {lpdest, QStringLiteral("LPDEST")};
    if (const QString printer = qEnvironmentVariable("PRINTER");
        !printer.isEmpty() && printer != u"lp")
        return {printer, QStringLiteral("PRINTER")};
    const QString root = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    for (const QString& path : {QDir::homePath() + QStringLiteral("/.cups/lpoptions"),
                                root + QStringLiteral("/lpoptions")}) {
        if (const QString name = lpoptionsDefault(path); !name.isEmpty())
            return {name, path};
    }
    return {};
}

// One conversation with the print system, on the thread that runs the job: its own
// connection with the bounded waits and the deadline, and its own answer to a password
// request.
class Session {
public:
    using Clock = std::chrono::steady_clock;

    // A conversation ends at `end` at the latest: by default the deadline from now.
    explicit Session(const Printing::PasswordPrompt* askPassword = nullptr,
                     std::optional<Clock::time_point> end = {})
        : m_askPassword(askPassword)
        , m_end(end.value_or(Clock::now() + std::chrono::seconds(Printing::deadlineSeconds))) {
        // libcups keeps the server per thread; the pool's threads are reused, so the server
        // is read afresh for every job (CUPS_SERVER, client.conf, the local socket).
        cupsSetServer(nullptr);
        cupsSetPasswordCB2(&Session::password, this);
        m_connectError =
            connectError(cupsServer(), ippPort(), Printing::connectTimeoutMs, &m_lookupError);
        if (m_connectError != 0)
            return;
        int cancel = 0;
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              Printing::connectTimeoutMs, &cancel);
        if (!m_http) {
            m_connectError = EHOSTUNREACH;
            return;
        }
        httpSetTimeout(m_http, Printing::answerTimeoutSeconds, &Session::timedOut, this);
        // At the deadline the connection is shut from outside, which ends any wait at once,
        // however slowly the answer trickles in.
        m_watched = ::dup(httpGetFd(m_http));
        m_watch = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait_until(lock, m_end, [this] { return m_ended; })) {
                m_expired = true;
                ::shutdown(m_watched, SHUT_RDWR);
            }
        });
    }
    ~Session() {
        {
            std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_all();
        if (m_watch.joinable())
            m_watch.join();
        if (m_watched >= 0)
            ::close(m_watched);
        cupsSetPasswordCB2(nullptr, nullptr);
        if (m_http)
            httpClose(m_http);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    http_t* http() const { return m_http; }
    Clock::time_point end() const { return m_end; }
    bool timedOut() const { return m_timedOut; }
    bool loginDeclined() const { return m_loginDeclined; }

    // Why the connection could not be made.
    Outcome notConnected() const {
        switch (m_connectError) {
        case ETIMEDOUT:
            return Outcome{Result::NoAnswer, {}, {}};
        case ECONNREFUSED:
        case ENOENT:
            return Outcome{Result::NotRunning, {}, serverAddress()};
        case -1:
            return Outcome{Result::Unreachable, {}, m_lookupError};
        case EHOSTUNREACH:
            return Outcome{Result::Unreachable, {}, lastError()};
        default:
            return Outcome{
                Result::Unreachable, {}, QString::fromLocal8Bit(strerror(m_connectError))};
        }
    }

    // When a request came back with nothing because the conversation itself broke down: the
    // deadline, a wait that ran out, or a connection that the other end closed.
    std::optional<Outcome> broken(const QString& printer) const {
        if (m_expired)
            return Outcome{Result::TooSlow, printer, {}};
        if (m_timedOut)
            return Outcome{Result::NoAnswer, printer, {}};
        const int error = httpError(m_http);
        const ipp_status_t status = cupsLastError();
        if (error != 0 || status == IPP_STATUS_ERROR_INTERNAL ||
            status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
            // A closed connection is what the message says; any other reason is added.
            const QString reason =
                error != 0 && error != EPIPE ? QString::fromLocal8Bit(strerror(error)) : QString();
            return Outcome{Result::ConnectionLost, printer, reason};
        }
        return std::nullopt;
    }

    // A named printer is looked up as it is; with no name, the user's own default (PRINTER,
    // LPDEST, lpoptions) or the print system's.
    Outcome find(const QString& name, Dest& dest) {
        const QByteArray wanted = name.toUtf8();
        dest.reset(
            cupsGetNamedDest(m_http, name.isEmpty() ? nullptr : wanted.constData(), nullptr));
        if (dest) {
            Outcome found{Result::Printed, fromCups(dest->name), {}};
            if (cups_dinfo_t* info = cupsCopyDestInfo(m_http, dest.get())) {
                cups_size_t size{};
                const char* media = defaultMedia(dest.get(), info);
                if (media && mediaNamed(dest.get(), info, media, size) && size.width > 0 &&
                    size.length > 0) {
                    found.paper =
                        QPageSize(QSizeF(size.width / 100.0, size.length / 100.0),
                                  QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
                    found.unprintable =
                        QMarginsF(size.left, size.top, size.right, size.bottom) / 100.0;
                }
                cupsFreeDestInfo(info);
            }
            if (m_expired || m_timedOut)
                return *broken(found.printer);
            return found;
        }
        if (const std::optional<Outcome> failed = broken(name))
            return *failed;
        if (cupsLastError() > IPP_STATUS_ERROR_NOT_FOUND)
            return Outcome{Result::Unreachable, name, lastError()};
        if (!name.isEmpty())
            return Outcome{Result::Failed, name, lastError()};
        // The user's own default is not there: saying that none is set would send them looking
        // in the wrong place.
        if (const UserDefault user = userDefault(); !user.name.isEmpty())
            return Outcome{Result::PrinterMissing, user.name, user.where};
        const std::optional<int> printers = printerCount();
        if (!printers) {
            if (const std::optional<Outcome> failed = broken({}))
                return *failed;
            return Outcome{Result::Unreachable, {}, lastError()};
        }
        return Outcome{*printers > 0 ? Result::NoDefault : Result::NoPrinter, {}, {}};
    }

    // The printer's state, state message and reasons.
    struct PrinterState {
        ipp_pstate_t state = IPP_PSTATE_IDLE;
        QString reason;
    };
    PrinterState printerState(const QString& name) {
        PrinterState result;
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     printerUri(name).constData());
        static const char* const wanted[] = {"printer-state", "printer-state-message",
                                             "printer-state-reasons"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      int(std::size(wanted)), nullptr, wanted);
        ipp_t* response = cupsDoRequest(m_http, request, "/");
        if (!response)
            return result;
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            result.state = ipp_pstate_t(ippGetInteger(a, 0));
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            result.reason = fromCups(ippGetString(a, 0, nullptr));
        if (result.reason.isEmpty()) {
            if (ipp_attribute_t* a =
                    ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
                QStringList reasons;
                for (int i = 0; i < ippGetCount(a); ++i) {
                    const QString reason = fromCups(ippGetString(a, i, nullptr));
                    if (reason != QLatin1String("none"))
                        reasons << reason;
                }
                result.reason = reasons.join(QStringLiteral(", "));
            }
        }
        ippDelete(response);
        return result;
    }

    void setPrinter(const QString& name) { m_printer = name; }

    // The id of this user's newest job on `printer`, in any state (0 for none); nothing when
    // the print system could not be asked. A finished job keeps its id in the answer, whatever
    // else the print system hides of it.
    std::optional<int> newestJob(const QString& printer) {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     printerUri(printer).constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "job-id");
        ipp_t* response = cupsDoRequest(m_http, request, "/");
        if (!response)
            return std::nullopt;
        const auto deleteResponse = qScopeGuard([response] { ippDelete(response); });
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
            return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? std::optional<int>(0)
                                                                 : std::nullopt;
        int newest = 0;
        for (ipp_attribute_t* a = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER); a;
             a = ippFindNextAttribute(response, "job-id", IPP_TAG_INTEGER))
            newest = std::max(newest, ippGetInteger(a, 0));
        return newest;
    }

private:
    // The paper the user chose for the printer (lpoptions), else the printer's own default.
    // cupsGetDestMediaDefault reads only the first and takes Letter for every other printer.
    const char* defaultMedia(cups_dest_t* dest, cups_dinfo_t* info) {
        for (const char* option : {"media", "PageSize"}) {
            if (const char* media = cupsGetOption(option, dest->num_options, dest->options))
                return media;
        }
        ipp_attribute_t* media = cupsFindDestDefault(m_http, dest, info, "media");
        return media ? ippGetString(media, 0, nullptr) : nullptr;
    }

    // A paper by its IPP name ("na_letter_8.5x11in") or, as lpoptions and PPDs write it, by
    // its PPD name ("Letter", "A4"), which cupsGetDestMediaByName does not know.
    bool mediaNamed(cups_dest_t* dest, cups_dinfo_t* info, const char* name, cups_size_t& size) {
        if (cupsGetDestMediaByName(m_http, dest, info, name, 0, &size))
            return true;
        const pwg_media_t* media = pwgMediaForPPD(name);
        return media &&
               cupsGetDestMediaBySize(m_http, dest, info, media->width, media->length, 0, &size);
    }

    // How many printers the print system has; nothing when it could not be asked.
    std::optional<int> printerCount() {
        ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-name");
        ipp_t* response = cupsDoRequest(m_http, request, "/");
        if (!response)
            return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? std::optional<int>(0)
                                                                 : std::nullopt;
        int count = 0;
        for (ipp_attribute_t* a = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); a;
             a = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
            ++count;
        ippDelete(response);
        return count;
    }

    static int timedOut(http_t*, void* data) {
        static_cast<Session*>(data)->m_timedOut = true;
        // Zero stops the wait: the request fails at once.
        return 0;
    }

    static const char* password(const char*, http_t*, const char*, const char*, void* data) {
        auto* self = static_cast<Session*>(data);
        // Asked once per job: a wrong password is not asked for again and again.
        if (!self->m_askPassword || self->m_asked) {
            self->m_loginDeclined = true;
            return nullptr;
        }
        self->m_asked = true;
        const std::optional<QString> answer =
            (*self->m_askPassword)(self->m_printer, fromCups(cupsUser()));
        if (!answer) {
            self->m_loginDeclined = true;
            return nullptr;
        }
        self->m_password = answer->toUtf8();
        return self->m_password.constData();
    }

    const Printing::PasswordPrompt* m_askPassword = nullptr;
    http_t* m_http = nullptr;
    int m_connectError = 0;
    QString m_lookupError;
    bool m_timedOut = false;
    bool m_asked = false;
    bool m_loginDeclined = false;
    QString m_printer;
    QByteArray m_password;
    std::chrono::steady_clock::time_point m_end;
    int m_watched = -1;
    std::thread m_watch;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ended = false;
    std::atomic<bool> m_expired = false;
};

// What a request that the print system answered with a refusal means to the user.
Outcome refused(const Session& session, const QString& printer) {
    const ipp_status_t status = cupsLastError();
    const QString detail = lastError();
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return Outcome{Result::NotAccepting, printer, detail};
    if (session.loginDeclined() || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED ||
        status == IPP_STATUS_ERROR_NOT_AUTHORIZED || status == IPP_STATUS_ERROR_FORBIDDEN ||
        status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
        return Outcome{Result::NotAuthorized, printer, detail};
    return Outcome{Result::Failed, printer, detail};
}

class CupsBackend : public Printing::Backend {
public:
    Outcome probe(const QString& printer) override {
        Session session;
        if (!session.http())
            return session.notConnected();
        Dest dest(nullptr, freeDest);
        return session.find(printer, dest);
    }

    Outcome submit(const Printing::Job& job, const Printing::PasswordPrompt& askPassword) override {
        Session session(&askPassword);
        if (!session.http())
            return session.notConnected();

        QString printer = job.printer;
        if (printer.isEmpty()) {
            Dest dest(nullptr, freeDest);
            const Outcome found = session.find(QString(), dest);
            if (found.result != Result::Printed)
                return found;
            printer = found.printer;
        }
        session.setPrinter(printer);

        QFile file(job.file);
        if (!file.open(QIODevice::ReadOnly))
            return Outcome{Result::PageNotWritten, printer, file.errorString(), 0, job.file};

        // One Print-Job request carries the job and its page: the print system keeps nothing
        // of a request it has not read to its end, so a job given up on leaves no incomplete
        // job behind in the queue.
        ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
        const auto deleteRequest = qScopeGuard([request] { ippDelete(request); });
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     printerUri(printer).constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                     job.title.toUtf8().constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                     CUPS_FORMAT_PDF);
        cups_option_t* options = nullptr;
        int count = 0;
        if (job.copies > 1)
            count = cupsAddOption("copies", QByteArray::number(job.copies).constData(), count,
                                  &options);
        if (!job.media.isEmpty())
            count = cupsAddOption("media", job.media.toUtf8().constData(), count, &options);
        cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
        cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
        cupsFreeOptions(count, options);

        const QByteArray resource = "/printers/" + printer.toUtf8();
        // Should the answer be lost, a job newer than these is the one sent.
        const std::optional<int> before = session.newestJob(printer);
        // The length is the whole body's: the request's attributes and the page after them.
        http_status_t status = cupsSendRequest(session.http(), request, resource.constData(),
                                               ippLength(request) + size_t(file.size()));
        char buffer[16384];
        qint64 read = 0;
        while (status == HTTP_STATUS_CONTINUE && (read = file.read(buffer, sizeof buffer)) > 0)
            status = cupsWriteRequestData(session.http(), buffer, size_t(read));
        if (read < 0)
            return Outcome{Result::PageNotWritten, printer, file.errorString(), 0, job.file};
        if (status != HTTP_STATUS_CONTINUE) {
            if (const std::optional<Outcome> failed = session.broken(printer))
                return *failed;
            return refused(session, printer);
        }
        ipp_t* response = cupsGetResponse(session.http(), resource.constData());
        if (!response) {
            // The whole page went out, so the print system may have it: it is asked.
            if (const std::optional<Outcome> failed = session.broken(printer))
                return settle(*failed, printer, before, session.end());
            return refused(session, printer);
        }
        const auto deleteResponse = qScopeGuard([response] { ippDelete(response); });
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            Outcome outcome = refused(session, printer);
            if (outcome.result == Result::NotAccepting) {
                const QString reason = session.printerState(printer).reason;
                if (!reason.isEmpty())
                    outcome.detail = reason;
            }
            return outcome;
        }
        ipp_attribute_t* idAttribute = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
        const int id = idAttribute ? ippGetInteger(idAttribute, 0) : 0;

        return inQueue(session, printer, id);
    }

private:
    // The job is in the queue; whether it prints now depends on the printer.
    static Outcome inQueue(Session& session, const QString& printer, int id) {
        const Session::PrinterState state = session.printerState(printer);
        if (state.state == IPP_PSTATE_STOPPED)
            return Outcome{Result::Queued, printer, state.reason, id};
        return Outcome{Result::Printed, printer, {}, id};
    }

    // After the answer to a whole page was lost, a fresh connection asks whether the job is in
    // the queue: then it is printed like any other; when it is not there, the cause stands and
    // nothing is left behind; when nobody can say, the user is told that it may print.
    static Outcome settle(const Outcome& cause, const QString& printer, std::optional<int> before,
                          Session::Clock::time_point end) {
        const Outcome unknown{Result::Unconfirmed, printer, cause.detail};
        if (!before || Session::Clock::now() >= end)
            return unknown;
        Session again(nullptr, end);
        if (!again.http())
            return unknown;
        const std::optional<int> newest = again.newestJob(printer);
        if (!newest)
            return unknown;
        if (*newest <= *before)
            return cause;
        return inQueue(again, printer, *newest);
    }

public:
    std::optional<Printing::DialogChoice> choose(
        QWidget* parent, const QString& title, const QPageLayout& initial,
        const std::function<void(QPagedPaintDevice&, const QPageLayout&)>& paintPreview) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        // A paper the printer does not know leaves Qt's paper (A4, whatever the printer's own),
        // turned as the page would be.
        if (!printer.setPageLayout(initial))
            printer.setPageOrientation(initial.orientation());
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("PrintPreview"));
        bool printRequested = false;
        QPageLayout previewed = printer.pageLayout();
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&](QPrinter* device) {
                             // The dialog asks for the page once more when the user prints; the
                             // program then writes and sends the page itself, so that its
                             // outcome is seen.
                             if (device->paintEngine() &&
                                 device->paintEngine()->type() == QPaintEngine::Picture) {
                                 previewed = device->pageLayout();
                                 paintPreview(*device, previewed);
                             } else {
                                 printRequested = true;
                             }
                         });
        if (dialog.exec() != QDialog::Accepted || !printRequested)
            return std::nullopt;
        Printing::DialogChoice choice;
        if (printer.outputFormat() == QPrinter::PdfFormat)
            choice.outputFile = printer.outputFileName();
        else
            choice.printer = printer.printerName();
        // Accepting Qt's print dialog sets the margins to the least the printer allows; the
        // page printed is the one previewed, unless the user chose another paper or turned it.
        choice.layout = printer.pageLayout();
        if (choice.layout.pageSize().isEquivalentTo(previewed.pageSize()) &&
            choice.layout.orientation() == previewed.orientation())
            choice.layout = previewed;
        choice.copies = std::max(1, printer.copyCount());
        return choice;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT Printing::Backend* tessaline_print_backend() {
    static CupsBackend backend;
    return &backend;
}
