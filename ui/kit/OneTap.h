#pragma once

#include <QtGlobal>
#include <memory>

class QEvent;
class QObject;

// Marks a handler that changes the career, sends a call or moves time, so that it acts once for each tap:
//     Q_INVOKABLE ACTS void OnBuyClick();
#ifndef Q_MOC_RUN
#define ACTS
#endif

namespace torvek {

class HandlerScope;

// One tap, one action, for every screen at once. A person who taps twice, as people do on a phone, means one action:
// after a tap that reached an ACTS handler, whatever the next taps within a double tap's time touch (the same
// button, or the overlay that the first one opened) gets nothing. And an ACTS handler that is still at work does not
// start again, however late the next tap comes.
class OneTap {
public:
    // Taps closer than this belong together.
    static constexpr qint64 INTENT_MS = 400;

    // Sees each of the window's events before it is delivered. False for a press, a move or a release to drop.
    static bool Admit(const QEvent& event);

    // Wraps a call from a template into a view. Not admitted, the handler is not called at all.
    class Call {
    public:
        Call(QObject& view, int methodIndex);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        bool IsAdmitted() const { return isAdmitted; }

    private:
        bool isAdmitted = true;
        std::unique_ptr<HandlerScope> scope;
    };

    // Forgets every tap, as a new window does.
    static void Reset();
};

}  // namespace torvek
