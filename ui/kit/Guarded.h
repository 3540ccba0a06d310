#pragma once

#include <QObject>
#include <exception>
#include <type_traits>

#include "platform/Log.h"
#include "ui/kit/OneTap.h"

namespace torvek {

// The class under which every view is instantiated. An exception must not unwind through the QML engine, so whatever a
// handler throws is caught and logged here, once for all handlers; and here each call from a template meets OneTap.
template <class View>
class Guarded final : public View {
public:
    Guarded() = default;
    explicit Guarded(QObject* parent) { this->setParent(parent); }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        try {
            if (call != QMetaObject::InvokeMetaMethod) return View::qt_metacall(call, id, arguments);
            const OneTap::Call tap(*this, id);
            if (!tap.IsAdmitted()) return -1;
            return View::qt_metacall(call, id, arguments);
        } catch (...) {
            Logger::LogException(std::current_exception());
            return -1;
        }
    }
};

}  // namespace torvek

// In a public section of a QObject: a part of the view that the class sets and its template binds. `Type` is a view
// field (Label, Picture, Rows, …) or another component (a card, a sheet).
#define VIEW(Type, Name)                               \
    Q_PROPERTY(QObject* Name READ Name##View CONSTANT) \
public:                                                \
    QObject* Name##View() {                            \
        return &Name;                                  \
    }                                                  \
    ::torvek::Guarded<class Type> Name {               \
        this                                           \
    }
