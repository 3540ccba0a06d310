/*
 * Backs the two QML singletons: Theme, with the accent and picture lookup, and Tr, which passes
 * translations and markup to templates. C++ and QML share one Theme, so an accent set through
 * SetAccent reaches bound templates by accentChanged.
 */
#include "ui/kit/theme/Theme.h"

#include <QJSEngine>

#include "engine/core/services/TranslationService.h"
#include "platform/ProcessWide.h"
#include "platform/Resources.h"
#include "ui/kit/theme/Markup.h"

namespace torvek {

Theme& Theme::Instance() {
    // Theme's constructor is protected, so a local subclass is what gets built.
    struct TheTheme : Theme {};
    return ProcessWide<TheTheme>();
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the shared object and delete it with itself.
    QJSEngine::setObjectOwnership(&Instance(), QJSEngine::CppOwnership);
    return &Instance();
}

void Theme::SetAccent(const QColor& color) {
    // Compared after lightening, so two dark colours that end up equal cause no signal.
    const QColor legible = ColorUtils::Legible(color);
    if (legible == accent) return;
    accent = legible;
    emit accentChanged();
}

QColor Theme::faded(const QColor& color, double opacity) const {
    QColor faded = color;
    // Replaces the alpha rather than scaling it: a half-transparent colour at 0.8 gives 0.8.
    faded.setAlphaF(static_cast<float>(opacity));
    return faded;
}

QUrl Theme::sprite(const QString& path) const {
    const auto file = Resources::Find(path.toStdString() + ".svg");
    return file ? QUrl::fromLocalFile(QString::fromStdString(*file)) : QUrl();
}

QString Tr::of(const QString& key) const {
    return key.isEmpty() ? key : QString::fromStdString(TranslationService::Instance().GetString(key.toStdString()));
}

QStringList Tr::list(const QString& key) const {
    QStringList texts;
    for (const std::string& text : TranslationService::Instance().GetStringsArray(key.toStdString())) {
        texts.append(QString::fromStdString(text));
    }
    return texts;
}

QString Tr::styled(const QString& text) const {
    return Markup::ToStyledText(text);
}

QString Tr::spoken(const QString& text) const {
    return QString::fromStdString(Markup::ToOneLine(text.toStdString()));
}

}  // namespace torvek

#include "moc_Theme.cpp"
