/*
 * Gives QML templates shared colours, sizes, animation times and translated texts through two
 * singletons. The constants are static functions that C++ can also call without an object, as in
 * Theme::mediumTime(). Only the accent changes at run time: SetAccent stores it and accentChanged
 * updates the bindings. Templates and C++ reach the same Theme, because create() returns
 * Instance().
 */
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QUrl>

#include <QtQml/qqmlregistration.h>

#include "ui/kit/theme/ColorUtils.h"

class QJSEngine;
class QQmlEngine;

// Each use makes a read-only property and a static getter of the same name. CONSTANT tells QML
// that no change signal is needed, so the value must never vary. The macro leaves the access
// public for what follows, and static_assert(true) takes the semicolon after each use.
#define THEME_CONSTANT(Type, name, value)    \
    Q_PROPERTY(Type name READ name CONSTANT) \
public:                                      \
    static Type name() {                     \
        return value;                        \
    }                                        \
    static_assert(true)

namespace torvek {

// Every colour and measure that templates share.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent MEMBER accent NOTIFY accentChanged)

    THEME_CONSTANT(QColor, background, ColorUtils::BackgroundColor);
    THEME_CONSTANT(QColor, card, ColorUtils::CardColor);
    THEME_CONSTANT(QColor, sheet, ColorUtils::SheetColor);
    THEME_CONSTANT(QColor, line, ColorUtils::LineColor);
    THEME_CONSTANT(QColor, text, ColorUtils::BrightTextColor);
    THEME_CONSTANT(QColor, muted, ColorUtils::TextColor);
    THEME_CONSTANT(QColor, disabled, ColorUtils::DisabledGreyColor);
    THEME_CONSTANT(QColor, green, ColorUtils::GreenChipColor);
    THEME_CONSTANT(QColor, yellow, ColorUtils::YellowChipColor);
    THEME_CONSTANT(QColor, orange, ColorUtils::OrangeChipColor);
    THEME_CONSTANT(QColor, red, ColorUtils::RedChipColor);
    THEME_CONSTANT(QColor, gold, ColorUtils::LeagueGoldColor);
    THEME_CONSTANT(QColor, blue, ColorUtils::LeagueMediumColor);

    THEME_CONSTANT(int, margin, 16);
    THEME_CONSTANT(int, gap, 12);
    THEME_CONSTANT(int, radius, 14);
    THEME_CONSTANT(int, tapSize, 44);
    THEME_CONSTANT(int, widestContent, 834);

    // Times are in milliseconds: Toast waits mediumTime, 250, for its fade.
    THEME_CONSTANT(int, shortTime, 150);
    THEME_CONSTANT(int, mediumTime, 250);
    THEME_CONSTANT(int, longTime, 350);
    THEME_CONSTANT(int, showEase, QEasingCurve::InSine);
    THEME_CONSTANT(int, hideEase, QEasingCurve::OutSine);

    static Theme& Instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    // The coach team's colour, or ColorUtils::PrimaryColor outside a career.
    void SetAccent(const QColor& color);

    Q_INVOKABLE QColor textOn(const QColor& fill) const { return ColorUtils::TextOn(fill); }
    Q_INVOKABLE QColor legible(const QColor& color) const { return ColorUtils::Legible(color); }
    Q_INVOKABLE QColor faded(const QColor& color, double opacity) const;

    // A picture by resource path without extension, "gfx/app_icon".
    Q_INVOKABLE QUrl sprite(const QString& path) const;

signals:
    void accentChanged();

protected:
    // Not public, because Qt prefers a usable default constructor to create(), and templates would
    // then get a Theme of their own.
    Theme() = default;

private:
    QColor accent = ColorUtils::PrimaryColor;
};

// The translations, for the fixed texts of templates.
class Tr : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // An empty key comes back as it is, without a lookup.
    Q_INVOKABLE QString of(const QString& key) const;
    Q_INVOKABLE QStringList list(const QString& key) const;
    Q_INVOKABLE QString styled(const QString& text) const;
    // The words of a text in markup, as a screen reader should say them.
    Q_INVOKABLE QString spoken(const QString& text) const;
};

}  // namespace torvek

#undef THEME_CONSTANT
