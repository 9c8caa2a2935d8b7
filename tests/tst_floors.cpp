// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

// The folders of src/ are floors, from the ground up. A file includes its own folder and the
// floors below it; the windows' three folders stand side by side and leave each other alone.
// The printing library is a building of its own, reached through one door: its shared header.
int floorOf(const QString& folder) {
    // Seven folders share five levels, and the three at 3 are told apart only by the same-floor
    // check in breach(). "printing" and "tools" are left out on purpose of the lookup, so they
    // come back as -1 and need their own branches there.
    static const QHash<QString, int> floors{
        {QStringLiteral("shell"), 0}, {QStringLiteral("record"), 1},  {QStringLiteral("output"), 2},
        {QStringLiteral("pages"), 3}, {QStringLiteral("diagram"), 3}, {QStringLiteral("help"), 3},
        {QStringLiteral("app"), 4},
    };
    // -1 compares as lower than every floor, so breach() has to settle folders without a floor
    // before it compares numbers.
    return floors.value(folder, -1);
}

// Compared with whole paths, so an include of this header counts as the door only when it is
// written from src/ exactly like this.
const QString seam = QStringLiteral("printing/PrintBackend.h");

// Takes what stands before the first slash: "a/b/c.h" gives "a". A bare file name gives an empty
// string, which breach() reads as a file next to the includer.
QString folderOf(const QString& path) {
    const qsizetype slash = path.indexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

bool isOurs(const QString& folder) {
    return floorOf(folder) >= 0 || folder == QLatin1String("printing") ||
           folder == QLatin1String("tools");
}

// What is wrong with `file` (a path below src/) including `included` as written; empty when it
// may. Includes of files next to the includer, of generated files and of other projects' folders
// are left alone.
QString breach(const QString& file, const QString& included, bool quoted) {
    // This has to come first: the folder of "../shell/Form.h" would be "..", which in angle
    // brackets would pass as another project's and in quotes would be reported as a missing
    // folder.
    if (included.contains(QLatin1String("..")))
        return QStringLiteral("reaches %1 by a relative path, which hides the floor it lands on")
            .arg(included);
    const QString from = folderOf(file);
    const QString to = folderOf(included);
    // Angle brackets excuse only folders that are not ours: <cups/cups.h> ends here, while
    // <app/Startup.h> goes on to the floor rules like a quoted include.
    if (to.isEmpty() || (!quoted && !isOurs(to)))
        return {};
    // Only quoted includes still get here with an unknown folder, such as "io/AnswersFile.h".
    if (!isOurs(to))
        return QStringLiteral("includes %1, but src/ has no folder %2").arg(included, to);
    // From here on the target is one of our folders, so a tool may name none of them, not even its
    // own; a bare file name has already passed.
    if (from == QLatin1String("tools"))
        return QStringLiteral("is a build tool and includes %1 of the program").arg(included);
    // The printing library has no floor, so each path through this branch returns before the floor
    // lookup below, which would turn it away.
    if (from == QLatin1String("printing")) {
        if (file == seam)
            return QStringLiteral("is the shared header and includes %1").arg(included);
        // This also refuses "printing/..." paths to the library's other headers; its files reach
        // their neighbours by bare name.
        if (included != seam)
            return QStringLiteral("is the printing library and includes %1 besides the shared "
                                  "header")
                .arg(included);
        return {};
    }
    // Tools and printing have returned by now, so -1 means a folder the table lacks, such as
    // widgets/, or a file lying directly in src/, whose folder is empty.
    if (floorOf(from) < 0)
        return QStringLiteral("lies in %1, which is no floor").arg(from);
    if (to == QLatin1String("printing")) {
        if (included != seam)
            return QStringLiteral("includes %1 of the printing library, which only its shared "
                                  "header opens")
                .arg(included);
        // The seam opens from floor 2 upwards: shell (0) and record (1) are refused, output (2)
        // and pages (3) pass.
        if (floorOf(from) < floorOf(QStringLiteral("output")))
            return QStringLiteral("includes %1, which the outputs open, from below them")
                .arg(included);
        return {};
    }
    // Needs its own check because the -1 of "tools" would pass the comparisons below as a lower
    // floor.
    if (to == QLatin1String("tools"))
        return QStringLiteral("includes %1 of a build tool").arg(included);
    // From record/ to output/ is 2 > 1 and refused; from output/ to record/ is 1 > 2 and falls
    // through to be allowed.
    if (floorOf(to) > floorOf(from))
        return QStringLiteral("includes %1, a floor above %2").arg(included, from);
    // Equal floors are fine only within one folder: pages/ to help/ is 3 == 3 with different
    // names, so it is refused.
    if (floorOf(to) == floorOf(from) && to != from)
        return QStringLiteral("includes %1, which stands beside %2").arg(included, from);
    return {};
}

struct Include {
    QString path;
    bool quoted;
};

QList<Include> includesOf(const QString& path) {
    // Capture 1 is the opening delimiter, which tells quotes from angle brackets, and capture 2
    // the path. Only white space may come before the #, so a directive behind // is not counted.
    static const QRegularExpression directive(
        QStringLiteral(R"(^\s*#\s*include\s*([<"])([^">]+)[">])"));
    QList<Include> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    while (!file.atEnd()) {
        // Matching one line at a time lets ^ stand for the start of each line without a multiline
        // option.
        const QRegularExpressionMatch match = directive.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            found.append({match.captured(2), match.captured(1) == QLatin1String("\"")});
    }
    return found;
}

} // namespace

// The source folders keep to their floors: the arrows of the includes run downwards only, and
// the two maps of the floors, in the contributors' guide and atop start-up, name every folder.
class tst_Floors : public QObject {
    Q_OBJECT
private slots:
    void rules_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("included");
        QTest::addColumn<bool>("allowed");
        // clang-format off
        QTest::newRow("own folder") << "shell/Form.cpp" << "shell/Form.h" << true;
        QTest::newRow("a floor down") << "output/PageLayout.cpp" << "record/TemplateRecord.h" << true;
        QTest::newRow("the top reaches every floor") << "app/Startup.cpp" << "help/HelpWindow.h" << true;
        QTest::newRow("a file beside the includer") << "shell/Pictures.cpp" << "LogoPicture.inc" << true;
        QTest::newRow("the ground reaching up") << "shell/WindowLayer.h" << "output/PrintSpooler.h" << false;
        QTest::newRow("the record reaching the outputs") << "record/AnswersFile.cpp" << "output/PageLayout.h" << false;
        QTest::newRow("a window reaching the top") << "diagram/DiagramWindow.cpp" << "app/AnswersSession.h" << false;
        QTest::newRow("windows side by side") << "pages/SystemPage.cpp" << "help/HelpWindow.h" << false;
        QTest::newRow("diagram and pages") << "diagram/DiagramWindow.cpp" << "pages/EntityPage.h" << false;
        QTest::newRow("the outputs open the seam") << "output/PrintSpooler.h" << "printing/PrintBackend.h" << true;
        QTest::newRow("the seam from below the outputs") << "shell/WindowLayer.h" << "printing/PrintBackend.h" << false;
        QTest::newRow("the plugin past the seam") << "output/PrintSpooler.cpp" << "printing/CupsBackend.cpp" << false;
        QTest::newRow("the plugin through its seam") << "printing/CupsBackend.cpp" << "printing/PrintBackend.h" << true;
        QTest::newRow("the plugin into the program") << "printing/CupsBackend.cpp" << "shell/WholeFile.h" << false;
        QTest::newRow("the plugin into the outputs") << "printing/CupsBackend.cpp" << "output/PageLayout.h" << false;
        QTest::newRow("the seam into the program") << "printing/PrintBackend.h" << "shell/Design.h" << false;
        QTest::newRow("a relative path") << "pages/SystemPage.cpp" << "../shell/Form.h" << false;
        // The included folder is a known one, so this row gets past the target checks and fails on
        // the includer's folder; the next row fails on the target's.
        QTest::newRow("a folder on no floor") << "widgets/Button.cpp" << "shell/Form.h" << false;
        QTest::newRow("a folder src/ lacks") << "app/Startup.cpp" << "io/AnswersFile.h" << false;
        // clang-format on
    }
    void rules() {
        QFETCH(QString, file);
        QFETCH(QString, included);
        QFETCH(bool, allowed);
        // The rows are all judged as quoted includes; angle brackets have their own test below.
        const QString why = breach(file, included, true);
        QVERIFY2(why.isEmpty() == allowed, qPrintable(file + u' ' + why));
    }

    void anotherProjectsHeaderIsLeftAlone() {
        QVERIFY(
            breach(QStringLiteral("printing/CupsBackend.cpp"), QStringLiteral("cups/cups.h"), false)
                .isEmpty());
        // The brackets are no way round the floors: shell (0) naming app (4) is still a breach.
        QVERIFY(!breach(QStringLiteral("shell/Form.h"), QStringLiteral("app/Startup.h"), false)
                     .isEmpty());
    }

    void everyIncludeKeepsToItsFloor() {
        const QDir src(QStringLiteral(TESSALINE_SOURCE_DIR "/src"));
        QVERIFY(src.exists());
        QStringList breaches;
        int files = 0;
        int includes = 0;
        QDirIterator it(src.path(),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.h.in")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = src.relativeFilePath(path);
            ++files;
            // Judged apart from the includes, so that a misplaced file is reported even when it
            // includes nothing of ours.
            if (!isOurs(folderOf(file)))
                breaches << file + QStringLiteral(" lies in no folder of the floors");
            for (const Include& include : includesOf(path)) {
                ++includes;
                // Breaches are gathered rather than asserted one by one, so a single run lists
                // them all.
                if (const QString why = breach(file, include.path, include.quoted); !why.isEmpty())
                    breaches << file + u' ' + why;
            }
        }
        QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(u'\n')));
        // The walk saw the tree, not an empty folder.
        QVERIFY(files > 50);
        QVERIFY(includes > 300);
    }

    // The contributors' guide's layout table and the map atop start-up's header name every
    // folder there is.
    void theMapsNameEveryFolder() {
        const QDir src(QStringLiteral(TESSALINE_SOURCE_DIR "/src"));
        QFile guide(QStringLiteral(TESSALINE_SOURCE_DIR "/CONTRIBUTING.md"));
        QFile startup(src.filePath(QStringLiteral("app/Startup.h")));
        QVERIFY(guide.open(QIODevice::ReadOnly | QIODevice::Text));
        QVERIFY(startup.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString table = QString::fromUtf8(guide.readAll());
        const QString map = QString::fromUtf8(startup.readAll());
        const QStringList folders = src.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // An empty or wrong folder would let the loop below pass without checking anything.
        QVERIFY(folders.size() >= 8);
        for (const QString& folder : folders) {
            // Looks for the start of a table row, for shell "| `src/shell/`", so a mention in
            // running text does not count.
            QVERIFY2(table.contains(QStringLiteral("| `src/%1/`").arg(folder)), qPrintable(folder));
            // The space before and the slash after keep a folder's name from being found inside a
            // longer word.
            QVERIFY2(map.contains(QStringLiteral(" %1/").arg(folder)), qPrintable(folder));
        }
    }
};

QTEST_GUILESS_MAIN(tst_Floors)
#include "tst_floors.moc"
