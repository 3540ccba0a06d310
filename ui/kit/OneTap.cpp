#include "ui/kit/OneTap.h"

#include <QEvent>
#include <QInputEvent>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "engine/core/services/ToastService.h"
#include "platform/Task.h"
#include "ui/kit/QuorvelComponent.h"
#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {
namespace {

// A handler that a tap started and that has not ended yet.
struct Running {
    QPointer<QObject> view;
    int methodIndex;
    std::weak_ptr<const void> work;
};

struct Taps {
    std::optional<quint64> lastActionAt;  // the release of the last tap that reached an action
    std::optional<quint64> releasedAt;    // set while a release is being dealt with, until the next press
    bool isDropping = false;              // the press under way is dropped, and so are its moves and release
    std::vector<Running> running;
};

Taps& State() {
    static Taps taps;
    return taps;
}

enum class Phase { Press, Move, Release, Other };

Phase PhaseOf(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin: return Phase::Press;
        case QEvent::MouseMove:
        case QEvent::TouchUpdate: return Phase::Move;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: return Phase::Release;
        default: return Phase::Other;
    }
}

bool IsAction(const QObject& view, int methodIndex) {
    return qstrcmp(view.metaObject()->method(methodIndex).tag(), "ACTS") == 0;
}

}  // namespace

bool OneTap::Admit(const QEvent& event) {
    const Phase phase = PhaseOf(event.type());
    if (phase == Phase::Other) return true;
    Taps& taps = State();
    const quint64 at = static_cast<const QInputEvent&>(event).timestamp();

    switch (phase) {
        case Phase::Press:
            taps.releasedAt.reset();
            if (event.type() != QEvent::MouseButtonDblClick) {
                taps.isDropping = taps.lastActionAt && at >= *taps.lastActionAt && at - *taps.lastActionAt < INTENT_MS;
            }
            return !taps.isDropping;
        case Phase::Move: return !taps.isDropping;
        case Phase::Release:
            if (std::exchange(taps.isDropping, false)) return false;
            taps.releasedAt = at;
            return true;
        case Phase::Other: break;
    }
    return true;
}

OneTap::Call::Call(QObject& view, int methodIndex) {
    if (!IsAction(view, methodIndex)) return;
    Taps& taps = State();
    std::erase_if(taps.running, [](const Running& running) { return !running.view || running.work.expired(); });
    for (const Running& running : taps.running) {
        if (running.view == &view && running.methodIndex == methodIndex) {
            isAdmitted = false;
            return;
        }
    }
    if (taps.releasedAt) taps.lastActionAt = taps.releasedAt;
    // A refusal belongs to its tap: what a new action meets is told by the action itself.
    for (QObject* holder = &view; holder; holder = holder->parent()) {
        if (const auto* screen = qobject_cast<AbstractScreen*>(holder)) ToastService::Instance().Withdraw(screen);
    }
    const auto work = std::make_shared<char>();
    taps.running.push_back({&view, methodIndex, work});
    // The work of a tap is that of the view and of the views that hold it, such as a cell's screen.
    std::vector<const TaskOwner*> owners;
    for (QObject* holder = &view; holder; holder = holder->parent()) {
        if (const auto* component = qobject_cast<QuorvelComponent*>(holder)) owners.push_back(component);
    }
    scope = std::make_unique<HandlerScope>(work, std::move(owners));
}

OneTap::Call::~Call() = default;

void OneTap::Reset() {
    State() = {};
}

}  // namespace torvek
