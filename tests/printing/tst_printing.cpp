// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramPopulation.h"
#include "diagram/DiagramWindow.h"
#include "output/DiagramExport.h"
#include "output/PageLayout.h"
#include "output/PrintService.h"
#include "shell/Twips.h"
#include "support/Palettes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <functional>

namespace {

// Runs a command-line tool of the print system or of poppler and returns what it wrote.
QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
    // The tools always talk to the sandbox's scheduler, whatever a test row points the
    // program at.
    static const QProcessEnvironment sandbox = QProcessEnvironment::systemEnvironment();
    QProcess process;
    process.setProcessEnvironment(sandbox);
    process.start(program, arguments);
    // waitForFinished() returns false both after sixty seconds and when the program could not be
    // started, so a tool that is not installed gives `ok` false like one that failed. A process
    // still running at that point is killed by QProcess's destructor.
    const bool finished = process.waitForFinished(60000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // Standard output is returned whatever `ok` says, and standard error is not part of it. A
    // caller that passes no `ok` sees a failed tool only by what is missing from the output.
    return process.readAllStandardOutput();
}

// The queue under test, named by the environment. It is empty when the variable is not set, which
// initTestCase() takes as the sign to skip the suite.
QString queue() {
    return qEnvironmentVariable("TESSALINE_TEST_QUEUE");
}

QString printout() {
    return qEnvironmentVariable("TESSALINE_TEST_PRINTOUT");
}

int completedJobs() {
    const QByteArray out =
        run(QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue()});
    // lpstat writes one line for each job, so the number of line breaks is the number of jobs.
    // Jobs from earlier rows may be among them, so callers compare a count from before with one
    // from after.
    return int(out.count('\n'));
}

// Every job the scheduler knows of, on any queue and in any state.
int allJobs() {
    const QByteArray out = run(QStringLiteral("lpstat"),
                               {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    // With no queue name after -o the list covers all queues. pressPrint() needs that, because a
    // row may make another queue the default, and a job that went there has to count too.
    return int(out.count('\n'));
}

// lpstat writes nothing when no job matches, so any text left after trimming means that a job is
// still waiting or printing. The tests poll this before they read the printout, which is complete
// only once the job has left the list.
bool anyJobPending() {
    return !run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                           QStringLiteral("-o"), queue()})
                .trimmed()
                .isEmpty();
}

// Mean difference of two grey images of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    // Both images are read at a's coordinates, so b must be at least as large as a, and a must not
    // be empty, or the division is by zero. Two pixels of grey 0 and 100 against 10 and 80 differ
    // by 10 and 20, which gives a mean of 15.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return sum / (a.width() * a.height());
}

// The bounding box of everything that is not paper white.
QRect drawnArea(const QImage& page) {
    // A null QRect united with another yields the other, so the first dark pixel sets the box and
    // later ones widen it. Dark pixels at 3,5 and 7,6 give a box at 3,5 that is 5 wide and 2 high.
    // A blank page returns the null rectangle.
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Greys from 250 up count as paper, so the faintest edge of smoothed text does not
            // widen the box.
            if (qGray(page.pixel(x, y)) < 250)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// How the queue's printout differs from `page`: a sheet that is not the page's paper (either
// way up), or a drawing that is not where the page puts it, turned either way. Empty when the
// printout is the page.
QString printoutDiffers(const QPageLayout& page) {
    bool ok = false;
    // pdfinfo reports the sheet in points on its "Page size:" line. The pattern takes the two
    // numbers and ignores what follows them, such as the name of the paper.
    const QString info = QString::fromLocal8Bit(run(QStringLiteral("pdfinfo"), {printout()}, &ok));
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
    const QRegularExpressionMatch m = size.match(info);
    if (!ok || !m.hasMatch())
        return QStringLiteral("no printout: ") + info;
    const QSizeF sheet(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QSizeF paper = page.pageSize().size(QPageSize::Point);
    // QPageSize knows nothing of the layout's orientation, so the sheet is compared both ways
    // round, with less than two points allowed for rounding. An A4 sheet, about 595 x 842, passes
    // as 842 x 595 too, while Letter, 612 x 792, fails either way because 612 is 17 away from 595.
    if (!(std::abs(sheet.width() - paper.width()) < 2 &&
          std::abs(sheet.height() - paper.height()) < 2) &&
        !(std::abs(sheet.width() - paper.height()) < 2 &&
          std::abs(sheet.height() - paper.width()) < 2))
        return QStringLiteral("sheet %1 x %2 pt, page %3 x %4 pt")
            .arg(sheet.width())
            .arg(sheet.height())
            .arg(paper.width())
            .arg(paper.height());
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm adds no page number to the name, and with -gray it writes a PGM,
    // so the picture is found at the stem plus ".pgm". The folder and the picture go away with
    // `dir`.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-gray"),
         QStringLiteral("-singlefile"), printout(), stem},
        &ok);
    QImage image(stem + QStringLiteral(".pgm"));
    if (!ok || image.isNull())
        return QStringLiteral("the printout could not be rendered");
    // A landscape page can leave the queue on an upright sheet with the drawing turned. Turning
    // the picture back a quarter makes it lie across again, either the right way up or upside
    // down, depending on which way the queue had turned it.
    if (image.height() > image.width())
        image = image.transformed(QTransform().rotate(-90));
    const QRect area = drawnArea(image);
    // At 36 dots per inch a pixel is half a point.
    const QRectF paint = page.paintRect(QPageLayout::Point);
    // A quarter of an inch in the frame's own unit. It is taken off each side of the frame before
    // mapping, because drawnArea() finds ink and the frame's margin carries none.
    const qreal margin = Twips::perInch / 4.0;
    const QSizeF frame = DiagramCanvas::frame().size();
    const QRectF placed =
        PageLayout::fitTransform(QRectF(paint.topLeft() * 0.5, paint.size() * 0.5), frame)
            .mapRect(QRectF(QPointF(margin, margin), frame - QSizeF(2 * margin, 2 * margin)));
    // The expected place after half a turn, for the case where the quarter turn above left the
    // drawing upside down. In a picture 421 wide, a drawing expected from 20 to 400 is then looked
    // for from 21 to 401.
    const QRectF mirrored(image.width() - placed.right(), image.height() - placed.bottom(),
                          placed.width(), placed.height());
    // Within the rendering's rounding: the margins Qt's print dialog puts in place of the
    // page's move an edge by two pixels or more.
    auto close = [&](const QRectF& e) {
        // The tolerance must exceed one pixel: QRect::right() is the last pixel inside, while
        // QRectF::right() is the edge behind it. A drawing expected from 10 to 50 fills pixels 10
        // to 49, so its right side reads 49 against 50 although it is exactly in place. The bottom
        // behaves the same way.
        constexpr double tolerance = 1.5;
        return std::abs(area.left() - e.left()) <= tolerance &&
               std::abs(area.top() - e.top()) <= tolerance &&
               std::abs(area.right() - e.right()) <= tolerance &&
               std::abs(area.bottom() - e.bottom()) <= tolerance;
    };
    if (close(placed) || close(mirrored))
        return {};
    return QStringLiteral("drawing at %1,%2 %3x%4, the page puts it at %5,%6 %7x%8")
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height())
        .arg(placed.x())
        .arg(placed.y())
        .arg(placed.width())
        .arg(placed.height());
}

// Runs a command for its effect and keeps only whether it exited with zero. Its standard output is
// dropped.
bool admin(const QString& program, const QStringList& arguments) {
    bool ok = false;
    run(program, arguments, &ok);
    return ok;
}

bool addQueue(const QString& name, const QString& device, const QStringList& extra = {}) {
    // lpadmin gives -E two meanings by its place: after -p it enables the queue and lets it accept
    // jobs, before -p it asks for an encrypted connection. The name must therefore stay in front
    // of it. With a name that exists, the same command changes that queue instead of adding one.
    return admin(QStringLiteral("lpadmin"),
                 QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                             device, QStringLiteral("-P"),
                             qEnvironmentVariable("TESSALINE_TEST_PPD")} +
                     extra);
}

// The test queue as the sandbox set it up: the default, accepting, started, empty.
bool restoreQueue() {
    // Old jobs go first, along with their files, so that nothing from one row is still waiting or
    // printing in the next. The result is ignored here and for the two deletions below, because a
    // queue that no row created cannot be deleted, and that is the usual case.
    admin(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    // The user's own options for the queue, which a row may have set.
    QFile::remove(QDir::home().filePath(QStringLiteral(".cups/lpoptions")));
    for (const char* other : {"TessalineSpare", "TessalineLogin"})
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QString::fromLatin1(other)});
    // The order matters: the queue has to exist before it can be the default, be started or accept
    // jobs. Each step undoes some row of outcomes(): the deleted queue, the other default, the
    // stopped printer and the refusing one. The first step that fails ends the chain and makes the
    // result false.
    return addQueue(queue(), QStringLiteral("file://") + printout()) &&
           admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue()}) &&
           admin(QStringLiteral("cupsenable"), {queue()}) &&
           admin(QStringLiteral("cupsaccept"), {queue()});
}

// A print server that is down the bad way: it takes the connection and never answers.
class SilentServer {
public:
    SilentServer() {
        // The address leaves the port at zero, so bind() picks a free one and getsockname() reads
        // back which it was. Fixed port numbers could clash with something else running on the
        // machine.
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // m_port stays zero unless all of these calls succeed, and isListening() tests just that.
        // On an early return the destructor still closes the socket if there is one.
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_socket, 16) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        // The port comes back in network byte order. Port 631 is stored as the bytes 2 and 119,
        // which a little-endian machine would read as 30466 without the conversion.
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // The object owns the descriptor, and a copy would close the same number a second time.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    // The kernel completes the handshake for the listening socket; nobody ever reads.
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    bool isListening() const { return m_port != 0; }

private:
    int m_socket = -1;
    int m_port = 0;
};

// The fault-injecting proxy (printing/ipp-proxy.py) in front of the sandbox's scheduler, on a
// socket of its own, for as long as the object lives.
class FaultProxy {
public:
    // The proxy passes requests on to the address that CUPS_SERVER holds at this moment. The
    // object must therefore be made before CUPS_SERVER is pointed at the proxy itself, or the
    // proxy would be its own upstream. outcomes() sets the variable only after its switch.
    FaultProxy(const QString& mode, const QString& folder)
        : m_socket(folder + QStringLiteral("/proxy.sock")) {
        // The script's errors go straight to the test's own error stream, where they show up in
        // the log. Standard output stays readable here for the one word awaited below.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral(TESSALINE_IPP_PROXY), QStringLiteral("--listen"), m_socket,
                         QStringLiteral("--upstream"), qEnvironmentVariable("CUPS_SERVER"),
                         QStringLiteral("--mode"), mode});
        // The script must report "ready" within ten seconds. Going on without that word could let
        // the program connect before the socket exists, and the row would then test a print system
        // that is not running instead of the fault it asks for.
        m_ready = m_process.waitForReadyRead(10000) &&
                  m_process.readLine().trimmed() == QByteArray("ready");
    }
    ~FaultProxy() {
        // Waiting after the kill reaps the script, so that it is gone when the destructor returns
        // and QProcess is not destroyed with a process still running.
        m_process.kill();
        m_process.waitForFinished();
    }
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;
    bool isReady() const { return m_ready; }
    QString address() const { return m_socket; }

private:
    QString m_socket;
    QProcess m_process;
    bool m_ready = false;
};

// A port on this machine that nothing listens on: one that was free a moment ago.
int closedPort() {
    // The socket is bound to get a free port number but not set to listen, and it is closed before
    // the number is used. A connection to that port is then refused at once, unlike one to
    // SilentServer, which is accepted and left without an answer. Zero means that no port could be
    // had.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

// A small file system of its own that is full to the last byte.
class FullFolder {
public:
    FullFolder() {
        if (!m_dir.isValid() ||
            !admin(QStringLiteral("mount"),
                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("size=64k"), QStringLiteral("tmpfs"), m_dir.path()}))
            return;
        // Set before the filling starts, so that the destructor unmounts the file system whichever
        // way the constructor ends.
        m_mounted = true;
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'x');
        // QFile buffers small writes, so write() alone would go on succeeding after the disk is
        // full; flush() after each block brings the error to light. A size of 64k holds at most
        // sixteen blocks of 4096 bytes, and the loop ends with the first that does not fit.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    ~FullFolder() {
        // The destructor's body runs before the members are destroyed, so the file system is off
        // the folder by the time m_dir deletes it. A folder that is still a mount point cannot be
        // removed.
        if (m_mounted)
            admin(QStringLiteral("umount"), {m_dir.path()});
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;
    bool isReady() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name)) {
        // The initializers have already saved the old value when this line replaces it. They run
        // in the order in which the members are declared, and all of them before the body.
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        // A variable that was set but empty is not the same as one that was not set, and qgetenv()
        // returns an empty array for both. m_had keeps them apart, so an unset variable is removed
        // again instead of being left empty.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object. The callers pass string
    // literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

QPushButton* button(DiagramWindow* diagram, const char* name) {
    return diagram->element<QPushButton>(QString::fromLatin1(name));
}

// True when all three buttons show. The negation says only that at least one is hidden, which is
// why pressPrint() records each button on its own when the page goes out.
bool buttonsVisible(DiagramWindow* diagram) {
    return button(diagram, "cmdBack")->isVisible() && button(diagram, "cmdPrint")->isVisible() &&
           button(diagram, "cmdExit")->isVisible();
}

// Counts the paints of a widget and the key presses that reach it through the event loop.
class EventCounter : public QObject {
public:
    int paints = 0;
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::KeyPress)
            ++keys;
        // Returning false passes the event on, so the watched widget behaves as it would without
        // the counter.
        return false;
    }
};

// What one press of Print led to. The flags start as false and the number of outcomes as zero, so
// when pressPrint() returns early, because the window did not become active or no outcome came,
// the checks on them fail instead of passing by default.
struct Printed {
    QList<bool> buttonsVisible; // as the page went to the printer
    bool hiddenWhileWaiting = false;
    QList<MessageBoxRequest> boxes;
    int outcomes = 0;
    Printing::Outcome outcome;
    bool buttonsBack = false;
    bool focusOnPrint = false;
    bool recordUnchanged = false;
    bool canvasUnchanged = false;
    int jobs = 0; // new jobs the scheduler knows of
};

// Shows the diagram for the record as it stands, presses Print `clicks` times in a row where
// a user would (the later presses land where the hidden button was) and waits for the outcome.
Printed pressPrint(ProgramUnderTest& program, int clicks = 1,
                   const std::function<void(DiagramWindow*)>& whileWaiting = {},
                   QImage* canvasImage = nullptr) {
    Printed p;
    const TemplateRecord record = TemplateRecord::current();
    // Counted before the window is shown and subtracted at the end, so jobs from earlier rows do
    // not matter. With four jobs before and five after, the result is 1, however often Print was
    // clicked.
    const int jobsBefore = allJobs();
    WindowLayer& forms = program.forms();
    auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
    if (!diagram || !QTest::qWaitForWindowActive(diagram))
        return p;
    // The picture from before the print. The one taken after the outcome must equal it pixel for
    // pixel, which shows that printing left nothing changed on the canvas.
    const QImage before = diagram->canvas().grab().toImage();
    // The slot runs while the service emits the signal, so it sees the buttons as they are at the
    // moment the page goes out. Each emission adds three entries, so a list of exactly three also
    // shows that one page was sent and not two.
    const auto started =
        QObject::connect(&PrintService::of(forms), &PrintService::pagePrinting, [&](WindowName) {
            for (const char* name : {"cmdBack", "cmdPrint", "cmdExit"})
                p.buttonsVisible << button(diagram, name)->isVisible();
        });
    const auto finished = QObject::connect(&PrintService::of(forms), &PrintService::printFinished,
                                           [&](WindowName, const Printing::Outcome& o) {
                                               ++p.outcomes;
                                               p.outcome = o;
                                           });
    // Taken before the first click, which hides the button. The clicks go to the window at this
    // point and not to the button widget, so Qt looks up what lies there, and a hidden button is
    // not hit.
    const QPoint where = button(diagram, "cmdPrint")->geometry().center();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(diagram->windowHandle(), Qt::LeftButton, {}, where);
    // A quick print may be over already, with the buttons back on screen. An outcome that has
    // arrived therefore counts as well, and otherwise Print and Back must be hidden now.
    p.hiddenWhileWaiting = p.outcomes > 0 || (!button(diagram, "cmdPrint")->isVisible() &&
                                              !button(diagram, "cmdBack")->isVisible());
    if (whileWaiting)
        whileWaiting(diagram);
    // Ninety seconds outlast the slowest outcome the rows expect, where the message speaks of
    // giving up after 30 seconds. When even this runs out, the default result is returned with
    // zero outcomes.
    if (!QTest::qWaitFor([&] { return p.outcomes > 0; }, 90000))
        return p;
    // A second print, had one started, would end here too.
    ProgramUnderTest::settle();
    QObject::disconnect(started);
    QObject::disconnect(finished);
    // Read after settling, so that a message box raised just after the outcome is included.
    p.boxes = program.messageBoxes();
    p.buttonsBack = buttonsVisible(diagram);
    p.focusOnPrint = QApplication::focusWidget() == button(diagram, "cmdPrint");
    p.recordUnchanged = TemplateRecord::current() == record;
    const QImage after = diagram->canvas().grab().toImage();
    p.canvasUnchanged = after == before;
    if (canvasImage)
        *canvasImage = after;
    p.jobs = allJobs() - jobsBefore;
    return p;
}

// The states of the print system that outcomes() sets up. Each value has a case in the switch
// there, which creates the state, and at least one row in outcomes_data(), which says what the
// user must be told and how many jobs the scheduler must hold.
enum class Situation {
    DefaultPrinter,
    SilentPrintSystem,
    PrintSystemNotRunning,
    PrintSystemNamesNothing,
    NoDefaultPrinter,
    NoPrinterAtAll,
    StoppedPrinter,
    FullTemporaryFolder,
    MissingTemporaryFolder,
    RefusingPrinter,
    LoginCancelled,
    NothingListening,
    SchedulerGone,
    CutDuringUpload,
    CutBeforeAnswer,
    CutBeforeAnswerThenGone,
    AnswerWithheld,
    AnswersTrickle,
    PrinterVariableMissing,
    LpoptionsDefaultMissing,
};

// Answers each dialog as it is shown, from its own event loop: the answer is queued until the
// dialog has been laid out and runs while the dialog's exec() is waiting.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(std::function<void(QWidget*)> answer)
        : m_answer(std::move(answer)) {
        // A filter on the application sees the events of all its objects, so it also catches
        // dialogs that are created deep inside Qt and that the test has no pointer to. QObject's
        // destructor removes the filter, so each answerer works for one test.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event type and isWidgetType() are checked first because the filter sees every event
        // of the program, and the cast below is valid only for widgets.
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            (qobject_cast<QPrintPreviewDialog*>(watched) || qobject_cast<QPrintDialog*>(watched))) {
            // The dialog may be gone by the time the queued call runs. QPointer turns null then
            // and the answer is skipped.
            QPointer<QWidget> dialog = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(
                this,
                [this, dialog] {
                    if (dialog)
                        m_answer(dialog);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_answer;
};

} // namespace

// Lets QTest hold a Situation in a data column and QFETCH read it back. The macro has to stand
// outside the unnamed namespace, at global scope.
Q_DECLARE_METATYPE(Situation)

// Print on a real CUPS scheduler that the suite's script starts, in every situation a user can
// meet: each ends with the buttons and the focus back and a message that says what happened.
class tst_Printing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Taken before any row changes the environment.
        run(QStringLiteral("lpstat"), {QStringLiteral("-r")});
        // A skip in initTestCase() skips all the tests of the class, so without the sandbox none
        // of them can touch the machine's real printers.
        if (queue().isEmpty())
            QSKIP("needs the print sandbox with a queue (tests/cups-sandbox.sh)");
    }

    // Runs after every data row, when the row's local objects are gone and the environment is back
    // as it was. A window left open fails the row that left it, and the queue is rebuilt so that
    // no row depends on the ones before.
    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        QApplication::setPalette(lightPalette());
        resetTemplateRecord();
        QVERIFY(restoreQueue());
    }

    void printsTheDiagramOnOnePage_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << false;
        QTest::newRow("dark desktop") << true;
    }

    void printsTheDiagramOnOnePage() {
        QFETCH(bool, dark);
        // Paper is white and the drawing light whatever the desktop's theme.
        QApplication::setPalette(dark ? darkPalette() : lightPalette());
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        const int jobsBefore = completedJobs();
        ProgramUnderTest program;
        QImage canvas;
        const Printed p = pressPrint(program, 1, {}, &canvas);
        // Three entries, one for each button, taken when the page went out. Six would mean that
        // two pages had been sent.
        QCOMPARE(p.buttonsVisible, (QList<bool>{false, false, false}));
        QVERIFY(p.boxes.isEmpty());
        QVERIFY(p.buttonsBack);
        QVERIFY(p.focusOnPrint);
        QVERIFY(p.recordUnchanged);
        QVERIFY(p.canvasUnchanged);
        program.forms().unloadAll();

        // The scheduler runs the job through its filters into the queue's file.
        QTRY_VERIFY_WITH_TIMEOUT(!anyJobPending(), 60000);
        // Exactly one more finished job. This is counted on the test queue alone, so the page also
        // has to have gone to the default printer.
        QCOMPARE(completedJobs(), jobsBefore + 1);
        QVERIFY(QFile::exists(printout()));

        bool ok = false;
        const QString info =
            QString::fromLocal8Bit(run(QStringLiteral("pdfinfo"), {printout()}, &ok));
        QVERIFY2(ok, qPrintable(info));
        // With the multiline option ^ and $ match at each line of the report. Without it they
        // would match only at the ends of the whole text, and a count such as 12 has to be told
        // from 1.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));

        // pdftotext finds only text that is in the PDF as text, so this also shows that the names
        // reached the printer as characters and not as a picture. The final "-" sends the result
        // to standard output.
        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), printout(), QStringLiteral("-")}, &ok));
        QVERIFY(ok);
        QStringList expected = {
            QStringLiteral("Plant Control"),     QStringLiteral("Operator Desk"),
            QStringLiteral("Self Test"),         QStringLiteral("Input Processing"),
            QStringLiteral("Output Processing"), QStringLiteral("Request"),
            QStringLiteral("Queries"),           QStringLiteral("Diagnostic Data")};
        // Six entities each way, as filled in above, with four names for each number: 24 names on
        // top of the eight fixed ones.
        for (int k = 1; k <= 6; ++k) {
            expected << QStringLiteral("In Entity %1").arg(k)
                     << QStringLiteral("Out Entity %1").arg(k)
                     << QStringLiteral("In Flow %1").arg(k) << QStringLiteral("Out Flow %1").arg(k);
        }
        for (const QString& name : std::as_const(expected))
            QVERIFY2(text.contains(name), qPrintable(name + QStringLiteral(" in:\n") + text));
        // The captions on the buttons must not be on paper. The search is for any occurrence, so
        // the names used in the record must not contain these words either.
        for (const char* caption : {"Back", "Print", "Exit"})
            QVERIFY2(!text.contains(QString::fromLatin1(caption)), caption);

        QApplication::setPalette(lightPalette());
        // The page, rendered, shows the diagram's frame: scaled to fit, centred, its aspect
        // kept, the buttons' band left out.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString stem = dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), printout(), stem},
            &ok);
        QVERIFY(ok);
        const QImage page(stem + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        const QRect area = drawnArea(page);
        // The drawing's long side lies along the sheet's long side: across a landscape page,
        // which comes out of the queue as a portrait sheet with the drawing turned.
        const bool turned = page.height() > page.width();
        QCOMPARE(area.height() > area.width(), turned);
        // The frame less its margin is what carries ink.
        const qreal margin = Twips::perInch / 4.0;
        const QSizeF twips = DiagramCanvas::frame().size() - QSizeF(2 * margin, 2 * margin);
        // The longer side of the drawing is divided by the shorter whichever way the sheet came
        // out. A turned drawing 300 wide and 450 high gives 1.5, and so does one lying across at
        // 450 by 300.
        const double aspect =
            turned ? area.height() / double(area.width()) : area.width() / double(area.height());
        QVERIFY2(std::abs(aspect - twips.width() / twips.height()) < 0.02,
                 qPrintable(QString::number(aspect)));
        // One side is enough, because a drawing scaled with its aspect kept fills the page in one
        // direction and may leave room in the other.
        QVERIFY(area.width() > page.width() * 0.75 || area.height() > page.height() * 0.75);
        // At 60 dots per inch three pixels are a twentieth of an inch, which leaves room for the
        // rounding of the box's edges and its centre.
        QVERIFY(std::abs(area.center().x() - page.width() / 2.0) <= 3);
        QVERIFY(std::abs(area.center().y() - page.height() / 2.0) <= 3);
        // Compared with the exported picture of the same answers, which a light desktop's
        // screen shows too, turned the way the sheet is. Both are brought down to a quarter of
        // the page's size, so that what counts is the drawing, not how two renderers smooth
        // the text.
        DiagramCanvas output(nullptr);
        // A canvas without a window, filled from the same answers. It is drawn through
        // paintOutput(), the picture that export produces, and not grabbed from the screen.
        populateDiagram(output.model(), TemplateRecord::current());
        const QImage exported =
            QImage::fromData(DiagramExport::render(
                                 DiagramExport::Format::Png, DiagramCanvas::frame().size(),
                                 QString(),
                                 [&output](QPainter& painter) { output.paintOutput(painter); }),
                             "PNG")
                .convertToFormat(QImage::Format_RGB32);
        // The grab of the screen is replaced by the exported picture, cut down to its ink as the
        // printed page is. Both pictures then begin and end at the same parts of the drawing, so
        // they line up once scaled.
        canvas = exported.copy(drawnArea(exported));
        const QSize coarse = area.size() / 4;
        // Ignoring the aspect ratio brings both pictures to exactly the same size, which
        // meanDifference() needs. A drawing of 400 x 280 pixels is compared at 100 x 70.
        auto reduced = [coarse](const QImage& image) {
            return image.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage printed = reduced(page.copy(area));
        // Starts at the largest difference two grey pictures can have, so the first angle tried
        // replaces it unless it is just as bad.
        double difference = 255;
        // The queue may have turned the drawing either way, so both directions are tried and the
        // better match counts. Upside down is also accepted on a sheet that was not turned.
        for (int angle : turned ? QList<int>{90, -90} : QList<int>{0, 180}) {
            const QImage screen = reduced(canvas.transformed(QTransform().rotate(angle)));
            difference = std::min(difference, meanDifference(printed, screen));
        }
        QVERIFY2(difference < 8, qPrintable(QString::number(difference)));
    }

    void outcomes_data() {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("says"); // every piece must be in the message; none: no box
        QTest::addColumn<QString>("printer");  // the printer the message names, if any
        QTest::addColumn<int>("jobs");
        const QString test = queue();
        // clang-format off
        QTest::newRow("default printer") << Situation::DefaultPrinter << 1 << QStringList{} << QString() << 1;
        QTest::newRow("ten fast clicks") << Situation::DefaultPrinter << 10 << QStringList{} << QString() << 1;
        QTest::newRow("a double-click") << Situation::DefaultPrinter << 2 << QStringList{} << QString() << 1;
        QTest::newRow("silent print system") << Situation::SilentPrintSystem << 1 << QStringList{"did not answer within 10 seconds"} << QString() << 0;
        // The text is checked in pieces because the socket's path between them contains the name
        // of a temporary folder, which differs from run to run.
        QTest::newRow("print system not running") << Situation::PrintSystemNotRunning << 1 << QStringList{"is not running; nothing answers at", "/cups.sock\"", "Start the print service"} << QString() << 0;
        QTest::newRow("print system names nothing") << Situation::PrintSystemNamesNothing << 1 << QStringList{"is not running; nothing answers at", "/none/cups.sock\""} << QString() << 0;
        QTest::newRow("nothing listening") << Situation::NothingListening << 1 << QStringList{"is not running; nothing answers at \"127.0.0.1:", "Start the print service"} << QString() << 0;
        QTest::newRow("scheduler gone mid-conversation") << Situation::SchedulerGone << 1 << QStringList{"closed the connection before it had the page", "nothing was left in its queue"} << QString() << 0;
        QTest::newRow("connection cut during the page") << Situation::CutDuringUpload << 1 << QStringList{"closed the connection before it had the page", "nothing was left in its queue"} << QString() << 0;
        // No message and one job: the scheduler has the page although its answer was lost. The
        // program must neither report a failure nor send the page a second time.
        QTest::newRow("connection cut before the answer") << Situation::CutBeforeAnswer << 1 << QStringList{} << QString() << 1;
        // Here the print system is gone for good after the cut, so the program cannot find out
        // whether the page was taken. It has to say so, and the one job that the scheduler holds
        // shows why the message must not claim that nothing prints.
        QTest::newRow("cut before the answer, then gone") << Situation::CutBeforeAnswerThenGone << 1 << QStringList{"was sent to the printer", "did not confirm that it took the page", "may print all the same"} << test << 1;
        QTest::newRow("answer withheld") << Situation::AnswerWithheld << 1 << QStringList{} << QString() << 1;
        QTest::newRow("answers trickle past the deadline") << Situation::AnswersTrickle << 1 << QStringList{"after 30 seconds", "gave up", "Nothing was left in its queue"} << QString() << 0;
        QTest::newRow("PRINTER names no printer") << Situation::PrinterVariableMissing << 1 << QStringList{"the default printer \"NoSuchQueue\" set in PRINTER does not exist", "Print\u2026 (Ctrl+P)"} << QString() << 0;
        QTest::newRow("lpoptions names no printer") << Situation::LpoptionsDefaultMissing << 1 << QStringList{"the default printer \"GoneQueue\" set in ", "/.cups/lpoptions does not exist"} << QString() << 0;
        QTest::newRow("printers, none the default") << Situation::NoDefaultPrinter << 1 << QStringList{"there are printers, but none of them is the default", "Print\u2026 (Ctrl+P)"} << QString() << 0;
        QTest::newRow("no printer at all") << Situation::NoPrinterAtAll << 1 << QStringList{"No printer is set up"} << QString() << 0;
        // The queue is stopped but still accepts jobs, so there is both a message and a job. The
        // refusing printer further down is the opposite case, where the job does not get into the
        // queue.
        QTest::newRow("stopped printer") << Situation::StoppedPrinter << 1 << QStringList{"is stopped (paper jam)", "waits in its queue", "Print\u2026 (Ctrl+P)"} << test << 1;
        QTest::newRow("temporary folder full") << Situation::FullTemporaryFolder << 1 << QStringList{"could not be written to the temporary folder", "(the disk is full)", "Nothing was sent to the printer"} << test << 0;
        QTest::newRow("temporary folder missing") << Situation::MissingTemporaryFolder << 1 << QStringList{"could not be written to the temporary folder", "does not exist", "which is not at fault"} << test << 0;
        QTest::newRow("refusing printer") << Situation::RefusingPrinter << 1 << QStringList{"is not accepting jobs (closed for the test)", "Print\u2026 (Ctrl+P)"} << test << 0;
        QTest::newRow("login, cancelled") << Situation::LoginCancelled << 1 << QStringList{"needs a login", "Unauthorized"} << QStringLiteral("TessalineLogin") << 0;
        // clang-format on
    }

    void outcomes() {
        QFETCH(Situation, situation);
        QFETCH(int, clicks);
        QFETCH(QStringList, says);
        QFETCH(QString, printer);
        QFETCH(int, jobs);

        std::unique_ptr<SilentServer> silent;
        std::unique_ptr<FaultProxy> proxy;
        // These objects hold the row's surroundings in place until the function ends. They are
        // destroyed in reverse order, so TMPDIR is put back before the full file system it may
        // point to is unmounted.
        std::unique_ptr<FullFolder> full;
        std::unique_ptr<ScopedEnvironment> environment;
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // The scheduler, running as its own user, reaches the proxy's socket too.
        QVERIFY(QFile::setPermissions(scratch.path(),
                                      QFile::permissions(scratch.path()) | QFileDevice::ExeOther));
        std::unique_ptr<QFile> lpoptions;
        const auto throughProxy = [&](const char* mode) {
            proxy = std::make_unique<FaultProxy>(QString::fromLatin1(mode), scratch.path());
            return proxy->isReady();
        };
        switch (situation) {
        case Situation::DefaultPrinter:
            break;
        case Situation::SilentPrintSystem:
            silent = std::make_unique<SilentServer>();
            QVERIFY(silent->isListening());
            environment =
                std::make_unique<ScopedEnvironment>("CUPS_SERVER", silent->address().toLatin1());
            break;
        case Situation::PrintSystemNotRunning: {
            // A socket file that nobody listens on any more, as a stopped scheduler leaves.
            const QString path = scratch.filePath(QStringLiteral("cups.sock"));
            // Binding creates the socket file, and closing the socket does not remove it. A
            // connection to it is then refused, while in the next case there is no such file at
            // all. The user must read that the print system is not running in both.
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The field in the address has a fixed size. qstrncpy() ends the text with a zero byte
            // in any case and cuts a longer path short, so the path has to fit for the program to
            // reach this socket.
            qstrncpy(address.sun_path, QFile::encodeName(path).constData(),
                     sizeof address.sun_path);
            QVERIFY(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
            ::close(s);
            environment =
                std::make_unique<ScopedEnvironment>("CUPS_SERVER", QFile::encodeName(path));
            break;
        }
        case Situation::PrintSystemNamesNothing:
            environment = std::make_unique<ScopedEnvironment>(
                "CUPS_SERVER",
                QFile::encodeName(scratch.filePath(QStringLiteral("none/cups.sock"))));
            break;
        case Situation::NoDefaultPrinter:
            // The spare queue is added but not made the default, and the queue that was the
            // default is deleted. What is left is a printer that nothing points to. restoreQueue()
            // reverses both.
            QVERIFY(addQueue(QStringLiteral("TessalineSpare"), QStringLiteral("file:///dev/null")));
            QVERIFY(admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue()}));
            break;
        case Situation::NoPrinterAtAll:
            QVERIFY(admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue()}));
            break;
        case Situation::StoppedPrinter:
            // The reason given with -r is what the message must repeat in brackets, so this text
            // and the one in outcomes_data() have to stay the same.
            QVERIFY(admin(QStringLiteral("cupsdisable"),
                          {QStringLiteral("-r"), QStringLiteral("paper jam"), queue()}));
            break;
        case Situation::FullTemporaryFolder:
            full = std::make_unique<FullFolder>();
            if (!full->isReady())
                QSKIP("mounting a small file system needs root");
            // Qt takes the temporary folder from TMPDIR. The variable is changed only now, after
            // `scratch` and the full folder itself were created in the ordinary one.
            environment =
                std::make_unique<ScopedEnvironment>("TMPDIR", QFile::encodeName(full->path()));
            break;
        case Situation::MissingTemporaryFolder:
            environment = std::make_unique<ScopedEnvironment>(
                "TMPDIR", QFile::encodeName(scratch.filePath(QStringLiteral("gone"))));
            break;
        case Situation::RefusingPrinter:
            QVERIFY(admin(QStringLiteral("cupsreject"),
                          {QStringLiteral("-r"), QStringLiteral("closed for the test"), queue()}));
            break;
        case Situation::LoginCancelled:
            // The policy "login" has to be known to the sandbox's scheduler. The queue is made the
            // default below because Print asks for no printer and goes to the default one.
            QVERIFY(addQueue(QStringLiteral("TessalineLogin"), QStringLiteral("file:///dev/null"),
                             {QStringLiteral("-o"), QStringLiteral("printer-op-policy=login")}));
            QVERIFY(admin(QStringLiteral("lpadmin"),
                          {QStringLiteral("-d"), QStringLiteral("TessalineLogin")}));
            break;
        case Situation::NothingListening:
            environment = std::make_unique<ScopedEnvironment>(
                "CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(closedPort()));
            break;
        case Situation::SchedulerGone:
            QVERIFY(throughProxy("cut-request"));
            break;
        case Situation::CutDuringUpload:
            QVERIFY(throughProxy("cut-upload"));
            break;
        case Situation::CutBeforeAnswer:
            QVERIFY(throughProxy("cut-answer"));
            break;
        case Situation::CutBeforeAnswerThenGone:
            QVERIFY(throughProxy("cut-answer-and-stop"));
            break;
        case Situation::AnswerWithheld:
            QVERIFY(throughProxy("withhold-answer"));
            break;
        case Situation::AnswersTrickle:
            QVERIFY(throughProxy("trickle"));
            break;
        case Situation::PrinterVariableMissing:
            // Only the program under test sees this, because run() gives the command-line tools
            // the environment saved at the start.
            environment = std::make_unique<ScopedEnvironment>("PRINTER", "NoSuchQueue");
            break;
        case Situation::LpoptionsDefaultMissing: {
            QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/.cups")));
            lpoptions =
                std::make_unique<QFile>(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
            QVERIFY(lpoptions->open(QIODevice::WriteOnly));
            lpoptions->write("Default GoneQueue\n");
            // Closing writes out what QFile still buffers. Without it the program could find the
            // file empty and use the normal default printer.
            lpoptions->close();
            break;
        }
        }
        // Done here for all the proxy cases at once, after the proxy has read the real scheduler's
        // address from the same variable.
        if (proxy)
            environment = std::make_unique<ScopedEnvironment>("CUPS_SERVER",
                                                              QFile::encodeName(proxy->address()));
        // A failed check returns from the function at once, and the guard removes the user's
        // options in that case too.
        const auto removeLpoptions = qScopeGuard([&] {
            if (lpoptions)
                lpoptions->remove();
        });

        fillTemplate(QStringLiteral("2"), QStringLiteral("3"));
        ProgramUnderTest program;
        QStringList passwordPrompts;
        // Returning no value stands for the user pressing Cancel. The prompts are collected so
        // that the end of the test can tell one prompt from a second one after the cancel, and can
        // check that no other row asks at all.
        program.forms().setPasswordAnswerer([&](const QString& prompt) -> std::optional<QString> {
            passwordPrompts << prompt;
            return std::nullopt;
        });

        bool answered = false;
        bool stillPrinting = false;
        bool navigated = false;
        auto whileWaiting = [&](DiagramWindow* diagram) {
            // In the other rows the print may be over before this runs, so the checks below would
            // depend on timing. The silent server leaves the print waiting long enough for them.
            if (situation != Situation::SilentPrintSystem)
                return;
            // The print waits on the print system; the window keeps painting and taking keys,
            // and neither a click where Back was nor the close box leaves it.
            EventCounter counter;
            diagram->canvas().installEventFilter(&counter);
            diagram->installEventFilter(&counter);
            diagram->canvas().update();
            // The events are posted, not sent, so they arrive only if the window's thread gets
            // back to its event loop. That makes the counted key press proof that the print does
            // not block the window. The event queue takes ownership, hence the plain new.
            QCoreApplication::postEvent(
                diagram, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, QStringLiteral("a")));
            QCoreApplication::postEvent(
                diagram, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, {}, QStringLiteral("a")));
            QTest::mouseClick(diagram->windowHandle(), Qt::LeftButton, {},
                              button(diagram, "cmdBack")->geometry().center());
            // When this fails it returns from the lambda only and the test goes on. `answered`
            // then stays false, and the check on it after the print fails as well.
            QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0 && counter.keys > 0, 5000);
            answered = true;
            // Asked right after the window has answered. Had the print ended by now, the paints
            // and keys would show nothing about the time while it was waiting.
            stillPrinting = PrintService::of(program.forms()).isBusy();
            // The title-bar close box, too, waits for the outcome.
            closeThroughWindowSystem(diagram);
            // Any of three signs that the window was left: the page behind Back is showing, the
            // diagram is unloaded, or a message has come up.
            navigated = program.forms().isVisible(WindowName::frmQA3) ||
                        !program.forms().isLoaded(WindowName::frmDiagram) ||
                        !program.messageBoxes().isEmpty();
            diagram->canvas().removeEventFilter(&counter);
            diagram->removeEventFilter(&counter);
        };
        const Printed p = pressPrint(program, clicks, whileWaiting);
        // The windows are closed before the checks, because a check that fails returns at once and
        // cleanup() would then also complain about the window left open. What is checked below was
        // copied into `p`.
        program.forms().unloadAll();

        // This holds in the rows that end in a failure as well: the buttons were hidden before
        // anything was known about the printer.
        QCOMPARE(p.buttonsVisible, (QList<bool>{false, false, false}));
        QVERIFY(p.hiddenWhileWaiting);
        QCOMPARE(p.outcomes, 1);
        QVERIFY(p.buttonsBack);
        QVERIFY(p.focusOnPrint);
        QVERIFY(p.recordUnchanged);
        QVERIFY(p.canvasUnchanged);
        QCOMPARE(p.jobs, jobs);
        if (says.isEmpty()) {
            // value(0) returns a default request when the list is empty, so the text for a failure
            // can be built in either case.
            QVERIFY2(p.boxes.isEmpty(), qPrintable(p.boxes.value(0).prompt));
        } else {
            QCOMPARE(p.boxes.size(), 1);
            const MessageBoxRequest& box = p.boxes.first();
            QCOMPARE(box.title, QStringLiteral("Tessaline"));
            QCOMPARE(box.buttons, MessageButtons::Ok);
            QCOMPARE(box.icon, MessageIcon::Information);
            for (const QString& piece : std::as_const(says))
                QVERIFY2(box.prompt.contains(piece),
                         qPrintable(piece + QStringLiteral(" in: ") + box.prompt));
            if (!printer.isEmpty())
                QVERIFY2(box.prompt.contains(QStringLiteral("\"%1\"").arg(printer)),
                         qPrintable(box.prompt));
        }
        if (situation == Situation::SilentPrintSystem) {
            QVERIFY(answered);
            QVERIFY2(stillPrinting, "the window answered only once the print had ended");
            QVERIFY(!navigated);
        }
        if (situation == Situation::LoginCancelled) {
            // Exactly one prompt: a cancelled login must not be followed by another attempt.
            QCOMPARE(passwordPrompts.size(), 1);
            QVERIFY2(passwordPrompts.first().contains(QStringLiteral("TessalineLogin")),
                     qPrintable(passwordPrompts.first()));
        } else {
            QVERIFY(passwordPrompts.isEmpty());
        }
        if (situation == Situation::DefaultPrinter) {
            QTRY_VERIFY_WITH_TIMEOUT(!anyJobPending(), 60000);
            QVERIFY(QFile::exists(printout()));
        }
        // A print given up on leaves no incomplete job behind; one the print system took
        // without saying so prints as any other. A stopped printer keeps its job waiting.
        if (situation != Situation::StoppedPrinter)
            QTRY_VERIFY_WITH_TIMEOUT(!anyJobPending(), 60000);
    }

    void printDialogPrintsWhatTheUserChose() {
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
        QVERIFY(diagram && QTest::qWaitForWindowActive(diagram));
        QVERIFY(diagram->command(QStringLiteral("mnuPrint")));
        // With this policy Qt builds the context menu from the widget's own actions, so having
        // mnuPrint among them is what puts it in the menu.
        QCOMPARE(diagram->canvas().contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(diagram->canvas().actions().contains(diagram->command(QStringLiteral("mnuPrint"))));

        // The dialogs run their own event loops; they are answered as they appear.
        int previewPages = -1;
        // Starts with the opposite of what is expected, so the check below cannot pass unless the
        // dialog appeared and the page was turned.
        QPageLayout::Orientation previewOrientation = QPageLayout::Landscape;
        bool buttonsHiddenInDialog = false;
        // This runs for two dialogs. Triggering Print in the preview can open Qt's print dialog,
        // and its own show event queues a second call, which accepts it while trigger() is still
        // waiting in the first.
        DialogAnswerer answerer([&](QWidget* dialog) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
                auto* widget = preview->findChild<QPrintPreviewWidget*>();
                previewPages = widget ? widget->pageCount() : -1;
                buttonsHiddenInDialog = !buttonsVisible(diagram);
                // The user turns the page upright, and prints.
                widget->setPortraitOrientation();
                // Read back from the printer and not from the preview widget, because the
                // printer's layout is what the page is printed with.
                previewOrientation = preview->printer()->pageLayout().orientation();
                for (QAction* action : preview->findChildren<QAction*>()) {
                    // The caption may contain an & that marks its shortcut letter. text() returns
                    // a copy, so removing the & does not change the action.
                    if (action->text().remove(QLatin1Char('&')) == QLatin1String("Print")) {
                        action->trigger();
                        return;
                    }
                }
                // Reached only if there is no Print action. Closing the preview ends its event
                // loop, and the test then fails on its checks instead of hanging.
                preview->reject();
            } else if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                print->accept();
            }
        });
        QSignalSpy finished(&PrintService::of(forms), &PrintService::printFinished);
        QTest::keyClick(diagram, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 60000);
        ProgramUnderTest::settle();
        // Counted after settling, so a second end of the same print would be seen.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(previewPages, 1);
        QVERIFY(buttonsHiddenInDialog);
        QCOMPARE(previewOrientation, QPageLayout::Portrait);
        QVERIFY2(program.messageBoxes().isEmpty(),
                 qPrintable(program.messageBoxes().value(0).prompt));
        QVERIFY(buttonsVisible(diagram));
        QCOMPARE(QApplication::focusWidget(), button(diagram, "cmdPrint"));
        forms.unloadAll();

        QTRY_VERIFY_WITH_TIMEOUT(!anyJobPending(), 60000);
        bool ok = false;
        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), printout(), QStringLiteral("-")}, &ok));
        QVERIFY(ok);
        QVERIFY2(text.contains(QStringLiteral("Out Entity 6")), qPrintable(text));
        // Upright as chosen: the page is portrait and the drawing lies across it unturned.
        QTemporaryDir dir;
        const QString stem = dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), printout(), stem},
            &ok);
        QVERIFY(ok);
        const QImage page(stem + QStringLiteral(".pgm"));
        QVERIFY(!page.isNull());
        QVERIFY(page.height() > page.width());
        const QRect area = drawnArea(page);
        // On an upright sheet the drawing is still wider than it is high, so it was not turned.
        // For the landscape page in printsTheDiagramOnOnePage() an upright sheet means the
        // reverse.
        QVERIFY2(area.width() > area.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));
    }

    // The preview shows the page that Print and the dialog's Print send, on the printer's own
    // paper (or the user's own for it), landscape because the diagram is wider than tall.
    void previewIsThePrint_data() {
        QTest::addColumn<QString>("paper");     // the queue's default, by its PPD name
        QTest::addColumn<QString>("userPaper"); // the user's own for the queue, if any
        QTest::addColumn<QPageSize::PageSizeId>("expected");
        // clang-format off
        QTest::newRow("A4 queue") << QStringLiteral("A4") << QString() << QPageSize::A4;
        QTest::newRow("Letter queue") << QStringLiteral("Letter") << QString() << QPageSize::Letter;
        QTest::newRow("Letter queue, the user's A4") << QStringLiteral("Letter") << QStringLiteral("A4") << QPageSize::A4;
        QTest::newRow("A4 queue, the user's Letter") << QStringLiteral("A4") << QStringLiteral("Letter") << QPageSize::Letter;
        // clang-format on
    }

    void previewIsThePrint() {
        QFETCH(QString, paper);
        QFETCH(QString, userPaper);
        QFETCH(QPageSize::PageSizeId, expected);
        // lpadmin sets the default for the queue itself, and lpoptions below sets one for this
        // user alone. Where both are given, the user's must win, as the last two rows of the data
        // expect.
        QVERIFY(
            admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue(), QStringLiteral("-o"),
                                              QStringLiteral("PageSize=") + paper}));
        if (!userPaper.isEmpty())
            QVERIFY(admin(QStringLiteral("lpoptions"),
                          {QStringLiteral("-p"), queue(), QStringLiteral("-o"),
                           QStringLiteral("media=") + userPaper}));
        fillTemplate(QStringLiteral("6"), QStringLiteral("6"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
        QVERIFY(diagram && QTest::qWaitForWindowActive(diagram));
        // A copy, because the preview's printer is gone once the dialog closes. If no preview
        // appears it stays invalid, and the comparison of the paper fails.
        QPageLayout previewed;
        DialogAnswerer answerer([&](QWidget* dialog) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
                previewed = preview->printer()->pageLayout();
                for (QAction* action : preview->findChildren<QAction*>()) {
                    if (action->text().remove(QLatin1Char('&')) == QLatin1String("Print")) {
                        action->trigger();
                        return;
                    }
                }
                preview->reject();
            } else if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                print->accept();
            }
        });
        QSignalSpy finished(&PrintService::of(forms), &PrintService::printFinished);
        QTest::keyClick(diagram, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 60000);
        ProgramUnderTest::settle();
        forms.unloadAll();
        // By its id: the printer names Letter "Letter", Qt "Letter / ANSI A".
        QCOMPARE(previewed.pageSize().id(), expected);
        QCOMPARE(previewed.orientation(), QPageLayout::Landscape);
        QTRY_VERIFY_WITH_TIMEOUT(!anyJobPending(), 60000);
        const QString fromDialog = printoutDiffers(previewed);
        QVERIFY2(fromDialog.isEmpty(), qPrintable(fromDialog));

        // Print itself, without the dialog, sends the same page.
        QVERIFY(QFile::remove(printout()));
        // The printout was deleted just above, so the file examined next can only come from this
        // press and not from the dialog's print.
        const Printed p = pressPrint(program);
        forms.unloadAll();
        QVERIFY2(p.boxes.isEmpty(), qPrintable(p.boxes.value(0).prompt));
        QCOMPARE(p.outcome.result, Printing::Result::Printed);
        QTRY_VERIFY_WITH_TIMEOUT(!anyJobPending(), 60000);
        // Held against the page taken from the preview, as the dialog's printout was, so both ways
        // of printing must agree with what was shown.
        const QString fromPrint = printoutDiffers(previewed);
        QVERIFY2(fromPrint.isEmpty(), qPrintable(fromPrint));
    }

    void printDialogWaitsForAPrintSystemThatDoesNotAnswer() {
        // Qt's print dialog asks the print system on the window's thread, so with a print
        // server that never answers it must not open at all.
        SilentServer silent;
        QVERIFY(silent.isListening());
        ScopedEnvironment server("CUPS_SERVER", silent.address().toLatin1());
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
        QVERIFY(diagram && QTest::qWaitForWindowActive(diagram));
        int dialogs = 0;
        // A dialog that opens after all is closed at once, so that the test fails on the count and
        // does not hang in the dialog's event loop.
        DialogAnswerer answerer([&](QWidget* dialog) {
            ++dialogs;
            dialog->close();
        });
        QSignalSpy finished(&PrintService::of(forms), &PrintService::printFinished);
        QTest::keyClick(diagram, Qt::Key_P, Qt::ControlModifier);
        // The service must be busy and the buttons hidden as soon as the key press returns, since
        // the second Ctrl+P relies on that state to be ignored.
        QVERIFY(PrintService::of(forms).isBusy());
        QVERIFY(!buttonsVisible(diagram));
        // A second Ctrl+P meanwhile starts nothing.
        QTest::keyClick(diagram, Qt::Key_P, Qt::ControlModifier);
        EventCounter counter;
        diagram->canvas().installEventFilter(&counter);
        diagram->canvas().update();
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 5000);
        QVERIFY2(PrintService::of(forms).isBusy(),
                 "the window answered only once the print system had");
        diagram->canvas().removeEventFilter(&counter);
        // The server accepts the connection and stays silent, so the end comes from the program's
        // own limit, which the message gives as 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 60000);
        ProgramUnderTest::settle();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialogs, 0);
        QCOMPARE(program.messageBoxes().size(), 1);
        QVERIFY2(program.messageBoxes().first().prompt.contains(
                     QStringLiteral("did not answer within 10 seconds")),
                 qPrintable(program.messageBoxes().first().prompt));
        QVERIFY(buttonsVisible(diagram));
        QCOMPARE(QApplication::focusWidget(), button(diagram, "cmdPrint"));
        forms.unloadAll();
    }

    void printDialogCancelledPrintsNothing() {
        fillTemplate(QStringLiteral("1"), QStringLiteral("1"));
        const int jobsBefore = allJobs();
        ProgramUnderTest program;
        WindowLayer& forms = program.forms();
        auto* diagram = qobject_cast<DiagramWindow*>(forms.show(WindowName::frmDiagram));
        QVERIFY(diagram && QTest::qWaitForWindowActive(diagram));
        DialogAnswerer answerer([](QWidget* dialog) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog))
                preview->reject();
        });
        QSignalSpy finished(&PrintService::of(forms), &PrintService::printFinished);
        // Started through the action itself, the same one that stands in the context menu, where
        // the other dialog tests use the keys.
        diagram->command(QStringLiteral("mnuPrint"))->trigger();
        // printFinished comes after a cancelled dialog too. The buttons and the focus must return
        // as after a real print, but with no message, because the user chose to stop.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 60000);
        ProgramUnderTest::settle();
        QVERIFY(program.messageBoxes().isEmpty());
        QVERIFY(buttonsVisible(diagram));
        QCOMPARE(QApplication::focusWidget(), button(diagram, "cmdPrint"));
        forms.unloadAll();
        QCOMPARE(allJobs(), jobsBefore);
    }
};

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
