// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "output/PageLayout.h"
#include "shell/WholeFile.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

struct TemplateRecord;

// The diagram as a file: a one-page vector PDF on the same page layout as a printout, an SVG
// whose captions stay text, a PNG picture, or the source text of a diagramming tool (a
// Mermaid flowchart, alone or in Markdown, PlantUML, Graphviz DOT). Rendering and writing are
// apart, so a file's bytes are complete before any file is touched.
namespace DiagramExport {

enum class Format { Pdf, Svg, Png, Mermaid, Markdown, PlantUml, Dot };

// "pdf", "svg", "png", "mermaid", "md", "plantuml" or "dot", in any case.
std::optional<Format> formatNamed(const QString& name);
// By the name's extension: also .mmd and .mermaid, .puml and .plantuml, .dot and .gv.
std::optional<Format> formatOfPath(const QString& path);
QString extension(Format format);
// Whether the format is a tool's source text, written from the record rather than drawn.
bool isText(Format format);

// A PNG of twice the drawing's size in pixels, so it stays sharp on a dense screen or on paper.
// The same on every desktop, so the windows and the command line export the same picture.
QSize defaultPngSize(const QSizeF& twipsSize);

// The drawing's size in pixels of an ordinary screen (96 to the inch).
QSize pixelSize(const QSizeF& twipsSize);

// The file's bytes; an empty array when the drawing could not be rendered. A PNG of
// `pngSize` (by default defaultPngSize) holds the drawing scaled to fit and centred, on
// white. A PNG and an SVG are opaque white behind the drawing, so that its black lines and
// text stay legible wherever they are pasted, on a dark document as on a light one.
QByteArray render(Format format, const QSizeF& twipsSize, const QString& title,
                  const PageLayout::PaintFunction& paint, QSize pngSize = {});

// The source text of a text format, in UTF-8.
QByteArray renderText(Format format, const TemplateRecord& record);

// A PNG file of the image, pixel for pixel: RGB when every pixel is opaque, RGBA otherwise.
// Empty when the image is null or cannot be encoded.
QByteArray encodePng(const QImage& image);

// Replaces `path` with `bytes` whole, or leaves it untouched; "-" is standard output, and a
// device or a pipe is written into (WholeFile::write). Returns the problem, or an empty text
// when the file was written.
QString writeFile(const QString& path, const QByteArray& bytes,
                  WholeFile::PipeReader reader = WholeFile::PipeReader::DoNotWait);

} // namespace DiagramExport
