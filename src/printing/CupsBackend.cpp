// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's printing library: hands a finished PDF to CUPS through its job API and opens
// Qt's print preview dialog. The program loads it on its first print, so that neither libcups
// nor Qt's print support is part of every start.

#include "printing/PrintBackend.h"

#include <cups/cups.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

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

// One conversation with the print system, on the thread that runs the job: its own
// connection with the bounded waits, and its own answer to a password request.
class Session {
public:
    explicit Session(const Printing::PasswordPrompt* askPassword = nullptr)
        : m_askPassword(askPassword) {
        // libcups keeps the server per thread; the pool's threads are reused, so the server
        // is read afresh for every job (CUPS_SERVER, client.conf, the local socket).
        cupsSetServer(nullptr);
        cupsSetPasswordCB2(&Session::password, this);
        QElapsedTimer clock;
        clock.start();
        int cancel = 0;
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              Printing::connectTimeoutMs, &cancel);
        const int error = errno;
        if (!m_http) {
            m_connectTimedOut = error == ETIMEDOUT || clock.elapsed() >= Printing::connectTimeoutMs;
            m_connectError = QString::fromLocal8Bit(strerror(error));
            return;
        }
        httpSetTimeout(m_http, Printing::answerTimeoutSeconds, &Session::timedOut, this);
    }
    ~Session() {
        cupsSetPasswordCB2(nullptr, nullptr);
        if (m_http)
            httpClose(m_http);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    http_t* http() const { return m_http; }
    bool timedOut() const { return m_timedOut; }
    bool loginDeclined() const { return m_loginDeclined; }

    // Why the connection could not be made.
    Outcome notConnected() const {
        if (m_connectTimedOut)
            return Outcome{Result::NoAnswer, {}, {}};
        return Outcome{Result::Unreachable, {}, m_connectError};
    }

    // A named printer is looked up as it is; with no name, the user's own default (PRINTER,
    // LPDEST, lpoptions) or the print system's.
    Outcome find(const QString& name, Dest& dest) {
        const QByteArray wanted = name.toUtf8();
        dest.reset(
            cupsGetNamedDest(m_http, name.isEmpty() ? nullptr : wanted.constData(), nullptr));
        if (m_timedOut)
            return Outcome{Result::NoAnswer, name, {}};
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
            if (m_timedOut)
                return Outcome{Result::NoAnswer, found.printer, {}};
            return found;
        }
        if (cupsLastError() > IPP_STATUS_ERROR_NOT_FOUND)
            return Outcome{Result::Unreachable, name, lastError()};
        if (!name.isEmpty())
            return Outcome{Result::Failed, name, lastError()};
        const int printers = printerCount();
        if (m_timedOut)
            return Outcome{Result::NoAnswer, {}, {}};
        return Outcome{printers > 0 ? Result::NoDefault : Result::NoPrinter, {}, {}};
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

    static QByteArray printerUri(const QString& name) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", name.toUtf8().constData());
        return QByteArray(uri);
    }

    int printerCount() {
        ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-name");
        ipp_t* response = cupsDoRequest(m_http, request, "/");
        int count = 0;
        for (ipp_attribute_t* a =
                 response ? ippFindAttribute(response, "printer-name", IPP_TAG_NAME) : nullptr;
             a; a = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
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

public:
    void setPrinter(const QString& name) { m_printer = name; }

private:
    const Printing::PasswordPrompt* m_askPassword = nullptr;
    http_t* m_http = nullptr;
    bool m_connectTimedOut = false;
    QString m_connectError;
    bool m_timedOut = false;
    bool m_asked = false;
    bool m_loginDeclined = false;
    QString m_printer;
    QByteArray m_password;
};

// What a failed request of the job means to the user.
Outcome refused(const Session& session, const QString& printer) {
    if (session.timedOut())
        return Outcome{Result::NoAnswer, printer, {}};
    const ipp_status_t status = cupsLastError();
    const QString detail = lastError();
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return Outcome{Result::NotAccepting, printer, detail};
    if (session.loginDeclined() || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED ||
        status == IPP_STATUS_ERROR_NOT_AUTHORIZED || status == IPP_STATUS_ERROR_FORBIDDEN ||
        status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
        return Outcome{Result::NotAuthorized, printer, detail};
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE && detail.isEmpty())
        return Outcome{Result::Unreachable, printer, {}};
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
        const QByteArray name = printer.toUtf8();

        QFile file(job.file);
        if (!file.open(QIODevice::ReadOnly))
            return Outcome{Result::PageNotWritten, printer, file.errorString(), 0, job.file};

        cups_option_t* options = nullptr;
        int count = 0;
        if (job.copies > 1)
            count = cupsAddOption("copies", QByteArray::number(job.copies).constData(), count,
                                  &options);
        if (!job.media.isEmpty())
            count = cupsAddOption("media", job.media.toUtf8().constData(), count, &options);
        const int id = cupsCreateJob(session.http(), name.constData(),
                                     job.title.toUtf8().constData(), count, options);
        cupsFreeOptions(count, options);
        if (id <= 0) {
            Outcome outcome = refused(session, printer);
            if (outcome.result == Result::NotAccepting) {
                const QString reason = session.printerState(printer).reason;
                if (!reason.isEmpty())
                    outcome.detail = reason;
            }
            return outcome;
        }

        if (cupsStartDocument(session.http(), name.constData(), id, job.title.toUtf8().constData(),
                              CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
            return cancelled(session, printer, id);
        char buffer[16384];
        qint64 read = 0;
        while ((read = file.read(buffer, sizeof buffer)) > 0) {
            if (cupsWriteRequestData(session.http(), buffer, size_t(read)) != HTTP_STATUS_CONTINUE)
                return cancelled(session, printer, id);
        }
        if (read < 0) {
            cupsFinishDocument(session.http(), name.constData());
            cupsCancelJob2(session.http(), name.constData(), id, 0);
            return Outcome{Result::PageNotWritten, printer, file.errorString(), 0, job.file};
        }
        if (cupsFinishDocument(session.http(), name.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
            return cancelled(session, printer, id);

        // The job is in the queue; whether it prints now depends on the printer.
        const Session::PrinterState state = session.printerState(printer);
        if (state.state == IPP_PSTATE_STOPPED)
            return Outcome{Result::Queued, printer, state.reason, id};
        return Outcome{Result::Printed, printer, {}, id};
    }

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

private:
    static Outcome cancelled(Session& session, const QString& printer, int id) {
        Outcome outcome = refused(session, printer);
        outcome.jobId = id;
        if (!session.timedOut())
            cupsCancelJob2(session.http(), printer.toUtf8().constData(), id, 0);
        return outcome;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT Printing::Backend* tessaline_print_backend() {
    static CupsBackend backend;
    return &backend;
}
