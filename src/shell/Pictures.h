// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// A picture whose pixels are compiled into the program, in the format its file decodes to.
struct Picture {
    int width;
    int height;
    int bytesPerLine;
    QImage::Format format;
    const uchar* bits;
    int colorCount;
    const QRgb* colors;
};

// The picture a design names. The program's own pictures are compiled in and named as they
// were embedded ("logo"), so showing one needs no image reader and no format probe; any other
// name is a path, read from its file.
QPixmap designPicture(const QString& path);
