#include "ui/shell/already_running/AlreadyRunningScreen.h"

#include <QGuiApplication>

namespace torvek {

REGISTER_SCREEN(AlreadyRunningScreen, "AlreadyRunningScreen");

void AlreadyRunningScreen::OnCloseClick() {
    QGuiApplication::quit();
}

}  // namespace torvek

#include "moc_AlreadyRunningScreen.cpp"
