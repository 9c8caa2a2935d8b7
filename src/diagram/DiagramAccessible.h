// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QRect>
#include <QStringList>

#include <map>

class DiagramCanvas;

// The diagram told to assistive technology. The canvas is painted, so what it shows has no
// widgets of its own: this interface makes each thing on it a named child, in reading order
// (the input column, the middle from top to bottom, the output column). The system, user
// interface and maintenance boxes, the region captions, the three fixed flows with their
// direction, and each shown entity with its data flow and direction; a hidden slot is not
// there. The buttons stand over the canvas as real widgets and describe themselves.
class DiagramAccessible : public QAccessibleWidget {
public:
    explicit DiagramAccessible(DiagramCanvas* canvas);
    ~DiagramAccessible() override;

    // One thing the diagram shows: its name for a listener and the drawing's elements that
    // make it up (the first is the one it is read from).
    struct Item {
        QString key;
        QString name;
        QStringList elements;
    };
    QList<Item> items() const;
    // Where an item is on the screen.
    QRect itemRect(const QString& key) const;
    QString itemName(const QString& key) const;
    bool hasItem(const QString& key) const;

    DiagramCanvas* canvas() const;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Tells assistive technology that the name of item `key` has the keyboard focus.
    static void nameFocused(DiagramCanvas* canvas, const QString& key);

    // For QAccessible::installFactory: the interface of a DiagramCanvas.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    // Child interfaces by item key, made on first use; the cache owns them and this
    // interface removes them when it goes.
    mutable std::map<QString, QAccessible::Id> m_children;
};
