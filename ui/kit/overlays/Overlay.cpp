/*
 * Opens and closes overlays and ranks the open ones of a screen by depth.
 */
#include "ui/kit/overlays/Overlay.h"

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

Overlay* Overlay::TopOf(const QObject& screen) {
    Overlay* top = nullptr;
    for (Overlay* overlay : screen.findChildren<Overlay*>()) {
        if (overlay->isShown && (!top || overlay->depth > top->depth)) top = overlay;
    }
    return top;
}

void Overlay::Show() {
    if (isShown) return;
    const Overlay* below = TopOf(HostScreen());
    // With overlays at 1 and 2 open, the next gets 3; with none open, counting restarts at 1.
    depth = below ? below->depth + 1 : 1;
    isShown = true;
    isAnimated = true;
    // One signal serves all three properties, so they are set before it.
    emit isShownChanged();
}

void Overlay::Hide(bool animate) {
    if (!isShown) return;
    isShown = false;
    isAnimated = animate;
    emit isShownChanged();
}

}  // namespace torvek

#include "moc_Overlay.cpp"
