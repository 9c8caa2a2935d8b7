// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: decodes a picture once and writes its pixels as a C++ table, so that the
// program shows the picture with no image reader, no format probe and no decode at start-up.
//
//     tessaline_embed_picture IN.png OUT.inc NAME
//
// OUT.inc defines `Embedded::NAME`, a Picture (see shell/Pictures.h) in the decoded format.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: tessaline_embed_picture IN OUT NAME\n");
        return 2;
    }
    const QImage image(args.at(1));
    if (image.isNull()) {
        std::fprintf(stderr, "tessaline_embed_picture: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "tessaline_embed_picture: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    const QString name = args.at(3);
    QTextStream s(&out);
    s << "// Written by tessaline_embed_picture from " << QFileInfo(args.at(1)).fileName()
      << "; do not edit.\n";
    s << "namespace Embedded {\nnamespace {\n";
    s << "constexpr QRgb " << name << "Colors[] = {";
    const QList<QRgb> colors = image.colorTable();
    for (qsizetype i = 0; i < colors.size(); ++i)
        s << (i % 8 == 0 ? "\n    " : " ") << "0x" << Qt::hex << colors.at(i) << Qt::dec << "u,";
    if (colors.isEmpty())
        s << "0u";
    s << "\n};\n";
    s << "alignas(4) constexpr uchar " << name << "Bits[] = {";
    const qsizetype bytes = image.sizeInBytes();
    const uchar* bits = image.constBits();
    for (qsizetype i = 0; i < bytes; ++i)
        s << (i % 16 == 0 ? "\n    " : " ") << int(bits[i]) << ",";
    s << "\n};\n} // namespace\n";
    s << "constexpr Picture " << name << "{" << image.width() << ", " << image.height() << ", "
      << image.bytesPerLine() << ", QImage::Format(" << int(image.format()) << "), " << name
      << "Bits, " << (colors.isEmpty() ? 0 : colors.size()) << ", " << name << "Colors};\n";
    s << "} // namespace Embedded\n";
    return s.status() == QTextStream::Ok && out.flush() ? 0 : 1;
}
