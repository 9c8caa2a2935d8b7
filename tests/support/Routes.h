#pragma once

#include "shell/Design.h"
#include "shell/TemplateRecord.h"

#include <QList>
#include <QString>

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
    QString R::*const inputEntities[] = {&R::InputEntity1, &R::InputEntity2, &R::InputEntity3,
                                         &R::InputEntity4, &R::InputEntity5, &R::InputEntity6};
    QString R::*const inputFlows[] = {&R::InputDataFlow1, &R::InputDataFlow2, &R::InputDataFlow3,
                                      &R::InputDataFlow4, &R::InputDataFlow5, &R::InputDataFlow6};
    QString R::*const outputEntities[] = {&R::OutputEntity1, &R::OutputEntity2, &R::OutputEntity3,
                                          &R::OutputEntity4, &R::OutputEntity5, &R::OutputEntity6};
    QString R::*const outputFlows[] = {&R::OutputDataFlow1, &R::OutputDataFlow2,
                                       &R::OutputDataFlow3, &R::OutputDataFlow4,
                                       &R::OutputDataFlow5, &R::OutputDataFlow6};
    for (int k = 1; k <= 6; ++k) {
        const QString n = QString::number(k);
        routes.append({WindowName::frmQA2, QStringLiteral("txtInputEntity") + n,
                       inputEntities[k - 1], QStringLiteral("lblInput") + n});
        routes.append({WindowName::frmQA2, QStringLiteral("txtInputDataFlow") + n,
                       inputFlows[k - 1], QStringLiteral("lblInputDataFlow") + n});
    }
    for (int k = 1; k <= 6; ++k) {
        const QString n = QString::number(k);
        routes.append({WindowName::frmQA3, QStringLiteral("txtOutputEntity") + n,
                       outputEntities[k - 1], QStringLiteral("lblOutput") + n});
        routes.append({WindowName::frmQA3, QStringLiteral("txtOutputDataFlow") + n,
                       outputFlows[k - 1], QStringLiteral("lblOutputDataFlow") + n});
    }
    return routes;
}
