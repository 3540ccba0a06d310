/*
 * Stores what view classes set in their fields and signals the templates bound to them. The
 * single-value setters compare first, so setting the same value again signals nothing.
 */
#include "ui/kit/fields/ViewFields.h"

#include <algorithm>
#include <utility>

#include "ui/kit/theme/Theme.h"

namespace torvek {
namespace {

// Returns whether the member changed, which is the caller's cue to emit its signal.
template <class T>
bool Change(T& member, T value) {
    if (member == value) return false;
    member = std::move(value);
    return true;
}

}  // namespace

void Group::SetVisible(bool visible) {
    if (Change(isVisible, visible)) emit lookChanged();
}

void Group::SetEnabled(bool enabled) {
    if (Change(isEnabled, enabled)) emit lookChanged();
}

void Group::SetOpacity(double value) {
    if (Change(opacity, value)) emit lookChanged();
}

void Group::SetColor(const QColor& value) {
    if (Change(color, value)) emit lookChanged();
}

void Label::SetText(std::string_view value) {
    if (Change(text, QString::fromUtf8(value))) emit textChanged();
}

void Label::SetText(int number) {
    SetText(std::to_string(number));
}

void Picture::SetSprite(std::string_view path) {
    if (Change(source, Theme::Instance().sprite(QString::fromUtf8(path)))) emit sourceChanged();
}

void Progress::SetValue(double value, double maximum) {
    // The share stays within 0 to 1: 3 of 4 gives 0.75, 5 of 4 gives 1. A maximum of zero or less
    // gives 0 and is never divided by.
    const double share = maximum > 0 && value > 0 ? std::min(value / maximum, 1.0) : 0.0;
    if (Change(fraction, share)) emit fractionChanged();
}

void Toggle::SetOn(bool on) {
    if (Change(isOn, on)) emit isOnChanged();
}

void Dropdown::SetValue(int index) {
    if (Change(value, index)) emit valueChanged();
}

void Dropdown::SetOptions(const std::vector<std::string>& texts) {
    // Replaces the texts only; the selected index stays as it was.
    options.clear();
    for (const std::string& text : texts) options.append(QString::fromStdString(text));
    emit optionsChanged();
}

}  // namespace torvek

#include "moc_ViewFields.cpp"
