#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

// A view that is shown above its screen, never pushed. The template does the fading.
class Overlay : public torvek::QuorvelComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(OverlayView)
    QML_UNCREATABLE("Overlays belong to screens")
    Q_PROPERTY(bool isShown READ IsShown NOTIFY isShownChanged)
    Q_PROPERTY(bool isAnimated MEMBER isAnimated NOTIFY isShownChanged)
    Q_PROPERTY(int depth MEMBER depth NOTIFY isShownChanged)

public:
    // The overlay of `screen` that was shown last and is still open, or null.
    static Overlay* TopOf(const QObject& screen);

    bool IsShown() const { return isShown; }

    Q_INVOKABLE virtual void Show();
    Q_INVOKABLE virtual void Hide(bool animate = true);

    // The back key, or a tap beside the overlay. One that needs an answer overrides this to do nothing.
    Q_INVOKABLE virtual void Dismiss() { Hide(); }

signals:
    void isShownChanged();

private:
    bool isShown = false;
    bool isAnimated = true;
    int depth = 0;  // a later one lies above an earlier one
};

// Options and dialogs at the bottom of the screen; drawn by BottomSheet.qml.
class GameBottomSheet : public Overlay {};

// A card in the middle of the screen; drawn by PopupCard.qml.
class GamePopup : public Overlay {};

// A menu that drops from the top right corner; drawn by CornerMenu.qml.
class GameCornerMenu : public Overlay {};

// Keeps taps and the back key from a screen that is waiting; drawn by LoadingCover.qml.
class Cover : public Overlay {
public:
    void Dismiss() override {}
};

}  // namespace torvek
