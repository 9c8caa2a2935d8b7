// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagram's PNG writer: whatever it writes reads back pixel for pixel, and an opaque
// picture is stored without an alpha channel.
#include "output/DiagramExport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

enum class Picture { Drawing, Translucent, OnePixel, Wide };

// A drawing as the diagram has them: a white ground, coloured fills, thin lines and
// antialiased text, so neighbouring rows differ and repeat in every way a filter meets.
QImage picture(Picture kind) {
    switch (kind) {
    case Picture::Drawing: {
        QImage image(301, 203, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 255, 192));
        painter.drawRoundedRect(QRectF(20.5, 30.5, 150, 80), 12, 12);
        painter.drawLine(QPointF(170, 70), QPointF(290, 190));
        painter.drawText(QRectF(25, 40, 140, 60), Qt::TextWordWrap,
                         QStringLiteral("Order Processing and Invoicing"));
        return image;
    }
    case Picture::Translucent: {
        QImage image(64, 48, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(x * 4, y * 5, 255 - x * 2, (x * 7 + y * 3) % 256));
        return image;
    }
    case Picture::OnePixel: {
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(QColor(12, 34, 56));
        return image;
    }
    case Picture::Wide: {
        QImage image(4000, 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        for (int x = 0; x < image.width(); x += 3)
            image.setPixel(x, 1, qRgb(x % 256, 255, 0));
        return image;
    }
    }
    return {};
}

} // namespace

class tst_PngEncoding : public QObject {
    Q_OBJECT

private slots:
    void readsBackPixelForPixel_data() {
        QTest::addColumn<Picture>("kind");
        QTest::addColumn<bool>("alpha");
        // clang-format off
        QTest::newRow("drawing on white") << Picture::Drawing << false;
        QTest::newRow("translucent") << Picture::Translucent << true;
        QTest::newRow("one pixel") << Picture::OnePixel << false;
        QTest::newRow("wide and flat") << Picture::Wide << false;
        // clang-format on
    }

    void readsBackPixelForPixel() {
        QFETCH(Picture, kind);
        QFETCH(bool, alpha);
        const QImage image = picture(kind);
        const QByteArray png = DiagramExport::encodePng(image);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage read = QImage::fromData(png, "PNG");
        QCOMPARE(read.size(), image.size());
        QCOMPARE(read.hasAlphaChannel(), alpha);
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(read.dotsPerMeterX(), image.dotsPerMeterX());
    }

    void nullImageWritesNothing() { QVERIFY(DiagramExport::encodePng(QImage()).isEmpty()); }
};

QTEST_MAIN(tst_PngEncoding)
#include "tst_pngencoding.moc"
