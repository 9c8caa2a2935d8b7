// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <cstdlib>

// Whether two pictures of text show the same ink, one of them moved by a pixel at most in each
// direction: no pixel differs by half the range of grey or more, as a letter out of place would.
// Two pixels at each edge are left out, where a border stands still while the text moves.
inline bool sameUpToAPixel(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            bool same = true;
            for (int y = 2; same && y + 2 < a.height(); ++y) {
                for (int x = 2; same && x + 2 < a.width(); ++x)
                    same = std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x + dx, y + dy))) < 128;
            }
            if (same)
                return true;
        }
    }
    return false;
}
