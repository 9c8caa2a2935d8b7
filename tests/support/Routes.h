// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/TemplateRecord.h"
#include "shell/Design.h"

#include <QList>
#include <QString>

#include <utility>

// A box of the pages, the record field it is stored in and the diagram label that draws it.
struct Route {
    WindowName page;
    QString box;
    QString TemplateRecord::*field;
    QString label;
};

// Every box, in page order, as routed with six entities on each side (slot k shows entity k).
inline QList<Route> allRoutes() {
    using R = TemplateRecord;
    QList<Route> routes{
        {WindowName::frmQA1, QStringLiteral("txtSystemName"), &R::SystemName,
         QStringLiteral("lblSystemName")},
        {WindowName::frmQA1, QStringLiteral("txtInterfaceName"), &R::InterfaceName,
         QStringLiteral("lblUserInterface")},
        {WindowName::frmQA1, QStringLiteral("txtMaintName"), &R::MaintName,
         QStringLiteral("lblMaint")},
    };
    for (const auto& [page, side] : {std::pair{WindowName::frmQA2, QStringLiteral("Input")},
                                     std::pair{WindowName::frmQA3, QStringLiteral("Output")}}) {
        for (int k = 1; k <= 6; ++k) {
            const QString n = QString::number(k);
            routes.append({page, QStringLiteral("txt%1Entity").arg(side) + n,
                           rowMember(page, FieldKind::Entity, k),
                           QStringLiteral("lbl") + side + n});
            routes.append({page, QStringLiteral("txt%1DataFlow").arg(side) + n,
                           rowMember(page, FieldKind::DataFlow, k),
                           QStringLiteral("lbl%1DataFlow").arg(side) + n});
        }
    }
    return routes;
}
