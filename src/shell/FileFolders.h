// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the file dialogs start: the folder that the user last saved to, opened from or exported
// to, kept in the user's settings so that the next run starts there too.
namespace FileFolders {

// That folder, or the home folder when there is none or it is gone.
QString lastUsed();
// Keeps the folder of `path` (a file chosen in a dialog) for the next dialog.
void remember(const QString& path);

// The name suggested for a file of `extension` made from the answers file `answersFile`
// ("plant.pdf" for "…/plant.tessaline"), in the folder last used; `fallbackStem` names it
// when no answers file is open.
QString suggestedPath(const QString& answersFile, const QString& fallbackStem,
                      const QString& extension);

} // namespace FileFolders
