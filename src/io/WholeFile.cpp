/*
 * Writes the bytes to a file completely or not at all: QSaveFile collects them in a temporary
 * file, and only commit puts it in place of the old one. An empty result means success; otherwise
 * it is the reason.
 */
#include "io/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace WholeFile {

QString write(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).isDir())
        return QStringLiteral("it is a folder");
    QSaveFile file(path);
    const auto cannot = [&file] {
        return QStringLiteral("it cannot be written (%1)").arg(file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly))
        return cannot();
    if (file.write(bytes) != bytes.size()) {
        // The reason is taken before cancelWriting, so it describes the failed write.
        const QString problem = cannot();
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return cannot();
    return QString();
}

} // namespace WholeFile
