#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QtQml/qqmlregistration.h>

// Where a view's class and its template meet: the class sets these, the template binds them. Setting one from code
// never fires the handler that the user's input fires.
// (Base classes are named in full because qmllint does not look them up in the namespace.)
namespace torvek {

// Any part of a template that can be hidden, dimmed, disabled or tinted.
class Group : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupField)
    QML_UNCREATABLE("Fields belong to views")
    Q_PROPERTY(bool visible READ IsVisible NOTIFY lookChanged)
    Q_PROPERTY(bool enabled MEMBER isEnabled NOTIFY lookChanged)
    Q_PROPERTY(double opacity MEMBER opacity NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(bool hasColor READ HasColor NOTIFY lookChanged)

public:
    bool IsVisible() const { return isVisible; }
    bool HasColor() const { return color.isValid(); }

    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetOpacity(double value);
    void SetColor(const QColor& value);  // QColor() gives the template its own colour back

    // Restarts whatever animation the template hangs on `played`.
    void Play() { emit played(); }

signals:
    void lookChanged();
    void played();

private:
    bool isVisible = true;
    bool isEnabled = true;
    double opacity = 1;
    QColor color;
};

class Label : public torvek::Group {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelField)
    QML_UNCREATABLE("Fields belong to views")
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    std::string Text() const { return text.toStdString(); }
    void SetText(std::string_view value);
    void SetText(int number);

signals:
    void textChanged();

protected:
    QString text;
};

class Picture : public torvek::Group {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureField)
    QML_UNCREATABLE("Fields belong to views")
    Q_PROPERTY(QUrl source MEMBER source NOTIFY sourceChanged)

public:
    // By resource path without extension, "gfx/teams/ic_team_foxes". A path that names no picture shows none.
    void SetSprite(std::string_view path);

signals:
    void sourceChanged();

private:
    QUrl source;
};

class Progress : public torvek::Group {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressField)
    QML_UNCREATABLE("Fields belong to views")
    Q_PROPERTY(double fraction MEMBER fraction NOTIFY fractionChanged)

public:
    void SetValue(double value, double maximum = 1);

signals:
    void fractionChanged();

private:
    double fraction = 0;
};

class Toggle : public torvek::Group {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleField)
    QML_UNCREATABLE("Fields belong to views")
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)

public:
    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    Q_INVOKABLE void flip() { SetOn(!isOn); }

signals:
    void isOnChanged();

private:
    bool isOn = false;
};

class Input : public torvek::Label {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputField)
    QML_UNCREATABLE("Fields belong to views")

public:
    Q_INVOKABLE void edit(const QString& typed) { SetText(typed.toStdString()); }
};

// One of several: the value behind a drop-down list or a row of tabs.
class Dropdown : public torvek::Group {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownField)
    QML_UNCREATABLE("Fields belong to views")
    Q_PROPERTY(QStringList options MEMBER options NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    int Value() const { return value; }
    void SetValue(int index);
    void SetOptions(const std::vector<std::string>& texts);

signals:
    void optionsChanged();
    void valueChanged();

private:
    QStringList options;
    int value = 0;
};

}  // namespace torvek
