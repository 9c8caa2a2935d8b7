// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The clipboard as the program fills it.
namespace Clipboard {

// A picture as PNG and as SVG, so it pastes into a word processor as well as into a drawing
// program; Qt programs also get it as an image.
void putPicture(const QByteArray& png, const QByteArray& svg);

} // namespace Clipboard
