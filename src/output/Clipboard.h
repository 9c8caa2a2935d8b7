// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The clipboard as the program fills it.
namespace Clipboard {

// A picture as PNG and as SVG, so it pastes into a word processor as well as into a drawing
// program; Qt programs also get it as an image. A text beside it is what pastes into an
// editor or a text field (text/plain), such as the picture's source for a diagramming tool.
void putPicture(const QByteArray& png, const QByteArray& svg, const QString& text = {});

} // namespace Clipboard
