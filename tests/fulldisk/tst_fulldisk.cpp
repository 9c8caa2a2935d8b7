// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way the program writes a file, onto a disk that fills up: each export format from the
// command line and Ctrl+S in the windows, with the disk full from the first byte to past the
// whole file, and with a limit on the size of files at single bytes. A write that does not fit
// fails in words, the file that was there stays byte for byte, and nothing else is left.

#include "support/TestSupport.h"

#include "app/AnswersSession.h"
#include "record/AnswersFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

constexpr qint64 page = 4096;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A record whose file takes one page, and one whose values are control characters, each
// written as a six-byte escape, so that its file takes two.
TemplateRecord record(bool large) {
    TemplateRecord r;
    for (const RecordField& field : recordFields())
        r.*field.member = field.kind == FieldKind::Count ? QStringLiteral("6")
                          : large                        ? QString(field.limit, QChar(0x1b))
                                  : QString::fromLatin1(field.name).left(field.limit);
    return r;
}

struct Run {
    int exitCode = -1;
    QString err;
};

Run runProgram(const QStringList& arguments, const QString& folder,
               const QStringList& before = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    QStringList command = before;
    command << QStringLiteral(TESSALINE_PROGRAM) << arguments;
    process.start(command.takeFirst(), command);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// A tmpfs of exactly `pages` pages, mounted while the object lives.
class SmallDisk {
public:
    SmallDisk(const QString& mounts, int pages)
        : m_path(QDir(mounts).filePath(QStringLiteral("disk"))) {
        QDir().mkpath(m_path);
        m_mounted =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1").arg(pages * page), QStringLiteral("tmpfs"),
                               m_path}) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
        QDir().rmdir(m_path);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool isMounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return QDir(m_path).filePath(name); }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_mounted = false;
};

// Sends a key to the window as the window system would, so shortcuts see it.
void press(Form* form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form->windowHandle(), key, modifiers);
    ProgramUnderTest::settle();
}

// Every format by its extension: the pictures and the text formats.
const QStringList formats{QStringLiteral("pdf"), QStringLiteral("svg"), QStringLiteral("png"),
                          QStringLiteral("mmd"), QStringLiteral("md"),  QStringLiteral("puml"),
                          QStringLiteral("dot")};

} // namespace

class tst_FullDisk : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_mounts;
    QHash<QString, QByteArray> m_reference;

    // The rows of free pages: every page from none to past 16 KiB, and the last that is too
    // small for the file and the first that takes it.
    static std::set<int> freePages(qint64 size) {
        std::set<int> pages{0, 1, 2, 3, 4, 5};
        const int needed = int((size + page - 1) / page);
        pages.insert(needed - 1);
        pages.insert(needed);
        return pages;
    }

    void skipWithoutMounts() {
        if (m_mounts.isEmpty())
            QSKIP(
                qPrintable(qEnvironmentVariable("TESSALINE_PRIVATE_MOUNTS_MISSING",
                                                QStringLiteral("run through private-mounts.sh"))));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_mounts = qEnvironmentVariable("TESSALINE_PRIVATE_MOUNTS");
        writeAll(m_dir.filePath(QStringLiteral("good.tessaline")),
                 AnswersFile::toJson(record(false)));
        // Each format as the program writes it to a disk with room to spare.
        for (const QString& format : formats) {
            const QString name = QStringLiteral("reference.") + format;
            const Run run = runProgram(
                {QStringLiteral("--export"), name, QStringLiteral("good.tessaline")}, m_dir.path());
            QCOMPARE(run.exitCode, 0);
            m_reference.insert(format, readAll(m_dir.filePath(name)));
            QVERIFY(!m_reference.value(format).isEmpty());
        }
    }

    void cleanup() { QCOMPARE(liveTopLevelWindows(), 0); }

    void exportOntoAFullDisk_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("free");
        for (const QString& format : formats) {
            for (const int free : freePages(m_reference.value(format).size()))
                QTest::addRow("%s, %d pages free", qPrintable(format), free) << format << free;
        }
    }

    void exportOntoAFullDisk() {
        QFETCH(QString, format);
        QFETCH(int, free);
        skipWithoutMounts();
        // One page holds the old file, the rest is free.
        SmallDisk disk(m_mounts, 1 + free);
        QVERIFY(disk.isMounted());
        const QString out = disk.filePath(QStringLiteral("keep.") + format);
        const QByteArray old = randomBytes(page);
        writeAll(out, old);

        const Run run = runProgram(
            {QStringLiteral("--export"), out, QStringLiteral("good.tessaline")}, m_dir.path());
        const QByteArray reference = m_reference.value(format);
        const QByteArray written = readAll(out);
        QCOMPARE(entries(disk.path()), QStringList{QStringLiteral("keep.") + format});
        if (reference.size() <= free * page) {
            QCOMPARE(run.err, QString());
            QCOMPARE(run.exitCode, 0);
            // A PDF carries the time it was made; everything else is the same to the byte.
            if (format == u"pdf")
                QCOMPARE(written.size(), reference.size());
            else
                QVERIFY(written == reference);
            return;
        }
        QCOMPARE(run.err, QStringLiteral("tessaline: %1: the disk is full.\n").arg(out));
        QCOMPARE(run.exitCode, 1);
        QVERIFY(written == old);
    }

    // The same from the windows: Ctrl+Shift+S onto the small disk either saves the whole file
    // or says that the disk is full and keeps the old one.
    void saveOntoAFullDisk_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("free");
        for (const bool large : {false, true}) {
            for (const int free : {0, 1, 2, 5})
                QTest::addRow("%s file, %d pages free", large ? "two-page" : "one-page", free)
                    << large << free;
        }
    }

    void saveOntoAFullDisk() {
        QFETCH(bool, large);
        QFETCH(int, free);
        skipWithoutMounts();
        const TemplateRecord answers = record(large);
        const QByteArray bytes = AnswersFile::toJson(answers);
        QCOMPARE(bytes.size() > page, large);
        const QString source = m_dir.filePath(QStringLiteral("source.tessaline"));
        writeAll(source, bytes);
        SmallDisk disk(m_mounts, 1 + free);
        QVERIFY(disk.isMounted());
        const QString path = disk.filePath(QStringLiteral("keep.tessaline"));
        const QByteArray old = randomBytes(page);
        writeAll(path, old);

        ProgramUnderTest program;
        auto* session = new AnswersSession(program.forms(), &program.forms());
        program.forms().setFileDialogAnswerer([&](const FileDialogRequest&) {
            return FileDialogAnswer{path, AnswersSession::fileFilter()};
        });
        QVERIFY(session->openFile(source));
        Form* first = program.forms().show(WindowName::frmQA1);
        press(first, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(entries(disk.path()), QStringList{QStringLiteral("keep.tessaline")});
        if (bytes.size() <= free * page) {
            QCOMPARE(program.messageBoxes().size(), 0);
            QCOMPARE(readAll(path), bytes);
        } else {
            QCOMPARE(program.messageBoxes().size(), 1);
            QCOMPARE(program.messageBoxes()[0].prompt,
                     QStringLiteral("The answers were not saved to \"%1\", because the disk is "
                                    "full.")
                         .arg(path));
            QVERIFY(readAll(path) == old);
        }
        program.forms().unloadAll();
        ProgramUnderTest::settle();
    }

    // A limit on the size of files (ulimit -f) stops the write at an exact byte: at none, at
    // one, about the first page, about 16 KiB, and one byte short of the whole file.
    void exportPastASizeLimit_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<qint64>("limit");
        for (const QString& format : formats) {
            const qint64 size = m_reference.value(format).size();
            for (const qint64 limit : {qint64(0), qint64(1), page - 1, page, 4 * page - 1, 4 * page,
                                       4 * page + 1, size - 1}) {
                if (limit < size)
                    QTest::addRow("%s, %lld bytes", qPrintable(format), limit) << format << limit;
            }
        }
    }

    void exportPastASizeLimit() {
        QFETCH(QString, format);
        QFETCH(qint64, limit);
        if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty())
            QSKIP("prlimit is not installed");
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("keep.") + format);
        const QByteArray old = randomBytes(3 * page);
        writeAll(out, old);
        writeAll(dir.filePath(QStringLiteral("good.tessaline")),
                 AnswersFile::toJson(record(false)));
        const Run run = runProgram(
            {QStringLiteral("--export"), out, QStringLiteral("good.tessaline")}, dir.path(),
            {QStringLiteral("prlimit"), QStringLiteral("--fsize=%1").arg(limit),
             QStringLiteral("--")});
        QCOMPARE(run.err, QStringLiteral(
                              "tessaline: %1: the file would be larger than this system allows.\n")
                              .arg(out));
        QCOMPARE(run.exitCode, 1);
        QVERIFY(readAll(out) == old);
        QCOMPARE(entries(dir.path()),
                 (QStringList{QStringLiteral("good.tessaline"), QStringLiteral("keep.") + format}));
    }
};

QTEST_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
